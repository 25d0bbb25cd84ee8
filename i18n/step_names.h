#pragma once
// What a step of the undo history was, as an undo or redo names it: "Undone, subtraction chosen".

#include <string_view>

namespace vendilo {

enum class StepName {
    Change,  // none of the others
    AdditionChosen,
    SubtractionChosen,
    MultiplicationChosen,
    DivisionChosen,
    FirstSign,
    SecondSign,
    FirstForm,
    SecondForm,
    TypingFirstWhole,
    TypingFirstNumerator,
    TypingFirstDenominator,
    TypingSecondWhole,
    TypingSecondNumerator,
    TypingSecondDenominator,
    Calculation,
    FirstReduced,
    FirstConverted,
    SecondReduced,
    SecondConverted,
    ResultReduced,
    ResultConverted,
    ResultAsFirst,
    ResultAsSecond,
    PasteIntoFirst,
    PasteIntoSecond,
    TapeEntryRecalled,
    Count
};

std::string_view StepNameText(int lang, StepName step);

}  // namespace vendilo
