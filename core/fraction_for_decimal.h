#pragma once
// The fraction a written decimal stands for when its numerator and denominator may not pass a
// bound: the exact value if it is within the bound, else the simplest fraction (least
// denominator) that rounds to the decimal as written, else the nearest. Worked exactly on the
// digits, however many, by the best approximations of continued fractions (the Stern–Brocot
// walk with its runs taken at once).

#include <cstdint>
#include <string>
#include <string_view>

#include "core/working.h"

namespace vendilo {

// A decimal as it was written: its sign, the digits before the mark and those after it, trailing
// zeros kept (they say to how many places it was given).
struct WrittenDecimal {
    bool negative = false;
    std::string whole, fraction;  // digits '0'..'9' only; either may be empty
};

enum class DecimalMatch { Exact, RoundsToIt, Nearest, WholeTooLarge };

// How far a fraction is from the decimal, to two significant digits (rounded half up):
// digits x 10^exponent with digits from 10 to 99, or digits 0 when it is the decimal's value.
struct Offset {
    int digits = 0, exponent = 0;

    bool operator==(const Offset&) const = default;
};

struct DecimalFraction {
    DecimalMatch match = DecimalMatch::WholeTooLarge;
    Term term;   // in fraction form and lowest terms, unless the whole part passes the bound
    Offset off;  // from the decimal
};

// Numerator and denominator at most `largest`, from 1 to 1,000,000. A fraction rounds to the
// decimal when it is within half a unit of its last digit; of two fractions equally near, the
// one with the smaller denominator wins, and of two whole numbers the one farther from zero.
DecimalFraction FractionFor(const WrittenDecimal& d, std::int64_t largest);

// The least offset shown as it is, 10^-5; any below it is shown as that bound.
inline constexpr int kLeastOffsetShown = -5;

// "0.000057", "0.5", or "0.00001" for anything below it (the note says "within"); the separator
// as given.
std::string OffsetText(const Offset& off, std::string_view separator);

}  // namespace vendilo
