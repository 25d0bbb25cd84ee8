/*
 * Reads a field's text as a number and writes numbers back as digits. LeadingNumber does the
 * parsing in double; FieldValue takes the floor and then the absolute value, FieldInt caps that to
 * 32 bits, and NormalizedText turns it into text again. Text without a readable number counts as 0
 * and is not reported as an error.
 */
#include "core/field_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace vendilo {

namespace {

bool Skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Above either base in use, so Radix stops at any character that is no digit.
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

// Power of ten just above a number text "digits[.digits][e[sign]digits]" that has a digit other
// than 0: what tells a number too large for a double from one too small, whatever the sign of
// its exponent ("1000...e-1" is still too large, "0.000...1" too small).
long Magnitude(std::string_view number) {
    // For "1000e-1" the place is 4 and the exponent -1, giving 3; for "0.001" the place is -2. The
    // exponent is capped while it is read, so a long row of digits cannot overflow it.
    const std::size_t e = std::min(number.find('e'), number.size());
    long exponent = 0;
    std::size_t j = e + 1;
    const bool minus = j < number.size() && number[j] == '-';
    if (j < number.size() && (number[j] == '+' || number[j] == '-')) ++j;
    for (; j < number.size(); ++j)
        exponent = std::min(exponent * 10 + (number[j] - '0'), 1'000'000L);
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    const long place =
        first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
    return place + (minus ? -exponent : exponent);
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
    // The sign stays outside the range read, because from_chars accepts no leading plus; a minus
    // is applied at the end.
    const std::size_t begin = i;
    bool mantissa = digits();
    if (i < n && s[i] == '.') {
        ++i;
        // digits() comes first so that it runs even when whole digits were found. "5." and ".5"
        // both pass, a lone "." does not.
        mantissa = digits() || mantissa;
    }
    if (!mantissa) return 0;
    std::size_t end = i;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        // from_chars knows no "d" exponent, and Magnitude looks for a small "e" only. The end
        // moves past the exponent only if digits follow, so "12e+" reads as 12.
        s[i++] = 'e';
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits()) end = i;
    }
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data() + begin, s.data() + end, value);
    (void)ptr;
    // from_chars leaves the value untouched both when it is too large and when it is too small, so
    // the text itself must tell which.
    if (ec == std::errc::result_out_of_range)
        value = Magnitude(std::string_view(s).substr(begin, end - begin)) > 0
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    return negative ? -value : value;
}

// Floor before absolute value matters for negatives: "-2.5" gives 3, not 2.
double FieldValue(std::string_view text) { return std::fabs(std::floor(LeadingNumber(text))); }

std::int32_t FieldInt(std::string_view text) {
    double v = FieldValue(text);
    // Compared as doubles before the cast, since casting infinity or a value beyond 32 bits would
    // be undefined.
    return v >= static_cast<double>(kMaxNumber) ? static_cast<std::int32_t>(kMaxNumber)
                                                : static_cast<std::int32_t>(v);
}

std::string NumberText(std::int64_t value) { return std::to_string(value < 0 ? -value : value); }

std::string NormalizedText(std::string_view text) { return NumberText(FieldInt(text)); }

std::size_t CharCount(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace vendilo
