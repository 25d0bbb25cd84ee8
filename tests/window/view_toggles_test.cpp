/*
 * Checks that six view parts, their check marks and the master item mnuV stay in step. The table
 * kParts pairs each part's click handler with its menu item and a test of what is really shown, so
 * one loop or one parameterised test covers every part. Tests start from a fresh Loaded() model,
 * click handlers directly, and mostly compare the outcome through ExpectAll. The last tests force
 * marks and parts apart to show which of them a handler reads.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/window/form1_model.h"
#include "i18n/string_table.h"
#include "tests/support/expected_texts.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::Loaded;

// Holds pointers to members, not to a model, so one entry works on whichever model a test builds.
// The toggle pointer also serves as the part's identity when entries are compared.
struct ViewPart {
    const char* name;
    void (Form1Model::*toggle)();
    MenuItem WindowState::*item;
    bool (*shown)(const Form1Model&);
};

const std::array<ViewPart, 6> kParts{{
    {"Menu", &Form1Model::mnuVMenu_Click, &WindowState::mnuVMenu,
     [](const Form1Model& m) {
         // Three menus count as one part, so this is false as soon as one of them is hidden.
         return m.win.mnuMO.visible && m.win.mnuNO.visible && m.win.mnuLg.visible;
     }},
    {"StatusBar", &Form1Model::mnuVSBar_Click, &WindowState::mnuVSBar,
     [](const Form1Model& m) { return m.win.SBar1_Visible; }},
    {"MOT", &Form1Model::mnuVMOT_Click, &WindowState::mnuVMOT,
     [](const Form1Model& m) { return m.win.CBar1.Item("MOT").visible; }},
    {"LGT", &Form1Model::mnuVLGT_Click, &WindowState::mnuVLGT,
     [](const Form1Model& m) { return m.win.CBar1.Item("LGT").visible; }},
    {"NOFT", &Form1Model::mnuVNOFT_Click, &WindowState::mnuVNOFT,
     [](const Form1Model& m) { return m.win.CBar2.Item("NOFT").visible; }},
    {"NOST", &Form1Model::mnuVNOST_Click, &WindowState::mnuVNOST,
     [](const Form1Model& m) { return m.win.CBar2.Item("NOST").visible; }},
}};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter instead
// of its raw bytes.
void PrintTo(const ViewPart& p, std::ostream* os) { *os << p.name; }

// Every part shown or hidden as asked, with its check mark equal to it; the menus all together.
void ExpectAll(const Form1Model& m, bool shown) {
    for (const ViewPart& p : kParts) {
        EXPECT_EQ(p.shown(m), shown) << p.name;
        EXPECT_EQ((m.win.*p.item).checked, shown) << p.name;
    }
    // The Menu entry alone would accept one hidden menu out of three as hidden; these two
    // comparisons demand that all three agree.
    EXPECT_EQ(m.win.mnuMO.visible, m.win.mnuNO.visible);
    EXPECT_EQ(m.win.mnuMO.visible, m.win.mnuLg.visible);
    EXPECT_EQ(m.win.mnuV.checked, shown);
}

TEST(MasterViewToggle, HidesEverythingFromAllShownThenShowsItAgain) {
    Form1Model m = Loaded();
    ExpectAll(m, true);
    m.mnuV_Click();
    ExpectAll(m, false);
    m.mnuV_Click();
    ExpectAll(m, true);
}

TEST(MasterViewToggle, ShowsEverythingAfterThePartsWereHiddenOneByOne) {
    Form1Model m = Loaded();
    for (const ViewPart& p : kParts) (m.*p.toggle)();
    ExpectAll(m, false);
    m.mnuV_Click();
    ExpectAll(m, true);
}

class ViewPartTest : public ::testing::TestWithParam<ViewPart> {};

// One hidden part already clears the master's mark, yet the click must hide the other five rather
// than bring the one back.
TEST_P(ViewPartTest, MasterHidesTheRestWhenSomeAreHidden) {
    Form1Model m = Loaded();
    (m.*GetParam().toggle)();
    m.mnuV_Click();
    ExpectAll(m, false);
}

TEST_P(ViewPartTest, MasterHidesEverythingWhenOnlyThisOneIsShown) {
    Form1Model m = Loaded();
    for (const ViewPart& p : kParts)
        if (p.toggle != GetParam().toggle) (m.*p.toggle)();
    m.mnuV_Click();
    ExpectAll(m, false);
}

TEST_P(ViewPartTest, TogglesOnlyItsPartAndKeepsTheMasterInStep) {
    const ViewPart& part = GetParam();
    Form1Model m = Loaded();
    const std::string shown = test::Snapshot(m);
    (m.*part.toggle)();
    EXPECT_FALSE(part.shown(m));
    EXPECT_FALSE((m.win.*part.item).checked);
    EXPECT_FALSE(m.win.mnuV.checked);
    for (const ViewPart& other : kParts) {
        if (other.toggle == part.toggle) continue;
        EXPECT_TRUE(other.shown(m)) << other.name;
        EXPECT_TRUE((m.win.*other.item).checked) << other.name;
    }
    (m.*part.toggle)();
    EXPECT_EQ(test::Snapshot(m), shown);
}

TEST_P(ViewPartTest, ShowingItAgainLeavesTheMasterClearWhileAnotherIsHidden) {
    const ViewPart& part = GetParam();
    // Picks the next part in the table as the second one, wrapping round: for index 5, (5 + 1) % 6
    // gives 0. The search ends because the parameters come from kParts itself.
    std::size_t at = 0;
    while (kParts[at].toggle != part.toggle) ++at;
    const ViewPart& other = kParts[(at + 1) % kParts.size()];
    Form1Model m = Loaded();
    (m.*other.toggle)();
    (m.*part.toggle)();
    (m.*part.toggle)();
    EXPECT_TRUE(part.shown(m));
    EXPECT_FALSE(m.win.mnuV.checked);
    (m.*other.toggle)();
    EXPECT_TRUE(m.win.mnuV.checked);
}

INSTANTIATE_TEST_SUITE_P(Parts, ViewPartTest, ::testing::ValuesIn(kParts),
                         [](const ::testing::TestParamInfo<ViewPart>& info) {
                             // The name becomes part of the test's name, so names in kParts must
                             // be unique and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST(MenuViewToggle, IsDecidedByTheMenusNotByItsCheckMark) {
    Form1Model m = Loaded();
    m.win.mnuVMenu.checked = false;  // out of step on purpose
    m.mnuVMenu_Click();
    EXPECT_FALSE(m.win.mnuMO.visible);
    EXPECT_FALSE(m.win.mnuNO.visible);
    EXPECT_FALSE(m.win.mnuLg.visible);
    EXPECT_FALSE(m.win.mnuVMenu.checked);
}

TEST(MasterViewToggle, IsDecidedByTheCheckMarks) {
    Form1Model m = Loaded();
    // With every part's mark cleared the master must show, though the parts are visible and its
    // own mark is still set.
    for (const ViewPart& p : kParts) (m.win.*p.item).checked = false;  // parts still shown
    m.mnuV_Click();
    ExpectAll(m, true);
}

TEST(ViewToggles, HiddenPartsKeepFollowingTheCommands) {
    Form1Model m = Loaded();
    m.mnuV_Click();
    m.mnuDE_Click();
    m.mnuMOM_Click();
    m.mnuV_Click();
    EXPECT_EQ(m.win.mnuMO.caption, test::ExpectedText(kGerman, "10"));
    EXPECT_TRUE(m.win.MOT.Button(m.win.MOT.IndexOf("tbrMOM")).pressed);
    ExpectAll(m, true);
}

}  // namespace
}  // namespace vendilo
