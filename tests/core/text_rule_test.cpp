/*
 * Checks when writing a field runs its handler and the operand's test. A write that changes the
 * text runs the handler, which may correct the text and so run itself again, until the text no
 * longer changes. Writing the same text runs nothing, and a whole part runs no test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculator_fixture.h"

namespace vendilo {
namespace {

using test::CalculatorTest;

struct NestingCase {
    Field field;
    std::string_view typed;
    std::string_view shown;
    int testRuns;  // how often the operand's test runs for this one write
};

void PrintTo(const NestingCase& c, std::ostream* os) {
    *os << "field " << static_cast<int>(c.field) << " \"" << c.typed << '"';
}

class NestingTest : public CalculatorTest, public ::testing::WithParamInterface<NestingCase> {};

TEST_P(NestingTest, HandlerRerunsOnlyWhileItsWriteChangesTheText) {
    const NestingCase& c = GetParam();
    Enter(c.field, c.typed);
    EXPECT_EQ(calc.Text(c.field), c.shown);
    // One run comes from the typed text and one more from each correction. "05" becomes "5" and
    // gives two, while an empty denominator gives three, so it passes through one text before
    // reaching "1".
    ASSERT_EQ(TestRuns(), c.testRuns);
    // Every run, nested or not, sees the final texts and ends with "Ready".
    for (const std::string& saw : testsSaw) EXPECT_EQ(saw, Fraction(1) + " " + Fraction(2));
    std::vector<std::string> expected;
    // The pairs never interleave: a nested run finishes its test before the outer run starts its
    // own.
    for (int i = 0; i < c.testRuns; ++i) expected.insert(expected.end(), {"Testing...", "Ready"});
    EXPECT_EQ(statuses, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, NestingTest,
    ::testing::Values(
        NestingCase{Field::txt1U, "5", "5", 1}, NestingCase{Field::txt1U, "0", "0", 1},
        NestingCase{Field::txt1U, "05", "5", 2}, NestingCase{Field::txt1U, "abc", "0", 2},
        NestingCase{Field::txt1U, "0\r\n", "0\r\n", 0}, NestingCase{Field::txt2U, "0", "0", 0},
        NestingCase{Field::txt1D, "5", "5", 1}, NestingCase{Field::txt1D, "1", "1", 0},
        NestingCase{Field::txt1D, "05", "5", 2}, NestingCase{Field::txt1D, "0", "1", 2},
        NestingCase{Field::txt2D, "0", "1", 2}, NestingCase{Field::txt1D, "", "1", 3},
        NestingCase{Field::txt2D, "0.5", "1", 3}, NestingCase{Field::txt1F, "-3", "3", 0},
        NestingCase{Field::txt2F, "5", "5", 0}));

TEST_F(CalculatorTest, SameTextRunsNoHandler) {
    Enter(Field::txt1U, "5");
    // Deliberately at odds with the text, so that a run of the handler would show.
    calc.N1 = 42;  // a handler run would put 5 back
    ClearLog();
    Enter(Field::txt1U, "5");
    EXPECT_EQ(calc.N1, 42);
    EXPECT_TRUE(statuses.empty());
}

TEST_F(CalculatorTest, TypingIntoAWholePartChangesNoButton) {
    SetOperand(1, "4/2");
    calc.mnuNOFC_Click();
    // Switched off by hand although 4/2 can be reduced, so a test run would turn reduce on again.
    // The numerator cache likewise stays 4 and doesn't become 3 * 2 + 4.
    calc.Cmd1.Enabled = {false, false};
    Enter(Field::txt1F, "3");
    EXPECT_EQ(calc.Cmd1.Enabled, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(calc.N1, 4);
}

}  // namespace
}  // namespace vendilo
