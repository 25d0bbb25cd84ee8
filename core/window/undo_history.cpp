#include "core/window/undo_history.h"

#include <utility>

namespace vendilo {

namespace {

template <typename Entry>
void Bounded(std::deque<Entry>& steps, Entry e) {
    if (steps.size() == UndoHistory::kDepth) steps.pop_front();
    steps.push_back(std::move(e));
}

// The step taken from one side goes to the other with its name: what was undone is redone.
template <typename Entry>
CalculatorMoment Take(std::deque<Entry>& from, std::deque<Entry>& to, CalculatorMoment current) {
    Entry back = std::move(from.back());
    from.pop_back();
    Bounded(to, Entry{std::move(current), back.step});
    return std::move(back.moment);
}

}  // namespace

void UndoHistory::Push(CalculatorMoment before, StepName step) {
    Bounded(undo_, Entry{std::move(before), step});
    redo_.clear();
}

CalculatorMoment UndoHistory::Undo(CalculatorMoment current) {
    return Take(undo_, redo_, std::move(current));
}

CalculatorMoment UndoHistory::Redo(CalculatorMoment current) {
    return Take(redo_, undo_, std::move(current));
}

}  // namespace vendilo
