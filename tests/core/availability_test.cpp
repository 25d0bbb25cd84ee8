/*
 * Checks when the reduce and convert buttons of the two operands and of the result are enabled.
 * Operand tests enter a number through the fixture, so the flags come out of the field change
 * handling, while result tests write captions and flags directly and then call TestResult. Index 0
 * of Enabled stands for reducing and index 1 for converting. In fraction form, converting needs u
 * to be at least d, and reducing needs a common divisor above 1, where 0/4 counts as sharing 4.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "calculator_fixture.h"

namespace vendilo {
namespace {

using test::CalculatorTest;

struct OperandCase {
    int operand;
    std::string_view number;  // "[w ]u/d", compound when a whole part is given
    bool reduce, convert;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of OperandCase.
void PrintTo(const OperandCase& c, std::ostream* os) { *os << c.operand << ": " << c.number; }

class OperandAvailabilityTest : public CalculatorTest,
                                public ::testing::WithParamInterface<OperandCase> {};

TEST_P(OperandAvailabilityTest, ButtonsFollowTheNumber) {
    const OperandCase& c = GetParam();
    // The numerator goes in before the denominator and each entry is tested. On a fresh form 3/7
    // therefore passes through 3/1, which enables converting, and the denominator's own test has
    // to switch it off again.
    SetOperand(c.operand, c.number);
    const ButtonPair& mine = c.operand == 1 ? calc.Cmd1 : calc.Cmd2;
    const ButtonPair& other = c.operand == 1 ? calc.Cmd2 : calc.Cmd1;
    EXPECT_EQ(mine.Enabled[0], c.reduce);
    EXPECT_EQ(mine.Enabled[1], c.convert);
    // The operand that was not entered still has 0 over 1, which can be neither reduced nor
    // converted.
    EXPECT_EQ(other.Enabled, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(calc.Status, "Ready");
}

// 9e9/9e9 is cut to 2147483647/2147483647, so it both reduces and converts, while 9e9/1 shares
// only the divisor 1. In compound form 1 0/5 reduces because 0 and 5 share 5, and 0 2/3 converts
// although 2 is below 3.
INSTANTIATE_TEST_SUITE_P(
    Table, OperandAvailabilityTest,
    ::testing::Values(OperandCase{1, "0/1", false, false}, OperandCase{1, "0/4", true, false},
                      OperandCase{1, "2/4", true, false}, OperandCase{1, "4/2", true, true},
                      OperandCase{1, "5/5", true, true}, OperandCase{1, "1/1", false, true},
                      OperandCase{1, "7/3", false, true}, OperandCase{1, "3/7", false, false},
                      OperandCase{2, "0/4", true, false}, OperandCase{2, "4/2", true, true},
                      OperandCase{2, "3/7", false, false}, OperandCase{2, "1/1", false, true},
                      OperandCase{1, "12/18", true, false}, OperandCase{1, "35/49", true, false},
                      OperandCase{1, "9e9/9e9", true, true}, OperandCase{2, "9e9/1", false, true},
                      OperandCase{1, "1e9/5e8", true, true}, OperandCase{2, "1/1e9", false, false},
                      OperandCase{1, "1 2/3", false, true}, OperandCase{1, "1 0/5", true, true},
                      OperandCase{2, "1 2/3", false, true}, OperandCase{2, "1 0/5", true, true},
                      OperandCase{1, "0 2/3", false, true}, OperandCase{2, "0 4/6", true, true}));

TEST_F(CalculatorTest, CompoundFormNeverDisablesConvert) {
    SetOperand(1, "7/2");
    calc.mnuNOFC_Click();
    Enter(Field::txt1U, "1");  // now d is greater than u
    EXPECT_TRUE(calc.Cmd1.Enabled[1]);
    calc.Cmd1.Enabled[1] = false;  // a compound test leaves it as it finds it
    Enter(Field::txt1U, "0");
    EXPECT_FALSE(calc.Cmd1.Enabled[1]);
}

TEST_F(CalculatorTest, FractionFormTestDisablesConvert) {
    SetOperand(2, "7/2");
    // Makes sure the flag was on beforehand; otherwise the last check could pass without the entry
    // having changed anything.
    ASSERT_TRUE(calc.Cmd2.Enabled[1]);
    Enter(Field::txt2U, "1");
    EXPECT_FALSE(calc.Cmd2.Enabled[1]);
}

struct ResultCase {
    std::string_view u, d, w;
    // The Before values are put in place ahead of the test; reduce, convert, signAfter and dAfter
    // are what it must leave.
    bool compound, signBefore, convertBefore;
    bool reduce, convert, signAfter;
    std::string_view dAfter;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << (c.compound ? std::string(c.w) + " " : "") << c.u << "/" << c.d;
}

class ResultAvailabilityTest : public CalculatorTest,
                               public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultAvailabilityTest, TestResultDecides) {
    const ResultCase& c = GetParam();
    calc.lblRU_Caption = c.u;
    calc.lblRD_Caption = c.d;
    calc.lblRF_Caption = c.w;
    calc.lblRF_Visible = c.compound;
    calc.SR_Visible = c.signBefore;
    // The reduce flag starts as the opposite of the expected value, so a case passes only if
    // TestResult writes it.
    calc.cmdR.Enabled = {!c.reduce, c.convertBefore};
    calc.TestResult();
    EXPECT_EQ(calc.cmdR.Enabled[0], c.reduce);
    EXPECT_EQ(calc.cmdR.Enabled[1], c.convert);
    EXPECT_EQ(calc.SR_Visible, c.signAfter);
    EXPECT_EQ(calc.lblRD_Caption, c.dAfter);
    EXPECT_EQ(calc.lblRU_Caption, c.u);
    EXPECT_EQ(statuses, (std::vector<std::string>{"Testing...", "Ready"}));
}

// A denominator of 0 becomes 1: 5/0 is judged as 5/1, which converts but does not reduce. The sign
// goes only when the whole number is zero, so 0/2 and 0 0/3 lose it and 2 0/3 keeps it. In
// compound form 4/3 enables converting, and 1/3 leaves it as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultAvailabilityTest,
    ::testing::Values(
        // fraction form
        ResultCase{"3", "3", "0", false, false, true, true, true, false, "3"},
        ResultCase{"5", "6", "0", false, true, true, false, false, true, "6"},
        ResultCase{"6", "4", "0", false, true, false, true, true, true, "4"},
        ResultCase{"0", "2", "0", false, true, true, true, false, false, "2"},
        ResultCase{"0", "1", "0", false, true, false, false, false, false, "1"},
        ResultCase{"1", "1", "0", false, false, false, false, true, false, "1"},
        ResultCase{"5", "0", "0", false, false, false, false, true, false, "1"},
        ResultCase{"0", "0", "0", false, true, true, false, false, false, "1"},
        // compound form: convert only ever enabled here, otherwise unchanged
        ResultCase{"1", "3", "2", true, true, false, false, false, true, "3"},
        ResultCase{"1", "3", "2", true, true, true, false, true, true, "3"},
        ResultCase{"0", "3", "2", true, true, true, true, true, true, "3"},
        ResultCase{"0", "3", "0", true, true, false, true, false, false, "3"},
        ResultCase{"4", "3", "1", true, false, false, false, true, false, "3"}));

}  // namespace
}  // namespace vendilo
