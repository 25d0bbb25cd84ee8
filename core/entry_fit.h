#pragma once
// Whether a number entered whole into an operand (pasted, or a result used as one) fits the
// fields, which hold what a user could type: at most kFieldMaxLength characters each.

#include "core/working.h"

namespace vendilo {

enum class EntryFit { AsItStands, InLowestTerms, TooLong };

struct FittedEntry {
    EntryFit fit = EntryFit::AsItStands;
    Term term;  // what goes in: the number, its lowest terms, or (too long) the number unchanged
};

// Every field text the term needs (the whole part only in compound form) as it stands, or else
// in lowest terms.
FittedEntry FitToFields(const Term& t);

}  // namespace vendilo
