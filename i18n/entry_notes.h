#pragma once
// What the status bar says of a number pasted or used as an operand beyond the reading of it:
// that it went in at lowest terms or as the fraction a decimal stands for, or why it did not go
// in at all. "{}" marks where a value goes.

#include <string>
#include <string_view>

namespace vendilo {

enum class EntryNote {
    InLowestTerms,
    FieldTooShort,
    AmbiguousComma,
    DenominatorTooLarge,
    RoundsToDecimal,   // {} how far the fraction is from the decimal
    NearestToDecimal,  // {} the same
    AmbiguousPoint,
    Count
};

std::string_view EntryNoteText(int lang, EntryNote note);

// The note with its "{}" replaced by the value.
std::string EntryNoteWith(int lang, EntryNote note, std::string_view value);

}  // namespace vendilo
