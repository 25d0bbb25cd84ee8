#pragma once
// What a screen reader is told of a change beyond the numbers: a refusal said so that it cannot be
// taken for a result, and an undo or redo with the step it took back or brought back. "{}" marks
// where a value goes; no text has a colon or semicolon, which a speech synthesizer reads out.

#include <string_view>

namespace vendilo {

enum class NewsText {
    DivisionByZero,     // {} the result that stays
    NotCalculated,      // {} what would leave the range, {} the result that stays
    FirstNotConverted,  // {} what would leave the range, {} the number that stays
    SecondNotConverted,
    ResultNotConverted,
    Undone,  // {} the step
    Redone,
    // The signs of a working, between its numbers.
    Plus,
    Times,
    DividedBy,
    Equals,
    Count
};

std::string_view NewsTextOf(int lang, NewsText text);

}  // namespace vendilo
