/*
 * Pins down how typed text becomes a number and what the field then holds. FieldValue reads the
 * leading number, rounds it down and drops the sign, and NormalizedText limits that value to
 * 2147483647 and writes plain digits. The first tests call these functions directly; the later
 * ones type into the form, where a denominator of 0 also becomes 1 and the cache follows the
 * field.
 */
#include "core/field_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <string_view>

#include "calculator_fixture.h"

namespace vendilo {
namespace {

struct ParseCase {
    std::string_view text;
    // Not yet limited to 32 bits, which is why it is a double: 9e9 stays 9e9 here and only the
    // canonical text is cut.
    double value;                // FieldValue
    std::string_view canonical;  // what the field holds after its change handling
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ValueAndCanonicalText) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(FieldValue(c.text), c.value);
    EXPECT_EQ(NormalizedText(c.text), c.canonical);
}

constexpr double kMax = 2147483647.0;

// Rounding down comes before the sign is dropped, so -2.5 goes to -3 and then 3, while 2.9 gives
// 2. Blanks, tabs and line breaks are skipped even between digits, so "1 2" is 12. An exponent may
// use e or d, and an incomplete one is ignored. &H and &O introduce hexadecimal and octal digits,
// but not after a sign: "-&HF" is 0. Reading stops at the first character that does not fit, so
// "1,5" is 1.
INSTANTIATE_TEST_SUITE_P(
    Examples, ParseTest,
    ::testing::Values(
        ParseCase{"abc", 0, "0"}, ParseCase{"-7", 7, "7"}, ParseCase{"+5", 5, "5"},
        ParseCase{"2.9", 2, "2"}, ParseCase{"-2.5", 3, "3"}, ParseCase{".5", 0, "0"},
        ParseCase{"-.5", 1, "1"}, ParseCase{"12a", 12, "12"}, ParseCase{"1 2", 12, "12"},
        ParseCase{"1e2", 100, "100"}, ParseCase{"1d2", 100, "100"}, ParseCase{"1D2", 100, "100"},
        ParseCase{"1E+2", 100, "100"}, ParseCase{"1.5e1", 15, "15"}, ParseCase{"1.e2", 100, "100"},
        ParseCase{"1e-1", 0, "0"}, ParseCase{"1e-400", 0, "0"}, ParseCase{"-1e-1", 1, "1"},
        ParseCase{"e5", 0, "0"}, ParseCase{".e2", 0, "0"}, ParseCase{"1e", 1, "1"},
        ParseCase{"1e+", 1, "1"}, ParseCase{"1e2e3", 100, "100"}, ParseCase{"1 e 2", 100, "100"},
        ParseCase{"-", 0, "0"}, ParseCase{"+-5", 0, "0"}, ParseCase{"5-", 5, "5"},
        ParseCase{"- 5", 5, "5"}, ParseCase{"", 0, "0"}, ParseCase{" ", 0, "0"},
        ParseCase{"\t5\n", 5, "5"}, ParseCase{"1\t2\n3", 123, "123"}, ParseCase{"0\r\n", 0, "0"},
        ParseCase{"7\r\n", 7, "7"}, ParseCase{"007", 7, "7"}, ParseCase{"1,5", 1, "1"},
        ParseCase{"0x1F", 0, "0"}, ParseCase{"&HF", 15, "15"}, ParseCase{"&H9", 9, "9"},
        ParseCase{"&hff", 255, "255"}, ParseCase{"& H 1 0", 16, "16"}, ParseCase{"&O7", 7, "7"},
        ParseCase{"&o17", 15, "15"}, ParseCase{"&O8", 0, "0"}, ParseCase{"&H", 0, "0"},
        ParseCase{"&HG", 0, "0"}, ParseCase{"&", 0, "0"}, ParseCase{"&X1", 0, "0"},
        ParseCase{"-&HF", 0, "0"}, ParseCase{"2147483647", kMax, "2147483647"},
        ParseCase{"2147483648", 2147483648.0, "2147483647"}, ParseCase{"9e9", 9e9, "2147483647"},
        ParseCase{"3e9", 3e9, "2147483647"}, ParseCase{"-3e9", 3e9, "2147483647"},
        ParseCase{"&HFFFFFFFF", 4294967295.0, "2147483647"}));

TEST(ParseTest, OverflowingExponentReadsAsTheLargestNumber) {
    // Only required to exceed the limit, so the test does not depend on which huge value or
    // infinity comes back.
    EXPECT_GT(FieldValue("1e999"), kMax);
    EXPECT_EQ(NormalizedText("1e999"), "2147483647");
    EXPECT_EQ(NormalizedText("-1e999"), "2147483647");
    EXPECT_EQ(FieldInt("1e999"), 2147483647);
}

TEST(ParseTest, LeadingNumberKeepsSignAndFraction) {
    // This is the value before rounding and sign removal; FieldValue turns the same text into 3.
    EXPECT_EQ(LeadingNumber("-2.5"), -2.5);
    EXPECT_EQ(LeadingNumber("+.25x"), 0.25);
    EXPECT_EQ(LeadingNumber("&HF"), 15);
}

TEST(NumberTextTest, DecimalDigitsOnly) {
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(NumberText(7), "7");
    // Trailing zeros must be written out, never shortened to an exponent.
    EXPECT_EQ(NumberText(999000), "999000");
    EXPECT_EQ(NumberText(2147483647), "2147483647");
    // Two to the power 32, which would come out as 0 if it were narrowed to 32 bits on the way.
    EXPECT_EQ(NumberText(std::int64_t{4294967296}), "4294967296");
}

// A window toolkit may put the user's locale in force, whose decimal point can be a comma;
// the fields always read the full stop.
TEST(ParseTest, FullStopWhateverTheLocale) {
    // Copied into a string because later setlocale calls may overwrite the text the pointer refers
    // to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "ru_RU.UTF-8", "lt_LT.UTF-8", "fr_FR.UTF-8"})
        if ((comma = std::setlocale(LC_NUMERIC, name))) break;
    // Failed setlocale calls leave the locale unchanged, so skipping here needs no restoring.
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma installed";
    // Both values are read while the comma is in force and checked only after the old locale is
    // back. A parser that followed the locale would stop at the full stop and give 0 and 1.
    const double half = FieldValue("-.5"), fifteen = FieldValue("1.5e1");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(half, 1);
    EXPECT_EQ(fifteen, 15);
}

using test::CalculatorTest;

struct EntryCase {
    Field field;
    std::string_view typed;
    std::string_view shown;
    std::int32_t cached;  // the cache variable of the field; unused for a whole part
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << "field " << static_cast<int>(c.field) << " \"" << c.typed << '"';
}

class EntryTest : public CalculatorTest, public ::testing::WithParamInterface<EntryCase> {
protected:
    // Maps a numerator or denominator field to its cache variable; whole parts have none and yield
    // -1.
    std::int32_t Cache(Field f) const {
        switch (f) {
        case Field::txt1U: return calc.N1;
        case Field::txt1D: return calc.D1;
        case Field::txt2U: return calc.N2;
        case Field::txt2D: return calc.D2;
        default: return -1;
        }
    }
};

TEST_P(EntryTest, FieldHoldsCanonicalTextAndCacheFollows) {
    const EntryCase& c = GetParam();
    Enter(c.field, c.typed);
    EXPECT_EQ(calc.Text(c.field), c.shown);
    if (c.field != Field::txt1F && c.field != Field::txt2F) {
        EXPECT_EQ(Cache(c.field), c.cached);
    }
    // Unusable input is corrected silently, without a message box.
    EXPECT_TRUE(port.messages.empty());
}

// The same text can end differently by field: "abc" is 0 in a numerator but 1 in a denominator.
// "0.5" is first rounded down to 0 and then raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Fields, EntryTest,
    ::testing::Values(EntryCase{Field::txt1U, "abc", "0", 0}, EntryCase{Field::txt1U, "", "0", 0},
                      EntryCase{Field::txt1U, "-7", "7", 7},
                      EntryCase{Field::txt2U, "&HF", "15", 15},
                      EntryCase{Field::txt1U, "9e9", "2147483647", 2147483647},
                      EntryCase{Field::txt2U, "1e999", "2147483647", 2147483647},
                      EntryCase{Field::txt1D, "", "1", 1}, EntryCase{Field::txt1D, "0", "1", 1},
                      EntryCase{Field::txt1D, "0.5", "1", 1},
                      EntryCase{Field::txt2D, "abc", "1", 1}, EntryCase{Field::txt2D, "-0", "1", 1},
                      EntryCase{Field::txt2D, "1d2", "100", 100},
                      EntryCase{Field::txt1D, "3e9", "2147483647", 2147483647},
                      EntryCase{Field::txt1F, "-3", "3", 0}, EntryCase{Field::txt1F, "", "0", 0},
                      EntryCase{Field::txt2F, "9e9", "2147483647", 0}));

TEST_F(CalculatorTest, UntouchedNumeratorReadsAsZeroForTheTest) {
    Enter(Field::txt1D, "4");
    // Entering the denominator rewrites only that field, so the numerator keeps its initial text
    // with the line break, which the parser skips.
    EXPECT_EQ(calc.Text(Field::txt1U), "0\r\n");
    EXPECT_TRUE(calc.Cmd1.Enabled[0]);  // 0/4 reduces to 0/1
    EXPECT_FALSE(calc.Cmd1.Enabled[1]);
}

TEST_F(CalculatorTest, FocusSelectsTheWholeText) {
    // Starting from -1 shows that GotFocus really sets both values.
    int start = -1, length = -1;
    calc.GotFocus(Field::txt1U, start, length);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(length, 3);  // "0", carriage return, line feed
    Enter(Field::txt2U, "999000");
    calc.GotFocus(Field::txt2U, start, length);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(length, 6);
}

}  // namespace
}  // namespace vendilo
