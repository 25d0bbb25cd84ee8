/*
 * Drives the model's mouse handler with presses and checks when the hidden about message appears,
 * with a recording port standing in for the popup and the message box. A right press with Alt held
 * inside a strip of the form raises a counter, and the message comes as the counter reaches 5. Any
 * Alt press with the right button also starts a timer, whose tick sets the counter back to 0. The
 * port keeps popups, messages and their common order of events, so a test presses first and then
 * reads those lists beside the model's own fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window/form1_model.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::RecordingPort;

// A point well inside the strip: x lies between 1000 and 7000, and y is past 5600.
constexpr int kInX = 3000, kInY = 5700;

// The model is built before the port, so the two are joined in SetUp, when both exist.
class AboutGestureTest : public ::testing::Test {
protected:
    void SetUp() override { m.SetPort(&port); }
    void Press(int shift = kAlt, int x = kInX, int y = kInY, int button = kRightButton) {
        m.Form_MouseDown(button, shift, x, y);
    }
    // The presses all land on the default point, so the shift state alone decides whether they
    // count.
    void PressTimes(int times, int shift) {
        for (int i = 0; i < times; ++i) Press(shift);
    }

    Form1Model m = test::Loaded();
    RecordingPort port;
};

// Cuts at CR LF pairs and keeps what follows the last one: "a\r\nb" gives "a" and "b", a text
// ending in CR LF gives a last empty line, and an empty text gives one empty line. A lone CR or LF
// stays inside its line, where a caller can find it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Presses after the fifth still count, 4 + 1 + 3 = 8, but the message is tied to reaching 5 and
// does not return.
TEST_F(AboutGestureTest, TheFifthCountedPressShowsTheMessageOnce) {
    PressTimes(4, kAlt);
    EXPECT_TRUE(port.messages.empty());
    Press();
    ASSERT_EQ(port.messages.size(), 1u);
    PressTimes(3, kAlt);
    EXPECT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(m.calc.AboutClicks, 8);
}

TEST_F(AboutGestureTest, TheMessageHasItsTitleNoIconAndNineLines) {
    PressTimes(5, kAlt);
    ASSERT_EQ(port.messages.size(), 1u);
    const test::ShownMessage& msg = port.messages[0];
    EXPECT_EQ(msg.title, "About author and program.");
    EXPECT_EQ(msg.icon, MessageIcon::None);
    EXPECT_FALSE(msg.text.ends_with("\r\n"));
    // This looks at the first LF; the loop at the end covers the rest. A text without any LF fails
    // too, since npos + 1 wraps to 0.
    EXPECT_EQ(msg.text.find('\n'), msg.text.find("\r\n") + 1);  // line breaks are CR LF only
    const std::vector<std::string> lines = Lines(msg.text);
    // An assertion, because the indexes below would run past a shorter list.
    ASSERT_EQ(lines.size(), 9u);
    for (int authorLine : {0, 1, 2, 7})
        EXPECT_FALSE(lines[static_cast<std::size_t>(authorLine)].empty());
    EXPECT_EQ(lines[3], std::string(28, '_'));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "Program: Vendilo");
    EXPECT_EQ(lines[6], "Version: " VENDILO_RELEASE);  // the version's first three parts
    EXPECT_EQ(lines[8], std::string(45, ' ') + "2003");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
}

TEST_F(AboutGestureTest, EveryRightPressOpensThePopupFirstAtThePressPosition) {
    PressTimes(5, kAlt);
    Press(0, 6000, 100);  // without Alt: the popup still opens
    ASSERT_EQ(port.popups.size(), 6u);
    EXPECT_EQ(port.popups[0], std::make_pair(kInX, kInY));
    EXPECT_EQ(port.popups[5], std::make_pair(6000, 100));
    const std::vector<std::string> order{"popup", "popup",   "popup", "popup",
                                         "popup", "message", "popup"};
    // The fifth popup comes before the message, and the press without Alt adds a popup alone: six
    // popups and one message make seven events.
    EXPECT_EQ(port.events, order);
}

// The callback runs a menu command while the popup is open, so the model changes in the middle of
// its own mouse handler. An odd number of toggles leaves the bar hidden.
TEST_F(AboutGestureTest, TheGestureGoesOnWhateverWasChosenInThePopup) {
    port.onPopup = [this] { m.mnuVSBar_Click(); };
    PressTimes(5, kAlt);
    EXPECT_EQ(port.messages.size(), 1u);
    EXPECT_FALSE(m.win.SBar1_Visible);  // five toggles
}

// The snapshot is compared as a whole, so a change to any state it records fails the test, not
// just a raised counter.
TEST_F(AboutGestureTest, TheLeftButtonDoesNothing) {
    const std::string before = test::Snapshot(m);
    for (int i = 0; i < 5; ++i) Press(kAlt, kInX, kInY, kLeftButton);
    EXPECT_EQ(test::Snapshot(m), before);
    EXPECT_TRUE(port.events.empty());
}

TEST_F(AboutGestureTest, WithoutAltNothingCountsAndTheTimerStaysOff) {
    PressTimes(5, kCtrl | kShift);
    EXPECT_EQ(m.calc.AboutClicks, 0);
    EXPECT_FALSE(m.win.Lint_Enabled);
    EXPECT_TRUE(port.messages.empty());
}

// The timer depends on Alt and the counter on the place as well: y = 100 is above the strip.
TEST_F(AboutGestureTest, AltOutsideTheStripStartsTheTimerWithoutCounting) {
    Press(kAlt, kInX, 100);
    EXPECT_TRUE(m.win.Lint_Enabled);
    EXPECT_EQ(m.calc.AboutClicks, 0);
}

TEST_F(AboutGestureTest, OtherShiftKeysDoNotMatter) {
    PressTimes(5, kAlt | kCtrl | kShift);
    EXPECT_EQ(port.messages.size(), 1u);
}

// Had the tick kept the count, the single press after it would be the fifth and show the message.
// Instead it counts as the first and starts the timer again, and four more reach 5.
TEST_F(AboutGestureTest, TheTickClearsTheCountAndStopsTheTimer) {
    PressTimes(4, kAlt);
    m.Lint_Timer();
    EXPECT_EQ(m.calc.AboutClicks, 0);
    EXPECT_FALSE(m.win.Lint_Enabled);
    Press();
    EXPECT_TRUE(port.messages.empty());
    EXPECT_TRUE(m.win.Lint_Enabled);
    PressTimes(4, kAlt);
    EXPECT_EQ(port.messages.size(), 1u);
}

TEST_F(AboutGestureTest, TheCountStopsAtItsLargestValue) {
    PressTimes(600, kAlt);  // a wrapping counter would pass 5 again at 261 and 517
    EXPECT_EQ(m.calc.AboutClicks, 255);
    EXPECT_EQ(port.messages.size(), 1u);
}

// Five presses reach the count at which the message is due, so the model gets there with no port
// to call.
TEST(AboutGestureWithoutPort, CountsWithoutShowingAnything) {
    Form1Model m = test::Loaded();
    for (int i = 0; i < 5; ++i) m.Form_MouseDown(kRightButton, kAlt, kInX, kInY);
    EXPECT_EQ(m.calc.AboutClicks, 5);
}

struct StripCase {
    int x, y;
    bool counts;
};

class AboutStripTest : public ::testing::TestWithParam<StripCase> {};

// The timer is expected in the rows that do not count too, since Alt is held in all of them.
TEST_P(AboutStripTest, OnlyPressesStrictlyInsideTheStripCount) {
    const StripCase& c = GetParam();
    Form1Model m = test::Loaded();
    m.Form_MouseDown(kRightButton, kAlt, c.x, c.y);
    EXPECT_EQ(m.calc.AboutClicks, c.counts ? 1 : 0);
    EXPECT_TRUE(m.win.Lint_Enabled);
}

// Neighbouring values pin the strict bounds: x = 1000 is out and 1001 in, 6999 in and 7000 out, y
// = 5600 out and 5601 in.
INSTANTIATE_TEST_SUITE_P(Bounds, AboutStripTest,
                         ::testing::Values(StripCase{1000, kInY, false},
                                           StripCase{1001, kInY, true},
                                           StripCase{7000, kInY, false},
                                           StripCase{6999, kInY, true},
                                           StripCase{kInX, 5600, false},
                                           StripCase{kInX, 5601, true}, StripCase{kInX, 5925, true},
                                           StripCase{500, 100, false}, StripCase{-5, kInY, false}));

}  // namespace
}  // namespace vendilo
