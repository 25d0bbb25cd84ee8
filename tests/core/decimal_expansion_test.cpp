// Exact decimal values by long division: terminating, repeating with the period marked, and cut
// after twenty digits.

#include "core/decimal_expansion.h"

#include <gtest/gtest.h>

namespace vendilo {
namespace {

struct DecimalCase {
    bool negative;
    std::uint64_t numerator, denominator;
    std::string_view text;
};

void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << (c.negative ? "-" : "") << c.numerator << '/' << c.denominator;
}

class DecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTest, LongDivisionMarksThePeriod) {
    const DecimalCase& c = GetParam();
    // Expand divides and DecimalText prints. For 1/6 the remainders run 1, 4, 4: the repeat of 4
    // starts the period after the digit 1, hence 0.1(6).
    EXPECT_EQ(DecimalText(Expand(c.negative, c.numerator, c.denominator), "."), c.text);
}

// A cut drops digits without rounding: 1/97 continues with a 7 after ...391, yet the 1 stays. The
// limit counts the digits before the period and in it: 2^15 * 7 = 229376 needs 15 + 6 = 21, so it
// loses its brackets and is cut.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalTest,
    ::testing::Values(DecimalCase{false, 1, 3, "0.(3)"}, DecimalCase{false, 1, 7, "0.(142857)"},
                      DecimalCase{false, 1, 6, "0.1(6)"}, DecimalCase{false, 22, 7, "3.(142857)"},
                      DecimalCase{true, 2, 8, "\u22120.25"}, DecimalCase{false, 13, 6, "2.1(6)"},
                      DecimalCase{false, 3, 8, "0.375"}, DecimalCase{false, 10, 2, "5"},
                      DecimalCase{true, 0, 4, "0"},  // no negative zero
                      DecimalCase{false, 1, 81, "0.(012345679)"},
                      // Period of 96 digits: twenty are shown.
                      DecimalCase{false, 1, 97, "0.01030927835051546391\u2026"},
                      DecimalCase{false, 1, 2147483647, "0.00000000046566128752\u2026"},
                      // Twenty digits in all fit; one more does not.
                      DecimalCase{false, 1, 1048576, "0.00000095367431640625"},
                      DecimalCase{false, 1, 2097152, "0.00000047683715820312\u2026"},
                      DecimalCase{false, 1, 114688,
                                  "0.00000871930803(571428)"},  // 2^14 * 7: 14 + 6 digits
                      DecimalCase{false, 1, 229376, "0.00000435965401785714\u2026"},
                      DecimalCase{false, 4294967295ULL, 2, "2147483647.5"},
                      DecimalCase{false, 7, 1, "7"}));

TEST(DecimalText, TakesTheLanguagesSeparator) {
    EXPECT_EQ(DecimalText(Expand(true, 1, 6), ","), "\u22120,1(6)");
}

}  // namespace
}  // namespace vendilo
