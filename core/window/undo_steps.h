#pragma once
// Which step of the undo history an action makes, named when it is recorded so that an undo or
// redo can say what it took back or brought back.

#include "core/calculator_state.h"
#include "core/window/commands.h"
#include "i18n/step_names.h"

namespace vendilo {

// A command's step; one that changes no calculation is "the last change".
StepName StepOf(Command c);

// A run of typing in a field.
StepName TypingStepOf(Field f);

// A paste of a number into operand k (1 or 2).
StepName PasteStepOf(int k);

}  // namespace vendilo
