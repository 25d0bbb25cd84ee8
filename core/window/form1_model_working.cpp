// The result beyond its labels: its working, the clipboard, and carrying it into an operand.
#include "core/entry_fit.h"
#include "core/pasted_number.h"
#include "core/window/commands.h"
#include "core/window/form1_model.h"
#include "i18n/entry_notes.h"
#include "i18n/string_table.h"
#include "i18n/working_texts.h"

namespace vendilo {

std::string_view Form1Model::Caption(Command c) const {
    return PhraseText(calc.Lang, Info(c).caption.value());
}

// The line feed goes in before a line, not after it, so the text has no trailing one, and a result
// without working gives an empty string.
std::string Form1Model::ResultWorkingText() const {
    std::string out;
    for (const Working& w : calc.ResultWorking) {
        if (!out.empty()) out += '\n';
        out += WorkingText(w, calc.Lang);
    }
    return out;
}

void Form1Model::CopyResult() {
    // Clipboard may be null, and copying then does nothing.
    if (Clipboard) Clipboard->WriteText(PlainText(calc.ResultTerm()));
}

void Form1Model::CopyWorking() {
    if (Clipboard) Clipboard->WriteText(ResultWorkingText());
}

// A result is exact, and whatever is calculated from it is shown as exact: one that does not fit
// is refused rather than carried on as a fraction near it.
void Form1Model::UseResultAsFirst() { EnterNumber(1, FitToFields(calc.ResultTerm())); }
void Form1Model::UseResultAsSecond() { EnterNumber(2, FitToFields(calc.ResultTerm())); }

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
    case PasteError::AmbiguousPoint: return EntryNoteText(lang, EntryNote::AmbiguousPoint);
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

// A decimal was rounded by whoever wrote it: one that does not fit goes in as the fraction it
// stands for. One whose whole part does not fit is refused for the fields' width, or as too large
// for the calculator when it is.
void Form1Model::PasteText(int k, std::string_view text) {
    EnterPasted(k, ReadPastedNumber(text, Marks()));
}

void Form1Model::EnterPasted(int k, const PastedNumber& p) {
    if (p.decimal) {
        const FittedEntry e = FitToFields(*p.decimal);
        if (e.fit != EntryFit::TooLong || p.error != PasteError::OutOfRange)
            return EnterNumber(k, e);
    }
    if (p.error == PasteError::None) return EnterNumber(k, FitToFields(p.term));
    win.LastEntry = {k, EntryOutcome::Refused, win.LastEntry.count + 1};
    const std::string_view refusal = RefusalOf(p.error, calc.Lang);
    calc.ShowStatusText(refusal);
    Announce(std::string(refusal));
}

namespace {

EntryOutcome OutcomeOf(EntryFit fit) {
    switch (fit) {
    case EntryFit::AsItStands: return EntryOutcome::Entered;
    case EntryFit::InLowestTerms: return EntryOutcome::InLowestTerms;
    case EntryFit::RoundsToDecimal: return EntryOutcome::RoundsToDecimal;
    case EntryFit::NearestToDecimal: return EntryOutcome::NearestToDecimal;
    case EntryFit::TooLong: break;
    }
    return EntryOutcome::Refused;
}

// What the status says of how a number went in, or why not; nothing when it went in as it stands.
std::string NoteOf(const FittedEntry& e, int lang) {
    const std::string off = OffsetText(e.off, PhraseText(lang, Phrase::DecimalSeparator));
    switch (e.fit) {
    case EntryFit::AsItStands: break;
    case EntryFit::InLowestTerms: return std::string(EntryNoteText(lang, EntryNote::InLowestTerms));
    case EntryFit::RoundsToDecimal: return EntryNoteWith(lang, EntryNote::RoundsToDecimal, off);
    case EntryFit::NearestToDecimal: return EntryNoteWith(lang, EntryNote::NearestToDecimal, off);
    case EntryFit::TooLong: return std::string(EntryNoteText(lang, EntryNote::FieldTooShort));
    }
    return {};
}

}  // namespace

// Only what a user could have typed goes in: a number whose field texts are too long goes in at
// lowest terms if they fit, a decimal as the fraction it stands for, or not at all.
void Form1Model::EnterNumber(int k, const FittedEntry& e) {
    win.LastEntry = {k, OutcomeOf(e.fit), win.LastEntry.count + 1};
    if (e.fit != EntryFit::TooLong) calc.EnterOperand(k, e.term);
    const std::string note = NoteOf(e, calc.Lang);
    if (!note.empty()) calc.ShowStatusText(note);
    AnnounceEntry(k, e.fit, note);
}

}  // namespace vendilo
