/*
 * Small stateless checks and a formatter for number fields and text codes, independent of each
 * other.
 */
#include "tests/support/field_facts.h"

#include <algorithm>
#include <numeric>

#include "tests/support/exact_reference.h"

namespace vendilo::test {

bool Canonical(std::string_view text) {
    // Ten digits is the length of kTop and keeps stoll within range.
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    if (text.size() > 1 && text[0] == '0') return false;
    return std::stoll(std::string(text)) <= kTop;
}

bool Reducible(std::int64_t numerator, std::int64_t denominator) {
    // gcd(0, d) is d, so 0/5 counts as reducible and 0/1 does not.
    return denominator >= 2 && std::gcd(numerator, denominator) >= 2;
}

std::string TextCode(int n) {
    std::string s = std::to_string(n);
    return std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}

}  // namespace vendilo::test
