#pragma once
// What the status bar says of a number pasted or used as an operand beyond the reading of it:
// that it went in at lowest terms, or why it did not go in at all.

#include <string_view>

namespace vendilo {

enum class EntryNote { InLowestTerms, FieldTooShort, AmbiguousComma, DenominatorTooLarge, Count };

std::string_view EntryNoteText(int lang, EntryNote note);

}  // namespace vendilo
