// The front door: the calls by which the widgets change the model; each that changes the
// calculation is one step of the undo history (Recorded). Where each one is:
//   Run, Available, Text_Change, Text_GotFocus      here
//   Form_Load                                       form1_model.cpp
//   ClickToolButton, Form_KeyDown                   form1_model_routes.cpp
//   Form_MouseDown, Lint_Timer                      form1_model_about.cpp
//   Text_KeyPress, Text_Paste, Text_CaretPlaced     form1_model_typing.cpp
//   RecallTapeEntry, TapeClosed                     form1_model_tape.cpp
// The widgets read the model only through its const getters (form1_model.h).
#include <utility>

#include "core/window/announcement.h"
#include "core/window/commands.h"
#include "core/window/form1_model.h"
#include "core/window/undo_history.h"
#include "core/window/undo_steps.h"
#include "i18n/step_names.h"

namespace vendilo {

void Form1Model::Run(Command c) {
    const CommandInfo& info = Info(c);
    // Undo and redo move through the history; they are no steps of it.
    if (c == Command::Undo || c == Command::Redo) return info.run(*this);
    if (c != Command::Calculate) {
        // A sign or form is told by the number it leaves, by whichever route it came.
        const Term first = calc.OperandTerm(1), second = calc.OperandTerm(2);
        Recorded(StepOf(c), [&] {
            info.run(*this);
            AnnounceOption(c, first, second);
        });
        return;
    }
    // The calculation that is shown already is not made again, so the tape gets it once; its
    // result is told again, for whoever asked to hear it.
    if (CalculationShown()) {
        if (!calc.ResultWorking.empty())
            Announce(AnnouncementOf(calc.ResultWorking.front(), calc.Lang));
        typed_.resultOpen = true;
        return;
    }
    Recorded(StepName::Calculation, [&] { info.run(*this); });
    // A refused calculation is refused again when asked again, and nothing goes on from it.
    if (!calc.ResultWorking.empty() && calc.ResultWorking.front().Refused()) {
        typed_.calculated.reset();
        return;
    }
    typed_.calculated = ShownCalculation::Of(calc);
    typed_.resultOpen = true;
}

Form1Model::ShownCalculation Form1Model::ShownCalculation::Of(const CalculatorState& c) {
    return {c.OperandTerm(1), c.OperandTerm(2), c.Operation, c.ResultWorkingRevision};
}

bool Form1Model::CalculationShown() const {
    return typed_.calculated && *typed_.calculated == ShownCalculation::Of(calc);
}

bool Form1Model::Available(Command c) const {
    if (c == Command::Undo) return history_.held->CanUndo();
    if (c == Command::Redo) return history_.held->CanRedo();
    if (c == Command::TapeUndoClear) return tape.CanBringBack();
    return true;
}

void Form1Model::Text_Change(Field f, std::string_view text) {
    typed_.spaceAfter.reset();
    if (typing_ == f) return calc.SetText(f, text);  // the run's step was kept at its start
    if (Recorded(TypingStepOf(f), [&] { calc.SetText(f, text); })) typing_ = f;
}

void Form1Model::Text_GotFocus(Field f, int& selStart, int& selLength) {
    typing_.reset();
    calc.GotFocus(f, selStart, selLength);
    const auto arrival = std::exchange(typed_.arrival, std::nullopt);
    if (arrival && arrival->first == f) {
        // The model's own move: what was typed goes on here.
        if (arrival->second == Caret::End) {
            selStart += selLength;
            selLength = 0;
        }
        return;
    }
    // A visit of the user's own: the next keys edit this field.
    typed_.resultOpen = false;
    typed_.spaceAfter.reset();
}

}  // namespace vendilo
