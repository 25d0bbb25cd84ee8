/*
 * Clicks the window model's menu handlers, then compares its captions, tooltips and status with
 * expected texts looked up by language and text code. Each test works on its own freshly loaded
 * model, so nothing carries over from one to the next. Tables pair a function that reads one text
 * with the code or literal it must match, and the tests loop over them. Language and operation are
 * chosen in both orders, because the operation's texts depend on both choices. The last tests
 * cover English texts that come from the layout and differ from the string table until a choice
 * replaces them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/window/form1_model.h"
#include "i18n/string_table.h"
#include "tests/support/expected_texts.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::Loaded;

// Feeds the three parameterized suites below. A language added here also needs its own case in
// Choose, or it would be run as German.
constexpr std::array<int, 4> kLanguages{kEnglish, kRussian, kLithuanian, kGerman};

// Goes through the menu handler instead of setting calc.Lang, so the whole reaction to a click is
// tested. A value without a case of its own ends in default and picks German.
void Choose(Form1Model& m, int lang) {
    switch (lang) {
    case kEnglish: m.mnuEn_Click(); break;
    case kRussian: m.mnuRu_Click(); break;
    case kLithuanian: m.mnuLt_Click(); break;
    default: m.mnuDE_Click(); break;
    }
}

// Operations are numbered 1 to 4 as addition, subtraction, multiplication, division. The rows of
// kOperationCodes and the array of text procedures further down follow the same order and must
// change together with it.
void ChooseOperation(Form1Model& m, int operation) {
    switch (operation) {
    case 1: m.mnuMOA_Click(); break;
    case 2: m.mnuMOS_Click(); break;
    case 3: m.mnuMOM_Click(); break;
    default: m.mnuMOD_Click(); break;
    }
}

// Finds the button by its key and not by a fixed position, so the rows that use it don't depend on
// the order of buttons and separators.
std::string Tip(const Toolbar& bar, std::string_view key) {
    return bar.Button(bar.IndexOf(key)).tooltip;
}

// A text of the language: one code, or two codes joined by a separator.
struct Localized {
    // Printed when a row fails: the assertion sits in a loop, so its own line number would not
    // tell which text was wrong.
    const char* member;
    // A plain function pointer, so the lambdas in the table can capture nothing. They get the
    // model at each call, which lets one table serve every test's own model.
    std::string (*read)(const Form1Model&);
    std::string_view code;
    // Empty for a text made of one code; Expected then ignores the separator too.
    std::string_view tail = {};
    // May stay empty with a tail present: mnuVMOT is text 031 followed directly by text 029.
    std::string_view separator = {};
};

// Builds the text a row must show. For NOFT tbrPos the codes are 21 and 025 with ": " between
// them, which in English gives "&First Number: Positive", the same literal that kLayoutTexts
// expects after a language choice. The ampersand belongs to text 21 and is kept in the tooltip.
std::string Expected(int lang, const Localized& t) {
    std::string text(test::ExpectedText(lang, t.code));
    if (!t.tail.empty())
        text += std::string(t.separator) + std::string(test::ExpectedText(lang, t.tail));
    return text;
}

// Every caption and tooltip that a language change loads, with the model at its start state
// (addition, both numbers and the result in fraction form).
const std::vector<Localized> kLocalized{
    {"mnuMO", [](const Form1Model& m) { return m.win.mnuMO.caption; }, "10"},
    {"mnuMOA", [](const Form1Model& m) { return m.win.mnuMOA.caption; }, "11"},
    {"mnuMOS", [](const Form1Model& m) { return m.win.mnuMOS.caption; }, "12"},
    {"mnuMOM", [](const Form1Model& m) { return m.win.mnuMOM.caption; }, "13"},
    {"mnuMOD", [](const Form1Model& m) { return m.win.mnuMOD.caption; }, "14"},
    {"mnuNO", [](const Form1Model& m) { return m.win.mnuNO.caption; }, "20"},
    {"mnuNOF", [](const Form1Model& m) { return m.win.mnuNOF.caption; }, "21"},
    {"mnuNOS", [](const Form1Model& m) { return m.win.mnuNOS.caption; }, "22"},
    {"mnuNOFP", [](const Form1Model& m) { return m.calc.mnuNOFP.caption; }, "211"},
    {"mnuNOFN", [](const Form1Model& m) { return m.calc.mnuNOFN.caption; }, "212"},
    {"mnuNOFF", [](const Form1Model& m) { return m.calc.mnuNOFF.caption; }, "213"},
    {"mnuNOFC", [](const Form1Model& m) { return m.calc.mnuNOFC.caption; }, "214"},
    {"mnuNOSP", [](const Form1Model& m) { return m.calc.mnuNOSP.caption; }, "211"},
    {"mnuNOSN", [](const Form1Model& m) { return m.calc.mnuNOSN.caption; }, "212"},
    {"mnuNOSF", [](const Form1Model& m) { return m.calc.mnuNOSF.caption; }, "213"},
    {"mnuNOSC", [](const Form1Model& m) { return m.calc.mnuNOSC.caption; }, "214"},
    {"panel 3 tooltip", [](const Form1Model& m) { return m.win.Panels[2].tooltip; }, "035"},
    {"panel 1 tooltip", [](const Form1Model& m) { return m.win.Panels[0].tooltip; }, "039"},
    {"CmdCalculate tooltip", [](const Form1Model& m) { return m.win.CmdCalculate_ToolTip; }, "001"},
    {"fraAll(0)", [](const Form1Model& m) { return m.win.fraAll_Caption[0]; }, "010"},
    {"fraAll(1)", [](const Form1Model& m) { return m.win.fraAll_Caption[1]; }, "011"},
    {"fraAll(2)", [](const Form1Model& m) { return m.win.fraAll_Caption[2]; }, "012"},
    {"tbrMOA", [](const Form1Model& m) { return Tip(m.win.MOT, "tbrMOA"); }, "005"},
    {"tbrMOS", [](const Form1Model& m) { return Tip(m.win.MOT, "tbrMOS"); }, "006"},
    {"tbrMOM", [](const Form1Model& m) { return Tip(m.win.MOT, "tbrMOM"); }, "007"},
    {"tbrMOD", [](const Form1Model& m) { return Tip(m.win.MOT, "tbrMOD"); }, "008"},
    {"Cmd1(0)", [](const Form1Model& m) { return m.calc.Cmd1.Caption[0]; }, "022"},
    {"Cmd2(0)", [](const Form1Model& m) { return m.calc.Cmd2.Caption[0]; }, "022"},
    {"cmdR(0)", [](const Form1Model& m) { return m.calc.cmdR.Caption[0]; }, "022"},
    {"Cmd1(1)", [](const Form1Model& m) { return m.calc.Cmd1.Caption[1]; }, "024"},
    {"Cmd2(1)", [](const Form1Model& m) { return m.calc.Cmd2.Caption[1]; }, "024"},
    {"cmdR(1)", [](const Form1Model& m) { return m.calc.cmdR.Caption[1]; }, "024"},
    {"NOFT tbrPos", [](const Form1Model& m) { return Tip(m.calc.NOFT, "tbrPos"); }, "21", "025",
     ": "},
    {"NOFT tbrNeg", [](const Form1Model& m) { return Tip(m.calc.NOFT, "tbrNeg"); }, "21", "026",
     ": "},
    {"NOFT tbrFra", [](const Form1Model& m) { return Tip(m.calc.NOFT, "tbrFra"); }, "21", "027",
     ": "},
    {"NOFT tbrCom", [](const Form1Model& m) { return Tip(m.calc.NOFT, "tbrCom"); }, "21", "028",
     ": "},
    {"NOST tbrPos", [](const Form1Model& m) { return Tip(m.calc.NOST, "tbrPos"); }, "22", "025",
     ": "},
    {"NOST tbrNeg", [](const Form1Model& m) { return Tip(m.calc.NOST, "tbrNeg"); }, "22", "026",
     ": "},
    {"NOST tbrFra", [](const Form1Model& m) { return Tip(m.calc.NOST, "tbrFra"); }, "22", "027",
     ": "},
    {"NOST tbrCom", [](const Form1Model& m) { return Tip(m.calc.NOST, "tbrCom"); }, "22", "028",
     ": "},
    {"mnuVMenu", [](const Form1Model& m) { return m.win.mnuVMenu.caption; }, "030"},
    {"mnuVSBar", [](const Form1Model& m) { return m.win.mnuVSBar.caption; }, "040"},
    {"mnuVMOT", [](const Form1Model& m) { return m.win.mnuVMOT.caption; }, "031", "029"},
    {"mnuVLGT", [](const Form1Model& m) { return m.win.mnuVLGT.caption; }, "032", "029"},
    {"mnuVNOFT", [](const Form1Model& m) { return m.win.mnuVNOFT.caption; }, "033", "029"},
    {"mnuVNOST", [](const Form1Model& m) { return m.win.mnuVNOST.caption; }, "034", "029"},
    {"status", [](const Form1Model& m) { return std::string(m.calc.Status); }, "036"},
};

class LocalizedTextsTest : public ::testing::TestWithParam<int> {};

// The status is set to text 038 first because the last row of kLocalized expects 036; a status
// left standing would fail there. EXPECT_EQ lets the loop go on after a mismatch, so one run
// reports all the wrong texts.
TEST_P(LocalizedTextsTest, EveryTextIsTheChosenLanguages) {
    const int lang = GetParam();
    Form1Model m = Loaded();
    m.calc.SetStatus("038");  // a language change replaces whatever status was showing
    Choose(m, lang);
    for (const Localized& t : kLocalized) EXPECT_EQ(t.read(m), Expected(lang, t)) << t.member;
}

TEST_P(LocalizedTextsTest, SwitchingAgainReplacesEveryTextOfTheEarlierLanguage) {
    const int lang = GetParam();
    Form1Model m = Loaded();
    // The earlier language must differ from the one under test. With Russian for both, a text that
    // the second choice failed to write would still look right, so the Russian run starts from
    // German.
    Choose(m, lang == kRussian ? kGerman : kRussian);
    Choose(m, lang);
    for (const Localized& t : kLocalized) EXPECT_EQ(t.read(m), Expected(lang, t)) << t.member;
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedTextsTest, ::testing::ValuesIn(kLanguages));

// The convert buttons name the conversion they would do, in the new language.
struct ConvertCase {
    // A true flag expects text 023 on that number's convert button, a false one 024. The case
    // {true, false, false} thus expects 023 on Cmd1 and 024 on Cmd2 and cmdR.
    bool first, second, result;  // compound form of each number
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConvertCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << "first " << c.first << " second " << c.second << " result " << c.result;
}

class ConvertCaptionTest : public ::testing::TestWithParam<std::tuple<ConvertCase, int>> {};

// The forms are set before the language is chosen, since the language change has to read them to
// pick each caption. The numbers get theirs through their menu handlers; the result's is set
// directly through lblRF_Visible, the flag that stands for its compound form.
TEST_P(ConvertCaptionTest, FollowsEachNumbersForm) {
    const auto [c, lang] = GetParam();
    Form1Model m = Loaded();
    if (c.first) m.calc.mnuNOFC_Click();
    if (c.second) m.calc.mnuNOSC_Click();
    m.calc.lblRF_Visible = c.result;
    Choose(m, lang);
    // The init-capture makes an ordinary variable of the structured binding, which not every
    // compiler lets a lambda capture by its plain name.
    auto caption = [lang = lang](bool compound) {
        return std::string(test::ExpectedText(lang, compound ? "023" : "024"));
    };
    EXPECT_EQ(m.calc.Cmd1.Caption[1], caption(c.first));
    EXPECT_EQ(m.calc.Cmd2.Caption[1], caption(c.second));
    EXPECT_EQ(m.calc.cmdR.Caption[1], caption(c.result));
    // The first button of each pair keeps text 022 whatever the number's form, so it is checked
    // apart from the flags.
    for (const ButtonPair* pair : {&m.calc.Cmd1, &m.calc.Cmd2, &m.calc.cmdR})
        EXPECT_EQ(pair->Caption[0], test::ExpectedText(lang, "022"));
}

// Three cases set one flag alone, so a button that followed another number's form would show the
// wrong caption. The case with no flag set is the start state, which kLocalized covers with 024
// for all three pairs.
INSTANTIATE_TEST_SUITE_P(Forms, ConvertCaptionTest,
                         ::testing::Combine(::testing::Values(ConvertCase{true, false, false},
                                                              ConvertCase{false, true, false},
                                                              ConvertCase{false, false, true},
                                                              ConvertCase{true, true, true}),
                                            ::testing::ValuesIn(kLanguages)));

// Tooltip of CmdCalculate, then the captions of fraAll(0), (1), (2), per operation.
constexpr std::array<std::array<std::string_view, 4>, 4> kOperationCodes{{
    {"001", "010", "011", "012"},
    {"002", "013", "014", "015"},
    {"003", "016", "017", "018"},
    {"004", "019", "020", "021"},
}};

// Operation 3 reads row 2: tooltip 003, then captions 016, 017 and 018, the i-th caption taking
// code i + 1 because code 0 is the tooltip. The operation must be 1 to 4, as the index is not
// checked.
void ExpectOperationTexts(const Form1Model& m, int operation, int lang) {
    const auto& codes = kOperationCodes[static_cast<std::size_t>(operation - 1)];
    EXPECT_EQ(m.win.CmdCalculate_ToolTip, test::ExpectedText(lang, codes[0]));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(m.win.fraAll_Caption[i], test::ExpectedText(lang, codes[i + 1])) << i;
}

class OperationTextsTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Language first: the operation's handler must write its texts in the language already chosen, not
// in the one the window started with.
TEST_P(OperationTextsTest, ChoosingTheOperationWritesItsTextsInTheCurrentLanguage) {
    const auto [operation, lang] = GetParam();
    Form1Model m = Loaded();
    Choose(m, lang);
    ChooseOperation(m, operation);
    ExpectOperationTexts(m, operation, lang);
}

// The reverse order: the language change must look up which operation is chosen. If it wrote the
// addition texts each time, operations 2 to 4 would fail here.
TEST_P(OperationTextsTest, ALanguageChangeKeepsTheChosenOperationsTexts) {
    const auto [operation, lang] = GetParam();
    Form1Model m = Loaded();
    ChooseOperation(m, operation);
    Choose(m, lang);
    ExpectOperationTexts(m, operation, lang);
}

TEST_P(OperationTextsTest, TheTextProcedureAloneWritesTheSameTexts) {
    const auto [operation, lang] = GetParam();
    Form1Model m = Loaded();
    // Set without a click, so none of the language handler's work has been done. The procedure has
    // to take the language from this field by itself.
    m.calc.Lang = static_cast<std::int16_t>(lang);
    // Indexed by operation - 1, so the order must stay that of the operation numbers.
    void (Form1Model::*procedures[])() = {
        &Form1Model::ShowAdditionTexts, &Form1Model::ShowSubtractionTexts,
        &Form1Model::ShowMultiplicationTexts, &Form1Model::ShowDivisionTexts};
    (m.*procedures[operation - 1])();
    ExpectOperationTexts(m, operation, lang);
}

// Four operations times four languages give 16 runs of each of the three tests above.
INSTANTIATE_TEST_SUITE_P(OperationsAndLanguages, OperationTextsTest,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4),
                                            ::testing::ValuesIn(kLanguages)));

// Sets a limit on what an operation choice may touch; that the texts it writes are right is
// checked by OperationTextsTest. With German chosen and status 038 showing, a handler that put
// back start texts or the usual status would show up as a change.
TEST(OperationTexts, ChoosingAnOperationLeavesMenusButtonsAndStatusAlone) {
    Form1Model m = Loaded();
    m.mnuDE_Click();
    m.calc.SetStatus("038");
    // Taken after the language and status are set, so that only the effects of the operation click
    // are compared.
    const std::string before = test::Snapshot(m);
    m.mnuMOM_Click();
    for (const std::string& name : test::ChangedNames(before, test::Snapshot(m))) {
        // Names are matched by prefix: "mnuMO" lets through the operation menu and its items,
        // "MOT(" the buttons of that toolbar. A new part of the window that an operation may
        // change has to be added here.
        EXPECT_TRUE(name == "Operation" || name.starts_with("mnuMO") || name.starts_with("MOT(") ||
                    name.starts_with("fraAll(") || name.starts_with("CmdCalculate.") ||
                    name.starts_with("Announce"))  // and it is told to a screen reader
            << name;
    }
}

// Where the layout's English differs from the table's, and what replaces it.
struct LayoutText {
    const char* member;
    std::string (*read)(const Form1Model&);
    // Both texts are literals and not codes, so these rows don't depend on ExpectedText. They hold
    // for English alone.
    std::string_view layout;
    std::string_view afterLanguage;
    // True for the two frame captions, which belong to the operation's texts as well as to the
    // language's.
    bool operationReplacesIt;  // the first operation choice writes it as well
};

// The differences are small but must match exactly: "1st item." loses its full stop, and "Second
// Number: Positive" becomes "&Second number: Positive", with an ampersand and a small n.
const std::vector<LayoutText> kLayoutTexts{
    {"fraAll(1)", [](const Form1Model& m) { return m.win.fraAll_Caption[1]; }, "1st item.",
     "1st item", true},
    {"fraAll(2)", [](const Form1Model& m) { return m.win.fraAll_Caption[2]; }, "2nd item.",
     "2nd item", true},
    {"NOFT tbrPos", [](const Form1Model& m) { return Tip(m.calc.NOFT, "tbrPos"); },
     "First Number: Positive", "&First Number: Positive", false},
    {"NOFT tbrNeg", [](const Form1Model& m) { return Tip(m.calc.NOFT, "tbrNeg"); },
     "First Number: Negative", "&First Number: Negative", false},
    {"NOFT tbrFra", [](const Form1Model& m) { return Tip(m.calc.NOFT, "tbrFra"); },
     "First Number: Fraction", "&First Number: Fraction", false},
    {"NOFT tbrCom", [](const Form1Model& m) { return Tip(m.calc.NOFT, "tbrCom"); },
     "First Number: Compround", "&First Number: Compround", false},
    {"NOST tbrPos", [](const Form1Model& m) { return Tip(m.calc.NOST, "tbrPos"); },
     "Second Number: Positive", "&Second number: Positive", false},
    {"NOST tbrNeg", [](const Form1Model& m) { return Tip(m.calc.NOST, "tbrNeg"); },
     "Second Number: Negative", "&Second number: Negative", false},
    {"NOST tbrFra", [](const Form1Model& m) { return Tip(m.calc.NOST, "tbrFra"); },
     "Second Number: Fraction", "&Second number: Fraction", false},
    {"NOST tbrCom", [](const Form1Model& m) { return Tip(m.calc.NOST, "tbrCom"); },
     "Second Number: Compround", "&Second number: Compround", false},
    {"panel 4 tooltip", [](const Form1Model& m) { return m.win.Panels[3].tooltip; }, "Language",
     "&Language", false},
};

// Loading alone must not apply the string table, or the texts in the layout column would already
// be gone.
TEST(LayoutTexts, StayUntilTheFirstChoice) {
    const Form1Model m = Loaded();
    for (const LayoutText& t : kLayoutTexts) EXPECT_EQ(t.read(m), t.layout) << t.member;
}

// English is already the language at the start, yet choosing it must still write the texts. A
// handler that returned early when the language stays the same would fail here.
TEST(LayoutTexts, TheFirstLanguageChoiceReplacesThemAll) {
    Form1Model m = Loaded();
    m.mnuEn_Click();
    for (const LayoutText& t : kLayoutTexts) EXPECT_EQ(t.read(m), t.afterLanguage) << t.member;
}

// Addition is likewise the operation at the start, and choosing it again still rewrites the frame
// captions. Rows with a false flag must keep their layout text, which shows that an operation
// choice doesn't reload the language.
TEST(LayoutTexts, TheFirstOperationChoiceReplacesOnlyTheFrameCaptions) {
    Form1Model m = Loaded();
    m.mnuMOA_Click();
    for (const LayoutText& t : kLayoutTexts)
        EXPECT_EQ(t.read(m), t.operationReplacesIt ? t.afterLanguage : t.layout) << t.member;
}

}  // namespace
}  // namespace vendilo
