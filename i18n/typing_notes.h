#pragma once
// What the status bar says of a key typed into a number field that did not go in, so that no key
// is dropped without a word.

#include <string_view>

namespace vendilo {

enum class TypingNote {
    NotPartOfNumber,
    ZeroDenominator,
    NoOperationHere,
    NoFractionBarHere,
    SpaceBeforeNumerator,
    Count
};

std::string_view TypingNoteText(int lang, TypingNote note);

}  // namespace vendilo
