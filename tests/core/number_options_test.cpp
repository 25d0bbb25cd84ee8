/*
 * Drives the sign and form options of either operand through the calculator's handlers, then
 * checks the flags, menu marks, toolbar buttons and convert caption they leave. A Side holds
 * pointers to members of CalculatorState, so one test body serves both operands once the fixture
 * applies them to calc. The option tests prepare an operand, run a handler and compare, several of
 * them against a snapshot taken before it ran. The last test shows that a sign counts only at the
 * next calculation.
 */
#include <gtest/gtest.h>

#include <string>

#include "calculator_fixture.h"
#include "i18n/string_table.h"

namespace vendilo {
namespace {

using test::CalculatorTest;

// The controls and handlers of one operand, so each test runs for both.
struct Side {
    int k;
    // Pointers to members carry no object; the fixture's Run and the calc.* expressions supply
    // calc.
    void (CalculatorState::*positive)();
    void (CalculatorState::*negative)();
    void (CalculatorState::*fraction)();
    void (CalculatorState::*compound)();
    bool CalculatorState::*bar;
    bool CalculatorState::*wholeVisible;
    bool CalculatorState::*formVariable;
    ButtonPair CalculatorState::*buttons;
    MenuItem CalculatorState::*pos;
    MenuItem CalculatorState::*neg;
    MenuItem CalculatorState::*fra;
    MenuItem CalculatorState::*com;
    Toolbar CalculatorState::*toolbar;
    // An enumerator rather than a member pointer, because field texts are read through calc.Text.
    Field whole;
};

// Filled by position. Neighbouring members share a type, so two swapped lines would still compile
// and test the wrong control.
const Side kFirst{1,
                  &CalculatorState::mnuNOFP_Click,
                  &CalculatorState::mnuNOFN_Click,
                  &CalculatorState::mnuNOFF_Click,
                  &CalculatorState::mnuNOFC_Click,
                  &CalculatorState::S1_Visible,
                  &CalculatorState::txt1F_Visible,
                  &CalculatorState::FirstCompound,
                  &CalculatorState::Cmd1,
                  &CalculatorState::mnuNOFP,
                  &CalculatorState::mnuNOFN,
                  &CalculatorState::mnuNOFF,
                  &CalculatorState::mnuNOFC,
                  &CalculatorState::NOFT,
                  Field::txt1F};

const Side kSecond{2,
                   &CalculatorState::mnuNOSP_Click,
                   &CalculatorState::mnuNOSN_Click,
                   &CalculatorState::mnuNOSF_Click,
                   &CalculatorState::mnuNOSC_Click,
                   &CalculatorState::S2_Visible,
                   &CalculatorState::txt2F_Visible,
                   &CalculatorState::SecondCompound,
                   &CalculatorState::Cmd2,
                   &CalculatorState::mnuNOSP,
                   &CalculatorState::mnuNOSN,
                   &CalculatorState::mnuNOSF,
                   &CalculatorState::mnuNOSC,
                   &CalculatorState::NOST,
                   Field::txt2F};

void PrintTo(const Side& s, std::ostream* os) { *os << "operand " << s.k; }

// Uses WithParamInterface, not TestWithParam, because CalculatorTest already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class OptionsTest : public CalculatorTest, public ::testing::WithParamInterface<Side> {
protected:
    const Side& S() const { return GetParam(); }
    int Other() const { return S().k == 1 ? 2 : 1; }
    // The inner parentheses are required, since a call binds tighter than .* does.
    void Run(void (CalculatorState::*handler)()) { (calc.*handler)(); }
    const ToolButton& Button(std::string_view key) const {
        const Toolbar& bar = calc.*S().toolbar;
        return bar.Button(bar.IndexOf(key));
    }
    // What must not change when an option is chosen.
    std::string Untouched() const {
        // Leaves out this operand's sign and whole part, which the options may change. The bars
        // keep neighbouring texts apart, so 1 and 23 cannot pass for 12 and 3.
        return Result() + "|" + Operand(Other()) + "|" +
               calc.Text(S().k == 1 ? Field::txt1U : Field::txt2U) + "|" +
               calc.Text(S().k == 1 ? Field::txt1D : Field::txt2D);
    }
};

TEST_P(OptionsTest, NegativeAndPositiveSetTheBarAndItsMirrors) {
    SetOperand(S().k, "1/2");
    // A result of 5/6 differs from the initial 0/1, so a handler that reset it would be noticed.
    calc.lblRU_Caption = "5";
    calc.lblRD_Caption = "6";
    const std::string before = Untouched();
    // A copy, so the handlers cannot alter the values compared later.
    const ButtonPair buttons = calc.*S().buttons;
    ClearLog();

    Run(S().negative);
    EXPECT_TRUE(calc.*S().bar);
    EXPECT_FALSE((calc.*S().pos).checked);
    EXPECT_TRUE((calc.*S().neg).checked);
    EXPECT_TRUE(Button("tbrNeg").pressed);
    EXPECT_FALSE(Button("tbrPos").pressed);
    // Looks the button up by index instead of by key, which pins its place in the toolbar.
    EXPECT_EQ((calc.*S().toolbar).Button(2).key, "tbrNeg");

    Run(S().negative);  // set, not toggled
    EXPECT_TRUE(calc.*S().bar);

    // Runs after negative so that there is a set bar to clear.
    Run(S().positive);
    EXPECT_FALSE(calc.*S().bar);
    EXPECT_TRUE((calc.*S().pos).checked);
    EXPECT_FALSE((calc.*S().neg).checked);
    EXPECT_TRUE(Button("tbrPos").pressed);
    EXPECT_FALSE(Button("tbrNeg").pressed);

    EXPECT_EQ(Untouched(), before);
    EXPECT_EQ((calc.*S().buttons).Enabled, buttons.Enabled);
    EXPECT_TRUE(Button("tbrFra").pressed);  // the form group is a group of its own
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(calc.Status, "Ready");
}

TEST_P(OptionsTest, CompoundShowsTheWholePartAsItIsAndEnablesConvert) {
    Enter(S().k == 1 ? Field::txt1U : Field::txt2U, "7");
    Enter(S().k == 1 ? Field::txt1D : Field::txt2D, "2");
    const std::string start = calc.Text(S().whole);
    // The line break matters: a handler that rewrote the field as a plain 0 would fail the
    // comparison below.
    ASSERT_EQ(start, "0\r\n");
    calc.lblRU_Caption = "5";
    const std::string before = Untouched();
    // Both start disabled, so the checks show that the handler enables its own operand's button
    // and leaves the other's alone.
    calc.Cmd1.Enabled[1] = calc.Cmd2.Enabled[1] = false;
    ClearLog();

    Run(S().compound);
    EXPECT_TRUE(calc.*S().wholeVisible);
    EXPECT_EQ(calc.Text(S().whole), start);  // value 0: the number is still 7/2
    EXPECT_TRUE(calc.*S().formVariable);
    EXPECT_FALSE((calc.*S().fra).checked);
    EXPECT_TRUE((calc.*S().com).checked);
    EXPECT_TRUE(Button("tbrCom").pressed);
    EXPECT_FALSE(Button("tbrFra").pressed);
    EXPECT_TRUE((calc.*S().buttons).Enabled[1]);
    EXPECT_EQ((calc.*S().buttons).Caption[1], "Convent to fraction");
    EXPECT_FALSE((S().k == 1 ? calc.Cmd2 : calc.Cmd1).Enabled[1]);
    EXPECT_EQ(Untouched(), before);
    EXPECT_TRUE(statuses.empty());
}

TEST_P(OptionsTest, FractionDropsTheWholePart) {
    SetOperand(S().k, "2 1/3");
    ASSERT_TRUE((calc.*S().buttons).Enabled[1]);
    ClearLog();

    Run(S().fraction);
    EXPECT_EQ(calc.Text(S().whole), "0");
    EXPECT_FALSE(calc.*S().wholeVisible);
    EXPECT_FALSE(calc.*S().formVariable);
    EXPECT_TRUE((calc.*S().fra).checked);
    EXPECT_FALSE((calc.*S().com).checked);
    EXPECT_TRUE(Button("tbrFra").pressed);
    EXPECT_FALSE(Button("tbrCom").pressed);
    EXPECT_TRUE((calc.*S().buttons).Enabled[1]);  // left as it was
    EXPECT_EQ((calc.*S().buttons).Caption[1], "Convent to compround");
    // The whole part is discarded, not folded in: 2 1/3 becomes 1/3, where a conversion would give
    // 7/3.
    EXPECT_EQ(Operand(S().k), "1/3");
    EXPECT_EQ(TestRuns(), 0);
}

TEST_P(OptionsTest, FractionAgainChangesNothing) {
    SetOperand(S().k, "3/4");
    Run(S().fraction);
    // Taken after the first run, so only the effect of the repeated one is compared.
    const std::string shown = Operand(S().k) + Operand(Other()) + calc.Text(S().whole);
    const ButtonPair buttons = calc.*S().buttons;
    ClearLog();
    Run(S().fraction);
    EXPECT_EQ(Operand(S().k) + Operand(Other()) + calc.Text(S().whole), shown);
    EXPECT_EQ(calc.Text(S().whole), "0");
    EXPECT_EQ((calc.*S().buttons).Enabled, buttons.Enabled);
    EXPECT_EQ((calc.*S().buttons).Caption, buttons.Caption);
    EXPECT_TRUE(statuses.empty());
}

TEST_P(OptionsTest, CompoundCaptionFollowsTheLanguage) {
    // Set before the handler runs, because the caption is checked right after each handler, with
    // no separate language refresh.
    calc.Lang = kRussian;
    Run(S().compound);
    EXPECT_EQ((calc.*S().buttons).Caption[1], test::ExpectedText(kRussian, "023"));
    Run(S().fraction);
    EXPECT_EQ((calc.*S().buttons).Caption[1], test::ExpectedText(kRussian, "024"));
}

INSTANTIATE_TEST_SUITE_P(BothOperands, OptionsTest, ::testing::Values(kFirst, kSecond));

// Worked through: -1/2 + 1/3 is -3/6 + 2/6, which is -1/6. A lost sign would give 5/6.
TEST_F(CalculatorTest, SignIsReadByTheNextAddition) {
    SetOperand(1, "-1/2");
    SetOperand(2, "1/3");
    EXPECT_EQ(Result(), "0/1");  // nothing recalculates by itself
    calc.CmdCalculate_Click();
    EXPECT_EQ(Result(), "-1/6");
}

}  // namespace
}  // namespace vendilo
