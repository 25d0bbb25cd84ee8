// Numbers as a screen reader says them, in each language: what a person reading the number aloud
// would say, with no punctuation that a speech synthesizer would read out.

#include "i18n/spoken_number.h"

#include <gtest/gtest.h>

#include "i18n/string_table.h"

namespace vendilo {
namespace {

// One number with the exact words expected for it in each language; the name only labels a
// mismatch, through SCOPED_TRACE.
struct FractionCase {
    const char* name;
    SpokenFraction n;
    const char* en;
    const char* ru;
    const char* lt;
    const char* de;
};

// Leaves the second member false and the whole part 0, so only n and d count. The sign lives in
// the flag alone, and the numerators below are all zero or more.
constexpr SpokenFraction Fraction(std::int64_t n, std::int64_t d, bool negative = false) {
    return {negative, false, 0, n, d};
}

// The true second member marks that a whole part is to be spoken. One flag negates the whole
// value, so Compound(2, 3, 4, true) reads "minus two and three fourths", with the minus said once.
constexpr SpokenFraction Compound(std::int64_t w, std::int64_t n, std::int64_t d,
                                  bool negative = false) {
    return {negative, true, w, n, d};
}

// Denominators 2 to 10 are read as words, while 1, 13, 17 and 998 switch to digits around an
// "over" phrase. Nothing is reduced: 2/8 stays "two eighths".
TEST(SpokenNumber, FractionsReadAsPeopleReadThem) {
    // In Russian and Lithuanian the numerator picks the form of the denominator: 21 takes the
    // singular as 1 does, but 11 takes the form for many. Lithuanian has a further form, seen with
    // 2, 3, 5 and 122. English goes by the whole numerator, so 21 gives the plural "fourths".
    const FractionCase cases[] = {
        {"one half", Fraction(1, 2), "one half", "одна вторая", "viena antroji", "ein halb"},
        {"negative eighths", Fraction(2, 8, true), "minus two eighths", "минус две восьмых",
         "minus dvi aštuntosios", "minus zwei Achtel"},
        {"five of a few", Fraction(5, 6), "five sixths", "пять шестых", "penkios šeštosios",
         "fünf Sechstel"},
        {"twenty-one counts as one", Fraction(21, 4), "twenty-one fourths",
         "двадцать одна четвёртая", "dvidešimt viena ketvirtoji", "einundzwanzig Viertel"},
        {"eleven counts as many", Fraction(11, 3), "eleven thirds", "одиннадцать третьих",
         "vienuolika trečiųjų", "elf Drittel"},
        {"ten counts as many", Fraction(10, 7), "ten sevenths", "десять седьмых",
         "dešimt septintųjų", "zehn Siebtel"},
        {"zero", Fraction(0, 9), "zero ninths", "ноль девятых", "nulis devintųjų", "null Neuntel"},
        {"tenths", Fraction(3, 10), "three tenths", "три десятых", "trys dešimtosios",
         "drei Zehntel"},
        {"large numerator", Fraction(122, 5), "one hundred twenty-two fifths",
         "сто двадцать две пятых", "šimtas dvidešimt dvi penktosios",
         "einhundertzweiundzwanzig Fünftel"},
        {"denominator over 10", Fraction(3, 17), "3 over 17", "3 дробь 17", "3 dalyti iš 17",
         "3 durch 17"},
        {"denominator 1", Fraction(0, 1), "0 over 1", "0 дробь 1", "0 dalyti iš 1", "0 durch 1"},
        {"large over", Fraction(999, 998, true), "minus 999 over 998", "минус 999 дробь 998",
         "minus 999 dalyti iš 998", "minus 999 durch 998"},
        {"compound", Compound(1, 1, 2), "one and one half", "одна целая одна вторая",
         "viena sveikoji viena antroji", "eins und ein halb"},
        {"negative compound", Compound(2, 3, 4, true), "minus two and three fourths",
         "минус две целых три четвёртых", "minus dvi sveikosios trys ketvirtosios",
         "minus zwei und drei Viertel"},
        {"compound over", Compound(12, 5, 13), "12 and 5 over 13", "12 целых 5 дробь 13",
         "12 sveikųjų 5 dalyti iš 13", "12 und 5 durch 13"},
        // Beyond ICU's words the digits stay, grouped as the language groups them.
        {"past any words", Fraction(9'000'000'000'000'000'000, 2),
         "9,000,000,000,000,000,000 halves",
         "9\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000 вторых",
         "9\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000 antrųjų",
         "9.000.000.000.000.000.000 Halbe"},
    };
    // EXPECT rather than ASSERT lets the other languages and cases run after a mismatch.
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpokenFractionText(kEnglish, c.n), c.en);
        EXPECT_EQ(SpokenFractionText(kRussian, c.n), c.ru);
        EXPECT_EQ(SpokenFractionText(kLithuanian, c.n), c.lt);
        EXPECT_EQ(SpokenFractionText(kGerman, c.n), c.de);
    }
}

struct DecimalCase {
    const char* name;
    // Holds the sign, the whole digits, the digits that do not repeat, the repeating digits, and
    // whether more follow: 4.1666... is {false, "4", "1", "6", false}. Digits are text, so the
    // leading zero in 0.0123 survives.
    SpokenDecimal d;
    const char* en;
    const char* ru;
    const char* lt;
    const char* de;
};

// The separator stays a sign when fixed digits follow it, but becomes a word when the repeating
// digits come straight after: "4.1, 6 repeating" against "0 point 3 repeating". German says
// "Periode" before the repeating digits, the others name it after them.
TEST(SpokenNumber, DecimalsReadByTheirDigitsWithThePeriodNamed) {
    const DecimalCase cases[] = {
        {"repeating after fixed digits",
         {false, "4", "1", "6", false},
         "4.1, 6 repeating",
         "4,1, 6 в периоде",
         "4,1, 6 periode",
         "4,1, Periode 6"},
        {"repeating from the separator",
         {false, "0", "", "3", false},
         "0 point 3 repeating",
         "0 запятая 3 в периоде",
         "0 kablelis 3 periode",
         "0 Komma Periode 3"},
        {"negative finite",
         {true, "0", "25", "", false},
         "minus 0.25",
         "минус 0,25",
         "minus 0,25",
         "minus 0,25"},
        {"whole", {false, "5", "", "", false}, "5", "5", "5", "5"},
        {"more digits follow",
         {false, "0", "01234567890123456789", "", true},
         "0.01234567890123456789 and so on",
         "0,01234567890123456789 и так далее",
         "0,01234567890123456789 ir taip toliau",
         "0,01234567890123456789 und so weiter"},
    };
    for (const DecimalCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpokenDecimalText(kEnglish, c.d), c.en);
        EXPECT_EQ(SpokenDecimalText(kRussian, c.d), c.ru);
        EXPECT_EQ(SpokenDecimalText(kLithuanian, c.d), c.lt);
        EXPECT_EQ(SpokenDecimalText(kGerman, c.d), c.de);
    }
}

}  // namespace
}  // namespace vendilo
