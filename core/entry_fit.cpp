/*
 * Tries a number as it stands, then with its numerator and denominator divided by their greatest
 * common divisor, and otherwise hands it back unchanged as too long.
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

FittedEntry FitToFields(const Term& t) {
    if (Fits(t)) return {EntryFit::AsItStands, t};
    Term lowest = t;
    const std::int64_t g = std::gcd(t.numerator, t.denominator);
    // 120/1000 has g = 40 and becomes 3/25, which fits.
    if (g > 1) {
        lowest.numerator /= g;
        lowest.denominator /= g;
    }
    if (Fits(lowest)) return {EntryFit::InLowestTerms, lowest};
    return {EntryFit::TooLong, t};
}

}  // namespace vendilo
