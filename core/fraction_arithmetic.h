#pragma once
// The arithmetic of the four operations, on 64-bit values so that no sum or product can wrap,
// with the checks that keep every stored number within 32 bits. No state of its own: the
// calculator reads its records, calls these and writes the results back.

#include <cstdint>

#include "core/field_text.h"

namespace vendilo {

// Numbers here are never negative: a sign is kept apart, as a minus bar.
constexpr bool InRange(std::int64_t v) { return v <= kMaxNumber; }

// Greatest common divisor as a downward search from d would find it: for u = 0 it is d.
std::int64_t CommonDivisor(std::int64_t u, std::int64_t d);

// Numerator + denominator × whole part: the numerator of the same number in fraction form.
constexpr std::int64_t ImproperNumerator(std::int64_t u, std::int64_t d, std::int64_t w) {
    return u + d * w;
}

// Both operands of an operation, as numerator over denominator.
struct OperandPair {
    std::int64_t n1 = 0, d1 = 1, n2 = 0, d2 = 1;
};

// The school method: unless the denominators are equal already, each numerator is multiplied by
// the other denominator and both take the product of the denominators.
OperandPair ToCommonDenominator(OperandPair p);
bool InRange(const OperandPair& p);

// Which of a + b, -(a + b), a - b and b - a a sum or difference of two signed operands is:
// 2, -2, 1 and -1.
int SignCase(bool firstNegative, bool secondNegative, bool subtract);

// A sign case applied to two numerators over one denominator.
struct SignedNumerator {
    std::int64_t magnitude = 0;
    bool negative = false;
};
SignedNumerator ApplySignCase(int signCase, std::int64_t n1, std::int64_t n2);

// The sign of a product or quotient: negative when exactly one operand is.
constexpr bool ProductIsNegative(bool firstNegative, bool secondNegative) {
    return firstNegative != secondNegative;
}

}  // namespace vendilo
