// The fraction a decimal stands for within the fields' 3 digits: what people paste and mean, the
// edges of both rules, and both rules against a search of every denominator in exact rationals.

#include "core/fraction_for_decimal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/fraction_search.h"

namespace vendilo {
namespace {

constexpr std::int64_t kLargest = 999;

WrittenDecimal Written(std::string_view text) {
    WrittenDecimal d;
    d.negative = text.starts_with('-');
    if (d.negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    d.whole = std::string(text.substr(0, point));
    if (point != std::string_view::npos) d.fraction = std::string(text.substr(point + 1));
    return d;
}

struct DecimalCase {
    std::string_view text;
    DecimalMatch match;
    Term term;
    Offset off;
};

void PrintTo(const DecimalCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class FractionForTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(FractionForTest, StandsFor) {
    const DecimalCase& c = GetParam();
    const DecimalFraction f = FractionFor(Written(c.text), kLargest);
    EXPECT_EQ(f.match, c.match);
    if (c.match == DecimalMatch::WholeTooLarge) return;
    EXPECT_EQ(f.term, c.term);
    EXPECT_EQ(f.off, c.off);
}

constexpr DecimalMatch kExact = DecimalMatch::Exact, kRounds = DecimalMatch::RoundsToIt,
                       kNearest = DecimalMatch::Nearest;

Term Fraction(std::int64_t p, std::int64_t q, bool negative = false) {
    return {negative, false, 0, p, q};
}

INSTANTIATE_TEST_SUITE_P(
    Pasted, FractionForTest,
    ::testing::Values(
        // What fits goes in exactly.
        DecimalCase{"0.1", kExact, Fraction(1, 10), {}},
        DecimalCase{"2.54", kExact, Fraction(127, 50), {}},
        DecimalCase{"0.3125", kExact, Fraction(5, 16), {}},
        DecimalCase{"-0.750", kExact, Fraction(3, 4, true), {}},
        DecimalCase{"999.", kExact, Fraction(999, 1), {}},
        // Rounded decimals: the simplest fraction that rounds to them.
        DecimalCase{"0.333", kRounds, Fraction(1, 3), {33, -5}},
        DecimalCase{"0.667", kRounds, Fraction(2, 3), {33, -5}},
        DecimalCase{"-0.667", kRounds, Fraction(2, 3, true), {33, -5}},
        DecimalCase{"3.14159", kRounds, Fraction(355, 113), {29, -7}},
        DecimalCase{
            "0.3333333333333333333333333333333333333333", kRounds, Fraction(1, 3), {33, -42}},
        // 1/1000 does not fit; 1/667 is 0.0014993, which rounds to 0.001.
        DecimalCase{"0.001", kRounds, Fraction(1, 667), {50, -5}},
        DecimalCase{"0.001001", kRounds, Fraction(1, 999), {10, -10}},
        // Half a unit of the last digit away, either side: 1/512 is 0.001953125.
        DecimalCase{"0.00195312", kRounds, Fraction(1, 512), {50, -10}},
        DecimalCase{"0.00195313", kRounds, Fraction(1, 512), {50, -10}},
        // Nothing that fits rounds to them: the nearest.
        DecimalCase{"0.1428", kNearest, Fraction(1, 7), {57, -6}},
        DecimalCase{"0.123456789", kNearest, Fraction(10, 81), {11, -10}},
        DecimalCase{
            "0.3333333333333333333333333333333333333334", kNearest, Fraction(1, 3), {67, -42}},
        // The numerator's bound decides: 1264/465 and 1351/780 would be nearer.
        DecimalCase{"2.71828", kNearest, Fraction(878, 323), {14, -6}},
        DecimalCase{"1.7320508", kNearest, Fraction(989, 571), {18, -7}},
        DecimalCase{"12.3456", kNearest, Fraction(679, 55), {15, -5}},
        // The denominator's: 1/1000 would be exact.
        DecimalCase{"0.000999", kNearest, Fraction(1, 999), {20, -7}},
        DecimalCase{"0.0000019073486328125", kNearest, Fraction(0, 1), {19, -7}},
        DecimalCase{"-0.0004", kNearest, Fraction(0, 1), {40, -5}},
        // The whole part's: nothing passes 999, and 999 alone is nearest.
        DecimalCase{"999.9", kNearest, Fraction(999, 1), {90, -2}},
        DecimalCase{"999.0000000001", kNearest, Fraction(999, 1), {10, -11}},
        DecimalCase{"1000.5", DecimalMatch::WholeTooLarge, {}, {}},
        DecimalCase{"99999999999999999999999.5", DecimalMatch::WholeTooLarge, {}, {}},
        // Halfway between two whole numbers: the one farther from zero, as in rounding.
        DecimalCase{"600.5", kNearest, Fraction(601, 1), {50, -2}},
        DecimalCase{"-600.5", kNearest, Fraction(601, 1, true), {50, -2}},
        DecimalCase{"998.5", kNearest, Fraction(999, 1), {50, -2}}));

// Both rules as the search over every denominator finds them, for decimals of every kind: short
// and long, near a fraction that fits and far from any, on the edge of rounding to one.
TEST(FractionForSearchTest, AgreesWithEveryDenominator) {
    std::mt19937_64 random(20261220);
    auto below = [&](std::uint64_t n) { return static_cast<std::int64_t>(random() % n); };
    auto digits = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + below(10));
        return s;
    };
    for (int i = 0; i < 300; ++i) {
        std::string text;
        switch (i % 3) {
        case 0: {  // any digits
            const std::int64_t whole = below(4) == 0 ? below(1000) : below(4);
            text = std::to_string(whole) + "." + digits(1 + static_cast<std::size_t>(below(25)));
            break;
        }
        case 1:
        case 2: {  // a fraction that fits, written to some places, the last one moved by -1..1
            const std::int64_t q = 1 + below(kLargest), p = below(kLargest + 1);
            const std::size_t places = 1 + static_cast<std::size_t>(below(14));
            std::int64_t whole = p / q, rest = p % q;
            std::string after;
            for (std::size_t k = 0; k < places; ++k) {
                rest *= 10;
                after += static_cast<char>('0' + rest / q);
                rest %= q;
            }
            if (i % 3 == 2 && after.back() > '0' && after.back() < '9')
                after.back() = static_cast<char>(after.back() + below(3) - 1);
            text = std::to_string(whole) + "." + after;
            break;
        }
        }
        if (below(4) == 0) text = "-" + text;
        SCOPED_TRACE(text);
        const test::SearchedFraction expected = test::SearchFraction(text, kLargest);
        const DecimalFraction f = FractionFor(Written(text), kLargest);
        const DecimalMatch match = expected.found == test::Found::Exact        ? kExact
                                   : expected.found == test::Found::RoundsToIt ? kRounds
                                                                               : kNearest;
        ASSERT_EQ(f.match, match);
        mpq_class got(static_cast<long>(f.term.numerator), static_cast<long>(f.term.denominator));
        if (f.term.negative) got = -got;
        EXPECT_EQ(got, expected.value);
        EXPECT_EQ(f.term.numerator, expected.value.get_num() * (expected.value < 0 ? -1 : 1));
        EXPECT_EQ(f.term.denominator, expected.value.get_den());  // in lowest terms
        EXPECT_EQ(std::pair(f.off.digits, f.off.exponent), test::TwoDigits(expected.off));
    }
}

// However many digits are pasted, the walk reads each a few hundred times at most.
TEST(FractionForSearchTest, ALongDecimalIsReadExactly) {
    const std::string third = "0." + std::string(200000, '3');
    EXPECT_EQ(FractionFor(Written(third), kLargest).match, kRounds);
    const DecimalFraction f = FractionFor(Written(third + "4"), kLargest);
    EXPECT_EQ(f.match, kNearest);
    EXPECT_EQ(f.term, Fraction(1, 3));
}

struct OffsetCase {
    Offset off;
    std::string_view separator, text;
};

class OffsetTextTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetTextTest, WritesTwoDigitsAtMost) {
    EXPECT_EQ(OffsetText(GetParam().off, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, OffsetTextTest,
    ::testing::Values(OffsetCase{{57, -6}, ".", "0.000057"}, OffsetCase{{57, -6}, ",", "0,000057"},
                      OffsetCase{{33, -5}, ".", "0.00033"}, OffsetCase{{50, -2}, ".", "0.5"},
                      OffsetCase{{90, -2}, ",", "0,9"}, OffsetCase{{10, -1}, ".", "1"},
                      OffsetCase{{10, -6}, ".", "0.00001"},
                      // Below 0.00001: the bound.
                      OffsetCase{{99, -7}, ".", "0.00001"}, OffsetCase{{67, -42}, ",", "0,00001"},
                      OffsetCase{{}, ".", "0"}));

}  // namespace
}  // namespace vendilo
