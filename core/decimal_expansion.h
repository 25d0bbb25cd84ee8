#pragma once
// The exact decimal value of a fraction by long division, with a repeating period found from the
// remainders, never by rounding. At most kMaxDecimals digits after the point are worked out.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vendilo {

inline constexpr int kMaxDecimals = 20;

struct DecimalExpansion {
    bool negative = false;
    std::uint64_t integer = 0;
    std::array<char, kMaxDecimals> digits{};  // after the point, '0'..'9'
    std::uint8_t count = 0;                   // digits worked out
    std::uint8_t periodStart = 0;             // index of the first repeating digit
    bool periodic = false;                    // digits[periodStart, count) repeat for ever
    bool truncated = false;                   // more digits follow that were not worked out

    bool operator==(const DecimalExpansion&) const = default;
};

// numerator / denominator, denominator at least 1; a zero value is never negative.
DecimalExpansion Expand(bool negative, std::uint64_t numerator, std::uint64_t denominator);

// "−0.25", "0.(3)", "3.(142857)", "0.01234567890123456789…", "5"; the minus is U+2212 and the
// separator is the one given ("." or ",").
std::string DecimalText(const DecimalExpansion& e, std::string_view separator);

}  // namespace vendilo
