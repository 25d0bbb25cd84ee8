#include "core/window/undo_history.h"

#include <array>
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

bool SameButtons(const Toolbar& a, const Toolbar& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 1; i <= a.Count(); ++i)
        if (a.Button(i).pressed != b.Button(i).pressed) return false;
    return true;
}

}  // namespace

OperationView OperationView::Of(const WindowState& w) {
    return {w.mnuMOA,
            w.mnuMOS,
            w.mnuMOM,
            w.mnuMOD,
            w.MOT,
            w.fraAll_Caption,
            w.CmdCalculate_ToolTip,
            w.CmdCalculate_Picture};
}

void OperationView::ShowIn(WindowState& w) && {
    w.mnuMOA = std::move(mnuMOA);
    w.mnuMOS = std::move(mnuMOS);
    w.mnuMOM = std::move(mnuMOM);
    w.mnuMOD = std::move(mnuMOD);
    w.MOT = std::move(MOT);
    w.fraAll_Caption = std::move(fraAll_Caption);
    w.CmdCalculate_ToolTip = std::move(CmdCalculate_ToolTip);
    w.CmdCalculate_Picture = CmdCalculate_Picture;
}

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

// Every fact that an action can change, and no text that only the language decides. A working
// added to the result counts as a change even when the numbers stay: it is a new calculation.
bool SameCalculation(const CalculatorState& a, const CalculatorState& b) {
    for (int f = 0; f < kFieldCount; ++f)
        if (a.Text(static_cast<Field>(f)) != b.Text(static_cast<Field>(f))) return false;
    auto checks = [](const CalculatorState& c) {
        return std::array{c.mnuNOFP.checked, c.mnuNOFN.checked, c.mnuNOFF.checked,
                          c.mnuNOFC.checked, c.mnuNOSP.checked, c.mnuNOSN.checked,
                          c.mnuNOSF.checked, c.mnuNOSC.checked};
    };
    auto flags = [](const CalculatorState& c) {
        return std::array{c.FirstCompound,   c.SecondCompound,  c.S1_Visible,
                          c.S2_Visible,      c.SR_Visible,      c.txt1F_Visible,
                          c.txt2F_Visible,   c.lblRF_Visible,   c.Cmd1.Enabled[0],
                          c.Cmd1.Enabled[1], c.Cmd2.Enabled[0], c.Cmd2.Enabled[1],
                          c.cmdR.Enabled[0], c.cmdR.Enabled[1]};
    };
    return a.Operation == b.Operation && checks(a) == checks(b) && flags(a) == flags(b) &&
           a.lblRU_Caption == b.lblRU_Caption && a.lblRD_Caption == b.lblRD_Caption &&
           a.lblRF_Caption == b.lblRF_Caption && a.N1 == b.N1 && a.D1 == b.D1 && a.N2 == b.N2 &&
           a.D2 == b.D2 && a.ResultWorkingRevision == b.ResultWorkingRevision &&
           SameButtons(a.NOFT, b.NOFT) && SameButtons(a.NOST, b.NOST);
}

}  // namespace vendilo
