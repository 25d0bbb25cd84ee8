/*
 * Finds the fraction for a decimal by trying all denominators up to the bound, and rounds an error
 * to two digits. SearchFraction drops the sign, turns the digits into an exact rational, returns
 * it at once if it fits, and otherwise keeps two best candidates while it searches: one among
 * those that round to the decimal and one among all. The first is preferred; the sign is put back
 * last.
 */
#include "tests/support/fraction_search.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace vendilo::test {

namespace {

mpz_class Power10(unsigned long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
    return p;
}

mpq_class Fraction(long p, long q) {
    mpq_class f(p, q);
    f.canonicalize();
    return f;
}

}  // namespace

SearchedFraction SearchFraction(std::string_view decimal, long largest) {
    const bool negative = decimal.starts_with('-');
    if (negative) decimal.remove_prefix(1);
    const std::size_t point = decimal.find_first_of(".,");
    const std::string whole(decimal.substr(0, point));
    const std::string after(point == std::string_view::npos ? "" : decimal.substr(point + 1));
    const mpz_class scale = Power10(after.size());
    // The leading 0 makes an empty side, as in ".5", read as zero.
    auto number = [](const std::string& digits) { return mpz_class("0" + digits, 10); };
    mpq_class x(number(whole) * scale + number(after), scale);
    x.canonicalize();
    // For "0.33" the scale is 100 and half a unit is 1/200. With a bound of 10, 1/3 is 1/300 away
    // and is the first to qualify.
    const mpq_class half(1, 2 * scale);

    auto signed_ = [&](SearchedFraction s) {
        if (negative) s.value = -s.value;
        return s;
    };
    if (x.get_num() <= largest && x.get_den() <= largest) return signed_({Found::Exact, x, 0});

    // Of those within half a unit of the last digit, the least denominator, then the nearer;
    // of all, the nearest, then the least denominator, then the larger.
    auto simpler = [](const SearchedFraction& a, const SearchedFraction& b) {
        if (a.value.get_den() != b.value.get_den()) return a.value.get_den() < b.value.get_den();
        return a.off < b.off;
    };
    auto nearer = [](const SearchedFraction& a, const SearchedFraction& b) {
        if (a.off != b.off) return a.off < b.off;
        if (a.value.get_den() != b.value.get_den()) return a.value.get_den() < b.value.get_den();
        return a.value > b.value;
    };
    std::optional<SearchedFraction> rounds, nearest;
    for (long q = 1; q <= largest; ++q) {
        const long below = mpz_class(x.get_num() * q / x.get_den()).get_si();  // floor: x ≥ 0
        // Clamping can make both numerators equal, and 2/4 reduces to 1/2 again; such repeats
        // change nothing, as a candidate must be strictly better to replace one.
        for (long p : {std::min(below, largest), std::min(below + 1, largest)}) {
            const mpq_class f = Fraction(p, q);
            const SearchedFraction s{Found::Nearest, f, abs(f - x)};
            if (s.off <= half && (!rounds || simpler(s, *rounds)))
                rounds = SearchedFraction{Found::RoundsToIt, s.value, s.off};
            if (!nearest || nearer(s, *nearest)) nearest = s;
        }
    }
    return signed_(rounds ? *rounds : *nearest);
}

std::pair<int, int> TwoDigits(const mpq_class& off) {
    // Zero would keep the second loop running without end.
    if (off == 0) return {0, 0};
    // off / 10^(e − 1) has three digits before the point: two of them and the one that rounds.
    auto shifted = [&](int e) {
        const mpq_class scale(Power10(static_cast<unsigned long>(e < 1 ? 1 - e : e - 1)));
        return e < 1 ? mpq_class(off * scale) : mpq_class(off / scale);
    };
    int e = 0;
    while (shifted(e) >= 1000) ++e;
    while (shifted(e) < 100) --e;
    const mpq_class s = shifted(e);
    // 1/300 gives e = -4 and 333.3, so the answer is 33 * 10^-4.
    const long three = mpz_class(s.get_num() / s.get_den()).get_si();
    int two = static_cast<int>(three / 10 + (three % 10 >= 5 ? 1 : 0));
    // 0.996 gives 996, which rounds to 100; that is written as 10 with the next power.
    if (two == 100) {
        two = 10;
        ++e;
    }
    return {two, e};
}

}  // namespace vendilo::test
