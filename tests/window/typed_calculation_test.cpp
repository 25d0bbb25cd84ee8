// A calculation typed as it is written on paper, key by key, with no mouse and no Tab: each
// string gives the calculation it means, a key that cannot go in changes no number and says why,
// and undo, redo, caret keys and Ctrl+V leave the next digit typing the number meant.

#include "core/window/typed_keys.h"

#include <gtest/gtest.h>

#include "core/field_text.h"
#include "tests/window/model_fixture.h"
#include "tests/window/typist.h"

namespace vendilo {
namespace {

using test::Loaded;
using test::Snapshot;
using test::Typist;
using test::Written;

std::string ResultText(const CalculatorState& c) {
    return std::string(c.SR_Visible ? "-" : "") + c.lblRU_Caption + "/" + c.lblRD_Caption;
}

char OperationSign(Operation o) {
    switch (o) {
    case Operation::Subtraction: return '-';
    case Operation::Multiplication: return '*';
    case Operation::Division: return ':';
    default: break;
    }
    return '+';
}

// What the window shows: "first op second = result".
std::string Shown(const CalculatorState& c) {
    return Written(c.OperandTerm(1)) + " " + OperationSign(c.Operation) + " " +
           Written(c.OperandTerm(2)) + " = " + ResultText(c);
}

struct TypedCase {
    std::u32string_view keys;
    std::string_view shown;  // the calculation as the window shows it at the end
    std::string_view tapeLine;
    std::size_t workings;  // on the tape
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    for (char32_t k : c.keys) *os << (k < 0x80 ? static_cast<char>(k) : '?');
}

class TypedCalculationTest : public ::testing::TestWithParam<TypedCase> {};
// After a result, a sign or an operation goes on from it: only what starts with a digit starts
// anew.
class TypedAfterResultTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedCalculationTest, GivesTheCalculationWritten) {
    Form1Model m = Loaded();
    Typist(m).Type(GetParam().keys);
    EXPECT_EQ(Shown(m.calc), GetParam().shown);
    EXPECT_EQ(m.tape.Count(), GetParam().workings);
    ASSERT_GT(m.tape.Count(), 0u);
    EXPECT_EQ(m.tape.Lines(kEnglish).back(), GetParam().tapeLine);
}

TEST_P(TypedAfterResultTest, GivesTheSameAfterAnEarlierCalculation) {
    Form1Model m = Loaded();
    Typist typist(m);
    typist.Type(U"7/8+2 1/3=");
    typist.Type(GetParam().keys);
    EXPECT_EQ(Shown(m.calc), GetParam().shown);
    EXPECT_EQ(m.tape.Lines(kEnglish).back(), GetParam().tapeLine);
    EXPECT_EQ(m.tape.Count(), 1 + GetParam().workings);
}

const TypedCase kTyped[] = {
    // Whole numbers.
    TypedCase{U"5-3=", "5/1 - 3/1 = 2/1", "5/1 − 3/1 = 2/1 = 2", 1},
    TypedCase{U"5+3=", "5/1 + 3/1 = 8/1", "5/1 + 3/1 = 8/1 = 8", 1},
    TypedCase{U"2x3=", "2/1 * 3/1 = 6/1", "2/1 × 3/1 = (2 × 3)/(1 × 1) = 6/1 = 6", 1},
    TypedCase{U"1:2=", "1/1 : 2/1 = 1/2", "1/1 : 2/1 = 1/1 × 1/2 = 1/2 = 0.5", 1},
    TypedCase{U"3*1/2=", "3/1 * 1/2 = 3/2", "3/1 × 1/2 = (3 × 1)/(1 × 2) = 3/2 = 1.5", 1},
    TypedCase{U"3 - 1 3/8 =", "3/1 - 1 3/8 = 13/8",
              "3/1 − 1 3/8 = 3/1 − 11/8 = 24/8 − 11/8 = 13/8 = 1.625", 1},
    TypedCase{U"5\u22123=", "5/1 - 3/1 = 2/1", "5/1 − 3/1 = 2/1 = 2", 1},
    TypedCase{U"2\u00D73=", "2/1 * 3/1 = 6/1", "2/1 × 3/1 = (2 × 3)/(1 × 1) = 6/1 = 6", 1},
    TypedCase{U"6\u00F73=", "6/1 : 3/1 = 6/3", "6/1 : 3/1 = 6/1 × 1/3 = 6/3 = 2", 1},
    // Signs before the first digit of a number, or right after its bar.
    TypedCase{U"3/-4+1/4=", "-3/4 + 1/4 = -2/4", "−3/4 + 1/4 = −2/4 = −0.5", 1},
    TypedCase{U"1/2--1/4=", "1/2 - -1/4 = 6/8", "1/2 − (−1/4) = 4/8 − (−2/8) = 6/8 = 0.75", 1},
    TypedCase{U"-5+3=", "-5/1 + 3/1 = -2/1", "−5/1 + 3/1 = −2/1 = −2", 1},
    TypedCase{U"1/2+-1/3=", "1/2 + -1/3 = 1/6", "1/2 + (−1/3) = 3/6 + (−2/6) = 1/6 = 0.1(6)", 1},
    TypedCase{U"3/-4=", "-3/4 + 0/1 = -3/4", "−3/4 + 0/1 = −3/4 + 0/4 = −3/4 = −0.75", 1},
    TypedCase{U"-1/2-3/4=", "-1/2 - 3/4 = -10/8", "−1/2 − 3/4 = −4/8 − 6/8 = −10/8 = −1.25", 1},
    TypedCase{U"3/4x-1/2=", "3/4 * -1/2 = -3/8", "3/4 × (−1/2) = −(3 × 1)/(4 × 2) = −3/8 = −0.375",
              1},
    TypedCase{U"-1 1/2--2/3=", "-1 1/2 - -2/3 = -5/6",
              "−1 1/2 − (−2/3) = −3/2 − (−2/3) = −9/6 − (−4/6) = −5/6 = −0.8(3)", 1},
    // Spaces: between a whole part and its numerator, and nothing anywhere else.
    TypedCase{U"1 1/2 + 2 2/3 =", "1 1/2 + 2 2/3 = 25/6",
              "1 1/2 + 2 2/3 = 3/2 + 8/3 = 9/6 + 16/6 = 25/6 = 4.1(6)", 1},
    TypedCase{U"1 1/2+2 2/3=", "1 1/2 + 2 2/3 = 25/6",
              "1 1/2 + 2 2/3 = 3/2 + 8/3 = 9/6 + 16/6 = 25/6 = 4.1(6)", 1},
    TypedCase{U"1 /2+1/3=", "1/2 + 1/3 = 5/6", "1/2 + 1/3 = 3/6 + 2/6 = 5/6 = 0.8(3)", 1},
    TypedCase{U"1  1/2+1/2=", "1 1/2 + 1/2 = 4/2", "1 1/2 + 1/2 = 3/2 + 1/2 = 4/2 = 2", 1},
    TypedCase{U"12 3/4-1/8=", "12 3/4 - 1/8 = 404/32",
              "12 3/4 − 1/8 = 51/4 − 1/8 = 408/32 − 4/32 = 404/32 = 12.625", 1},
    TypedCase{U"3/4 : 1/2 =", "3/4 : 1/2 = 6/4", "3/4 : 1/2 = 3/4 × 2/1 = 6/4 = 1.5", 1},
    // After "=": a digit starts anew, an operation goes on from the result.
    TypedCase{U"1/2+1/3=1/4+1/4=", "1/4 + 1/4 = 2/4", "1/4 + 1/4 = 2/4 = 0.5", 2},
    TypedCase{U"1/2+1/3=-1/4=", "5/6 - 1/4 = 14/24", "5/6 − 1/4 = 20/24 − 6/24 = 14/24 = 0.58(3)",
              2},
    TypedCase{U"1/2+1/3=*3=", "5/6 * 3/1 = 15/6", "5/6 × 3/1 = (5 × 3)/(6 × 1) = 15/6 = 2.5", 2},
    // A calculation that comes out as the one shown is still typed anew.
    TypedCase{U"1=5=55=", "55/1 + 0/1 = 55/1", "55/1 + 0/1 = 55/1 = 55", 3},
    TypedCase{U"3=+0=+2=", "3/1 + 2/1 = 5/1", "3/1 + 2/1 = 5/1 = 5", 2},
    TypedCase{U"1/2+1/3==", "1/2 + 1/3 = 5/6", "1/2 + 1/3 = 3/6 + 2/6 = 5/6 = 0.8(3)", 1},
    // Chains, left to right, two numbers at a time.
    TypedCase{U"1/2+1/3-1/4=", "5/6 - 1/4 = 14/24", "5/6 − 1/4 = 20/24 − 6/24 = 14/24 = 0.58(3)",
              2},
    TypedCase{U"1/2+1/3*2=", "5/6 * 2/1 = 10/6", "5/6 × 2/1 = (5 × 2)/(6 × 1) = 10/6 = 1.(6)", 2},
    TypedCase{U"2 -1/3+1/3=", "5/3 + 1/3 = 6/3", "5/3 + 1/3 = 6/3 = 2", 2},
    TypedCase{U"1+2+3+4=", "6/1 + 4/1 = 10/1", "6/1 + 4/1 = 10/1 = 10", 3}};

INSTANTIATE_TEST_SUITE_P(AsWritten, TypedCalculationTest, ::testing::ValuesIn(kTyped));

std::vector<TypedCase> StartingWithADigit() {
    std::vector<TypedCase> out;
    for (const TypedCase& c : kTyped)
        if (c.keys.front() >= U'0' && c.keys.front() <= U'9') out.push_back(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(AsWritten, TypedAfterResultTest,
                         ::testing::ValuesIn(StartingWithADigit()));

TEST(TypedCalculation, EqualsAgainAndEnterAgainChangeNothing) {
    Form1Model m = Loaded();
    Typist typist(m, Field::txt1U);
    typist.Type(U"1/2+1/3=");
    const std::string after = Snapshot(m);
    typist.Type(U"=");
    typist.Run(Command::Calculate);
    // Only the result is told again.
    EXPECT_EQ(test::ChangedNames(after, Snapshot(m)), std::vector<std::string>{"Announced"});
    EXPECT_EQ(m.tape.Count(), 1u);
    // A changed number is calculated again.
    typist.Visit(Field::txt2D);
    typist.Type(U"4=");
    EXPECT_EQ(ResultText(m.calc), "6/8");
    EXPECT_EQ(m.tape.Count(), 2u);
}

TEST(TypedCalculation, ADigitAfterAResultIsOneStepBackToIt) {
    Form1Model m = Loaded();
    Typist typist(m);
    typist.Type(U"-1 1/2*-2/3=");
    const std::string calculatedWhole = m.calc.Text(Field::txt1F);
    typist.Type(U"4");
    EXPECT_EQ(Shown(m.calc), "4/1 * 0/1 = 6/6");  // the result stays until calculated again
    EXPECT_EQ(typist.Focus(), Field::txt1U);
    typist.Run(Command::Undo);
    EXPECT_EQ(Shown(m.calc), "-1 1/2 * -2/3 = 6/6");
    EXPECT_EQ(m.calc.Text(Field::txt1F), calculatedWhole);
}

TEST(TypedCalculation, AVisitToAFieldAfterAResultEditsIt) {
    Form1Model m = Loaded();
    Typist typist(m);
    typist.Type(U"1/2+1/3=");
    typist.Visit(Field::txt2U);
    typist.Type(U"2=");
    EXPECT_EQ(Shown(m.calc), "1/2 + 2/3 = 7/6");
    // So does a caret put in the field that has the focus.
    typist.Visit(Field::txt2D);
    typist.CaretTo(0);
    typist.Type(U"1=");
    EXPECT_EQ(Shown(m.calc), "1/2 + 2/13 = 17/26");
}

// An operation that goes on from a result goes no further than the result can: one that does not
// fit the fields stays where it is, and a refused division leaves the operation as it was.
TEST(TypedCalculation, AnOperationStopsWhereTheResultCannotGoOn) {
    Form1Model m = Loaded();
    Typist typist(m);
    typist.Type(U"999/7*999/5=+");
    EXPECT_EQ(m.calc.Status, "At most 3 digits per field");
    EXPECT_EQ(Shown(m.calc), "999/7 * 999/5 = 998001/35");
    EXPECT_EQ(typist.Focus(), Field::txt2D);

    test::RecordingPort port;
    m.SetPort(&port);
    typist.Type(U"1/2:0+");
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(Shown(m.calc), "1/2 : 0/1 = 998001/35");
    EXPECT_EQ(typist.Focus(), Field::txt2U);
    // The divisor is typed again where it stands, and "=" asked again asks again.
    typist.Type(U"=");
    EXPECT_EQ(port.messages.size(), 2u);
    typist.Type(U"3=");
    EXPECT_EQ(Shown(m.calc), "1/2 : 3/1 = 1/6");
}

// What a key that cannot go in says, with every number as it was.
struct DroppedCase {
    std::u32string_view before;
    char32_t key;
    std::string_view says;
};

void PrintTo(const DroppedCase& c, std::ostream* os) {
    for (char32_t k : c.before) *os << static_cast<char>(k);
    *os << " then '" << (c.key < 0x80 ? static_cast<char>(c.key) : '?') << "'";
}

class DroppedKeyTest : public ::testing::TestWithParam<DroppedCase> {};

TEST_P(DroppedKeyTest, ChangesNoNumberAndSaysWhy) {
    Form1Model m = Loaded();
    Typist typist(m);
    typist.Type(GetParam().before);
    const std::string before = Snapshot(m);
    const Field focus = typist.Focus();
    typist.Type(std::u32string(1, GetParam().key));
    std::vector<std::string> changed = test::ChangedNames(before, Snapshot(m));
    std::erase_if(changed, [](const std::string& n) { return n.starts_with("Announce"); });
    EXPECT_EQ(changed, std::vector<std::string>{"Status"});
    EXPECT_EQ(m.calc.Status, GetParam().says);
    EXPECT_EQ(m.win.Announcement, GetParam().says);
    EXPECT_EQ(typist.Focus(), focus);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DroppedKeyTest,
    ::testing::Values(DroppedCase{U"123", U'4', "At most 3 digits per field"},
                      DroppedCase{U"1/2+1/123", U'4', "At most 3 digits per field"},
                      DroppedCase{U"1/", U'0', "A denominator cannot be 0"},
                      DroppedCase{U"1/2+3/", U'0', "A denominator cannot be 0"},
                      DroppedCase{U"", U'*', "Type a number first"},
                      DroppedCase{U"1/2+", U':', "Type a number first"},
                      DroppedCase{U"1/", U'x', "Type a number first"},
                      DroppedCase{U"", U'a', "Not part of a number"},
                      DroppedCase{U"2", U'.', "Not part of a number"},
                      DroppedCase{U"1/2+1/3", U'e', "Not part of a number"},
                      DroppedCase{U"1/2", U'/', "No fraction bar here"},
                      DroppedCase{U"1/2+1/3=", U'/', "No fraction bar here"},
                      DroppedCase{U"1 2 ", U'3', "A space ended the number"},
                      DroppedCase{U"1/2 ", U'3', "A space ended the number"}));

TEST(DroppedKey, SaysWhyInTheLanguageInForce) {
    Form1Model m = Loaded();
    m.Run(Command::Russian);
    Typist typist(m);
    typist.Type(U"1/0");
    EXPECT_EQ(m.calc.Status, "Нуль в знаменателе");
    typist.Type(U"1234");
    EXPECT_EQ(m.calc.Status, "Не больше 3 цифр в поле");
    EXPECT_EQ(m.calc.Text(Field::txt1D), "123");
}

TEST(DroppedKey, EveryDigitAfterASecondSpaceIsRefused) {
    Form1Model m = Loaded();
    Typist(m).Type(U"1 2 34/5=");
    EXPECT_EQ(Shown(m.calc), "1 2/5 + 0/1 = 7/5");
}

// After an undo or a redo the focused field's whole text is selected, and a start text is typed
// over from wherever the caret stands: the next digit makes the number meant.
TEST(CaretAfterHistory, TheNextDigitReplacesWhatAnUndoOrRedoBroughtBack) {
    Form1Model m = Loaded();
    Typist typist(m);
    typist.Type(U"1/2+1/3");
    typist.Run(Command::Undo);
    EXPECT_EQ(m.calc.Text(Field::txt2D), "1");
    typist.Type(U"4");
    EXPECT_EQ(m.calc.Text(Field::txt2D), "4");

    typist.Type(U"5");  // "45" as one run of typing
    typist.Run(Command::Undo);
    typist.Run(Command::Redo);
    EXPECT_EQ(m.calc.Text(Field::txt2D), "45");
    typist.Type(U"7");
    EXPECT_EQ(m.calc.Text(Field::txt2D), "7");
}

struct StartTextCase {
    Field field;
    int caret;  // where End, Home or an arrow key left it
};

class StartTextTest : public ::testing::TestWithParam<StartTextCase> {};

TEST_P(StartTextTest, IsTypedOverFromAnyCaret) {
    Form1Model m = Loaded();
    m.Run(Command::FirstCompound);
    m.Run(Command::SecondCompound);
    Typist typist(m, GetParam().field);
    ASSERT_TRUE(m.calc.HoldsStartText(GetParam().field));
    typist.CaretTo(GetParam().caret);
    typist.Type(U"5");
    EXPECT_EQ(m.calc.Text(GetParam().field), "5");
    // And after an undo brought it back.
    typist.Run(Command::Undo);
    ASSERT_TRUE(m.calc.HoldsStartText(GetParam().field));
    typist.CaretTo(GetParam().caret);
    typist.Type(U"6");
    EXPECT_EQ(m.calc.Text(GetParam().field), "6");
}

INSTANTIATE_TEST_SUITE_P(Fields, StartTextTest,
                         ::testing::Values(StartTextCase{Field::txt1U, 0},
                                           StartTextCase{Field::txt1U, 1},
                                           StartTextCase{Field::txt1U, 3},
                                           StartTextCase{Field::txt1F, 1},
                                           StartTextCase{Field::txt2F, 3}));

// A digit typed or pasted over a part of the text replaces that part, and the room it leaves is
// what the field takes.
TEST(CaretAfterHistory, ADigitOverAPartOfTheTextReplacesThatPart) {
    Form1Model m = Loaded();
    Typist typist(m);
    typist.Type(U"123");
    typist.Select({2, 1});
    typist.Type(U"4");
    EXPECT_EQ(m.calc.Text(Field::txt1U), "124");
    typist.Select({1, 2});
    typist.Paste("56");
    EXPECT_EQ(m.calc.Text(Field::txt1U), "156");
    // "1" and "78" beside the rest would be four digits: the number goes in whole instead.
    typist.Select({1, 1});
    typist.Paste("78");
    EXPECT_EQ(Written(m.calc.OperandTerm(1)), "78/1");
}

// Ctrl+V of a number into a field enters it as Paste number does; digits that fit are the
// field's own.
struct PasteCase {
    Field field;
    std::string_view text;
    std::string_view first, second;
    std::string_view says = "Ready";
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.text; }

class PasteIntoFieldTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteIntoFieldTest, EntersTheNumberMeant) {
    Form1Model m = Loaded();
    Typist typist(m);
    typist.Type(U"2/5+1/7");
    typist.Visit(GetParam().field);
    typist.Paste(GetParam().text);
    EXPECT_EQ(Written(m.calc.OperandTerm(1)), GetParam().first);
    EXPECT_EQ(Written(m.calc.OperandTerm(2)), GetParam().second);
    EXPECT_EQ(m.calc.Status, GetParam().says);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PasteIntoFieldTest,
    ::testing::Values(PasteCase{Field::txt1U, "3/4", "3/4", "1/7"},
                      PasteCase{Field::txt1U, "0.75", "3/4", "1/7"},
                      PasteCase{Field::txt1U, "-12", "-12/1", "1/7"},
                      PasteCase{Field::txt1D, "1 1/2", "1 1/2", "1/7"},
                      PasteCase{Field::txt2U, "12345", "2/5", "1/7", "At most 3 digits per field"},
                      // What no number reads is the field's, under its text rule.
                      PasteCase{Field::txt2U, "12a", "2/5", "12/7"},
                      PasteCase{Field::txt2D, "12", "2/5", "1/12"},
                      PasteCase{Field::txt2D, "10", "2/5", "1/10"},
                      PasteCase{Field::txt2U, "999", "2/5", "999/7"}));

TEST(PasteIntoField, DigitsThatDoNotFitAtTheCaretEnterTheNumber) {
    Form1Model m = Loaded();
    Typist typist(m);
    typist.Type(U"12");
    typist.Paste("34");
    EXPECT_EQ(Written(m.calc.OperandTerm(1)), "34/1");
}

// A typed key runs the command that its menu item runs and leaves the same state; an operation
// also starts the second number again and goes there.
struct SameAsCommandCase {
    Field field;
    char32_t key;
    FieldSelection at;
    Command command;
    bool movesOn = false;
};

void PrintTo(const SameAsCommandCase& c, std::ostream* os) {
    *os << static_cast<int>(c.field) << " '" << static_cast<char>(c.key) << "'";
}

class SameAsCommandTest : public ::testing::TestWithParam<SameAsCommandCase> {};

TEST_P(SameAsCommandTest, LeavesWhatTheCommandLeaves) {
    auto start = [] {
        Form1Model m = Loaded();
        m.calc.mnuNOSC_Click();
        m.calc.mnuNOSN_Click();
        m.calc.SetText(Field::txt1U, "3");
        m.calc.SetText(Field::txt1D, "4");
        m.calc.SetText(Field::txt2U, "1");
        m.calc.SetText(Field::txt2D, "2");
        m.calc.SetText(Field::txt2F, "5");
        return m;
    };
    Form1Model typed = start(), chosen = start();
    EXPECT_EQ(typed.Text_KeyPress(GetParam().field, GetParam().key, GetParam().at),
              KeyVerdict::Taken);
    chosen.Run(GetParam().command);
    if (GetParam().movesOn) chosen.calc.EnterOperand(2, Term{});
    const std::vector<std::string> focus{"Focus.field", "Focus.moves"};
    EXPECT_EQ(test::ChangedNames(Snapshot(chosen), Snapshot(typed)),
              GetParam().movesOn ? focus : std::vector<std::string>{});
    if (GetParam().movesOn) {
        EXPECT_EQ(typed.win.Focus_Field, Field::txt2U);
    }
}

constexpr FieldSelection kAtStart{0, 0}, kAfterDigit{1, 0};

INSTANTIATE_TEST_SUITE_P(
    Keys, SameAsCommandTest,
    ::testing::Values(
        SameAsCommandCase{Field::txt1U, U'-', kAtStart, Command::FirstNegative},
        SameAsCommandCase{Field::txt1D, U'-', {0, 1}, Command::FirstNegative},
        SameAsCommandCase{Field::txt2F, U'+', kAtStart, Command::SecondPositive},
        SameAsCommandCase{Field::txt2U, U'-', {0, 1}, Command::SecondNegative},
        SameAsCommandCase{Field::txt1D, U'+', kAfterDigit, Command::Addition, true},
        SameAsCommandCase{Field::txt1U, U'-', kAfterDigit, Command::Subtraction, true},
        SameAsCommandCase{Field::txt1D, U'*', kAfterDigit, Command::Multiplication, true},
        SameAsCommandCase{Field::txt1U, U'x', kAfterDigit, Command::Multiplication, true},
        SameAsCommandCase{Field::txt1D, U':', kAfterDigit, Command::Division, true},
        SameAsCommandCase{Field::txt2D, U'=', kAfterDigit, Command::Calculate},
        SameAsCommandCase{Field::txt1F, U'=', kAtStart, Command::Calculate}));

// Every character that is neither a digit nor one of the table's is refused; the table's own
// characters each stand for one thing.
TEST(TypedKeys, TheTableKnowsEachCharacterOnce) {
    for (const TypedCharacter& c : TypedCharacters()) {
        EXPECT_EQ(SymbolOf(c.character), c.symbol);
        EXPECT_NE(c.symbol, TypedSymbol::Digit);
    }
    for (char32_t c : {U'.', U',', U'e', U'E', U'&', U'H', U'X', U'(', U'\t'})
        EXPECT_EQ(SymbolOf(c), std::nullopt) << static_cast<char>(c);
}

}  // namespace
}  // namespace vendilo
