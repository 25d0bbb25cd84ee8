/*
 * Looks up the step name stored with a moment in the undo history, from a command, a field typed
 * into or an operand pasted into. The three functions share no state; a command or field that
 * matches no case becomes StepName::Change, the name UndoHistory also reports for an empty side.
 */
#include "core/window/undo_steps.h"

namespace vendilo {

StepName StepOf(Command c) {
    switch (c) {
    case Command::Addition: return StepName::AdditionChosen;
    case Command::Subtraction: return StepName::SubtractionChosen;
    case Command::Multiplication: return StepName::MultiplicationChosen;
    case Command::Division: return StepName::DivisionChosen;
    // Both signs share one name, as do the two forms below: the name tells what was changed, not
    // what it became.
    case Command::FirstPositive:
    case Command::FirstNegative: return StepName::FirstSign;
    case Command::SecondPositive:
    case Command::SecondNegative: return StepName::SecondSign;
    case Command::FirstFraction:
    case Command::FirstCompound: return StepName::FirstForm;
    case Command::SecondFraction:
    case Command::SecondCompound: return StepName::SecondForm;
    case Command::Calculate: return StepName::Calculation;
    case Command::FirstReduce: return StepName::FirstReduced;
    case Command::FirstConvert: return StepName::FirstConverted;
    case Command::SecondReduce: return StepName::SecondReduced;
    case Command::SecondConvert: return StepName::SecondConverted;
    case Command::ResultReduce: return StepName::ResultReduced;
    case Command::ResultConvert: return StepName::ResultConverted;
    case Command::UseAsFirst: return StepName::ResultAsFirst;
    case Command::UseAsSecond: return StepName::ResultAsSecond;
    // The same names as PasteStepOf gives, so a paste reads alike whichever function named it.
    case Command::PasteFirst: return StepName::PasteIntoFirst;
    case Command::PasteSecond: return StepName::PasteIntoSecond;
    default: break;
    }
    return StepName::Change;
}

// Without a default label, a compiler that checks enum switches can point out a field that has no
// case.
StepName TypingStepOf(Field f) {
    switch (f) {
    case Field::txt1U: return StepName::TypingFirstNumerator;
    case Field::txt1D: return StepName::TypingFirstDenominator;
    case Field::txt1F: return StepName::TypingFirstWhole;
    case Field::txt2U: return StepName::TypingSecondNumerator;
    case Field::txt2D: return StepName::TypingSecondDenominator;
    case Field::txt2F: return StepName::TypingSecondWhole;
    }
    return StepName::Change;
}

// Any k other than 1 names the second operand.
StepName PasteStepOf(int k) {
    return k == 1 ? StepName::PasteIntoFirst : StepName::PasteIntoSecond;
}

}  // namespace vendilo
