/*
 * Checks that a calculation or conversion whose numbers would exceed 2147483647 is refused with
 * one error message, and that values just within the limit pass. The fixture first computes a
 * known result, so a refused calculation can be seen to keep it. Its helpers then enter two
 * operands, calculate, and compare the message and status with the texts of the current language.
 * The last two tests apply the same limit to converting an operand.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculator_fixture.h"
#include "i18n/string_table.h"
#include "i18n/too_large_text.h"

namespace vendilo {
namespace {

using test::CalculatorTest;
using test::OperationOf;

// Starts from the result -1/6 of 1/2 - 2/3.
class TooLargeTest : public CalculatorTest {
protected:
    // 1/2 - 2/3 is 3/6 - 4/6 = -1/6. This can be neither reduced nor converted, which is why both
    // result buttons are expected to be off after a refusal.
    TooLargeTest() {
        SetOperand(1, "1/2");
        SetOperand(2, "2/3");
        calc.Operation = Operation::Subtraction;
        calc.CmdCalculate_Click();
    }

    void Calculate(std::string_view first, char op, std::string_view second) {
        SetOperand(1, first);
        SetOperand(2, second);
        calc.Operation = OperationOf(op);
        // Drops the statuses raised by entering the operands. Messages already shown stay in
        // port.messages, which NextCalculationIsNotRefused relies on.
        ClearLog();
        calc.CmdCalculate_Click();
    }

    void ExpectOneRefusal() {
        // Leaves the helper before messages[0] is read from an empty list.
        ASSERT_EQ(port.messages.size(), 1u);
        const test::ShownMessage& m = port.messages[0];
        EXPECT_EQ(m.text, TooLargeText(calc.Lang));
        EXPECT_EQ(m.title, test::ExpectedText(calc.Lang, "041"));
        EXPECT_EQ(m.icon, MessageIcon::Error);
        EXPECT_EQ(calc.Status, test::ExpectedText(calc.Lang, "036"));
    }
};

struct TooLargeCase {
    std::string_view first;
    char op;
    std::string_view second;
};

void PrintTo(const TooLargeCase& c, std::ostream* os) {
    *os << c.first << ' ' << c.op << ' ' << c.second;
}

class RefusedCalculationTest : public TooLargeTest,
                               public ::testing::WithParamInterface<TooLargeCase> {};

TEST_P(RefusedCalculationTest, ResultKeepsItsPreviousValue) {
    const TooLargeCase& c = GetParam();
    port.ExpectMessages(1);
    Calculate(c.first, c.op, c.second);
    ExpectOneRefusal();
    EXPECT_EQ(Result(), "-1/6");
    EXPECT_EQ(calc.cmdR.Enabled, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(statuses.back(), "Ready");
}

// The limit applies to the magnitude of each number on the way, not just to the final value. 46341
// * 46341 is 2147488281, and 65536 * 65537 as common denominator is 4295032832. -2147483647 - 1 is
// refused too, though -2147483648 has a place in 32 bits. For 9e9 1/2 the improper numerator would
// be 2147483647 * 2 + 1.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCalculationTest,
    ::testing::Values(
        TooLargeCase{"46341/1", '*', "46341/1"}, TooLargeCase{"1/46341", '*', "1/46341"},
        TooLargeCase{"9e4/1", '*', "-9e4/1"}, TooLargeCase{"9e9/1", '*', "2/1"},
        TooLargeCase{"2147483647/1", '+', "1/1"}, TooLargeCase{"-2147483647/1", '-', "1/1"},
        TooLargeCase{"2147483647/1", '-', "1/2"}, TooLargeCase{"1/2", '+', "2147483647/1"},
        TooLargeCase{"1/65536", '+', "1/65537"}, TooLargeCase{"1/65536", '-', "1/65537"},
        TooLargeCase{"9e9 1/2", '+', "0/1"}, TooLargeCase{"1/2", '-', "9e9 1/2"},
        TooLargeCase{"1/2", '*', "9e9 0/2"}, TooLargeCase{"1/2", '/', "9e9 1/2"},
        TooLargeCase{"1/2", '/', "9e9 0/5"}, TooLargeCase{"70000/1", '/', "1/70000"},
        TooLargeCase{"1/70000", '/', "70000/1"}, TooLargeCase{"9e9 1/2", '/', "1/1"}));

// 65535 * 32768 = 2147450880 and 65536 * 32767 = 2147418112 both fit, and the product is shown
// unreduced. The final check covers the three calculations together, because clearing the log
// keeps the messages.
TEST_F(TooLargeTest, LargestNumbersThatFitAreNotRefused) {
    Calculate("9e9 0/1", '+', "0/1");
    EXPECT_EQ(Result(), "2147483647/1");
    Calculate("65535/65536", '*', "32768/32767");
    EXPECT_EQ(Result(), "2147450880/2147418112");
    Calculate("1/1", '/', "9e9/1");
    EXPECT_EQ(Result(), "1/2147483647");
    EXPECT_TRUE(port.messages.empty());
}

// 1/2 + 2/3 gives 7/6, shown as 1 1/6 after the conversion. The refused calculation keeps the
// value but not the form: 1 * 6 + 1 brings back 7/6, hides nothing of the value and resets the
// caption.
TEST_F(TooLargeTest, CompoundResultFoldsItsWholePartBack) {
    SetOperand(1, "1/2");
    SetOperand(2, "2/3");
    calc.Operation = Operation::Addition;
    calc.CmdCalculate_Click();
    calc.cmdR_Click(1);
    ASSERT_EQ(Result(), "1 1/6");
    port.ExpectMessages(1);
    Calculate("46341/1", '*', "46341/1");
    ExpectOneRefusal();
    EXPECT_EQ(Result(), "7/6");
    EXPECT_EQ(calc.lblRF_Caption, "0");
    EXPECT_EQ(calc.cmdR.Caption[1], "Convent to compround");
}

TEST_F(TooLargeTest, MessageFollowsTheLanguage) {
    calc.Lang = kRussian;
    port.ExpectMessages(1);
    Calculate("46341/1", '*', "46341/1");
    ExpectOneRefusal();
    // ExpectOneRefusal compares with whatever calc.Lang is by then, so this line pins the text to
    // Russian itself.
    EXPECT_EQ(port.messages[0].text, TooLargeText(kRussian));
}

TEST_F(TooLargeTest, NextCalculationIsNotRefused) {
    port.ExpectMessages(1);
    Calculate("46341/1", '*', "46341/1");
    Calculate("1/2", '+', "1/3");
    EXPECT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(Result(), "5/6");
}

TEST_F(CalculatorTest, ConversionToFractionFormThatWouldNotFitIsRefused) {
    SetOperand(1, "9e9 1/2");
    ASSERT_EQ(Operand(1), "2147483647 1/2");
    // Copies taken before the click, to be compared with the state after the refusal. The
    // numerator would have to be 2147483647 * 2 + 1 = 4294967295.
    const std::int32_t n1 = calc.N1, d1 = calc.D1;
    const ButtonPair buttons = calc.Cmd1;
    port.ExpectMessages(1);
    ClearLog();
    calc.Cmd1_Click(1);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text, TooLargeText(calc.Lang));
    EXPECT_EQ(port.messages[0].title, "Error!!!");
    EXPECT_EQ(port.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(Operand(1), "2147483647 1/2");
    EXPECT_TRUE(calc.FirstCompound);
    EXPECT_TRUE(calc.mnuNOFC.checked);
    EXPECT_EQ(calc.Cmd1.Enabled, buttons.Enabled);
    EXPECT_EQ(calc.Cmd1.Caption[1], "Convent to fraction");
    EXPECT_EQ(calc.N1, n1);
    EXPECT_EQ(calc.D1, d1);
    // No "Testing..." in between: the refusal comes without a field write that would raise a test.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Calculating...", "Ready"}));
}

// With denominator 1 and numerator 0 the improper numerator is 2147483647 * 1 + 0, exactly the
// limit.
TEST_F(CalculatorTest, ConversionOfTheLargestWholePartAloneFits) {
    SetOperand(2, "9e9 0/1");
    calc.Cmd2_Click(1);
    EXPECT_EQ(Operand(2), "2147483647/1");
    EXPECT_EQ(calc.N2, 2147483647);
}

}  // namespace
}  // namespace vendilo
