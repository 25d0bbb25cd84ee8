// The tape of every working of the session: shown, copied, cleared and brought back, an entry
// recalled as one more step of the history, and kept as a file or on paper through the window's
// dialogs; nothing is written unless the user asks, and a failure says why and leaves the tape
// as it was.
#include <ctime>

#include "core/window/form1_model.h"
#include "i18n/file_errors.h"
#include "i18n/working_texts.h"

namespace vendilo {

namespace {

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

TapeDocument Form1Model::TapeAsDocument() const {
    return MakeTapeDocument(tape, calc.Lang, LocalNow());
}

void Form1Model::TapeNotWritten(const std::string& path, int error) {
    if (Port())
        Port()->ShowMessage(
            PhraseWith(calc.Lang, Phrase::TapeNotSaved, path, FileErrorText(calc.Lang, error)),
            PhraseText(calc.Lang, Phrase::TapeTitle), MessageIcon::Error);
}

void Form1Model::TapeSave() {
    if (!TapeAsk || !TapeOutput) return;
    const std::string path = TapeAsk->AskSavePath(MakeSaveQuestion(calc.Lang, LocalNow()));
    if (path.empty()) return;
    if (const int error = TapeOutput->WriteTape(path, FormatOf(path), TapeAsDocument()))
        TapeNotWritten(path, error);
}

void Form1Model::TapePrint() {
    if (!TapeAsk || !TapeOutput) return;
    const PrintChoice chosen = TapeAsk->AskPrint(TapeFileName(calc.Lang, LocalNow()));
    if (chosen.to == PrintChoice::To::File) {
        if (const int error = TapeOutput->PrintToFile(chosen.file, TapeAsDocument()))
            TapeNotWritten(chosen.file, error);
    } else if (chosen.to == PrintChoice::To::Printer &&
               !TapeOutput->PrintOnPrinter(TapeAsDocument()) && Port()) {
        Port()->ShowMessage(PhraseText(calc.Lang, Phrase::TapeNotPrinted),
                            PhraseText(calc.Lang, Phrase::TapeTitle), MessageIcon::Error);
    }
}

void Form1Model::ShowTape() {
    win.frmTape_Visible = true;
    ++win.frmTape_Raised;
}
// What was cleared can be brought back only while the tape that showed it is open.
void Form1Model::TapeClosed() {
    win.frmTape_Visible = false;
    tape.ForgetCleared();
}

void Form1Model::TapeCopy() {
    if (Clipboard) Clipboard->WriteText(tape.Text(calc.Lang));
}

void Form1Model::TapeClear() { tape.Clear(); }
void Form1Model::TapeUndoClear() { tape.BringBack(); }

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
        calc.Calculate();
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
