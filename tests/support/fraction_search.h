#pragma once
// The fraction a decimal stands for within a bound, found the slow way: every denominator up to
// the bound, each with the numerators either side of denominator x decimal (no other numerator
// of that denominator is nearer), compared in exact rationals (GMP). Independent of the
// continued fractions the program uses.

#include <gmpxx.h>

#include <string_view>
#include <utility>

namespace vendilo::test {

enum class Found { Exact, RoundsToIt, Nearest };

struct SearchedFraction {
    Found found = Found::Nearest;
    mpq_class value;  // signed, in lowest terms
    mpq_class off;    // |value − decimal|
};

// A decimal written "[-]digits.digits" (either side may be empty), whose whole part is at most
// `largest`: its value if numerator and denominator fit; else, of the fractions within half a
// unit of its last digit, the one of least denominator (the nearer of two); else the nearest,
// the one of smaller denominator of two, or of two whole numbers the one farther from zero.
SearchedFraction SearchFraction(std::string_view decimal, long largest);

// |off| to two significant digits, rounded half up, as digits 10..99 and a power of ten; 0 and
// 0 for none.
std::pair<int, int> TwoDigits(const mpq_class& off);

}  // namespace vendilo::test
