#pragma once
// Numbers as a screen reader says them in the four languages: a common fraction of a denominator
// up to 10 in words ("minus two eighths", "минус две восьмых"), any other fraction as the
// language reads N over D, a whole part with the language's word before the fraction, and a
// repeating decimal as its digits with the repeating part named. The number words of a gender
// come from ICU's spellout rules.

#include <cstdint>
#include <string>
#include <string_view>

namespace vendilo {

// A number as the window shows it.
struct SpokenFraction {
    bool negative = false;
    bool compound = false;  // the whole part is written
    std::int64_t whole = 0, numerator = 0, denominator = 1;
};

// "minus one and three fourths", "две целых одна вторая", "3 over 17".
std::string SpokenFractionText(int lang, const SpokenFraction& n);

// Two numbers already spoken, as the language reads one over the other: "3 over 17".
std::string SpokenOver(int lang, std::string_view numerator, std::string_view denominator);

// A decimal by its digits as written: the integer part, the digits after the separator that do
// not repeat, those that do, and whether more digits follow that were not worked out.
struct SpokenDecimal {
    bool negative = false;
    std::string_view integer, fixed, repeating;
    bool truncated = false;
};

// "4.1, 6 repeating", "minus 0.25", "0,0123 и так далее".
std::string SpokenDecimalText(int lang, const SpokenDecimal& d);

// A whole number in words, of the gender the language's fractions count in (feminine in Russian
// and Lithuanian); in digits where the rules have no words for it.
std::string SpokenCount(int lang, std::int64_t n);

}  // namespace vendilo
