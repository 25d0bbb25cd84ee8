// The result beyond its labels: its working, the clipboard, carrying it into an operand, and
// the tape of every working of the session.
#include "core/pasted_number.h"
#include "core/window/form1_model.h"
#include "i18n/working_texts.h"

namespace vendilo {

std::string_view Form1Model::Caption(Command c) const {
    return PhraseText(calc.Lang, Info(c).caption);
}

std::string Form1Model::ResultWorkingText() const {
    std::string out;
    for (const Working& w : calc.ResultWorking) {
        if (!out.empty()) out += '\n';
        out += WorkingText(w, calc.Lang);
    }
    return out;
}

void Form1Model::CopyResult() {
    if (Clipboard) Clipboard->WriteText(PlainText(calc.ResultTerm()));
}

void Form1Model::CopyWorking() {
    if (Clipboard) Clipboard->WriteText(ResultWorkingText());
}

void Form1Model::UseResultAsFirst() { calc.EnterOperand(1, calc.ResultTerm()); }
void Form1Model::UseResultAsSecond() { calc.EnterOperand(2, calc.ResultTerm()); }

void Form1Model::PasteIntoFirst() { PasteInto(1); }
void Form1Model::PasteIntoSecond() { PasteInto(2); }

namespace {

Phrase RefusalOf(PasteError e) {
    switch (e) {
    case PasteError::Empty: return Phrase::PasteEmpty;
    case PasteError::ZeroDenominator: return Phrase::PasteZeroDenominator;
    case PasteError::OutOfRange: return Phrase::PasteOutOfRange;
    case PasteError::NotANumber:
    case PasteError::None: break;
    }
    return Phrase::PasteNotNumber;
}

}  // namespace

void Form1Model::PasteInto(int k) {
    const PastedNumber p = ReadPastedNumber(Clipboard ? Clipboard->ReadText() : std::string());
    if (p.error == PasteError::None) return calc.EnterOperand(k, p.term);
    calc.ShowStatusText(PhraseText(calc.Lang, RefusalOf(p.error)));
}

void Form1Model::ShowTape() {
    win.frmTape_Visible = true;
    ++win.frmTape_Raised;
}
void Form1Model::TapeClosed() { win.frmTape_Visible = false; }

void Form1Model::TapeCopy() {
    if (Clipboard) Clipboard->WriteText(tape.Text(calc.Lang));
}

void Form1Model::TapeClear() { tape.Clear(); }

}  // namespace vendilo
