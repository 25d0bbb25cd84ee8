/*
 * Reads texts and works fractions in exact integers and rationals, as a yardstick for code that
 * computes in machine types. ExpectedValues drops blanks, then tries a radix prefix, plain digits
 * and last the full decimal form; ExpectedValue passes its answer on only when both readings
 * agree. School follows the steps of the written method and refuses in a fixed order, while Exact
 * gives the true value without a range limit, so the two can be held against each other.
 */
#include "tests/support/exact_reference.h"

#include <algorithm>
#include <string>

namespace vendilo::test {

namespace {

// A carriage return is not skipped: it ends the number, so "0\r\n" still reads as 0.
bool Skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

std::int64_t Capped(const mpz_class& v) {
    mpz_class a = abs(v);
    return a >= kTop ? kTop : a.get_si();
}

std::int64_t Radix(std::string_view s, int base) {
    mpz_class v = 0;
    for (char c : s) {
        int d = Digit(c);
        if (d >= base) break;
        v = v * base + d;
        // More digits can only make v larger, so the answer is settled and v stays small for a
        // text of any length.
        if (v > kTop) return kTop;
    }
    return Capped(v);
}

mpz_class Power10(long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return p;
}

mpz_class Improper(const Entry& e) { return mpz_class(e.u) + mpz_class(e.d) * mpz_class(e.w); }

bool Above(const mpz_class& v) { return v > kTop; }

}  // namespace

FieldValues ExpectedValues(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!Skipped(c)) s += c;
    // With no digits after the prefix, or another letter in its place, the value stays 0.
    if (s.size() >= 2 && s[0] == '&') {
        std::int64_t v = 0;
        if (s[1] == 'H' || s[1] == 'h') v = Radix(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') v = Radix(std::string_view(s).substr(2), 8);
        return {v, v};
    }

    // Plain digits, the common case, need no rational arithmetic.
    if (!s.empty() && s.size() <= 18 && s.find_first_not_of("0123456789") == std::string::npos) {
        const std::int64_t v = std::min<std::int64_t>(std::stoll(s), kTop);
        return {v, v};
    }

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string digits;
    long fraction = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') digits += s[i++];
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++fraction) digits += s[i];
    }
    if (digits.empty()) return {0, 0};
    // Digits stop counting once the exponent reaches a million, so it stays below ten million and
    // fits a long.
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        bool minus = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) minus = s[j++] == '-';
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j)
            if (exponent < 1000000) exponent = exponent * 10 + (s[j] - '0');
        if (minus) exponent = -exponent;
    }

    std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) return {0, 0};
    digits.erase(0, lead);
    const long scale = exponent - fraction;
    // For "2.9" the digits are 29 and scale is -1, giving 2 - 1 = 1: the number is below 10.
    const long magnitude = static_cast<long>(digits.size()) + scale;  // |x| < 10^magnitude
    if (magnitude - 1 >= 10) return {kTop, kTop};                     // |x| >= 10^10
    // Below what a double holds: the core may see 0 or the tiniest negative number.
    if (magnitude < -300) return negative ? FieldValues{1, 0} : FieldValues{0, 0};

    mpq_class x(mpz_class(digits, 10));
    if (scale >= 0)
        x *= Power10(scale);
    else
        x /= Power10(-scale);
    if (negative) x = -x;
    x.canonicalize();

    mpz_class low, high;
    // Floor comes before the absolute value: -2.5 lies between -3 and -2 and reads as 3.
    mpz_fdiv_q(low.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
    mpz_cdiv_q(high.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
    const std::int64_t value = Capped(low);
    // The nearest double lies between the two whole neighbours; if it may round up onto the
    // upper one, the floor of the double is that neighbour instead.
    if (low != high && Capped(high) != value) {
        // 0.99999999999999999 is 10^-17 short of 1, within |x| / 2^50 or about 9 * 10^-16, so the
        // answer is 0 exactly and 1 rounded.
        mpq_class gap = mpq_class(high) - x;
        mpq_class step = abs(x) / mpq_class(mpz_class(1) << 50);
        if (gap <= step) return {value, Capped(high)};
    }
    return {value, value};
}

std::optional<std::int64_t> ExpectedValue(std::string_view text) {
    FieldValues v = ExpectedValues(text);
    if (v.exact != v.rounded) return std::nullopt;
    return v.exact;
}

mpq_class Value(const Entry& e) {
    mpq_class v(Improper(e), mpz_class(e.d));
    v.canonicalize();
    return e.negative ? mpq_class(-v) : v;
}

mpq_class Exact(int operation, const Entry& a, const Entry& b) {
    switch (operation) {
    case 1: return Value(a) + Value(b);
    case 2: return Value(a) - Value(b);
    case 3: return Value(a) * Value(b);
    default: return Value(a) / Value(b);
    }
}

SchoolResult School(int operation, const Entry& a, const Entry& b) {
    SchoolResult r;
    const mpz_class d1 = a.d, d2 = b.d;
    const mpz_class n1 = a.compound ? Improper(a) : mpz_class(a.u);
    // A divisor is taken in improper form even when it is not compound; with a whole part of 0
    // that is just its numerator.
    const mpz_class n2 = (operation == 4 || b.compound) ? Improper(b) : mpz_class(b.u);
    auto refuse = [&r](Outcome o) {
        r.outcome = o;
        return r;
    };

    // Zero is tested before the range, so a zero divisor wins over a first operand that is too
    // large.
    if (operation == 4 && n2 == 0) return refuse(Outcome::DivideByZero);
    if (Above(n1) || Above(n2)) return refuse(Outcome::TooLarge);

    if (operation == 1 || operation == 2) {
        mpz_class x = n1, y = n2, d = d1;
        if (d1 != d2) {
            // 1/2 + 1/3 becomes 3/6 + 2/6; equal denominators skip this, so 1/4 + 1/4 stays over 4
            // and gives 2/4.
            x = n1 * d2;
            y = n2 * d1;
            d = d1 * d2;
        }
        if (Above(x) || Above(y) || Above(d)) return refuse(Outcome::TooLarge);
        const bool secondNegative = operation == 2 ? !b.negative : b.negative;
        mpz_class signedValue = (a.negative ? -x : x) + (secondNegative ? -y : y);
        // Both terms may fit while their sum does not.
        if (Above(abs(signedValue))) return refuse(Outcome::TooLarge);
        r.numerator = abs(signedValue);
        r.denominator = d;
        r.negative = signedValue < 0;
        r.n1 = x;
        r.d1 = d;
        r.n2 = y;
        r.d2 = d;
        return r;
    }

    r.numerator = operation == 3 ? n1 * n2 : n1 * d2;
    r.denominator = operation == 3 ? d1 * d2 : d1 * n2;
    if (Above(r.numerator) || Above(r.denominator)) return refuse(Outcome::TooLarge);
    r.negative = a.negative != b.negative && r.numerator != 0;
    r.n1 = n1;
    r.d1 = d1;
    r.n2 = n2;
    r.d2 = d2;
    return r;
}

}  // namespace vendilo::test
