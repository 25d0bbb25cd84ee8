/*
 * Checks reducing and converting, first on the two operands and then on the result, by calling the
 * click handlers and reading back numbers, buttons and statuses. An operand lives in text fields,
 * so a changed numerator or denominator raises a test, and the tables list what each of those
 * tests saw. The result lives in labels, where a click raises no test. The table tests put the
 * number in place, clear the log and then click, so the log holds the effects of the click alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculator_fixture.h"
#include "core/field_text.h"

namespace vendilo {
namespace {

using test::CalculatorTest;

// The values double as the index passed to the click handlers and as the position in a button
// pair's Enabled and Caption, so they can't be renumbered freely.
enum Action { kReduce = 0, kConvert = 1 };

struct OperandActionCase {
    int operand;
    std::string_view before;
    Action action;
    std::string_view after;
    bool reduce, convert;
    bool compoundCaption;
    std::vector<std::string> saw;  // the operand's u/d as each test raised by the writes began
};

// gtest finds PrintTo through the namespace of the case type, so the two must stay in the same
// namespace for failures to print a readable case.
void PrintTo(const OperandActionCase& c, std::ostream* os) {
    *os << c.operand << ": " << c.before << (c.action == kReduce ? " reduce" : " convert");
}

class OperandActionTest : public CalculatorTest,
                          public ::testing::WithParamInterface<OperandActionCase> {
protected:
    // An entry of testsSaw holds both operands, as in "6/2 0/1". The part before the blank belongs
    // to operand 1 and the part after it to operand 2.
    std::vector<std::string> OwnSaw(int k) const {
        std::vector<std::string> own;
        for (const std::string& both : testsSaw) {
            const auto blank = both.find(' ');
            own.push_back(k == 1 ? both.substr(0, blank) : both.substr(blank + 1));
        }
        return own;
    }
};

TEST_P(OperandActionTest, WritesRaiseTheTestsInOrder) {
    const OperandActionCase& c = GetParam();
    SetOperand(c.operand, c.before);
    // Taken before the click, to show that acting on one operand leaves the other's text alone.
    const std::string other = Operand(c.operand == 1 ? 2 : 1);
    ClearLog();
    (c.operand == 1) ? calc.Cmd1_Click(c.action) : calc.Cmd2_Click(c.action);

    EXPECT_EQ(Operand(c.operand), c.after);
    EXPECT_EQ(Operand(c.operand == 1 ? 2 : 1), other);
    const ButtonPair& b = c.operand == 1 ? calc.Cmd1 : calc.Cmd2;
    EXPECT_EQ(b.Enabled[0], c.reduce);
    EXPECT_EQ(b.Enabled[1], c.convert);
    EXPECT_EQ(b.Caption[1], c.compoundCaption ? "Convent to fraction" : "Convent to compround");
    EXPECT_EQ(OwnSaw(c.operand), c.saw);
    // The click itself sends "Calculating..." and a closing "Ready", and each test in between adds
    // "Testing..." and "Ready". Reducing 6/4 raises two tests, so six statuses are expected. The
    // ASSERT also keeps front() and back() off an empty list.
    ASSERT_EQ(statuses.size(), 2 + 2 * c.saw.size());
    EXPECT_EQ(statuses.front(), "Calculating...");
    EXPECT_EQ(statuses.back(), "Ready");
    const bool first = c.operand == 1;
    EXPECT_EQ(first ? calc.FirstCompound : calc.SecondCompound,
              first ? calc.txt1F_Visible : calc.txt2F_Visible);
    // The cached pair must agree with the field texts even in rows where no test ran, since there
    // nothing refreshed it during the click.
    EXPECT_EQ(
        first ? calc.N1 : calc.N2,
        static_cast<std::int32_t>(FieldValue(calc.Text(first ? Field::txt1U : Field::txt2U))));
    EXPECT_EQ(
        first ? calc.D1 : calc.D2,
        static_cast<std::int32_t>(FieldValue(calc.Text(first ? Field::txt1D : Field::txt2D))));
}

// The divisor comes from the fraction part alone: 3 4/8 is divided by 4 and keeps its 3. For 12/18
// it is 6, so the tests see 12/3 and then 2/3. With 0/5 the divisor is 5 and the numerator stays
// 0, so one write changes a text and one test runs. 9e9 counts as 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Reduce, OperandActionTest,
    ::testing::Values(
        // Denominator first: its test sees the new denominator with the old numerator.
        OperandActionCase{1, "6/4", kReduce, "3/2", false, true, false, {"6/2", "3/2"}},
        OperandActionCase{2, "6/4", kReduce, "3/2", false, true, false, {"6/2", "3/2"}},
        OperandActionCase{1, "-6/4", kReduce, "-3/2", false, true, false, {"6/2", "3/2"}},
        OperandActionCase{1, "12/18", kReduce, "2/3", false, false, false, {"12/3", "2/3"}},
        OperandActionCase{1, "0/5", kReduce, "0/1", false, false, false, {"0/1"}},
        OperandActionCase{2, "3/7", kReduce, "3/7", false, false, false, {}},
        OperandActionCase{
            1, "1e9/5e8", kReduce, "2/1", false, true, false, {"1000000000/1", "2/1"}},
        OperandActionCase{
            2, "9e9/9e9", kReduce, "1/1", false, true, false, {"2147483647/1", "1/1"}},
        OperandActionCase{1, "3 4/8", kReduce, "3 1/2", false, true, true, {"4/2", "1/2"}},
        OperandActionCase{2, "1 0/5", kReduce, "1 0/1", false, true, true, {"0/1"}}));

// Converting leaves the denominator as it is, so at most the numerator's write raises a test. 7/3
// gives 2 with remainder 1, and 333 3/1000 gives 333 * 1000 + 3 = 333003. Between 2/3 and 0 2/3
// the numerator doesn't change either, so no test runs and convert is still expected to be
// enabled.
INSTANTIATE_TEST_SUITE_P(
    Convert, OperandActionTest,
    ::testing::Values(
        OperandActionCase{1, "7/3", kConvert, "2 1/3", false, true, true, {"1/3"}},
        OperandActionCase{2, "-7/3", kConvert, "-2 1/3", false, true, true, {"1/3"}},
        OperandActionCase{1, "6/3", kConvert, "2 0/3", true, true, true, {"0/3"}},
        OperandActionCase{2, "5/5", kConvert, "1 0/5", true, true, true, {"0/5"}},
        OperandActionCase{1, "2/3", kConvert, "0 2/3", false, true, true, {}},
        OperandActionCase{1, "2 1/3", kConvert, "7/3", false, true, false, {"7/3"}},
        OperandActionCase{2, "1 0/5", kConvert, "5/5", true, true, false, {"5/5"}},
        OperandActionCase{1, "0 2/3", kConvert, "2/3", false, true, false, {}},
        OperandActionCase{2, "0 2/3", kConvert, "2/3", false, true, false, {}},
        OperandActionCase{
            1, "333 3/1000", kConvert, "333003/1000", false, true, false, {"333003/1000"}}));

// The first of the two tests sees 6/2, so the cache is right only if the second one, raised by the
// numerator's write, refreshes it again.
TEST_F(CalculatorTest, ReduceLeavesTheCacheOnTheReducedPair) {
    SetOperand(1, "6/4");
    calc.Cmd1_Click(kReduce);
    EXPECT_EQ(calc.N1, 3);
    EXPECT_EQ(calc.D1, 2);
}

TEST_F(CalculatorTest, ConvertThereAndBack) {
    SetOperand(1, "7/3");
    calc.Cmd1_Click(kConvert);
    calc.Cmd1_Click(kConvert);
    EXPECT_EQ(Operand(1), "7/3");
    EXPECT_EQ(calc.Text(Field::txt1F), "0");
    EXPECT_FALSE(calc.mnuNOFC.checked);
    EXPECT_EQ(calc.N1, 7);

    // The way back needs the convert button enabled on 2/3, a proper fraction. No test runs on
    // this conversion that could turn it off.
    SetOperand(2, "0 2/3");
    calc.Cmd2_Click(kConvert);
    ASSERT_TRUE(calc.Cmd2.Enabled[1]);
    calc.Cmd2_Click(kConvert);
    EXPECT_EQ(Operand(2), "0 2/3");
}

// Converting 5/5 leaves 1 0/5. The greatest common divisor of 0 and 5 is 5, so the zero fraction
// part can still be reduced, to 0/1.
TEST_F(CalculatorTest, ConvertThenReduceFindsTheWholeDivisor) {
    SetOperand(1, "5/5");
    calc.Cmd1_Click(kConvert);
    ASSERT_TRUE(calc.Cmd1.Enabled[0]);
    calc.Cmd1_Click(kReduce);
    EXPECT_EQ(Operand(1), "1 0/1");
    EXPECT_FALSE(calc.Cmd1.Enabled[0]);
}

struct ResultActionCase {
    std::string_view before;  // "[w ]u/d"
    Action action;
    std::string_view after;
    bool compoundCaption;
};

void PrintTo(const ResultActionCase& c, std::ostream* os) {
    *os << c.before << (c.action == kReduce ? " reduce" : " convert");
}

class ResultActionTest : public CalculatorTest,
                         public ::testing::WithParamInterface<ResultActionCase> {
protected:
    // Writes the labels directly, without a calculation. "3 4/8" becomes whole part 3, numerator 4
    // and denominator 8. The visibility is set for compound entries alone, so the caller has to
    // hide the whole part first.
    void ShowResult(std::string_view entry) {
        if (auto blank = entry.find(' '); blank != std::string_view::npos) {
            calc.lblRF_Visible = true;
            calc.lblRF_Caption = entry.substr(0, blank);
            calc.cmdR.Caption[1] = "Convent to fraction";
            entry.remove_prefix(blank + 1);
        }
        const auto slash = entry.find('/');
        calc.lblRU_Caption = entry.substr(0, slash);
        calc.lblRD_Caption = entry.substr(slash + 1);
    }
};

// Runs each case with both signs and both states of the convert button. The click must leave both
// as they were, so a negative 0/4 is expected to become "-0/1".
TEST_P(ResultActionTest, LabelsChangeAndNoTestRuns) {
    const ResultActionCase& c = GetParam();
    for (const bool sign : {false, true})
        for (const bool convertEnabled : {false, true}) {
            calc.lblRF_Visible = false;
            calc.lblRF_Caption = "0";
            ShowResult(c.before);
            calc.SR_Visible = sign;
            calc.cmdR.Enabled = {true, convertEnabled};
            ClearLog();
            calc.cmdR_Click(c.action);
            EXPECT_EQ(Result(), (sign ? "-" : "") + std::string(c.after));
            // Both buttons' states were set by hand above. Reducing turns its own button off,
            // while converting leaves the reduce button on.
            EXPECT_EQ(calc.cmdR.Enabled[0], c.action == kConvert);
            EXPECT_EQ(calc.cmdR.Enabled[1], convertEnabled);
            EXPECT_EQ(calc.cmdR.Caption[1],
                      c.compoundCaption ? "Convent to fraction" : "Convent to compround");
            EXPECT_EQ(statuses, (std::vector<std::string>{"Calculating...", "Ready"}));
        }
}

// The last two rows reach the largest 32-bit value: 2147483647 / 2 is 1073741823 remainder 1, and
// 1073741823 * 2 + 1 leads back to it without overflow.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultActionTest,
    ::testing::Values(ResultActionCase{"6/4", kReduce, "3/2", false},
                      ResultActionCase{"12/18", kReduce, "2/3", false},
                      ResultActionCase{"0/4", kReduce, "0/1", false},
                      ResultActionCase{"5/6", kReduce, "5/6", false},
                      ResultActionCase{"3 4/8", kReduce, "3 1/2", true},
                      ResultActionCase{"7/3", kConvert, "2 1/3", true},
                      ResultActionCase{"6/3", kConvert, "2 0/3", true},
                      ResultActionCase{"2/3", kConvert, "0 2/3", true},
                      ResultActionCase{"2 1/3", kConvert, "7/3", false},
                      ResultActionCase{"3 1/2", kConvert, "7/2", false},
                      ResultActionCase{"2147483647/2", kConvert, "1073741823 1/2", true},
                      ResultActionCase{"1073741823 1/2", kConvert, "2147483647/2", false}));

}  // namespace
}  // namespace vendilo
