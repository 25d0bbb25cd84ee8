#pragma once
// The calculator as it stood before each of the last actions, to go back to and forward again.
// Only the latest kDepth steps are kept, so the history takes a bounded amount of memory.

#include <cstddef>
#include <cstdint>
#include <deque>

#include "core/calculator_state.h"
#include "core/window/window_state.h"
#include "i18n/step_names.h"

namespace vendilo {

// The calculator at one moment with the operation as the window showed it, and which choice of
// language their texts were written in.
struct CalculatorMoment {
    CalculatorState calc;
    OperationView operation;
    std::uint64_t languageChoice = 0;
};

class UndoHistory {
public:
    static constexpr std::size_t kDepth = 1000;

    // A new action: the moment before it, with what the action was. What could have been redone
    // is gone.
    void Push(CalculatorMoment before, StepName step = StepName::Change);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoDepth() const { return undo_.size(); }
    std::size_t RedoDepth() const { return redo_.size(); }
    // The moment to go back (or forward) to; the current one is kept for the way back.
    CalculatorMoment Undo(CalculatorMoment current);
    CalculatorMoment Redo(CalculatorMoment current);
    // What the next undo takes back and the next redo brings back.
    StepName UndoStep() const { return undo_.empty() ? StepName::Change : undo_.back().step; }
    StepName RedoStep() const { return redo_.empty() ? StepName::Change : redo_.back().step; }

private:
    // A moment with the name of the step that leaves it: undone to it, redone from it.
    struct Entry {
        CalculatorMoment moment;
        StepName step = StepName::Change;
    };
    std::deque<Entry> undo_, redo_;
};

}  // namespace vendilo
