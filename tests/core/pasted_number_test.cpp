// Reading a pasted number: what Copy writes, what people type elsewhere, and what is refused.

#include "core/pasted_number.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace vendilo {
namespace {

// One pasted text with what reading it must give. The term lists the sign, whether a whole part
// was written, that whole part, the numerator and the denominator, so -1 3/4 is {true, true, 1, 3,
// 4}. A plain number has no whole part: 7 is 7 over 1. Refused texts leave the term empty, since
// it is not compared for them. Cases that name no marks use the default below.
struct PasteCase {
    std::string_view text;
    PasteError error;
    Term term;
    DecimalMarks marks = DecimalMarks::PointOrComma;  // as Russian, Lithuanian and German read
};

// The quotes make an empty text or trailing blanks visible in a failure message.
void PrintTo(const PasteCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// Shared by the Numbers, Typeset and Refused tables, which differ only in their rows. Each table
// needs its own prefix, because that is what tells its tests apart.
class PasteTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteTest, ReadsOrRefuses) {
    // The marks are passed with each text because they decide how it reads: 1,234 is 617/500 where
    // a comma marks decimals, and is refused under kEnglish.
    const PastedNumber p = ReadPastedNumber(GetParam().text, GetParam().marks);
    EXPECT_EQ(p.error, GetParam().error);
    // A refusal is judged by its error alone, so nothing is promised here about the term left
    // behind by a failed read.
    if (p.error == PasteError::None) {
        EXPECT_EQ(p.term, GetParam().term);
    }
}

constexpr PasteError kOk = PasteError::None;
// Here only a point marks decimals. A comma is reported as AmbiguousComma, even in 0,5, instead of
// being guessed at as a decimal mark or a thousands separator.
constexpr DecimalMarks kEnglish = DecimalMarks::Point;

// Decimals are reduced, written fractions are not: 0.75 is 75/100 and becomes 3/4, while 6/8 stays
// 6/8. The range therefore applies to the reduced form: 429496729.4 is 4294967294/10, whose
// numerator is too large, but it reduces to 2147483647/5 and fits. For a compound the improper
// numerator must fit too: 1 2147483645/2 gives 1 x 2 + 2147483645 = 2147483647, exactly the top.
// Zero loses its sign, yet keeps the denominator and form it was written with, so -0 0/5 is an
// unsigned compound.
INSTANTIATE_TEST_SUITE_P(
    Numbers, PasteTest,
    ::testing::Values(
        PasteCase{"3/4", kOk, {false, false, 0, 3, 4}},
        PasteCase{"-1 3/4", kOk, {true, true, 1, 3, 4}},
        PasteCase{"1 1/2", kOk, {false, true, 1, 1, 2}},
        PasteCase{"7", kOk, {false, false, 0, 7, 1}},
        PasteCase{"0.75", kOk, {false, false, 0, 3, 4}},
        PasteCase{"-2.5", kOk, {true, false, 0, 5, 2}},
        PasteCase{"6/8", kOk, {false, false, 0, 6, 8}},  // kept as written
        PasteCase{"\u22121/4", kOk, {true, false, 0, 1, 4}},
        PasteCase{"  3 / 4\r\n", kOk, {false, false, 0, 3, 4}},
        PasteCase{"+0,5", kOk, {false, false, 0, 1, 2}},
        PasteCase{".5", kOk, {false, false, 0, 1, 2}},
        PasteCase{"2.", kOk, {false, false, 0, 2, 1}},
        PasteCase{"1.50000000000000000000", kOk, {false, false, 0, 3, 2}},
        PasteCase{"-0", kOk, {false, false, 0, 0, 1}},
        PasteCase{"2147483647", kOk, {false, false, 0, 2147483647, 1}},
        PasteCase{"0.000000001", kOk, {false, false, 0, 1, 1000000000}},
        // Exact decimals longer than 64 bits whose denominator still fits: 2^-19,
        // 2^-30 and 3 x 2^-30.
        PasteCase{"0.0000019073486328125", kOk, {false, false, 0, 1, 524288}},
        PasteCase{"0.000000000931322574615478515625", kOk, {false, false, 0, 1, 1073741824}},
        PasteCase{
            "-1.000000002793967723846435546875", kOk, {true, false, 0, 1073741827, 1073741824}},
        PasteCase{"0.5000000000000000000000000000000000000", kOk, {false, false, 0, 1, 2}},
        PasteCase{"1.0000019073486328125", kOk, {false, false, 0, 524289, 524288}},
        PasteCase{"1,234", kOk, {false, false, 0, 617, 500}},
        PasteCase{"1.234", kOk, {false, false, 0, 617, 500}, kEnglish},
        // A point where a comma marks the decimals, that cannot be grouping thousands.
        PasteCase{"0.333", kOk, {false, false, 0, 333, 1000}},
        PasteCase{".333", kOk, {false, false, 0, 333, 1000}},
        PasteCase{"1.23", kOk, {false, false, 0, 123, 100}},
        PasteCase{"1.2345", kOk, {false, false, 0, 2469, 2000}},
        PasteCase{"1234.5", kOk, {false, false, 0, 2469, 2}},
        PasteCase{"1.234,5", PasteError::NotANumber, {}},
        PasteCase{"-2.5", kOk, {true, false, 0, 5, 2}, kEnglish},
        PasteCase{"-0.5", kOk, {true, false, 0, 1, 2}},
        PasteCase{"-0.0", kOk, {false, false, 0, 0, 1}},
        PasteCase{"0.5\n", kOk, {false, false, 0, 1, 2}},
        PasteCase{"\t0,25 \r\n", kOk, {false, false, 0, 1, 4}},
        PasteCase{"-0/5", kOk, {false, false, 0, 0, 5}},
        PasteCase{"-0 0/5", kOk, {false, true, 0, 0, 5}},
        // The improper numerator at the top of the range, as a fraction and as a compound.
        PasteCase{"2147483647/2", kOk, {false, false, 0, 2147483647, 2}},
        PasteCase{"1 2147483645/2", kOk, {false, true, 1, 2147483645, 2}},
        PasteCase{"1/2147483647", kOk, {false, false, 0, 1, 2147483647}},
        PasteCase{"429496729.4", kOk, {false, false, 0, 2147483647, 5}},
        PasteCase{"0.625", kOk, {false, false, 0, 5, 8}},  // 5^4 over 10^3
        PasteCase{"3/4", kOk, {false, false, 0, 3, 4}, kEnglish}));

// Fractions as typeset: one character, a whole number before it with or without a blank, the
// fraction slash and the division slash, raised and lowered digits around a slash.
INSTANTIATE_TEST_SUITE_P(
    Typeset, PasteTest,
    ::testing::Values(
        PasteCase{"\u00bd", kOk, {false, false, 0, 1, 2}},  // ½
        PasteCase{"1\u00bd", kOk, {false, true, 1, 1, 2}},
        PasteCase{"1 \u00bd", kOk, {false, true, 1, 1, 2}},
        PasteCase{"-2\u00be", kOk, {true, true, 2, 3, 4}},
        PasteCase{"\u2212 2 \u00be", kOk, {true, true, 2, 3, 4}},
        PasteCase{"-\u00bc", kOk, {true, false, 0, 1, 4}},
        PasteCase{"+\u215e\n", kOk, {false, false, 0, 7, 8}},
        PasteCase{"0\u00bd", kOk, {false, true, 0, 1, 2}},
        PasteCase{"-\u2189", kOk, {false, false, 0, 0, 3}},  // ↉, zero thirds: no sign
        PasteCase{"999\u2152", kOk, {false, true, 999, 1, 10}},
        PasteCase{"3\u20444", kOk, {false, false, 0, 3, 4}},  // fraction slash
        PasteCase{"1 3\u20444", kOk, {false, true, 1, 3, 4}},
        PasteCase{"13\u20444", kOk, {false, false, 0, 13, 4}},
        PasteCase{"3\u22154", kOk, {false, false, 0, 3, 4}},  // division slash
        PasteCase{"-1 7 \u2215 8", kOk, {true, true, 1, 7, 8}},
        PasteCase{"\u00b3\u2044\u2084", kOk, {false, false, 0, 3, 4}},  // ³⁄₄
        PasteCase{"1\u00b3\u2044\u2084", kOk, {false, true, 1, 3, 4}},
        PasteCase{"1 \u00b3\u2044\u2084", kOk, {false, true, 1, 3, 4}},
        PasteCase{"\u00b9\u2075/\u2081\u2086", kOk, {false, false, 0, 15, 16}},  // ¹⁵/₁₆
        PasteCase{"-\u2077\u2215\u2088", kOk, {true, false, 0, 7, 8}},
        PasteCase{"\u2070\u2044\u2085", kOk, {false, false, 0, 0, 5}},
        PasteCase{"\u00b2\u00b9\u2074\u2077\u2074\u2078\u00b3\u2076\u2074\u2077\u2044\u2082",
                  kOk,
                  {false, false, 0, 2147483647, 2}},
        PasteCase{"\u00bd", kOk, {false, false, 0, 1, 2}, kEnglish}));

// Every fraction of one character, as the value it names.
class VulgarFractionTest : public ::testing::TestWithParam<std::tuple<std::string_view, int, int>> {
};

// Reads each character twice: alone, where it must give a plain fraction, and straight after a
// whole number, where it must give a compound. None of the texts holds a point or a comma, so the
// choice of marks has no bearing on them.
TEST_P(VulgarFractionTest, ReadsAsItsFraction) {
    const auto [text, numerator, denominator] = GetParam();
    const PastedNumber p = ReadPastedNumber(text, DecimalMarks::Point);
    // Stops here on an error, because the term means nothing after a refused read.
    ASSERT_EQ(p.error, kOk);
    // The parentheses around Term keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(p.term, (Term{false, false, 0, numerator, denominator}));
    // No blank stands between the whole number and the character, so the reader must end the
    // digits by itself: 12 followed by the sign for one half is 12 1/2, not 121/2.
    const PastedNumber mixed = ReadPastedNumber("12" + std::string(text), DecimalMarks::Point);
    EXPECT_EQ(mixed.term, (Term{false, true, 12, numerator, denominator}));
}

// The tuples are deduced with a const char* first and convert to the string_view of the parameter
// type. The last row has a zero numerator and still keeps its denominator of 3, alone and after
// 12, so nothing is reduced to 0/1.
INSTANTIATE_TEST_SUITE_P(All, VulgarFractionTest,
                         ::testing::Values(std::tuple{"\u00bd", 1, 2}, std::tuple{"\u2153", 1, 3},
                                           std::tuple{"\u2154", 2, 3}, std::tuple{"\u00bc", 1, 4},
                                           std::tuple{"\u00be", 3, 4}, std::tuple{"\u2155", 1, 5},
                                           std::tuple{"\u2156", 2, 5}, std::tuple{"\u2157", 3, 5},
                                           std::tuple{"\u2158", 4, 5}, std::tuple{"\u2159", 1, 6},
                                           std::tuple{"\u215a", 5, 6}, std::tuple{"\u2150", 1, 7},
                                           std::tuple{"\u215b", 1, 8}, std::tuple{"\u215c", 3, 8},
                                           std::tuple{"\u215d", 5, 8}, std::tuple{"\u215e", 7, 8},
                                           std::tuple{"\u2151", 1, 9}, std::tuple{"\u2152", 1, 10},
                                           std::tuple{"\u2189", 0, 3}));

// When several refusals could apply, the rows fix which one wins: 2147483648/2147483648 reports
// the number, not the denominator. Each part may fit while the improper numerator does not:
// 2147483647 1/2 needs 2 x 2147483647 + 1 = 4294967295, and 1 2147483646/2 needs 2147483648, one
// too many. Decimals are held to the same limit: 4096.0000019073486328125 is 4096 + 1/524288,
// whose numerator 4096 x 524288 + 1 is 2147483649. A tiny decimal fails on its denominator
// instead, as 0.0000000001 would need 10000000000.
INSTANTIATE_TEST_SUITE_P(
    Refused, PasteTest,
    ::testing::Values(
        PasteCase{"", PasteError::Empty, {}}, PasteCase{" \n", PasteError::Empty, {}},
        PasteCase{"a", PasteError::NotANumber, {}}, PasteCase{"3/4x", PasteError::NotANumber, {}},
        PasteCase{"1/2/3", PasteError::NotANumber, {}},
        PasteCase{"1.5/2", PasteError::NotANumber, {}}, PasteCase{"-", PasteError::NotANumber, {}},
        PasteCase{"1 2", PasteError::NotANumber, {}}, PasteCase{"1e3", PasteError::NotANumber, {}},
        PasteCase{"1/0", PasteError::ZeroDenominator, {}},
        PasteCase{"2 1/0", PasteError::ZeroDenominator, {}},
        PasteCase{"2147483648", PasteError::OutOfRange, {}},
        PasteCase{"99999999999999999999999", PasteError::OutOfRange, {}},
        PasteCase{"1/2147483648", PasteError::DenominatorOutOfRange, {}},
        PasteCase{"2147483648/2147483648", PasteError::OutOfRange, {}},
        PasteCase{"0.0000000001", PasteError::DenominatorOutOfRange, {}},
        // 2^-31: 31 digits, and a denominator one past the range.
        PasteCase{"0.0000000004656612873077392578125", PasteError::DenominatorOutOfRange, {}},
        PasteCase{"0.1234567890123456789012345678901", PasteError::DenominatorOutOfRange, {}},
        PasteCase{"3000000000.0000000001", PasteError::OutOfRange, {}},
        PasteCase{"4096.0000019073486328125", PasteError::OutOfRange, {}},
        PasteCase{"1,234", PasteError::AmbiguousComma, {}, kEnglish},
        PasteCase{"1,000", PasteError::AmbiguousComma, {}, kEnglish},
        PasteCase{"-0,5", PasteError::AmbiguousComma, {}, kEnglish},
        PasteCase{",5", PasteError::AmbiguousComma, {}, kEnglish},
        // Where a comma marks the decimals, a point before three digits may group thousands.
        PasteCase{"1.234", PasteError::AmbiguousPoint, {}},
        PasteCase{"-12.345", PasteError::AmbiguousPoint, {}},
        PasteCase{"999.000\r\n", PasteError::AmbiguousPoint, {}},
        PasteCase{"2147483647.5", PasteError::OutOfRange, {}},
        PasteCase{"2147483647 1/2", PasteError::OutOfRange, {}},
        PasteCase{"1 2147483646/2", PasteError::OutOfRange, {}},
        // A number past the range outweighs a denominator past it.
        PasteCase{"2147483648 1/2147483648", PasteError::OutOfRange, {}},
        PasteCase{"1 2147483648/2147483648", PasteError::OutOfRange, {}},
        PasteCase{"2147483648/3", PasteError::OutOfRange, {}},
        PasteCase{"0.5 x", PasteError::NotANumber, {}},
        // One past the range once the point is gone: 2147483648/5.
        PasteCase{"429496729.6", PasteError::OutOfRange, {}},
        // Typeset fractions that are not numbers: a recipe's words after one, two fractions,
        // a power, raised digits without their lowered denominator.
        PasteCase{"1\u00bd cups", PasteError::NotANumber, {}},
        PasteCase{"\u00bd\u00bd", PasteError::NotANumber, {}},
        PasteCase{"1\u00bd/2", PasteError::NotANumber, {}},
        PasteCase{"1 2 \u00bd", PasteError::NotANumber, {}},
        PasteCase{"0.5\u00bd", PasteError::NotANumber, {}},
        PasteCase{"1\u00b2", PasteError::NotANumber, {}},
        PasteCase{"\u00b3\u20444", PasteError::NotANumber, {}},
        PasteCase{"3\u2044\u2084", PasteError::NotANumber, {}},
        PasteCase{"\u2083\u2044\u2084", PasteError::NotANumber, {}},
        PasteCase{"\u00b3\u2044\u2080", PasteError::ZeroDenominator, {}},
        PasteCase{"2147483648\u00bd", PasteError::OutOfRange, {}},
        PasteCase{"2147483647\u00bd", PasteError::OutOfRange, {}},
        PasteCase{"1\u2044\u20442", PasteError::NotANumber, {}}));

}  // namespace
}  // namespace vendilo
