// The history of the calculation: each action that changed it is a step that can be undone and
// redone, and told as what it took back or brought back.
#include <utility>

#include "core/window/announcement.h"
#include "core/window/commands.h"
#include "core/window/form1_model.h"
#include "core/window/undo_history.h"
#include "i18n/localized.h"
#include "i18n/news_texts.h"
#include "i18n/step_names.h"
#include "i18n/working_texts.h"

namespace vendilo {

Form1Model::HeldHistory::HeldHistory() : held(std::make_unique<UndoHistory>()) {}
Form1Model::HeldHistory::HeldHistory(const HeldHistory& other)
    : held(std::make_unique<UndoHistory>(*other.held)) {}
Form1Model::HeldHistory& Form1Model::HeldHistory::operator=(const HeldHistory& other) {
    *held = *other.held;
    return *this;
}
Form1Model::HeldHistory::~HeldHistory() = default;

bool Form1Model::Recorded(StepName step, const std::function<void()>& act) {
    if (acting_) {
        act();
        return false;
    }
    acting_ = true;
    CalculatorMoment before = Moment();
    const std::uint64_t told = win.Announced;
    std::string earlier = std::exchange(win.Announcement, {});
    act();
    acting_ = false;
    if (win.Announced == told) win.Announcement = std::move(earlier);
    // The status tells of the action, not of the calculation, and an undo shows a status of its
    // own, so the moment takes this one and the calculators compare whole. A language is no
    // step: it rewrites the captions and changes no number.
    before.calc.Status = calc.Status;
    if (languageChoice_ != before.languageChoice || before.calc == calc) return false;
    history_.held->Push(std::move(before), step);
    typing_.reset();
    return true;
}

CalculatorMoment Form1Model::Moment() const {
    return {calc, static_cast<const OperationView&>(win), languageChoice_};
}

void Form1Model::Restore(CalculatorMoment m, Phrase said) {
    // The language and the About gesture are no steps: they stay as they are.
    m.calc.Lang = calc.Lang;
    m.calc.AboutClicks = calc.AboutClicks;
    calc = std::move(m.calc);  // still wired to this model
    static_cast<OperationView&>(win) = std::move(m.operation);
    // A moment of another language gets the texts of this one.
    if (m.languageChoice != languageChoice_) ApplyLanguage();
    calc.ShowStatusText(PhraseText(calc.Lang, said));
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
    if (!history_.held->CanUndo()) return;
    const StepName step = history_.held->UndoStep();
    const Held before = Held::Of(calc);
    Restore(history_.held->Undo(Moment()), Phrase::Undone);
    Announce(StepNews(calc.Lang, NewsText::Undone, step, before, Held::Of(calc)));
}

void Form1Model::Redo() {
    if (!history_.held->CanRedo()) return;
    const StepName step = history_.held->RedoStep();
    const Held before = Held::Of(calc);
    Restore(history_.held->Redo(Moment()), Phrase::Redone);
    Announce(StepNews(calc.Lang, NewsText::Redone, step, before, Held::Of(calc)));
}

}  // namespace vendilo
