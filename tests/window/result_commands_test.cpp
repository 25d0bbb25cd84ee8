// Copying the result and its working, carrying the result into an operand, pasting into an
// operand, and the tape's commands, with a clipboard that is a string.

#include <gtest/gtest.h>

#include "core/window/form1_model.h"
#include "i18n/entry_notes.h"
#include "tests/support/operand_entry.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::ChangedNames;
using test::EnterOperands;
using test::Loaded;
using test::ShownOperand;
using test::Snapshot;
using test::StringClipboard;

class ResultCommandsTest : public ::testing::Test {
protected:
    ResultCommandsTest() : m(Loaded()) {
        m.Clipboard = &clipboard;
        m.SetPort(&port);
    }

    // Both operands as written, then the operation and the calculation.
    void Calculate(std::string_view first, void (Form1Model::*op)(), std::string_view second) {
        EnterOperands(m, first, second);
        (m.*op)();
        m.calc.CmdCalculate_Click();
    }

    std::string Operand(int k) const { return ShownOperand(m.calc, k); }

    Form1Model m;
    StringClipboard clipboard;
    test::RecordingPort port;
};

TEST_F(ResultCommandsTest, CopyResultWritesPlainText) {
    Calculate("1/2", &Form1Model::mnuMOS_Click, "3/4");
    m.calc.cmdR_Click(0);
    m.CopyResult();
    EXPECT_EQ(clipboard.text, "-1/4");

    Calculate("7/4", &Form1Model::mnuMOS_Click, "7/2");  // 7/4 − 7/2 = −14/8
    m.calc.cmdR_Click(0);
    m.calc.cmdR_Click(1);
    m.CopyResult();
    EXPECT_EQ(clipboard.text, "-1 3/4");

    Calculate("10/2", &Form1Model::mnuMOM_Click, "1/1");
    m.calc.cmdR_Click(0);
    m.CopyResult();
    EXPECT_EQ(clipboard.text, "5");
}

TEST_F(ResultCommandsTest, CopyWorkingWritesEveryLineOfTheTooltip) {
    Calculate("1/2", &Form1Model::mnuMOS_Click, "3/4");
    m.calc.cmdR_Click(0);
    m.CopyWorking();
    EXPECT_EQ(clipboard.text,
              "1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0.25\n"
              "Result, reduced by the greatest common divisor 2: −2/8 = −1/4 = −0.25");
    EXPECT_EQ(clipboard.text, m.ResultWorkingText());
}

// The result goes into an operand the way typing would put it there: sign, form, numbers, and
// the operand's own test.
struct UseCase {
    // Doubles as the selector of the steps: the test compares it with "-2 1/6" and takes any other
    // text as 6/8, so a third result needs a branch of its own.
    std::string_view result;  // made by the steps below
    void (Form1Model::*use)();
    int operand;
    std::string_view shown;
    // Reduce, then convert, as expected on the operand's button pair afterwards.
    std::array<bool, 2> buttons;
};

// The base fixture has no parameter, so the interface adds one while Calculate and Operand stay
// usable.
class UseResultTest : public ResultCommandsTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(UseResultTest, WritesThroughTheTextRule) {
    const UseCase& c = GetParam();
    if (c.result == "-2 1/6") {
        Calculate("-13/6", &Form1Model::mnuMOA_Click, "0/1");
        m.calc.cmdR_Click(1);
    } else {
        Calculate("6/8", &Form1Model::mnuMOM_Click, "1/1");  // 6/8
    }
    // The other operand in the other form first, so the form has to change.
    if (c.operand == 1 && c.result == "6/8") m.calc.mnuNOFC_Click();
    (m.*c.use)();
    EXPECT_EQ(Operand(c.operand), c.shown);
    const ButtonPair& pair = c.operand == 1 ? m.calc.Cmd1 : m.calc.Cmd2;
    EXPECT_EQ(pair.Enabled, c.buttons);
    EXPECT_EQ(c.operand == 1 ? m.calc.FirstCompound : m.calc.SecondCompound, c.result == "-2 1/6");
    EXPECT_EQ(m.calc.Status, "Ready");
    const std::int32_t n = c.operand == 1 ? m.calc.N1 : m.calc.N2;
    EXPECT_EQ(n, c.result == "6/8" ? 6 : 1);  // the cache follows the field
}

INSTANTIATE_TEST_SUITE_P(
    Both, UseResultTest,
    ::testing::Values(UseCase{"-2 1/6", &Form1Model::UseResultAsFirst, 1, "-2 1/6", {false, true}},
                      UseCase{"-2 1/6", &Form1Model::UseResultAsSecond, 2, "-2 1/6", {false, true}},
                      // The test ran while the operand was in compound form, so convert stays on.
                      UseCase{"6/8", &Form1Model::UseResultAsFirst, 1, "6/8", {true, true}},
                      UseCase{"6/8", &Form1Model::UseResultAsSecond, 2, "6/8", {true, false}}));

TEST_F(ResultCommandsTest, CopyAndPasteRoundTrip) {
    Calculate("13/6", &Form1Model::mnuMOS_Click, "1/1");  // 13/6 − 1/1 = 7/6
    m.calc.cmdR_Click(1);
    m.CopyResult();
    ASSERT_EQ(clipboard.text, "1 1/6");
    m.PasteIntoSecond();
    EXPECT_EQ(Operand(2), "1 1/6");
    m.calc.mnuNOFN_Click();
    m.CopyResult();
    m.PasteIntoFirst();
    EXPECT_EQ(Operand(1), "1 1/6");  // the sign comes from the clipboard
}

struct OperandPasteCase {
    std::string_view clipboard, shown;
};

class PasteIntoOperandTest : public ResultCommandsTest,
                             public ::testing::WithParamInterface<OperandPasteCase> {};

TEST_P(PasteIntoOperandTest, WritesWhatItReads) {
    clipboard.text = GetParam().clipboard;
    m.PasteIntoFirst();
    // A mixed number arrives in compound form and a plain fraction in fraction form, which Operand
    // shows by the whole part being there or not.
    EXPECT_EQ(Operand(1), GetParam().shown);
    EXPECT_EQ(m.calc.Status, "Ready");
}

// A whole number gets the denominator 1. Decimals become fractions in lowest terms: 0.75 is 75/100
// = 3/4, and −2.5 is −25/10 = −5/2, which stays a fraction and is not split into −2 1/2.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteIntoOperandTest,
    ::testing::Values(OperandPasteCase{"3/4", "3/4"}, OperandPasteCase{"-1 3/4", "-1 3/4"},
                      OperandPasteCase{"1 1/2", "1 1/2"}, OperandPasteCase{"7", "7/1"},
                      OperandPasteCase{"0.75", "3/4"}, OperandPasteCase{"-2.5", "-5/2"}));

struct RefusalCase {
    std::string_view clipboard;
    // Counts from 1: English, Russian, Lithuanian, German. The status is expected in that
    // language.
    int lang;
    std::string_view status;
};

class PasteRefusalTest : public ResultCommandsTest,
                         public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PasteRefusalTest, SaysWhyAndChangesNothingElse) {
    const RefusalCase& c = GetParam();
    // The order must follow the language numbers, since lang − 1 is the index; a value outside 1
    // to 4 would read past the array.
    void (Form1Model::*languages[])() = {&Form1Model::mnuEn_Click, &Form1Model::mnuRu_Click,
                                         &Form1Model::mnuLt_Click, &Form1Model::mnuDE_Click};
    (m.*languages[c.lang - 1])();
    // Language and field are set before the snapshot, so only the paste can cause a difference.
    // The 5 would show a refusal that cleared or overwrote the operand.
    m.calc.SetText(Field::txt2U, "5");
    clipboard.text = c.clipboard;
    const std::string before = Snapshot(m);
    m.PasteIntoSecond();
    EXPECT_EQ(m.calc.Status, c.status);
    // The list is exact, in names and order. A new part of the model that a refusal changes has to
    // be added here.
    EXPECT_EQ(ChangedNames(before, Snapshot(m)),
              (std::vector<std::string>{"Status", "LastEntry.operand", "LastEntry.outcome",
                                        "LastEntry.count", "Announcement", "Announced"}));
    EXPECT_EQ(m.win.LastEntry.outcome, EntryOutcome::Refused);
    EXPECT_EQ(m.win.Announcement, c.status);  // told to a screen reader too
}

INSTANTIATE_TEST_SUITE_P(
    Refused, PasteRefusalTest,
    ::testing::Values(RefusalCase{"", 1, "Nothing to paste"}, RefusalCase{"x", 1, "Not a number"},
                      RefusalCase{"1/0", 1, "The denominator is zero"},
                      RefusalCase{"2147483648", 1, "Too large for the calculator"},
                      RefusalCase{"abc", 2, "Это не число"},
                      RefusalCase{"3/0", 3, "Vardiklis lygus nuliui"},
                      RefusalCase{"\n", 4, "Nichts zum Einfügen"},
                      // A comma marks decimals in every language but English.
                      RefusalCase{"1,234", 1, "Comma is ambiguous"},
                      RefusalCase{"1,000", 1, "Comma is ambiguous"},
                      // And a point that may group thousands in every language but English.
                      RefusalCase{"1.234", 4, "Punkt mehrdeutig"},
                      RefusalCase{"12.345", 2, "Неясная точка"},
                      RefusalCase{"-100.000", 3, "Neaiškus taškas"},
                      RefusalCase{"1/2147483648", 1, "Denominator too large"},
                      RefusalCase{"2147483648,5", 2, "Слишком большое число"},
                      RefusalCase{"1000", 1, "At most 3 digits per field"},
                      RefusalCase{"1 1/1000", 2, "Не больше 3 цифр в поле"},
                      RefusalCase{"1/1000", 3, "Lauke iki 3 skaitmenų"},
                      // A decimal whose whole part alone does not fit.
                      RefusalCase{"1000.5", 1, "At most 3 digits per field"},
                      RefusalCase{"1000,0000000001", 4, "Höchstens 3 Ziffern je Feld"},
                      RefusalCase{"-3000000000.25", 1, "Too large for the calculator"},
                      // Typeset fractions: with a word after it, a whole part too long.
                      RefusalCase{"1\u00bd cups", 1, "Not a number"},
                      RefusalCase{"1000\u00bd", 4, "Höchstens 3 Ziffern je Feld"},
                      RefusalCase{"1\u20440", 2, "Знаменатель равен нулю"}));

// What goes in of a paste that reads as a number, and what the status says, in the language in
// force. A decimal goes in exactly when it fits; otherwise as the simplest fraction that rounds to
// it, else the nearest, and the status says which and within how much.
struct DecimalPasteCase {
    int lang;
    std::string_view clipboard, shown, status;
};

class PasteEntryTest : public ResultCommandsTest,
                       public ::testing::WithParamInterface<DecimalPasteCase> {};

TEST_P(PasteEntryTest, EntersWhatItStandsFor) {
    const DecimalPasteCase& c = GetParam();
    void (Form1Model::*languages[])() = {&Form1Model::mnuEn_Click, &Form1Model::mnuRu_Click,
                                         &Form1Model::mnuLt_Click, &Form1Model::mnuDE_Click};
    (m.*languages[c.lang - 1])();
    clipboard.text = c.clipboard;
    m.PasteIntoFirst();
    EXPECT_EQ(Operand(1), c.shown);
    EXPECT_EQ(m.calc.Status, c.status);
    EXPECT_EQ(m.win.LastEntry.operand, 1);
    EXPECT_NE(m.win.LastEntry.outcome, EntryOutcome::Refused);
    // A note is told to a screen reader after the number.
    if (c.status != m.calc.LangText("036")) {
        EXPECT_TRUE(m.win.Announcement.ends_with(". " + std::string(c.status)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Decimals, PasteEntryTest,
    ::testing::Values(
        // Exact values that fit go in as they are, without a word.
        DecimalPasteCase{kEnglish, "0.1", "1/10", "Ready"},
        DecimalPasteCase{kEnglish, "2.54", "127/50", "Ready"},
        DecimalPasteCase{kEnglish, "0.3125", "5/16", "Ready"},
        DecimalPasteCase{kGerman, "-0,750", "-3/4", "Bereit"},
        // Rounded ones: the simplest fraction that rounds to them.
        DecimalPasteCase{kEnglish, "0.333", "1/3", "Rounds to it, ±0.00033"},
        DecimalPasteCase{kEnglish, "0.667", "2/3", "Rounds to it, ±0.00033"},
        DecimalPasteCase{kRussian, "0,333", "1/3", "Округлено, ±0,00033"},
        DecimalPasteCase{kLithuanian, "0,667", "2/3", "Suapvalinta, ±0,00033"},
        DecimalPasteCase{kGerman, "-0,667", "-2/3", "Gerundet, ±0,00033"},
        // A point from an English page: no thousands start with 0.
        DecimalPasteCase{kGerman, "0.333", "1/3", "Gerundet, ±0,00033"},
        // 355/113 is 3.1415929: off by less than the least shown.
        DecimalPasteCase{kEnglish, "3.14159", "355/113", "Rounds to it, ±0.00001"},
        // Past the 30 decimals that could ever be read exactly.
        DecimalPasteCase{kEnglish, "0.333333333333333333333333333333333333", "1/3",
                         "Rounds to it, ±0.00001"},
        // 1/1000 does not fit, and 1/667 is 0.0014993.
        DecimalPasteCase{kLithuanian, "0,001", "1/667", "Suapvalinta, ±0,0005"},
        // Nothing that fits rounds to them: the nearest.
        DecimalPasteCase{kEnglish, "0.1428", "1/7", "Nearest fit, ±0.000057"},
        DecimalPasteCase{kEnglish, "2.71828", "878/323", "Nearest fit, ±0.000014"},
        DecimalPasteCase{kEnglish, "0.123456789", "10/81", "Nearest fit, ±0.00001"},
        DecimalPasteCase{kRussian, "0,1428", "1/7", "Ближайшая, ±0,000057"},
        DecimalPasteCase{kLithuanian, "2,71828", "878/323", "Artimiausia, ±0,000014"},
        DecimalPasteCase{kGerman, "0,1428", "1/7", "Am nächsten, ±0,000057"},
        // The numerator's bound: 7716/625 is exact.
        DecimalPasteCase{kEnglish, "12.3456", "679/55", "Nearest fit, ±0.00015"},
        // The denominator's: 1/1000 would be exact; nothing fits nearer to 0 than 0.
        DecimalPasteCase{kEnglish, "0.000999", "1/999", "Nearest fit, ±0.00001"},
        DecimalPasteCase{kEnglish, "0.0000019073486328125", "0/1", "Nearest fit, ±0.00001"},
        DecimalPasteCase{kGerman, "0,0000000001", "0/1", "Am nächsten, ±0,00001"},
        // The whole part's: it fits, and no numerator above it does.
        DecimalPasteCase{kEnglish, "999.9", "999/1", "Nearest fit, ±0.9"},
        DecimalPasteCase{kRussian, "-600,5", "-601/1", "Ближайшая, ±0,5"}));

// Fractions as a recipe or a typeset page writes them.
INSTANTIATE_TEST_SUITE_P(
    Typeset, PasteEntryTest,
    ::testing::Values(
        DecimalPasteCase{kEnglish, "\u00be", "3/4", "Ready"},               // ¾
        DecimalPasteCase{kEnglish, "1\u00bd", "1 1/2", "Ready"},            // 1½
        DecimalPasteCase{kRussian, "1 \u00bd", "1 1/2", "Готов"},           // 1 ½
        DecimalPasteCase{kLithuanian, "-2\u00be", "-2 3/4", "Pasirouses"},  // -2¾
        DecimalPasteCase{kGerman, "\u2189", "0/3", "Bereit"},               // ↉
        DecimalPasteCase{kEnglish, "3\u20444", "3/4", "Ready"},             // 3⁄4
        DecimalPasteCase{kEnglish, "5\u22158", "5/8", "Ready"},             // 5∕8
        DecimalPasteCase{kEnglish, "\u00b3\u2044\u2084", "3/4", "Ready"},
        DecimalPasteCase{kGerman, "2\u00b9\u2075\u2044\u2081\u2086", "2 15/16", "Bereit"},
        // Past the fields, as any written fraction.
        DecimalPasteCase{kEnglish, "4\u20441000", "1/250", "Entered in lowest terms"}));

// What a user could type goes in as it stands; a longer number in lowest terms when they fit.
struct EntryCase {
    int lang;
    std::string_view clipboard, shown;
    EntryOutcome outcome;
};

class PasteAtTheLimitTest : public ResultCommandsTest,
                            public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PasteAtTheLimitTest, EntersWhatFits) {
    const EntryCase& c = GetParam();
    // Only German is switched to; a case in another language would run in whatever language the
    // loaded model has.
    if (c.lang == kGerman) m.mnuDE_Click();
    clipboard.text = c.clipboard;
    m.PasteIntoFirst();
    EXPECT_EQ(Operand(1), c.shown);
    EXPECT_EQ(m.win.LastEntry.outcome, c.outcome);
    EXPECT_EQ(m.win.LastEntry.operand, 1);
    // Only a number that had to be reduced to fit earns a note; one entered as it stands leaves
    // the ordinary status.
    EXPECT_EQ(m.calc.Status, c.outcome == EntryOutcome::InLowestTerms
                                 ? EntryNoteText(c.lang, EntryNote::InLowestTerms)
                                 : m.calc.LangText("036"));
}

constexpr EntryOutcome kEntered = EntryOutcome::Entered, kLowest = EntryOutcome::InLowestTerms;

INSTANTIATE_TEST_SUITE_P(Limit, PasteAtTheLimitTest,
                         ::testing::Values(EntryCase{kEnglish, "999", "999/1", kEntered},
                                           EntryCase{kEnglish, "-999 998/999", "-999 998/999",
                                                     kEntered},
                                           EntryCase{kEnglish, "2/1000", "1/500", kLowest},
                                           EntryCase{kEnglish, "1 500/1000", "1 1/2", kLowest},
                                           EntryCase{kEnglish, "0/1000", "0/1", kLowest},
                                           EntryCase{kEnglish, "0.125", "1/8", kEntered},
                                           EntryCase{kEnglish, "1.234", "617/500", kEntered},
                                           EntryCase{kGerman, "1,234", "617/500", kEntered},
                                           EntryCase{kGerman, "1.25", "5/4", kEntered},
                                           EntryCase{kGerman, "1.5", "3/2", kEntered},
                                           EntryCase{kGerman, "-0,002", "-1/500", kEntered}));

// A result goes into an operand under the same rule; one that cannot leaves the operand alone.
struct UseAtTheLimitCase {
    std::string_view first, second;  // multiplied
    std::string_view shown;
    EntryOutcome outcome;
    std::string_view status;
};

class UseAtTheLimitTest : public ResultCommandsTest,
                          public ::testing::WithParamInterface<UseAtTheLimitCase> {};

TEST_P(UseAtTheLimitTest, EntersWhatFits) {
    const UseAtTheLimitCase& c = GetParam();
    Calculate(c.first, &Form1Model::mnuMOM_Click, c.second);
    m.calc.SetText(Field::txt2U, "5");
    m.calc.SetText(Field::txt2D, "7");
    m.UseResultAsSecond();
    EXPECT_EQ(Operand(2), c.shown);
    EXPECT_EQ(m.win.LastEntry.outcome, c.outcome);
    EXPECT_EQ(m.win.LastEntry.operand, 2);
    EXPECT_EQ(m.calc.Status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Limit, UseAtTheLimitTest,
    ::testing::Values(UseAtTheLimitCase{"999/1", "1/1", "999/1", kEntered, "Ready"},
                      UseAtTheLimitCase{"100/1", "10/1", "5/7", EntryOutcome::Refused,
                                        "At most 3 digits per field"},
                      // 1000/1200 is 5/6.
                      UseAtTheLimitCase{"500/600", "2/2", "5/6", kLowest,
                                        "Entered in lowest terms"},
                      // 1/997002 has no lower terms.
                      UseAtTheLimitCase{"1/999", "1/998", "5/7", EntryOutcome::Refused,
                                        "At most 3 digits per field"}));

TEST_F(ResultCommandsTest, WithoutAClipboardNothingHappens) {
    // Copying must do nothing with a null clipboard, and pasting treats it like an empty one.
    m.Clipboard = nullptr;
    m.CopyResult();
    m.PasteIntoFirst();
    EXPECT_EQ(m.calc.Status, "Nothing to paste");
}

TEST_F(ResultCommandsTest, TapeCommands) {
    Calculate("1/2", &Form1Model::mnuMOA_Click, "1/3");
    m.ShowTape();
    EXPECT_TRUE(m.win.frmTape_Visible);
    m.TapeCopy();
    EXPECT_EQ(clipboard.text, "1/2 + 1/3 = 3/6 + 2/6 = 5/6 = 0.8(3)");
    m.TapeClear();
    m.TapeCopy();
    EXPECT_EQ(clipboard.text, "");
    m.TapeClosed();
    EXPECT_FALSE(m.win.frmTape_Visible);
}

}  // namespace
}  // namespace vendilo
