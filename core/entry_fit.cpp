/*
 * Decides what number can go into an operand's fields: the one given, its lowest terms, or a
 * fraction standing for a decimal, with TooLong when none will do. A term is measured by its
 * texts, a decimal's fraction by the largest value of that length.
 */
#include "core/entry_fit.h"

#include <numeric>

#include "core/field_text.h"

namespace vendilo {

namespace {

bool Fits(std::int64_t value) {
    return NumberText(value).size() <= static_cast<std::size_t>(kFieldMaxLength);
}

bool Fits(const Term& t) {
    return (!t.compound || Fits(t.whole)) && Fits(t.numerator) && Fits(t.denominator);
}

}  // namespace

std::int64_t LargestInField() {
    std::int64_t most = 1;
    for (int i = 0; i < kFieldMaxLength; ++i) most *= 10;
    return most - 1;
}

FittedEntry FitToFields(const Term& t) {
    if (Fits(t)) return {EntryFit::AsItStands, t, {}};
    Term lowest = t;
    // The whole part takes no share in this: 2 10/1000 becomes 2 1/100, which fits.
    const std::int64_t g = std::gcd(t.numerator, t.denominator);
    if (g > 1) {
        lowest.numerator /= g;
        lowest.denominator /= g;
    }
    if (Fits(lowest)) return {EntryFit::InLowestTerms, lowest, {}};
    return {EntryFit::TooLong, t, {}};
}

FittedEntry FitToFields(const WrittenDecimal& d) {
    const DecimalFraction f = FractionFor(d, LargestInField());
    switch (f.match) {
    case DecimalMatch::Exact: return {EntryFit::AsItStands, f.term, {}};
    case DecimalMatch::RoundsToIt: return {EntryFit::RoundsToDecimal, f.term, f.off};
    case DecimalMatch::Nearest: return {EntryFit::NearestToDecimal, f.term, f.off};
    case DecimalMatch::WholeTooLarge: break;
    }
    // FractionFor gave up before making a fraction, so the term is a default one.
    return {EntryFit::TooLong, f.term, {}};
}

}  // namespace vendilo
