/*
 * Runs one set of checks over a table of four languages. Each row holds pointers to the handlers
 * and menu items of a language, so a single test body serves them all. A test takes a model from
 * Prepared, where a different language is in force, switches it by one route and then looks at
 * single members or compares whole Snapshot dumps. The last tests cover a model where no language
 * has been chosen yet and toolbar keys that match no language.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "core/window/form1_model.h"
#include "i18n/string_table.h"
#include "tests/support/expected_texts.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::Loaded;
using test::Snapshot;

struct LanguageCase {
    int lang;
    void (Form1Model::*menu)();
    void (Form1Model::*view)();
    // Matched exactly and with case: "En" is the button's key, while imageKey "EN" names its
    // picture. It also serves as the test name and in failure messages.
    std::string_view lgtKey;
    int ctrlKey;  // row of the keyboard table, 0 where there is none
    MenuItem WindowState::*menuItem;
    MenuItem WindowState::*viewItem;
    std::string_view imageKey;
    std::string_view panelText;
    std::string_view languageTitle;  // of mnuLg
    std::string_view viewTitle;      // of mnuV
};

// Defined above the INSTANTIATE line because ValuesIn copies the rows during static
// initialisation, which runs from top to bottom within a file. The views point to literals, so the
// copies stay valid.
const std::array<LanguageCase, 4> kCases{{
    {kEnglish, &Form1Model::mnuEn_Click, &Form1Model::mnuVEn_Click, "En", 'E', &WindowState::mnuEn,
     &WindowState::mnuVEn, "EN", "En", "&Language", "View"},
    {kRussian, &Form1Model::mnuRu_Click, &Form1Model::mnuVRu_Click, "Ru", 'H', &WindowState::mnuRu,
     &WindowState::mnuVRu, "RU", "Ru", "&Язык", "Вид"},
    {kLithuanian, &Form1Model::mnuLt_Click, &Form1Model::mnuVLt_Click, "Lt", 'L',
     &WindowState::mnuLt, &WindowState::mnuVLt, "LT", "Lt", "&Kalba", "Vaizdas"},
    {kGerman, &Form1Model::mnuDE_Click, &Form1Model::mnuVDe_Click, "De", 0, &WindowState::mnuDE,
     &WindowState::mnuVDe, "DE", "De", "&Sprache", "Aussehen"},
}};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.lgtKey; }

std::string CaseName(const ::testing::TestParamInfo<LanguageCase>& info) {
    return std::string(info.param.lgtKey);
}

// Something other than the language under test is in force, so every route has work to do.
Form1Model Prepared(const LanguageCase& c) {
    // Starts from German, or from Russian when German itself is under test, so the old language
    // differs from the new one.
    Form1Model m = Loaded();
    (m.*(c.lang == kGerman ? &Form1Model::mnuRu_Click : &Form1Model::mnuDE_Click))();
    // A chosen operation and number options are in the snapshot too, so a switch that disturbed
    // them is caught in ChangesNothingButTexts.
    m.mnuMOS_Click();
    m.calc.mnuNOFN_Click();
    m.calc.mnuNOSC_Click();
    // The switch must replace it: the first test expects the text of 036.
    m.calc.SetStatus("038");
    return m;
}

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageTest, SetsTheLanguageAndEveryIndicatorOfIt) {
    const LanguageCase& c = GetParam();
    Form1Model m = Prepared(c);
    (m.*c.menu)();
    EXPECT_EQ(m.calc.Lang, c.lang);
    EXPECT_EQ(m.win.Caption, "Vendilo");
    EXPECT_EQ(m.win.mnuLg.caption, c.languageTitle);
    EXPECT_EQ(m.win.mnuV.caption, c.viewTitle);
    EXPECT_EQ(m.win.mnuVLg.caption, c.languageTitle);
    EXPECT_EQ(m.win.Panels[3].tooltip, c.languageTitle);
    for (const LanguageCase& other : kCases) {
        // Going through all rows also proves that the old language lost its tick.
        EXPECT_EQ((m.win.*other.menuItem).checked, other.lang == c.lang) << other.lgtKey;
        EXPECT_EQ((m.win.*other.viewItem).checked, other.lang == c.lang) << other.lgtKey;
    }
    // Buttons count from 1, unlike Panels, where index 3 is the one dumped as Panel4.
    for (int i = 1; i <= m.win.LGT.Count(); ++i)
        EXPECT_EQ(m.win.LGT.Button(i).pressed, m.win.LGT.Button(i).key == c.lgtKey) << i;
    EXPECT_EQ(m.win.Panels[3].image, ImageIndex(c.imageKey));
    EXPECT_EQ(m.win.Panels[3].text, c.panelText);
    EXPECT_EQ(m.calc.Status, test::ExpectedText(c.lang, "036"));
}

TEST_P(LanguageTest, EveryRouteLeavesTheSameState) {
    const LanguageCase& c = GetParam();
    Form1Model byMenu = Prepared(c);
    (byMenu.*c.menu)();
    const std::string expected = Snapshot(byMenu);
    // Without it the comparisons below would also pass if no route did anything.
    ASSERT_NE(expected, Snapshot(Prepared(c)));

    Form1Model byView = Prepared(c);
    (byView.*c.view)();
    EXPECT_EQ(Snapshot(byView), expected);

    Form1Model byToolbar = Prepared(c);
    byToolbar.LGT_ButtonClick(c.lgtKey);
    EXPECT_EQ(Snapshot(byToolbar), expected);

    // German has no key here, since Ctrl+D chooses division.
    if (c.ctrlKey != 0) {
        Form1Model byKey = Prepared(c);
        byKey.Form_KeyDown(c.ctrlKey, kCtrl);
        EXPECT_EQ(Snapshot(byKey), expected);
    }
}

TEST_P(LanguageTest, ChangesNothingButTexts) {
    const LanguageCase& c = GetParam();
    Form1Model m = Prepared(c);
    m.calc.SetText(Field::txt1U, "5");
    m.calc.SetText(Field::txt1D, "10");
    const std::string before = Snapshot(m);
    (m.*c.menu)();
    for (const std::string& name : test::ChangedNames(before, Snapshot(m))) {
        const bool untouchable = name.ends_with(".visible") || name.ends_with(".enabled") ||
                                 name.ends_with(".checked") || name.ends_with(".pressed") ||
                                 name.starts_with("txt") || name.starts_with("lbl") ||
                                 name.starts_with("CmdCalculate.picture");
        const bool variable = name == "Operation" || name == "FirstCompound" ||
                              name == "SecondCompound" || name == "S1" || name == "S2" ||
                              name == "SR" || name == "N1" || name == "D1" || name == "N2" ||
                              name == "D2" || name == "AboutClicks";
        const bool indicator = name.starts_with("mnuEn.") || name.starts_with("mnuRu.") ||
                               name.starts_with("mnuLt.") || name.starts_with("mnuDE.") ||
                               name.starts_with("mnuVEn.") || name.starts_with("mnuVRu.") ||
                               name.starts_with("mnuVLt.") || name.starts_with("mnuVDe.") ||
                               name.starts_with("LGT(");
        // An indicator may change even where its suffix is on the forbidden list. Switching from
        // German to Lithuanian turns mnuDE.checked from 1 to 0 and passes as an indicator, while a
        // change of mnuMOS.checked would fail.
        EXPECT_TRUE(indicator || !(untouchable || variable)) << name;
    }
}

TEST_P(LanguageTest, LeavesTheLanguageItemsAndLanguageTooltipsAsLaidOut) {
    const LanguageCase& c = GetParam();
    // Taken from a model without Form_Load, so the captions are those it was constructed with.
    const WindowState layout = Form1Model().win;
    Form1Model m = Prepared(c);
    (m.*c.menu)();
    for (const LanguageCase& other : kCases) {
        EXPECT_EQ((m.win.*other.menuItem).caption, (layout.*other.menuItem).caption);
        EXPECT_EQ((m.win.*other.viewItem).caption, (layout.*other.viewItem).caption);
    }
    for (int i = 1; i <= m.win.LGT.Count(); ++i)
        EXPECT_EQ(m.win.LGT.Button(i).tooltip, layout.LGT.Button(i).tooltip);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kCases), CaseName);

TEST(Language, NoViewItemIsCheckedBeforeTheFirstChoice) {
    Form1Model m = Loaded();
    for (const LanguageCase& c : kCases) EXPECT_FALSE((m.win.*c.viewItem).checked) << c.lgtKey;
    m.mnuEn_Click();  // already the language, yet its view item is checked now
    EXPECT_TRUE(m.win.mnuVEn.checked);
}

class UnknownLgtKeyTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(UnknownLgtKeyTest, DoesNothing) {
    Form1Model m = Loaded();
    m.mnuLt_Click();
    // A status and a language that a wrongly accepted key would overwrite, which the snapshot
    // would show.
    m.calc.SetStatus("038");
    const std::string before = Snapshot(m);
    // German is "De" on the toolbar, so both "DE" and "de" must be ignored, as must "Ru " with its
    // trailing space.
    m.LGT_ButtonClick(GetParam());
    EXPECT_EQ(Snapshot(m), before);
}

INSTANTIATE_TEST_SUITE_P(Keys, UnknownLgtKeyTest,
                         ::testing::Values("", "en", "EN", "DE", "de", "Ru ", "tbrMOA", "English"));

}  // namespace
}  // namespace vendilo
