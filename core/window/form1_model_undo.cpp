// The history of the calculation: each action that changed it is a step that can be undone and
// redone, and a tape entry can be brought back as one more step.
#include <utility>

#include "core/window/announcement.h"
#include "core/window/form1_model.h"
#include "i18n/localized.h"
#include "i18n/news_texts.h"
#include "i18n/step_names.h"
#include "i18n/working_texts.h"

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
    if (c == Command::Undo) return history_.CanUndo();
    if (c == Command::Redo) return history_.CanRedo();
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

CalculatorMoment Form1Model::Moment() const {
    CalculatorMoment m{calc, OperationView::Of(win), languageChoice_};
    // What ties the calculator to this model is not part of its state.
    m.calc.Port = nullptr;
    m.calc.Sink = nullptr;
    m.calc.StatusShown = nullptr;
    return m;
}

void Form1Model::Restore(CalculatorMoment m, Phrase said) {
    const std::int16_t lang = calc.Lang;
    const std::uint8_t aboutClicks = calc.AboutClicks;
    UiPort* port = calc.Port;
    WorkingSink* sink = calc.Sink;
    auto shown = std::move(calc.StatusShown);
    calc = std::move(m.calc);
    calc.Lang = lang;
    calc.AboutClicks = aboutClicks;
    calc.Port = port;
    calc.Sink = sink;
    calc.StatusShown = std::move(shown);
    std::move(m.operation).ShowIn(win);
    // A moment of another language gets the texts of this one.
    if (m.languageChoice != languageChoice_) ApplyLanguage();
    calc.ShowStatusText(PhraseText(lang, said));
    typing_.reset();
    typed_.spaceAfter.reset();
    // What the field now holds is typed over, not beside.
    ++win.Focus_Selections;
}

// A screen reader hears what was done and the result it leaves.
void Form1Model::Told(Phrase said) {
    Announce(std::string(PhraseText(calc.Lang, said)) + ". " +
             Announcement(Subject::Result, calc.ResultTerm(), calc.Lang));
}

namespace {

// What the window holds that a step can change, as a screen reader is told it.
struct Held {
    Operation operation = Operation::None;
    Term first, second, result;

    static Held Of(const CalculatorState& c) {
        return {c.Operation, c.OperandTerm(1), c.OperandTerm(2), c.ResultTerm()};
    }
};

Command CommandOf(Operation op) {
    switch (op) {
    case Operation::Subtraction: return Command::Subtraction;
    case Operation::Multiplication: return Command::Multiplication;
    case Operation::Division: return Command::Division;
    case Operation::None:
    case Operation::Addition: break;
    }
    return Command::Addition;
}

// "Undone, subtraction chosen. Addition": the step, then each thing it changed as the window now
// holds it; the result when the step changed none of them.
std::string StepNews(int lang, NewsText said, StepName step, const Held& before, const Held& now) {
    std::string out = Filled(NewsTextOf(lang, said), StepNameText(lang, step));
    bool told = false;
    auto add = [&](std::string_view news) {
        out += ". ";
        out += news;
        told = true;
    };
    if (now.operation != before.operation && now.operation != Operation::None)
        add(Info(CommandOf(now.operation)).spoken.In(lang));
    if (now.first != before.first) add(Announcement(Subject::First, now.first, lang));
    if (now.second != before.second) add(Announcement(Subject::Second, now.second, lang));
    if (now.result != before.result || !told) add(Announcement(Subject::Result, now.result, lang));
    return out;
}

}  // namespace

void Form1Model::Undo() {
    if (!history_.CanUndo()) return;
    const StepName step = history_.UndoStep();
    const Held before = Held::Of(calc);
    Restore(history_.Undo(Moment()), Phrase::Undone);
    Announce(StepNews(calc.Lang, NewsText::Undone, step, before, Held::Of(calc)));
}

void Form1Model::Redo() {
    if (!history_.CanRedo()) return;
    const StepName step = history_.RedoStep();
    const Held before = Held::Of(calc);
    Restore(history_.Redo(Moment()), Phrase::Redone);
    Announce(StepNews(calc.Lang, NewsText::Redone, step, before, Held::Of(calc)));
}

void Form1Model::RecallTapeEntry(std::size_t i) {
    if (i >= tape.Count()) return;
    const Working w = tape.Entry(i);
    Recorded(StepName::TapeEntryRecalled, [&] { Recall(w); });
    calc.ShowStatusText(PhraseText(calc.Lang, Phrase::Recalled));
    Told(Phrase::Recalled);
}

namespace {

Operation OperationOf(Sign s) {
    switch (s) {
    case Sign::Plus: return Operation::Addition;
    case Sign::Minus: return Operation::Subtraction;
    case Sign::Times: return Operation::Multiplication;
    case Sign::Divide: return Operation::Division;
    }
    return Operation::Addition;
}

}  // namespace

void Form1Model::Recall(const Working& w) {
    if (w.count == 0) return;
    const Step& start = w.steps[0];
    switch (w.kind) {
    case WorkingKind::Calculation:
    case WorkingKind::DivisionByZero:
    case WorkingKind::TooLarge: {
        calc.EnterOperand(1, start.a);
        calc.EnterOperand(2, start.b);
        SelectOperation(OperationOf(start.op));
        // A refusal is refused again over the result shown now, as the button would refuse it.
        // The entry is on the tape already.
        WorkingSink* sink = calc.Sink;
        calc.Sink = nullptr;
        calc.CmdCalculate_Click();
        calc.Sink = sink;
        break;
    }
    case WorkingKind::Value:
    case WorkingKind::Reduction:
    case WorkingKind::ToCompound:
    case WorkingKind::ToFraction:
    case WorkingKind::NotConverted:
        if (w.subject == Subject::Result)
            calc.ShowResult(start.a);
        else
            calc.EnterOperand(w.subject == Subject::First ? 1 : 2, start.a);
        break;
    }
}

}  // namespace vendilo
