/*
 * Brings two operands to one denominator, then adds or subtracts their numerators by a sign case,
 * keeping magnitude and sign apart.
 */
#include "core/fraction_arithmetic.h"

#include <numeric>

namespace vendilo {

std::int64_t CommonDivisor(std::int64_t u, std::int64_t d) { return std::gcd(u, d); }

OperandPair ToCommonDenominator(OperandPair p) {
    if (p.d1 == p.d2) return p;
    // 1/4 and 1/6 become 6/24 and 4/24: the denominators are multiplied, with no search for a
    // smaller common one.
    return {p.n1 * p.d2, p.d1 * p.d2, p.n2 * p.d1, p.d1 * p.d2};
}

bool InRange(const OperandPair& p) {
    return InRange(p.n1) && InRange(p.d1) && InRange(p.n2) && InRange(p.d2);
}

int SignCase(bool firstNegative, bool secondNegative, bool subtract) {
    // Subtracting a negative number adds it.
    const bool secondSubtracted = secondNegative != subtract;
    if (!firstNegative) return secondSubtracted ? 1 : 2;
    // For -a - (-b) the two minus signs cancel, so secondSubtracted is false and the case is -1, b
    // - a.
    return secondSubtracted ? -2 : -1;
}

SignedNumerator ApplySignCase(int signCase, std::int64_t n1, std::int64_t n2) {
    const bool greater = n1 > n2;
    const std::int64_t difference = greater ? n1 - n2 : n2 - n1;
    switch (signCase) {
    case 2: return {n1 + n2, false};
    case -2: return {n1 + n2, true};
    case 1: return {difference, !greater};
    case -1: return {difference, greater};
    default: return {};
    }
}

}  // namespace vendilo
