#include "core/fraction_for_decimal.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vendilo {

namespace {

// A decimal of at least 0: a small whole part and the digits after the point.
struct Digits {
    std::int64_t whole = 0;
    std::string after;
};

struct Fraction {
    std::int64_t p = 0, q = 1;  // q 0 is the end of the tree past every number
};

// The sign of b·x − a, for b at least 1: b times the digits, carried from the last one, with
// nothing rounded. Every b here is below 2·largest², so nothing passes 64 bits.
int SignOf(const Digits& x, std::int64_t a, std::int64_t b) {
    std::int64_t carry = 0;
    bool rest = false;  // b·x has digits after the point
    for (std::size_t i = x.after.size(); i-- > 0;) {
        const std::int64_t v = (x.after[i] - '0') * b + carry;
        carry = v / 10;
        rest = rest || v % 10 != 0;
    }
    const std::int64_t whole = x.whole * b + carry;
    if (whole != a) return whole > a ? 1 : -1;
    return rest ? 1 : 0;
}

// from + j·toward for the largest j that stays within the bound and for which `beyond` holds;
// it holds for j = 1 and, the fractions moving towards `toward`, up to some j and no further.
template <typename Beyond>
Fraction Farthest(Fraction from, Fraction toward, std::int64_t largest, Beyond beyond) {
    auto at = [&](std::int64_t j) {
        return Fraction{from.p + j * toward.p, from.q + j * toward.q};
    };
    std::int64_t most = largest;
    if (toward.p > 0) most = std::min(most, (largest - from.p) / toward.p);
    if (toward.q > 0) most = std::min(most, (largest - from.q) / toward.q);
    // beyond holds at good; at bad it fails, or bad passes the bound.
    std::int64_t good = 1, bad = most + 1;
    for (std::int64_t step = 1; good + step < bad; step *= 2) {
        if (!beyond(at(good + step))) {
            bad = good + step;
            break;
        }
        good += step;
    }
    while (bad - good > 1) {
        const std::int64_t mid = good + (bad - good) / 2;
        (beyond(at(mid)) ? good : bad) = mid;
    }
    return at(good);
}

// The walk down the Stern–Brocot tree towards [lo, hi] among the fractions within the bound.
// Every fraction in the interval lies below the first node found in it, with a larger
// denominator, so that node is the simplest; with none found, no fraction within the bound lies
// strictly between the last two, `below` and `above`.
struct Walk {
    std::optional<Fraction> inside;
    Fraction below, above;
};

Walk Towards(const Digits& lo, const Digits& hi, std::int64_t largest) {
    Fraction below{0, 1}, above{1, 0};
    // 0/1 is no node of the tree but its left end, and simpler than any.
    if (SignOf(lo, 0, 1) == 0) return {below, below, above};
    for (;;) {
        const Fraction m{below.p + above.p, below.q + above.q};
        if (m.p > largest || m.q > largest) return {std::nullopt, below, above};
        if (SignOf(lo, m.p, m.q) > 0) {
            below = Farthest(below, above, largest,
                             [&](Fraction f) { return SignOf(lo, f.p, f.q) > 0; });
        } else if (SignOf(hi, m.p, m.q) < 0) {
            above = Farthest(above, below, largest,
                             [&](Fraction f) { return SignOf(hi, f.p, f.q) < 0; });
        } else {
            return {m, below, above};
        }
    }
}

// What rounds to x as written lies within half a unit of its last digit.
std::pair<Digits, Digits> RoundingBounds(const Digits& x) {
    Digits hi = x;
    hi.after += '5';
    Digits lo = x;
    std::size_t i = lo.after.size();
    while (i > 0 && lo.after[i - 1] == '0') lo.after[--i] = '9';
    if (i > 0) {
        --lo.after[i - 1];
    } else if (lo.whole > 0) {
        --lo.whole;
    } else {
        return {Digits{}, hi};  // x is 0: from 0 on
    }
    lo.after += '5';
    return {lo, hi};
}

// Of the neighbours either side of x, the nearer; a tie goes to the smaller denominator, and
// between whole numbers (the only neighbours with one denominator) to the larger.
Fraction Nearer(const Digits& x, Fraction below, Fraction above) {
    if (above.q == 0) return below;
    const int s = SignOf(x, below.p * above.q + above.p * below.q, 2 * below.q * above.q);
    if (s != 0) return s < 0 ? below : above;
    return below.q < above.q ? below : above;
}

// |p/q − x| to three significant digits, then rounded to two: q·x exactly on the digits, its
// distance from p, and that divided by q by long division.
Offset OffsetOf(const Digits& x, Fraction f) {
    std::string digits(x.after.size(), '0');  // of q·x after the point
    std::int64_t carry = 0;
    for (std::size_t i = x.after.size(); i-- > 0;) {
        const std::int64_t v = (x.after[i] - '0') * f.q + carry;
        digits[i] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    const std::int64_t whole = x.whole * f.q + carry;
    const bool rest = digits.find_first_not_of('0') != std::string::npos;
    // |p − q·x| as a whole part and digits after the point.
    std::int64_t apart = whole - f.p;
    if (apart < 0 && rest) {
        apart = -apart - 1;
        bool borrow = false;  // 1 − 0.digits, from the last digit
        for (std::size_t i = digits.size(); i-- > 0;) {
            const int d = digits[i] - '0' + (borrow ? 1 : 0);
            digits[i] = static_cast<char>('0' + (d == 0 ? 0 : 10 - d));
            borrow = borrow || d != 0;
        }
    } else if (apart < 0) {
        apart = -apart;
    }
    if (apart == 0 && !rest) return {};

    // apart.digits / q is below 1, since a whole number within the bound is nearer than that:
    // its digits by long division from 10^-1 on, the leading zeros skipped.
    std::int64_t r = apart;
    int exponent = 0;  // of the last digit worked out
    std::string three;
    for (std::size_t i = 0; three.size() < 3; ++i) {
        r = r * 10 + (i < digits.size() ? digits[i] - '0' : 0);
        const auto d = static_cast<char>('0' + r / f.q);
        r %= f.q;
        --exponent;
        if (!three.empty() || d != '0') three += d;
    }
    int two = (three[0] - '0') * 10 + (three[1] - '0') + (three[2] >= '5' ? 1 : 0);
    ++exponent;  // of the second digit
    if (two == 100) {
        two = 10;
        ++exponent;
    }
    return {two, exponent};
}

DecimalFraction Made(bool negative, DecimalMatch match, Fraction f, const Digits& x) {
    return {match, {negative && f.p != 0, false, 0, f.p, f.q}, OffsetOf(x, f)};
}

}  // namespace

DecimalFraction FractionFor(const WrittenDecimal& d, std::int64_t largest) {
    Digits x;
    for (char c : d.whole) x.whole = std::min(x.whole * 10 + (c - '0'), largest + 1);
    if (x.whole > largest) return {};
    x.after = d.fraction;
    const Walk point = Towards(x, x, largest);
    if (point.inside) return Made(d.negative, DecimalMatch::Exact, *point.inside, x);
    const auto [lo, hi] = RoundingBounds(x);
    const Walk rounding = Towards(lo, hi, largest);
    if (rounding.inside) return Made(d.negative, DecimalMatch::RoundsToIt, *rounding.inside, x);
    return Made(d.negative, DecimalMatch::Nearest, Nearer(x, point.below, point.above), x);
}

std::string OffsetText(const Offset& off, std::string_view separator) {
    if (off.digits == 0) return "0";
    // digits × 10^exponent, the bound in its place when it is smaller
    const bool below = off.exponent + 1 < kLeastOffsetShown;
    const std::string two = below ? "10" : std::to_string(off.digits);
    const int exponent = below ? kLeastOffsetShown - 1 : off.exponent;
    if (exponent >= 0) return two + std::string(static_cast<std::size_t>(exponent), '0');
    std::string out;
    if (exponent == -1) {
        out = two.substr(0, 1) + std::string(separator) + two.substr(1);
    } else {
        out = "0" + std::string(separator) +
              std::string(static_cast<std::size_t>(-exponent - 2), '0') + two;
    }
    while (out.back() == '0') out.pop_back();
    if (out.ends_with(separator)) out.resize(out.size() - separator.size());
    return out;
}

}  // namespace vendilo
