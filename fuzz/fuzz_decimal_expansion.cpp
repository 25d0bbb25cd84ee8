// Any fraction as 16 bytes (numerator, denominator and a sign bit): its expansion agrees with one
// worked out here another way, in exact arithmetic. The digits are the first ones of the value
// times a power of ten; where the period starts and how long it is come from the denominator in
// lowest terms (its factors 2 and 5, and the order of 10 modulo the rest).

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "core/decimal_expansion.h"

using namespace vendilo;

namespace {

void Require(bool ok, const char* what, std::uint64_t n, std::uint64_t d) {
    if (ok) return;
    std::fprintf(stderr, "%s, for %llu/%llu\n", what, static_cast<unsigned long long>(n),
                 static_cast<unsigned long long>(d));
    std::abort();
}

mpz_class Big(std::uint64_t v) {
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, 1, sizeof v, 0, 0, &v);
    return z;
}

struct Expected {
    int preperiod = 0;  // digits before the period, or all the digits of a finite decimal
    int period = 0;     // 0 for a finite decimal
};

Expected Shape(const mpz_class& numerator, const mpz_class& denominator) {
    Expected e;
    mpz_class d = denominator / gcd(numerator, denominator);
    int twos = 0, fives = 0;
    while (d % 2 == 0) d /= 2, ++twos;
    while (d % 5 == 0) d /= 5, ++fives;
    e.preperiod = std::max(twos, fives);
    if (d == 1) return e;
    // The order of 10 modulo d; past the digits worked out, any length beyond will do.
    mpz_class power = 10 % d;
    e.period = 1;
    while (power != 1 && e.period <= kMaxDecimals) {
        power = power * 10 % d;
        ++e.period;
    }
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 16) return 0;
    std::uint64_t n, raw;
    std::memcpy(&n, data, 8);
    std::memcpy(&raw, data + 8, 8);
    const bool negative = size > 16 && (data[16] & 1) != 0;
    // The long division multiplies a remainder by 10: the denominator stays below 2^64 / 10.
    const std::uint64_t d = 1 + raw % (std::numeric_limits<std::uint64_t>::max() / 10);

    const DecimalExpansion e = Expand(negative, n, d);
    const mpz_class N = Big(n), D = Big(d);
    Require(Big(e.integer) == N / D, "the integer part is not the quotient", n, d);
    Require(e.negative == (negative && n != 0), "the sign", n, d);

    const Expected shape = Shape(N, D);
    const int whole = shape.preperiod + shape.period;
    if (whole <= kMaxDecimals) {
        Require(e.count == whole && !e.truncated, "the number of digits", n, d);
        Require(e.periodic == (shape.period > 0), "periodic or not", n, d);
        if (e.periodic) Require(e.periodStart == shape.preperiod, "where the period starts", n, d);
    } else {
        Require(e.count == kMaxDecimals && e.truncated && !e.periodic, "the cut", n, d);
    }
    if (e.count > 0) {
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, e.count);
        const mpz_class first = N % D * scale / D;
        const std::string digits = first.get_str();
        const std::string shown(e.digits.data(), e.count);
        Require(std::string(e.count - digits.size(), '0') + digits == shown, "the digits", n, d);
    }

    // The text shows the same: a parenthesis only around a period, an ellipsis only on a cut.
    const std::string text = DecimalText(e, ".");
    Require((text.find('(') != std::string::npos) == e.periodic, "the period's parentheses", n, d);
    Require((text.find("\u2026") != std::string::npos) == e.truncated, "the ellipsis", n, d);
    return 0;
}
