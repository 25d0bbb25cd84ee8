#pragma once
// The calculator as it stood before each of the last actions, to go back to and forward again.
// Only the latest kDepth steps are kept, so the history takes a bounded amount of memory.

#include <cstddef>
#include <cstdint>
#include <deque>

#include "core/calculator_state.h"
#include "core/window/window_state.h"

namespace vendilo {

// What the window shows of the operation in force.
struct OperationView {
    MenuItem mnuMOA, mnuMOS, mnuMOM, mnuMOD;
    Toolbar MOT;
    std::array<std::string, 3> fraAll_Caption;
    std::string CmdCalculate_ToolTip;
    int CmdCalculate_Picture = 0;

    static OperationView Of(const WindowState& w);
    void ShowIn(WindowState& w) &&;
};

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

    // A new action: the moment before it. What could have been redone is gone.
    void Push(CalculatorMoment before);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoDepth() const { return undo_.size(); }
    std::size_t RedoDepth() const { return redo_.size(); }
    // The moment to go back (or forward) to; the current one is kept for the way back.
    CalculatorMoment Undo(CalculatorMoment current);
    CalculatorMoment Redo(CalculatorMoment current);

private:
    std::deque<CalculatorMoment> undo_, redo_;
};

// Whether two states show and hold the same calculation, whatever the language of their texts.
bool SameCalculation(const CalculatorState& a, const CalculatorState& b);

}  // namespace vendilo
