/*
 * Plays sequences of actions on the calculator, and checks the reference functions and the script
 * format that support such runs. A long random run from a fixed seed must keep every invariant and
 * also reach the rare outcomes; on failure its session is shrunk and printed as a script. The
 * regression table parses scripts in that notation and replays them. Further tables pin
 * ExpectedValue and School to worked examples, and the last tests prove that ParseAction restores
 * what Describe wrote.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "tests/support/action_source.h"
#include "tests/support/exact_reference.h"
#include "tests/support/seeded_run.h"
#include "tests/support/shrink.h"

namespace vendilo::test {
namespace {

// Fixed, so that a failing run can be repeated exactly. The script test below draws its actions
// from the same seed.
constexpr std::uint64_t kSeed = 20240229;
constexpr std::uint64_t kActions = 100'000;

TEST(RandomActions, FixedSeedKeepsEveryInvariant) {
    RunReport report = RunSeed(kSeed, kActions);
    // The streamed message is evaluated only when the assertion fails, so a passing run does not
    // pay for shrinking.
    ASSERT_TRUE(report.failure.empty())
        << report.failure << "\nshrunk: " << Describe(Shrink(report.session));
    // The run must reach the corners, not only pass.
    const Counts& c = report.counts;
    // A run that stopped early would have tested less than it claims. The minimums below likewise
    // fail if a change to the choice of actions stops reaching a corner.
    EXPECT_EQ(c.actions, kActions);
    EXPECT_GT(c.calculations, kActions / 10);
    EXPECT_GT(c.divideByZero, 100u);
    EXPECT_GT(c.tooLarge, 100u);
    EXPECT_GT(c.reductions, 1000u);
    EXPECT_GT(c.conversions, 1000u);
    EXPECT_GT(c.refusedConversions, 0u);
    EXPECT_GT(c.workingSteps, 3 * c.calculations);
}

// Sequences that once failed, or that reach a corner the random run meets only rarely.
struct Regression {
    // Also serves as the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string_view name;
    std::string_view script;
};

void PrintTo(const Regression& r, std::ostream* os) { *os << r.name; }

class RegressionTest : public ::testing::TestWithParam<Regression> {};

TEST_P(RegressionTest, Passes) {
    std::optional<std::vector<Action>> actions = ParseActions(GetParam().script);
    ASSERT_TRUE(actions) << "unreadable script";
    SequenceResult r = RunSequence(*actions);
    // failedAt counts from zero; the message counts from one.
    EXPECT_TRUE(r.failure.empty()) << "action " << r.failedAt + 1 << ": " << r.failure;
}

// The text 9e9 reads as the top of the range, 2147483647, as the value table below shows.
// RefusedConversionLeavesOperand puts that whole part over 2, which needs a numerator of at least
// 4294967294 and so cannot be converted.
INSTANTIATE_TEST_SUITE_P(
    Table, RegressionTest,
    ::testing::Values(Regression{"RefusedDivisionKeepsCompoundResult",
                                 "paste txt1U \"7\"; paste txt1D \"3\"; calculate; cmdR(1); "
                                 "mnuMOD; paste txt2U \"0\"; calculate"},
                      Regression{"TooLargeProductKeepsCompoundResult",
                                 "paste txt1U \"7\"; paste txt1D \"3\"; calculate; cmdR(1); "
                                 "mnuNOFC; paste txt1F \"9e9\"; "
                                 "mnuMOM; calculate"},
                      Regression{"RefusedConversionLeavesOperand",
                                 "mnuNOSC; paste txt2F \"9e9\"; paste txt2D \"2\"; Cmd2(1)"},
                      Regression{"ConversionToTheTopOfTheRange",
                                 "mnuNOFC; paste txt1F \"9e9\"; Cmd1(1); Cmd1(1)"},
                      Regression{"ConversionOneAboveTheTop",
                                 "mnuNOFC; paste txt1F \"9e9\"; paste txt1U \"1\"; Cmd1(1)"},
                      Regression{"NegativeZeroDifference",
                                 "paste txt1U \"3\"; paste txt2U \"3\"; mnuMOS; calculate; mnuRu"},
                      Regression{"EditedLongNumerator",
                                 "paste txt1U \"999\"; mnuNOFC; paste txt1F \"999\"; paste txt1D "
                                 "\"999\"; Cmd1(1); erase txt1U 2; "
                                 "erase txt1U 0; key txt1U 0 \"-\"; calculate"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
    // Holds no value where the reference is expected to give no answer.
    std::string_view text;
    std::optional<std::int64_t> value;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReferenceValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ReferenceValueTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(ExpectedValue(GetParam().text), GetParam().value);
}

// The value is rounded down first and loses its sign afterwards: -2.5 goes to -3 and gives 3,
// while 2.9 gives 2. Even -1e-9 therefore gives 1. Blanks between digits are skipped, so 1 2 reads
// as 12, and larger values stop at kTop.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceValueTest,
    ::testing::Values(
        ValueCase{"abc", 0}, ValueCase{"-7", 7}, ValueCase{"+5", 5}, ValueCase{"2.9", 2},
        ValueCase{"-2.5", 3}, ValueCase{".5", 0}, ValueCase{"12a", 12}, ValueCase{"1 2", 12},
        ValueCase{"1e2", 100}, ValueCase{"1d2", 100}, ValueCase{"e5", 0}, ValueCase{"&HF", 15},
        ValueCase{"&O7", 7}, ValueCase{"0\r\n", 0}, ValueCase{"\r5", 0}, ValueCase{"1\t\n0", 10},
        ValueCase{"9e9", kTop}, ValueCase{"-9e9", kTop}, ValueCase{"2147483647.5", kTop},
        ValueCase{"-2147483646.5", kTop}, ValueCase{"1e-", 1}, ValueCase{"-.5e", 1},
        ValueCase{"-0", 0}, ValueCase{"-1e-9", 1}, ValueCase{"1e-400", 0},
        ValueCase{"-1e-400", std::nullopt}, ValueCase{"0.99999999999999999999", std::nullopt},
        ValueCase{"-0.00000000000000000000001", 1}));

struct SchoolCase {
    std::string_view name;
    int operation;
    Entry a, b;
    Outcome outcome;
    std::int64_t numerator, denominator;
    bool negative;
};

void PrintTo(const SchoolCase& c, std::ostream* os) { *os << c.name; }

class SchoolTest : public ::testing::TestWithParam<SchoolCase> {};

TEST_P(SchoolTest, FollowsTheSchoolMethod) {
    const SchoolCase& c = GetParam();
    SchoolResult r = School(c.operation, c.a, c.b);
    ASSERT_EQ(r.outcome, c.outcome);
    // Other outcomes have no result to compare; the zeros in their rows are fillers.
    if (c.outcome != Outcome::Shown) return;
    EXPECT_EQ(r.numerator, c.numerator);
    EXPECT_EQ(r.denominator, c.denominator);
    EXPECT_EQ(r.negative, c.negative);
    mpq_class shown(r.numerator, r.denominator);
    // GMP compares rationals correctly only in lowest terms, and School leaves its result
    // unreduced, such as 10/24 for 5/12.
    shown.canonicalize();
    // Negation yields an expression object in GMP, so the explicit mpq_class gives both branches
    // one type.
    EXPECT_EQ(r.negative ? mpq_class(-shown) : shown, Exact(c.operation, c.a, c.b));
}

constexpr Entry F(std::int64_t u, std::int64_t d, bool negative = false) {
    return {negative, false, u, d, 0};
}
// Takes the whole part first, as it is read, although Entry stores it last.
constexpr Entry C(std::int64_t w, std::int64_t u, std::int64_t d) { return {false, true, u, d, w}; }

// Unequal denominators are multiplied, not brought to the least common one: 1/6 + 1/4 is 4/24 +
// 6/24 = 10/24. Equal ones are kept, so 1/4 + 1/4 is 2/4. Intermediate values must fit as well:
// 46341 x 46341 is 2147488281, past 2147483647. A zero divisor is reported before an overflow.
INSTANTIATE_TEST_SUITE_P(
    Table, SchoolTest,
    ::testing::Values(
        SchoolCase{"HalfPlusThird", 1, F(1, 2), F(1, 3), Outcome::Shown, 5, 6, false},
        SchoolCase{"ProductOfDenominators", 1, F(1, 6), F(1, 4), Outcome::Shown, 10, 24, false},
        SchoolCase{"EqualDenominators", 1, F(1, 4), F(1, 4), Outcome::Shown, 2, 4, false},
        SchoolCase{"NegativeDifference", 2, F(1, 2), F(3, 4), Outcome::Shown, 2, 8, true},
        SchoolCase{"NegativePlusPositive", 1, F(1, 2, true), F(1, 3), Outcome::Shown, 1, 6, true},
        SchoolCase{"MinusNegative", 2, F(1, 2), F(1, 3, true), Outcome::Shown, 5, 6, false},
        SchoolCase{"ZeroDifference", 2, F(3, 4), F(3, 4), Outcome::Shown, 0, 4, false},
        SchoolCase{"CompoundSum", 1, C(1, 1, 2), F(1, 3), Outcome::Shown, 11, 6, false},
        SchoolCase{"SignedProduct", 3, F(2, 3), F(3, 4, true), Outcome::Shown, 6, 12, true},
        SchoolCase{"ZeroProductUnsigned", 3, F(0, 1), F(3, 4, true), Outcome::Shown, 0, 4, false},
        SchoolCase{"Quotient", 4, F(1, 2), F(3, 4), Outcome::Shown, 4, 6, false},
        SchoolCase{"QuotientByCompound", 4, F(1, 2), C(2, 1, 3), Outcome::Shown, 3, 14, false},
        SchoolCase{"DivideByZero", 4, F(1, 2), F(0, 5), Outcome::DivideByZero, 0, 0, false},
        SchoolCase{"WholeDivisor", 4, F(1, 2), C(2, 0, 5), Outcome::Shown, 5, 20, false},
        SchoolCase{"ProductTooLarge", 3, F(46341, 1), F(46341, 1), Outcome::TooLarge, 0, 0, false},
        SchoolCase{"SumTooLarge", 1, F(kTop, 1), F(1, 1), Outcome::TooLarge, 0, 0, false},
        SchoolCase{"ScaledTooLarge", 2, F(kTop, 1), F(1, 2), Outcome::TooLarge, 0, 0, false},
        SchoolCase{"CommonDenominatorTooLarge", 1, F(1, 65536), F(1, 65537), Outcome::TooLarge, 0,
                   0, false},
        SchoolCase{"DifferenceAtTheTop", 2, F(kTop, 1), F(kTop, 1), Outcome::Shown, 0, 1, false},
        SchoolCase{"ZeroDivisorBeforeTooLarge", 4, C(kTop, 1, 2), F(0, 1), Outcome::DivideByZero, 0,
                   0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionScript, ReadsBackWhatItWrites) {
    RandomChoices choices(kSeed);
    for (int i = 0; i < 2000; ++i) {
        Action a = NextAction(choices);
        std::optional<Action> back = ParseAction(Describe(a));
        ASSERT_TRUE(back) << Describe(a);
        EXPECT_EQ(*back, a) << Describe(a);
    }
}

// Every byte a pasted text may hold, control characters, quotes and backslashes included, is
// written visibly and read back as it was.
TEST(ActionScript, ReadsBackEveryByteOfAPastedText) {
    // Built by appending because it starts with a zero byte, at which a C string would end.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    for (const std::string& text : {all, std::string("\"\\\r\n\t\x7f"), std::string("ж\x01")}) {
        Action a;
        a.kind = ActionKind::Paste;
        a.field = Field::txt2D;
        a.text = text;
        const std::string script = Describe(a);
        // Control characters must appear in the script as escapes, or a printed failure could not
        // be copied back reliably.
        EXPECT_EQ(script.find_first_of("\r\n\t\x01\x7f"), std::string::npos) << script;
        const std::optional<Action> back = ParseAction(script);
        ASSERT_TRUE(back) << script;
        EXPECT_EQ(*back, a) << script;
    }
}

}  // namespace
}  // namespace vendilo::test
