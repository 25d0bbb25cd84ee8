#include "core/field_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <string>

namespace vendilo {

namespace {

bool Skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

double Radix(std::string_view s, int base) {
    double v = 0;
    for (char c : s) {
        int d = DigitValue(c);
        if (d >= base) break;
        v = v * base + d;
    }
    return v;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!Skipped(c)) s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return Radix(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return Radix(std::string_view(s).substr(2), 8);
        return 0;
    }

    // Take the longest prefix that is a number, then read exactly that with from_chars, which
    // always uses the full stop whatever locale the toolkit put in force.
    std::size_t i = 0, n = s.size();
    auto digits = [&] {
        std::size_t start = i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i;
        return i > start;
    };
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t begin = i;
    bool mantissa = digits();
    if (i < n && s[i] == '.') {
        ++i;
        mantissa = digits() || mantissa;
    }
    if (!mantissa) return 0;
    std::size_t end = i;
    bool negativeExponent = false;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        s[i++] = 'e';
        if (i < n && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        if (digits()) end = i;
    }
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data() + begin, s.data() + end, value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

double FieldValue(std::string_view text) { return std::fabs(std::floor(LeadingNumber(text))); }

std::int32_t FieldInt(std::string_view text) {
    double v = FieldValue(text);
    return v >= static_cast<double>(kMaxNumber) ? static_cast<std::int32_t>(kMaxNumber)
                                                : static_cast<std::int32_t>(v);
}

std::string NumberText(std::int64_t value) { return std::to_string(value < 0 ? -value : value); }

std::string NormalizedText(std::string_view text) { return NumberText(FieldInt(text)); }

}  // namespace vendilo
