#include "core/field_text.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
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

    // Take the longest prefix that is a number, then let strtod read exactly that.
    std::size_t i = 0, n = s.size();
    auto digits = [&] {
        std::size_t start = i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i;
        return i > start;
    };
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    bool mantissa = digits();
    if (i < n && s[i] == '.') {
        ++i;
        mantissa = digits() || mantissa;
    }
    if (!mantissa) return 0;
    std::size_t end = i;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits()) end = i;
    }
    std::string number = s.substr(0, end);
    std::replace_if(number.begin(), number.end(), [](char c) { return c == 'd' || c == 'D'; }, 'e');
    // strtod reads the decimal point of the locale in force, and the window's toolkit puts the
    // user's locale in force at start; the text always uses the full stop.
    if (std::size_t dot = number.find('.'); dot != std::string::npos)
        number.replace(dot, 1, std::localeconv()->decimal_point);
    return std::strtod(number.c_str(), nullptr);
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
