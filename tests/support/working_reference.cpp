/*
 * Works out again, in GMP fractions, what each step of a working is worth and which decimal it
 * must end in. WorkingFault goes through the steps in order and returns the first difference as
 * text, using ValueOf for the values and ReferenceDecimal for the last check. The fractions are
 * kept in lowest terms, which GMP needs to compare them correctly.
 */
#include "tests/support/working_reference.h"

#include <vector>

namespace vendilo::test {

namespace {

inline constexpr std::int64_t kTop = 2147483647;

// The sign is held apart, so no part may be negative, and a whole part other than 0 needs compound
// form.
bool InModel(const Term& t) {
    return t.denominator >= 1 && t.denominator <= kTop && t.numerator >= 0 && t.numerator <= kTop &&
           t.whole >= 0 && t.whole <= kTop && (t.compound || t.whole == 0);
}

}  // namespace

mpq_class ValueOf(const Term& t) {
    const mpz_class whole = t.compound ? mpz_class(t.whole) : mpz_class(0);
    // The minus covers the whole number: -1 2/3 becomes (2 + 3 * 1)/3 = 5/3, then -5/3.
    mpq_class v(mpz_class(t.numerator) + mpz_class(t.denominator) * whole,
                mpz_class(t.denominator));
    v.canonicalize();
    return t.negative ? mpq_class(-v) : v;
}

mpq_class ValueOf(const vendilo::Step& s) {
    switch (s.kind) {
    case StepKind::Number: return ValueOf(s.a);
    // Only the written numerators, denominators and the step's own sign count here; signs and
    // whole parts of the two terms do not enter.
    case StepKind::Product: {
        mpq_class v(mpz_class(s.a.numerator) * s.b.numerator,
                    mpz_class(s.a.denominator) * s.b.denominator);
        v.canonicalize();
        return s.negative ? mpq_class(-v) : v;
    }
    case StepKind::Pair: break;
    }
    const mpq_class a = ValueOf(s.a), b = ValueOf(s.b);
    switch (s.op) {
    case Sign::Plus: return a + b;
    case Sign::Minus: return a - b;
    case Sign::Times: return a * b;
    case Sign::Divide: return a / b;
    }
    return 0;
}

// The decimal value by long division in exact arithmetic, marked as the calculator marks it.
std::string ReferenceDecimal(const mpq_class& v) {
    const mpz_class num = abs(v.get_num()), den = v.get_den();
    const mpz_class whole = num / den;
    mpz_class r = num % den;
    std::string out = (v < 0 ? "\u2212" : "") + whole.get_str();
    if (r == 0) return out;
    std::vector<mpz_class> seen;
    std::string digits;
    while (r != 0) {
        // A remainder seen before starts the same digits again. For 1/6 the remainders are 1, 4,
        // 4, so the digits "16" repeat from index 1 and give 0.1(6). This test precedes the limit,
        // so a period that closes at the twentieth digit is still marked.
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (seen[i] == r) return out + "." + digits.substr(0, i) + "(" + digits.substr(i) + ")";
        if (digits.size() == 20) return out + "." + digits + "\u2026";
        seen.push_back(r);
        r *= 10;
        digits += mpz_class(r / den).get_str();
        r %= den;
    }
    return out + "." + digits;
}

std::string WorkingFault(const Working& w, const Term& shown) {
    auto str = [](int i) { return std::to_string(i); };
    for (std::uint8_t i = 0; i < w.count; ++i) {
        const vendilo::Step& s = w.steps[i];
        // The range comes first because ValueOf needs denominators of at least 1.
        if (!InModel(s.a) || (s.kind != StepKind::Number && !InModel(s.b)))
            return "step " + str(i) + " holds a number outside the calculator's range";
        if (w.Refused() || i == 0) continue;
        const vendilo::Step& prev = w.steps[i - 1];
        if (ValueOf(s) != ValueOf(prev))
            return "step " + str(i) + " is " + ValueOf(s).get_str() + ", the step before " +
                   ValueOf(prev).get_str();
        // Equal value is not enough after a product: 2/3 times 3/4 must be followed by 6/12, and
        // 1/2 is reported.
        if (prev.kind == StepKind::Product &&
            (mpz_class(s.a.numerator) != mpz_class(prev.a.numerator) * prev.b.numerator ||
             mpz_class(s.a.denominator) != mpz_class(prev.a.denominator) * prev.b.denominator))
            return "the product is not the next step's numerator and denominator";
    }
    if (!InModel(w.End())) return "it ends outside the calculator's range";
    if (!(w.End() == shown))
        return "it ends in " + TermText(w.End()) + ", shown is " + TermText(shown);
    const std::string decimal = DecimalText(DecimalOf(w), ".");
    if (decimal != ReferenceDecimal(ValueOf(shown)))
        return "decimal " + decimal + ", exactly " + ReferenceDecimal(ValueOf(shown));
    return {};
}

}  // namespace vendilo::test
