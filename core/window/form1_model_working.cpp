// The result beyond its labels: its working, the clipboard, carrying it into an operand, and
// the tape of every working of the session.
#include "core/entry_fit.h"
#include "core/pasted_number.h"
#include "core/window/form1_model.h"
#include "i18n/entry_notes.h"
#include "i18n/working_texts.h"

namespace vendilo {

std::string_view Form1Model::Caption(Command c) const {
    return PhraseText(calc.Lang, Info(c).caption.value());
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

void Form1Model::UseResultAsFirst() { EnterNumber(1, calc.ResultTerm()); }
void Form1Model::UseResultAsSecond() { EnterNumber(2, calc.ResultTerm()); }

void Form1Model::PasteIntoFirst() { PasteInto(1); }
void Form1Model::PasteIntoSecond() { PasteInto(2); }

namespace {

std::string_view RefusalOf(PasteError e, int lang) {
    switch (e) {
    case PasteError::Empty: return PhraseText(lang, Phrase::PasteEmpty);
    case PasteError::ZeroDenominator: return PhraseText(lang, Phrase::PasteZeroDenominator);
    case PasteError::OutOfRange: return PhraseText(lang, Phrase::PasteOutOfRange);
    case PasteError::DenominatorOutOfRange:
        return EntryNoteText(lang, EntryNote::DenominatorTooLarge);
    case PasteError::AmbiguousComma: return EntryNoteText(lang, EntryNote::AmbiguousComma);
    case PasteError::NotANumber:
    case PasteError::None: break;
    }
    return PhraseText(lang, Phrase::PasteNotNumber);
}

}  // namespace

void Form1Model::PasteInto(int k) {
    PasteText(k, Clipboard ? Clipboard->ReadText() : std::string());
}

DecimalMarks Form1Model::Marks() const {
    return calc.Lang == kEnglish ? DecimalMarks::Point : DecimalMarks::PointOrComma;
}

void Form1Model::PasteText(int k, std::string_view text) {
    const PastedNumber p = ReadPastedNumber(text, Marks());
    if (p.error == PasteError::None) return EnterNumber(k, p.term);
    win.LastEntry = {k, EntryOutcome::Refused, win.LastEntry.count + 1};
    const std::string_view refusal = RefusalOf(p.error, calc.Lang);
    calc.ShowStatusText(refusal);
    Announce(std::string(refusal));
}

// Only what a user could have typed goes in: a number whose field texts are too long goes in at
// lowest terms if they fit, or not at all.
void Form1Model::EnterNumber(int k, const Term& t) {
    const FittedEntry e = FitToFields(t);
    const EntryOutcome outcome = e.fit == EntryFit::AsItStands      ? EntryOutcome::Entered
                                 : e.fit == EntryFit::InLowestTerms ? EntryOutcome::InLowestTerms
                                                                    : EntryOutcome::Refused;
    win.LastEntry = {k, outcome, win.LastEntry.count + 1};
    if (e.fit != EntryFit::TooLong) calc.EnterOperand(k, e.term);
    if (e.fit == EntryFit::InLowestTerms)
        calc.ShowStatusText(EntryNoteText(calc.Lang, EntryNote::InLowestTerms));
    if (e.fit == EntryFit::TooLong)
        calc.ShowStatusText(EntryNoteText(calc.Lang, EntryNote::FieldTooShort));
    AnnounceEntry(k, e.fit);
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
