#pragma once
// Texts of the working, the tape, the menus around the result and what a screen reader is told,
// in the four languages. Ours, so they live apart from the 216-text table, which never changes.
// "{}" marks where a value goes.

#include <string>
#include <string_view>

namespace vendilo {

enum class Phrase {
    DecimalSeparator,
    FirstNumber,
    SecondNumber,
    Result,
    ReducedBy,  // {} the divisor
    ToCompound,
    ToFraction,
    NotConverted,
    DivisionByZero,
    WouldLeaveRange,  // {} what, {} its value
    ResultKept,
    NumberKept,
    FirstImproper,
    SecondImproper,
    FirstOverCommon,
    SecondOverCommon,
    CommonDenominator,
    ResultNumerator,
    ResultDenominator,
    TapeTitle,
    TapeCopy,
    TapeClear,
    TapeDropped,  // {} how many
    CopyResult,
    CopyWorking,
    UseAsFirst,
    UseAsSecond,
    ShowTape,
    PasteNumber,
    PasteEmpty,
    PasteNotNumber,
    PasteZeroDenominator,
    PasteOutOfRange,
    ResultMenu,
    OperandMenu,
    EditMenu,
    ReadWorking,
    Minus,  // a number's sign, as a screen reader says it
    Undo,
    Redo,
    Undone,
    Redone,
    Recalled,
    TapeSave,
    TapePrint,
    TapeSaveTitle,
    TapeTextFiles,
    TapePdfFiles,
    TapeNotSaved,  // {} the file, {} why
    TapeNotPrinted,
    TapeUndoClear,
    Count
};

// The text of a phrase in a language (1 English, 2 Russian, 3 Lithuanian, 4 German); English
// for any other number.
std::string_view PhraseText(int lang, Phrase p);

// A phrase with each "{}" replaced by the next value, in order.
std::string PhraseWith(int lang, Phrase p, std::string_view first, std::string_view second = {});

}  // namespace vendilo
