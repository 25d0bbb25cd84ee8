/*
 * Checks that menu handlers, keys and toolbar buttons lead to the same state of the model. The
 * four operations are tested through a table, on a model from Prepared that has another operation
 * and a result on show. Keys and buttons have their own tables, whose rows go through
 * ExpectRoutedTo: it sends one model through the route, calls the expected handler directly on a
 * second one from the same start, and compares their snapshots. The remaining tests press Alt and
 * watch the popups that a RecordingPort receives.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "core/window/form1_model.h"
#include "i18n/string_table.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::Loaded;
using test::RecordingPort;
using test::Snapshot;

struct OperationCase {
    // Compared with both calc.Operation and CmdCalculate_Picture, so the picture number has to
    // follow the operation number.
    int operation;
    void (Form1Model::*menu)();
    std::string_view motKey;
    int ctrlKey;
    MenuItem WindowState::*item;
};

// Keep the rows in order, operation 1 at index 0 and so on, because Prepared finds another
// operation by index.
const std::array<OperationCase, 4> kOperations{{
    {1, &Form1Model::mnuMOA_Click, "tbrMOA", 'A', &WindowState::mnuMOA},
    {2, &Form1Model::mnuMOS_Click, "tbrMOS", 'S', &WindowState::mnuMOS},
    {3, &Form1Model::mnuMOM_Click, "tbrMOM", 'M', &WindowState::mnuMOM},
    {4, &Form1Model::mnuMOD_Click, "tbrMOD", 'D', &WindowState::mnuMOD},
}};

void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.motKey; }

std::string OperationName(const ::testing::TestParamInfo<OperationCase>& info) {
    return std::string(info.param.motKey);
}

// Another operation in force, a language chosen and a result on show.
Form1Model Prepared(const OperationCase& c) {
    // The remainder picks the row after the one under test, since operations count from 1 and rows
    // from 0. Operation 1 gives index 1, which is operation 2, and operation 4 gives index 0,
    // which is operation 1.
    Form1Model m = Loaded();
    m.mnuRu_Click();
    (m.*kOperations[static_cast<std::size_t>(c.operation % 4)].menu)();
    m.calc.SetText(Field::txt1U, "1");
    m.calc.SetText(Field::txt1D, "2");
    m.calc.SetText(Field::txt2U, "1");
    m.calc.SetText(Field::txt2D, "3");
    // With operation 1 under test this works out 1/2 - 1/3 = 1/6. Neither number is zero, so the
    // division that is in force when operation 3 is under test has a result too.
    m.calc.CmdCalculate_Click();
    return m;
}

class OperationTest : public ::testing::TestWithParam<OperationCase> {};

TEST_P(OperationTest, SetsTheOperationAndEveryMirrorOfIt) {
    const OperationCase& c = GetParam();
    Form1Model m = Prepared(c);
    (m.*c.menu)();
    EXPECT_EQ(static_cast<int>(m.calc.Operation), c.operation);
    for (const OperationCase& other : kOperations)
        EXPECT_EQ((m.win.*other.item).checked, other.operation == c.operation) << other.motKey;
    for (int i = 1; i <= m.win.MOT.Count(); ++i)
        EXPECT_EQ(m.win.MOT.Button(i).pressed, m.win.MOT.Button(i).key == c.motKey) << i;
    EXPECT_EQ(m.win.CmdCalculate_Picture, c.operation);
}

TEST_P(OperationTest, TouchesNothingButTheOperationItsMirrorsAndTexts) {
    const OperationCase& c = GetParam();
    Form1Model m = Prepared(c);
    const std::string before = Snapshot(m);
    (m.*c.menu)();
    // The result, its working, the status and the tape are missing from the allowed names, so
    // choosing an operation must leave the last calculation on show. The prefix mnuMO covers
    // mnuMOA, mnuMOS, mnuMOM and mnuMOD as well as mnuMO itself.
    for (const std::string& name : test::ChangedNames(before, Snapshot(m))) {
        EXPECT_TRUE(name == "Operation" || name.starts_with("mnuMO") || name.starts_with("MOT(") ||
                    name.starts_with("fraAll(") || name.starts_with("CmdCalculate.") ||
                    name.starts_with("Announce"))  // and it is told to a screen reader
            << name;
    }
}

TEST_P(OperationTest, EveryRouteLeavesTheSameState) {
    const OperationCase& c = GetParam();
    Form1Model byMenu = Prepared(c);
    (byMenu.*c.menu)();
    const std::string expected = Snapshot(byMenu);
    // Proves that the menu handler had an effect; otherwise routes that do nothing would compare
    // equal.
    ASSERT_NE(expected, Snapshot(Prepared(c)));

    Form1Model byToolbar = Prepared(c);
    byToolbar.MOT_ButtonClick(c.motKey);
    EXPECT_EQ(Snapshot(byToolbar), expected);

    Form1Model byKey = Prepared(c);
    byKey.Form_KeyDown(c.ctrlKey, kCtrl);
    EXPECT_EQ(Snapshot(byKey), expected);

    Form1Model byKeyWithShift = Prepared(c);
    byKeyWithShift.Form_KeyDown(c.ctrlKey, kCtrl | kShift);
    EXPECT_EQ(Snapshot(byKeyWithShift), expected);
}

TEST_P(OperationTest, ChoosingItAgainChangesNothing) {
    const OperationCase& c = GetParam();
    Form1Model m = Prepared(c);
    (m.*c.menu)();
    const std::string once = Snapshot(m);
    // Snapshots include the announcement members, so a second choice must not be announced again
    // either.
    m.MOT_ButtonClick(c.motKey);  // the already pressed button
    EXPECT_EQ(Snapshot(m), once);
}

INSTANTIATE_TEST_SUITE_P(Operations, OperationTest, ::testing::ValuesIn(kOperations),
                         OperationName);

// The handler a key or button should reach; none where it must do nothing.
using Handler = void (*)(Form1Model&);

// A state in which a given handler visibly changes something: "positive" handlers need
// negative numbers, "negative" ones positive numbers, and so on.
enum class Start { Plain, Flipped };

// Plain is German with subtraction, the options of both numbers as loaded. Flipped is Russian with
// division, both numbers negative and compound. A row must use a state that its handler changes:
// Ctrl+S starts Flipped because subtraction is already in force in Plain, and Ctrl+H starts Plain
// because Flipped is already Russian.
Form1Model Started(Start start) {
    Form1Model m = Loaded();
    if (start == Start::Plain) {
        m.mnuDE_Click();
        m.mnuMOS_Click();
    } else {
        m.mnuRu_Click();
        m.mnuMOD_Click();
        m.calc.mnuNOFN_Click();
        m.calc.mnuNOFC_Click();
        m.calc.mnuNOSN_Click();
        m.calc.mnuNOSC_Click();
    }
    return m;
}

struct KeyCase {
    const char* name;
    int keyCode;
    int shift;
    Start start;
    Handler expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// A snapshot without the news: a route tells a sign or form change that the calculator's own
// handler, called directly, has nobody to tell (announcement_test hears each route).
std::string Unannounced(const Form1Model& m) {
    std::string out;
    std::istringstream lines(Snapshot(m));
    // Drops both Announcement and Announced. getline takes the line end away, so it is put back.
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("Announce")) out += line + '\n';
    return out;
}

// Both models are built by Started with the same argument, so their first snapshots are equal and
// one of them, before, serves for both.
void ExpectRoutedTo(Start start, Handler expected, const std::function<void(Form1Model&)>& route) {
    Form1Model routed = Started(start);
    const std::string before = Snapshot(routed);
    route(routed);
    if (expected == nullptr) {
        // Compared in full, so an ignored key may not even announce something.
        EXPECT_EQ(Snapshot(routed), before);
        return;
    }
    Form1Model direct = Started(start);
    expected(direct);
    // Guards the table: if the handler changes nothing from this start, a dead route would pass
    // unnoticed. A failure leaves the function before the last comparison.
    ASSERT_NE(Snapshot(direct), before) << "the case's start state does not show the handler";
    EXPECT_EQ(Unannounced(routed), Unannounced(direct));
}

// Function keys have consecutive codes, so kKeyF1 + 1 is F2 and kKeyF4 + 1 is F5. A row without a
// handler should start where the nearby shortcut would show: F1Alone begins Flipped, like CtrlF1,
// so that a forgotten check of Ctrl would make the first number positive and fail the test. With
// Ctrl and Shift together Ctrl wins, and the first number is meant.
const KeyCase kKeys[] = {
    {"CtrlF1", kKeyF1, kCtrl, Start::Flipped, [](Form1Model& m) { m.calc.mnuNOFP_Click(); }},
    {"CtrlF2", kKeyF1 + 1, kCtrl, Start::Plain, [](Form1Model& m) { m.calc.mnuNOFN_Click(); }},
    {"CtrlF3", kKeyF1 + 2, kCtrl, Start::Flipped, [](Form1Model& m) { m.calc.mnuNOFF_Click(); }},
    {"CtrlF4", kKeyF4, kCtrl, Start::Plain, [](Form1Model& m) { m.calc.mnuNOFC_Click(); }},
    {"ShiftF1", kKeyF1, kShift, Start::Flipped, [](Form1Model& m) { m.calc.mnuNOSP_Click(); }},
    {"ShiftF2", kKeyF1 + 1, kShift, Start::Plain, [](Form1Model& m) { m.calc.mnuNOSN_Click(); }},
    {"ShiftF3", kKeyF1 + 2, kShift, Start::Flipped, [](Form1Model& m) { m.calc.mnuNOSF_Click(); }},
    {"ShiftF4", kKeyF4, kShift, Start::Plain, [](Form1Model& m) { m.calc.mnuNOSC_Click(); }},
    {"CtrlShiftF1IsTheFirstNumber", kKeyF1, kCtrl | kShift, Start::Flipped,
     [](Form1Model& m) { m.calc.mnuNOFP_Click(); }},
    {"CtrlShiftF4IsTheFirstNumber", kKeyF4, kCtrl | kShift, Start::Plain,
     [](Form1Model& m) { m.calc.mnuNOFC_Click(); }},
    {"F1Alone", kKeyF1, 0, Start::Flipped, nullptr},
    {"F2Alone", kKeyF1 + 1, 0, Start::Plain, nullptr},
    {"F3Alone", kKeyF1 + 2, 0, Start::Flipped, nullptr},
    {"F4Alone", kKeyF4, 0, Start::Plain, nullptr},
    {"F5IsNotInTheTable", kKeyF4 + 1, kCtrl, Start::Plain, nullptr},
    {"CtrlA", 'A', kCtrl, Start::Plain, [](Form1Model& m) { m.mnuMOA_Click(); }},
    {"CtrlShiftA", 'A', kCtrl | kShift, Start::Plain, [](Form1Model& m) { m.mnuMOA_Click(); }},
    {"ShiftA", 'A', kShift, Start::Plain, nullptr},
    {"AAlone", 'A', 0, Start::Plain, nullptr},
    {"CtrlS", 'S', kCtrl, Start::Flipped, [](Form1Model& m) { m.mnuMOS_Click(); }},
    {"CtrlM", 'M', kCtrl, Start::Plain, [](Form1Model& m) { m.mnuMOM_Click(); }},
    {"CtrlDIsDivision", 'D', kCtrl, Start::Plain, [](Form1Model& m) { m.mnuMOD_Click(); }},
    {"CtrlE", 'E', kCtrl, Start::Plain, [](Form1Model& m) { m.mnuEn_Click(); }},
    {"CtrlHIsRussian", 'H', kCtrl, Start::Plain, [](Form1Model& m) { m.mnuRu_Click(); }},
    {"CtrlL", 'L', kCtrl, Start::Plain, [](Form1Model& m) { m.mnuLt_Click(); }},
    {"CtrlRIsOnlyAMenuShortcut", 'R', kCtrl, Start::Plain, nullptr},
    {"CtrlGIsOnlyAMenuShortcut", 'G', kCtrl, Start::Flipped, nullptr},
    {"ShiftH", 'H', kShift, Start::Plain, nullptr},
    {"CtrlAltLLooksOnlyAtCtrl", 'L', kCtrl | kAlt, Start::Plain,
     [](Form1Model& m) { m.mnuLt_Click(); }},
    {"CtrlZ", 'Z', kCtrl, Start::Plain, nullptr},
};

class KeyTableTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTableTest, RunsTheRowsHandlerOrNothing) {
    const KeyCase& c = GetParam();
    ExpectRoutedTo(c.start, c.expected,
                   [&c](Form1Model& m) { m.Form_KeyDown(c.keyCode, c.shift); });
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTableTest, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(KeyTable, AltOpensTheViewMenuAtTheOriginWhateverElseIsHeld) {
    // The first value is 0: the Alt key alone is enough, even when its own modifier bit is not
    // set.
    for (int shift : {0, kAlt, kCtrl | kAlt, kShift | kCtrl | kAlt}) {
        // Created anew on each pass, so the count of popups starts from zero, and before the
        // model, so that it outlives the model that was given its address.
        RecordingPort port;
        Form1Model m = Loaded();
        m.SetPort(&port);
        const std::string before = Snapshot(m);
        m.Form_KeyDown(kKeyAlt, shift);
        ASSERT_EQ(port.popups.size(), 1u) << shift;
        EXPECT_EQ(port.popups[0], std::make_pair(0, 0));
        EXPECT_EQ(Snapshot(m), before);
    }
}

TEST(KeyTable, TheItemChosenInThePopupRunsBeforeTheKeyHandlerReturns) {
    RecordingPort port;
    Form1Model m = Loaded();
    m.SetPort(&port);
    // Stands for a user who picks an item while the popup is open. The checks follow directly
    // after Form_KeyDown, so the choice has to be carried out inside that call.
    port.onPopup = [&m] { m.mnuVMenu_Click(); };
    m.Form_KeyDown(kKeyAlt, kAlt);
    EXPECT_FALSE(m.win.mnuMO.visible);
    EXPECT_FALSE(m.win.mnuVMenu.checked);
}

TEST(KeyTable, OtherKeysOpenNoPopup) {
    RecordingPort port;
    Form1Model m = Loaded();
    m.SetPort(&port);
    m.Form_KeyDown(kKeyF1, kCtrl | kAlt);
    m.Form_KeyDown('A', kAlt);
    EXPECT_TRUE(port.popups.empty());
}

TEST(KeyTable, AltWithoutAPortDoesNothing) {
    // SetPort is not called, so the popup has nowhere to go and the key must change nothing.
    Form1Model m = Loaded();
    const std::string before = Snapshot(m);
    m.Form_KeyDown(kKeyAlt, kAlt);
    EXPECT_EQ(Snapshot(m), before);
}

// Says which bar's handler to call, since NOFT and NOST use the same keys, such as tbrPos, for
// different numbers.
enum class Bar { MOT, NOFT, NOST };

struct ButtonCase {
    const char* name;
    Bar bar;
    std::string_view key;
    Start start;
    Handler expected;
};

// Keys are compared exactly, so another case or a trailing space must find nothing. MotOptionKey
// sends a key of the other bars to MOT, and starts Flipped, where a wrongly accepted tbrPos would
// make a negative number positive and be seen.
const ButtonCase kButtons[] = {
    {"MotAddition", Bar::MOT, "tbrMOA", Start::Plain, [](Form1Model& m) { m.mnuMOA_Click(); }},
    {"MotSubtraction", Bar::MOT, "tbrMOS", Start::Flipped, [](Form1Model& m) { m.mnuMOS_Click(); }},
    {"MotMultiplication", Bar::MOT, "tbrMOM", Start::Plain,
     [](Form1Model& m) { m.mnuMOM_Click(); }},
    {"MotDivision", Bar::MOT, "tbrMOD", Start::Plain, [](Form1Model& m) { m.mnuMOD_Click(); }},
    {"MotWrongCase", Bar::MOT, "tbrmoa", Start::Plain, nullptr},
    {"MotUpperCase", Bar::MOT, "TBRMOM", Start::Plain, nullptr},
    {"MotOptionKey", Bar::MOT, "tbrPos", Start::Flipped, nullptr},
    {"MotSeparator", Bar::MOT, "", Start::Plain, nullptr},
    {"NoftPositive", Bar::NOFT, "tbrPos", Start::Flipped,
     [](Form1Model& m) { m.calc.mnuNOFP_Click(); }},
    {"NoftNegative", Bar::NOFT, "tbrNeg", Start::Plain,
     [](Form1Model& m) { m.calc.mnuNOFN_Click(); }},
    {"NoftFraction", Bar::NOFT, "tbrFra", Start::Flipped,
     [](Form1Model& m) { m.calc.mnuNOFF_Click(); }},
    {"NoftCompound", Bar::NOFT, "tbrCom", Start::Plain,
     [](Form1Model& m) { m.calc.mnuNOFC_Click(); }},
    {"NoftWrongCase", Bar::NOFT, "tbrneg", Start::Plain, nullptr},
    {"NoftSeparator", Bar::NOFT, "", Start::Plain, nullptr},
    {"NoftOperationKey", Bar::NOFT, "tbrMOM", Start::Plain, nullptr},
    {"NostPositive", Bar::NOST, "tbrPos", Start::Flipped,
     [](Form1Model& m) { m.calc.mnuNOSP_Click(); }},
    {"NostNegative", Bar::NOST, "tbrNeg", Start::Plain,
     [](Form1Model& m) { m.calc.mnuNOSN_Click(); }},
    {"NostFraction", Bar::NOST, "tbrFra", Start::Flipped,
     [](Form1Model& m) { m.calc.mnuNOSF_Click(); }},
    {"NostCompound", Bar::NOST, "tbrCom", Start::Plain,
     [](Form1Model& m) { m.calc.mnuNOSC_Click(); }},
    {"NostWrongCase", Bar::NOST, "TbrCom", Start::Plain, nullptr},
    {"NostTrailingSpace", Bar::NOST, "tbrCom ", Start::Plain, nullptr},
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ToolbarRoutingTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ToolbarRoutingTest, RunsTheItemOfTheExactKeyOrNothing) {
    const ButtonCase& c = GetParam();
    ExpectRoutedTo(c.start, c.expected, [&c](Form1Model& m) {
        switch (c.bar) {
        case Bar::MOT: m.MOT_ButtonClick(c.key); break;
        case Bar::NOFT: m.NOFT_ButtonClick(c.key); break;
        case Bar::NOST: m.NOST_ButtonClick(c.key); break;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Buttons, ToolbarRoutingTest, ::testing::ValuesIn(kButtons),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vendilo
