/*
 * Runs the calculate command on entered operands and checks the result, its buttons, the status
 * texts and the operand cache. Operands and Operation are set first, and nothing is computed until
 * CmdCalculate_Click, which always ends with the result in fraction form and not reduced. Sums and
 * differences keep a denominator the operands share and otherwise multiply the two, so 1/6 + 1/4
 * gives 10/24. A division by zero shows one message and leaves the value of the earlier result
 * standing.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculator_fixture.h"
#include "i18n/string_table.h"

namespace vendilo {
namespace {

using test::CalculatorTest;
using test::OperationOf;

// Texts of one subtraction, and of a refused division as well. The sum and the product logged
// further down pass through an extra "Ready" and "Calculating..." before the test.
const std::vector<std::string> kCalculateStatuses{"Calculating...", "Calculating...", "Testing...",
                                                  "Ready"};

TEST_F(CalculatorTest, TypicalSubtraction) {
    Enter(Field::txt1U, "1");
    Enter(Field::txt1D, "2");
    EXPECT_EQ(calc.Cmd1.Enabled, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(calc.N1, 1);
    EXPECT_EQ(calc.D1, 2);
    calc.Operation = Operation::Subtraction;
    Enter(Field::txt2U, "3");
    Enter(Field::txt2D, "4");
    EXPECT_EQ(calc.Cmd2.Enabled, (std::array<bool, 2>{false, false}));
    ClearLog();

    calc.CmdCalculate_Click();
    // 1/2 - 3/4 is brought to the denominator 2 * 4 = 8, giving 4/8 - 6/8. The captions hold the
    // magnitude 2/8 and SR_Visible carries the minus.
    EXPECT_EQ(calc.lblRF_Caption, "0");
    EXPECT_EQ(calc.lblRU_Caption, "2");
    EXPECT_EQ(calc.lblRD_Caption, "8");
    EXPECT_TRUE(calc.SR_Visible);
    // The command overwrites the cache with the scaled numerators and the common denominator, so
    // N1 and D1 no longer match the fields of the first operand.
    EXPECT_EQ(calc.N1, 4);
    EXPECT_EQ(calc.N2, 6);
    EXPECT_EQ(calc.D1, 8);
    EXPECT_EQ(calc.D2, 8);
    EXPECT_TRUE(calc.cmdR.Enabled[0]);  // 2 and 8 share 2
    EXPECT_FALSE(calc.cmdR.Enabled[1]);
    EXPECT_EQ(statuses, kCalculateStatuses);

    // Reducing divides 2/8 by 2 and keeps the sign. The buttons are judged anew, and 1/4 allows
    // neither step.
    calc.cmdR_Click(0);
    EXPECT_EQ(Result(), "-1/4");
    EXPECT_FALSE(calc.cmdR.Enabled[0]);
    EXPECT_FALSE(calc.cmdR.Enabled[1]);
    EXPECT_EQ(calc.Status, "Ready");
}

struct CalcCase {
    std::string_view first;
    char op;
    std::string_view second;
    std::string_view result;
};

void PrintTo(const CalcCase& c, std::ostream* os) {
    *os << c.first << ' ' << c.op << ' ' << c.second;
}

class CalcTest : public CalculatorTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(CalcTest, ResultInFractionFormNotReduced) {
    const CalcCase& c = GetParam();
    SetOperand(1, c.first);
    SetOperand(2, c.second);
    // Text and button states are noted before the command, to show that calculating changes
    // neither operand on screen, even though it rewrites the cache.
    const std::string operands = Operand(1) + " " + Operand(2);
    const ButtonPair b1 = calc.Cmd1, b2 = calc.Cmd2;
    calc.Operation = OperationOf(c.op);
    ClearLog();

    calc.CmdCalculate_Click();
    EXPECT_EQ(Result(), c.result);
    EXPECT_FALSE(calc.lblRF_Visible);
    EXPECT_EQ(calc.lblRF_Caption, "0");
    EXPECT_EQ(calc.cmdR.Caption[1], "Convent to compround");
    EXPECT_EQ(Operand(1) + " " + Operand(2), operands);
    EXPECT_EQ(calc.Cmd1.Enabled, b1.Enabled);
    EXPECT_EQ(calc.Cmd2.Enabled, b2.Enabled);
    EXPECT_EQ(calc.Status, "Ready");
    EXPECT_EQ(statuses.back(), "Ready");
}

// Equal denominators are kept, as in 1/4 + 1/4 = 2/4. Compound operands are made improper first: 1
// 1/2 * 2 1/3 is 3/2 * 7/3 = 21/6. Division multiplies crosswise, so 1/2 by 2 0/5 is 1 * 5 over 2
// * 10, or 5/20. Zero results carry no minus. The last rows stay just inside 32 bits: 46340
// squared is 2147395600, while 46341 squared would pass 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Examples, CalcTest,
    ::testing::Values(CalcCase{"1/2", '+', "1/3", "5/6"}, CalcCase{"1/6", '+', "1/4", "10/24"},
                      CalcCase{"1/4", '+', "1/4", "2/4"}, CalcCase{"1/2", '-', "3/4", "-2/8"},
                      CalcCase{"1/3", '-', "1/2", "-1/6"}, CalcCase{"3/4", '-', "1/2", "2/8"},
                      CalcCase{"-1/2", '+', "1/3", "-1/6"}, CalcCase{"-1/3", '+', "1/2", "1/6"},
                      CalcCase{"1/2", '+', "-1/3", "1/6"}, CalcCase{"1/3", '+', "-1/2", "-1/6"},
                      CalcCase{"-1/2", '+', "-1/3", "-5/6"}, CalcCase{"-1/2", '-', "1/3", "-5/6"},
                      CalcCase{"1/2", '-', "-1/3", "5/6"}, CalcCase{"-1/2", '-', "-1/3", "-1/6"},
                      CalcCase{"-1/3", '-', "-1/2", "1/6"}, CalcCase{"3/4", '-', "3/4", "0/4"},
                      CalcCase{"-1/2", '+', "1/2", "0/2"}, CalcCase{"-1/2", '-', "-1/2", "0/2"},
                      CalcCase{"1 1/2", '+', "1/3", "11/6"}, CalcCase{"1/3", '-', "1 1/2", "-7/6"},
                      CalcCase{"2/3", '*', "-3/4", "-6/12"}, CalcCase{"-2/3", '*', "-3/4", "6/12"},
                      CalcCase{"0/1", '*', "-3/4", "0/4"}, CalcCase{"1 1/2", '*', "2 1/3", "21/6"},
                      CalcCase{"1/2", '/', "3/4", "4/6"}, CalcCase{"1/2", '/', "2 1/3", "3/14"},
                      CalcCase{"-1/2", '/', "3/4", "-4/6"}, CalcCase{"-1/2", '/', "-3/4", "4/6"},
                      CalcCase{"0/3", '/', "-3/4", "0/9"}, CalcCase{"1/2", '/', "2 0/5", "5/20"},
                      CalcCase{"46340/1", '*', "46340/1", "2147395600/1"},
                      CalcCase{"2147483646/1", '+', "1/1", "2147483647/1"},
                      CalcCase{"2147483647/1", '-', "2147483647/1", "0/1"}));

// Only the test at the end of the command hides the bar of a zero result.
TEST_F(CalculatorTest, EqualMagnitudesGiveZeroWithTheBarOfTheirSignCase) {
    // Calling CalcDifference directly leaves out the closing test. Equal magnitudes are then
    // signed like a smaller first operand: minus when both are positive, as in 1/3 - 1/2, and plus
    // when both are negative.
    SetOperand(1, "3/4");
    SetOperand(2, "3/4");
    calc.CalcDifference();  // sign case 1
    EXPECT_EQ(Result(), "-0/4");
    SetOperand(1, "-3/4");
    SetOperand(2, "-3/4");
    calc.CalcDifference();  // sign case -1
    EXPECT_EQ(Result(), "0/4");
    calc.CalcSum();  // sign case -2
    EXPECT_EQ(Result(), "-6/4");
}

TEST_F(CalculatorTest, AdditionRightAfterStart) {
    calc.CmdCalculate_Click();
    EXPECT_EQ(Result(), "0/1");
    EXPECT_EQ(calc.cmdR.Enabled, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(calc.Status, "Ready");
}

TEST_F(CalculatorTest, UntouchedNumeratorCountsAsZero) {
    Enter(Field::txt1D, "2");
    SetOperand(2, "1/3");
    ASSERT_EQ(calc.Text(Field::txt1U), "0\r\n");
    calc.CmdCalculate_Click();
    // 0/2 + 1/3 becomes 0/6 + 2/6, so the line break still in the numerator's text does no harm.
    EXPECT_EQ(Result(), "2/6");
    calc.Operation = Operation::Multiplication;
    calc.CmdCalculate_Click();
    EXPECT_EQ(Result(), "0/6");
}

TEST_F(CalculatorTest, OnlyTheCommandRecalculates) {
    SetOperand(1, "1/2");
    SetOperand(2, "1/3");
    calc.CmdCalculate_Click();
    EXPECT_EQ(Result(), "5/6");
    calc.Operation = Operation::Multiplication;
    SetOperand(1, "-1/2");
    // Neither the new operation nor the new sign touches the result on display.
    EXPECT_EQ(Result(), "5/6");
    SetOperand(1, "1/2");
    ClearLog();
    calc.CmdCalculate_Click();
    EXPECT_EQ(Result(), "1/6");
    EXPECT_EQ(statuses, (std::vector<std::string>{"Calculating...", "Calculating...", "Ready",
                                                  "Calculating...", "Testing...", "Ready"}));
    calc.Operation = Operation::Addition;
    Enter(Field::txt2D, "2");
    calc.CmdCalculate_Click();
    // 1/2 + 1/2 keeps the denominator 2. The resulting 2/2 shares the divisor 2 and has u equal to
    // d, so both buttons come on.
    EXPECT_EQ(Result(), "2/2");
    EXPECT_TRUE(calc.cmdR.Enabled[0]);
    EXPECT_TRUE(calc.cmdR.Enabled[1]);
}

TEST_F(CalculatorTest, CompoundResultReturnsToFractionForm) {
    SetOperand(1, "1/2");
    SetOperand(2, "2/3");
    calc.CmdCalculate_Click();
    // 1/2 + 2/3 is 7/6, and converting splits off the whole part 1 to leave 1/6. The next
    // calculation thus starts from a result in compound form.
    calc.cmdR_Click(1);
    ASSERT_EQ(Result(), "1 1/6");
    ASSERT_EQ(calc.cmdR.Caption[1], "Convent to fraction");
    SetOperand(2, "1/3");
    ClearLog();
    calc.CmdCalculate_Click();
    EXPECT_EQ(Result(), "5/6");  // the old whole part is not added in
    EXPECT_EQ(calc.lblRF_Caption, "0");
    EXPECT_EQ(calc.cmdR.Caption[1], "Convent to compround");
    EXPECT_EQ(statuses, (std::vector<std::string>{"Calculating...", "Calculating...", "Ready",
                                                  "Calculating...", "Testing...", "Ready"}));
}

TEST_F(CalculatorTest, OperandCacheHoldsTheWorkingValues) {
    SetOperand(1, "1 1/2");
    SetOperand(2, "1/3");
    calc.CmdCalculate_Click();
    EXPECT_EQ(calc.N1, 9);  // improper numerator 3, scaled by 3
    EXPECT_EQ(calc.N2, 2);
    EXPECT_EQ(calc.D1, 6);
    EXPECT_EQ(calc.D2, 6);
    calc.Operation = Operation::Multiplication;
    // The second run starts from the fields again, not from the cached 9/6 and 2/6. A product
    // needs no common denominator, so the cache shows 3/2 and 1/3 unscaled.
    calc.CmdCalculate_Click();
    EXPECT_EQ(calc.N1, 3);
    EXPECT_EQ(calc.D1, 2);
    EXPECT_EQ(calc.N2, 1);
    EXPECT_EQ(calc.D2, 3);
}

// Each test starts with 1/6 on display, a zero divisor entered and division chosen.
class DivisionByZeroTest : public CalculatorTest {
protected:
    DivisionByZeroTest() {
        SetOperand(1, "1/2");
        SetOperand(2, "-1/3");
        calc.Operation = Operation::Addition;
        calc.CmdCalculate_Click();  // 1/6
        SetOperand(2, "0/5");
        calc.Operation = Operation::Division;
        // Marker values no calculation here would give, so a refused division that wrote to the
        // cache would show. They must come after SetOperand, because entering a field also writes
        // its cache variable.
        calc.N1 = 11;
        calc.D1 = 12;
        calc.D2 = 13;
        // The fixture allows no messages by default, so the single expected one has to be
        // permitted here.
        port.ExpectMessages(1);
        ClearLog();
    }

    void ExpectRefused(std::string_view result) {
        // Checked first and fatally, since the lines below read the first message.
        ASSERT_EQ(port.messages.size(), 1u);
        const test::ShownMessage& m = port.messages[0];
        EXPECT_EQ(m.text, test::ExpectedText(calc.Lang, "042"));
        EXPECT_EQ(m.title, test::ExpectedText(calc.Lang, "041"));
        EXPECT_EQ(m.icon, MessageIcon::Error);
        EXPECT_EQ(m.status, test::ExpectedText(calc.Lang, "038"));
        EXPECT_EQ(Result(), result);
        EXPECT_EQ(calc.Status, test::ExpectedText(calc.Lang, "036"));
        EXPECT_EQ(calc.N1, 11);
        EXPECT_EQ(calc.D1, 12);
        EXPECT_EQ(calc.D2, 13);
        // N2 has no marker: the entered numerator 0 is already there.
        EXPECT_EQ(calc.N2, 0);
    }
};

TEST_F(DivisionByZeroTest, RefusedWithTheMessage) {
    calc.CmdCalculate_Click();
    ExpectRefused("1/6");
    EXPECT_EQ(port.messages[0].text, "You can't divide on zero!!!");
    EXPECT_EQ(port.messages[0].title, "Error!!!");
    EXPECT_EQ(statuses, kCalculateStatuses);
}

TEST_F(DivisionByZeroTest, RefusedInTheCurrentLanguage) {
    // Changed only after the setup, so the texts must be looked up in the language in force when
    // the command runs.
    calc.Lang = kGerman;
    calc.CmdCalculate_Click();
    ExpectRefused("1/6");
}

TEST_F(DivisionByZeroTest, KeepsTheSignOfTheShownResult) {
    // Set by hand because 1/6 is positive. The closing test runs after a refusal too, but removes
    // the sign only from a zero result.
    calc.SR_Visible = true;
    calc.CmdCalculate_Click();
    ExpectRefused("-1/6");
}

TEST_F(DivisionByZeroTest, CompoundResultKeepsItsWholePart) {
    // Turns the shown 1/6 into 7/6, which can be converted to 1 1/6.
    calc.lblRU_Caption = "7";
    calc.cmdR.Enabled[1] = true;
    calc.cmdR_Click(1);
    ASSERT_EQ(Result(), "1 1/6");
    ClearLog();
    calc.CmdCalculate_Click();
    // The result goes back to fraction form before the refusal, and its whole part is folded in: 1
    // * 6 + 1 = 7. A successful calculation would have dropped it.
    ExpectRefused("7/6");
    EXPECT_FALSE(calc.lblRF_Visible);
    EXPECT_EQ(calc.lblRF_Caption, "0");
    EXPECT_EQ(calc.cmdR.Caption[1], "Convent to compround");
}

TEST_F(DivisionByZeroTest, CompoundZeroIsRefusedToo) {
    SetOperand(2, "0 0/7");
    // Entering the new divisor has overwritten D2, so the markers are put in again.
    calc.N1 = 11;
    calc.D1 = 12;
    calc.D2 = 13;
    calc.CmdCalculate_Click();
    ExpectRefused("1/6");
}

}  // namespace
}  // namespace vendilo
