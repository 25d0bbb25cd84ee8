#pragma once
// Whether a number entered whole into an operand (pasted, or a result used as one) fits the
// fields, which hold what a user could type: at most kFieldMaxLength characters each; and, for a
// pasted decimal that does not, the fraction that fits and that it stands for.

#include <cstdint>

#include "core/fraction_for_decimal.h"
#include "core/working.h"

namespace vendilo {

enum class EntryFit { AsItStands, InLowestTerms, RoundsToDecimal, NearestToDecimal, TooLong };

struct FittedEntry {
    EntryFit fit = EntryFit::AsItStands;
    Term term;   // what goes in: the number, its lowest terms, a decimal's fraction; or, too long,
                 // the number unchanged (of a decimal, nothing)
    Offset off;  // of a decimal's fraction from the decimal
};

// The largest number a field holds.
std::int64_t LargestInField();

// Every field text the term needs (the whole part only in compound form) as it stands, or else
// in lowest terms.
FittedEntry FitToFields(const Term& t);

// A decimal at its exact value when that fits, else as the simplest fraction that fits and
// rounds to it, else the nearest that fits; too long when its whole part alone does not fit.
FittedEntry FitToFields(const WrittenDecimal& d);

}  // namespace vendilo
