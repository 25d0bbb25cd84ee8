/*
 * Turns a fraction into decimal digits by long division, then writes those digits as text. Expand
 * leaves the count, period start and flags that DecimalText uses to place the brackets and the
 * ellipsis.
 */
#include "core/decimal_expansion.h"

namespace vendilo {

DecimalExpansion Expand(bool negative, std::uint64_t numerator, std::uint64_t denominator) {
    DecimalExpansion e;
    if (denominator == 0) return e;
    e.integer = numerator / denominator;
    std::uint64_t r = numerator % denominator;
    e.negative = negative && (e.integer != 0 || r != 0);
    // The remainder before each digit; the digits repeat from the first remainder seen twice.
    std::array<std::uint64_t, kMaxDecimals> seen{};
    // For 1/6 the remainders run 1, 4, 4: digits 1 and 6 are stored, then the second 4 matches
    // seen[1], so the period starts at index 1 and the text is 0.1(6).
    while (r != 0) {
        for (std::uint8_t i = 0; i < e.count; ++i) {
            if (seen[i] == r) {
                e.periodic = true;
                e.periodStart = i;
                return e;
            }
        }
        // Tested after the search for a repeat, so a period that closes exactly at the last digit
        // is still found.
        if (e.count == kMaxDecimals) {
            e.truncated = true;
            return e;
        }
        seen[e.count] = r;
        r *= 10;  // r < denominator < 2^63 / 10 for every value the calculator holds
        e.digits[e.count++] = static_cast<char>('0' + r / denominator);
        r %= denominator;
    }
    return e;
}

std::string DecimalText(const DecimalExpansion& e, std::string_view separator) {
    std::string out = e.negative ? "\u2212" : "";
    out += std::to_string(e.integer);
    if (e.count == 0) return out;
    out += separator;
    for (std::uint8_t i = 0; i < e.count; ++i) {
        if (e.periodic && i == e.periodStart) out += '(';
        out += e.digits[i];
    }
    if (e.periodic) out += ')';
    if (e.truncated) out += "\u2026";
    return out;
}

}  // namespace vendilo
