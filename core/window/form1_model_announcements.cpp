// What a screen reader is told after a command: the number that a working ends in, the operand
// that a result or a paste went into, the operation or language chosen, and the working on
// demand.
#include "core/window/announcement.h"
#include "core/window/form1_model.h"
#include "i18n/entry_notes.h"

namespace vendilo {

// A choice that changed something: an operation by its name, a language by its own name, since
// that is now the language in force. Choosing what is in force changes nothing and tells nothing.
void Form1Model::AnnounceChoice(Command c) { Announce(std::string(Info(c).spoken.In(calc.Lang))); }

void Form1Model::Record(const Working& w) {
    tape.Record(w);
    Announce(AnnouncementOf(w, calc.Lang));
}

// News made within one action are said together, so that a later one does not hide the others.
void Form1Model::Announce(std::string text) {
    if (acting_ && !win.Announcement.empty())
        win.Announcement += ". " + text;
    else
        win.Announcement = std::move(text);
    ++win.Announced;
}

void Form1Model::AnnounceOption(Command c, const Term& first, const Term& second) {
    int k = 0;
    switch (c) {
    case Command::FirstPositive:
    case Command::FirstNegative:
    case Command::FirstFraction:
    case Command::FirstCompound: k = 1; break;
    case Command::SecondPositive:
    case Command::SecondNegative:
    case Command::SecondFraction:
    case Command::SecondCompound: k = 2; break;
    default: return;
    }
    const Term now = calc.OperandTerm(k);
    if (now != (k == 1 ? first : second))
        Announce(Announcement(k == 1 ? Subject::First : Subject::Second, now, calc.Lang));
}

// The operand as it now stands, with the note of how it went in, if any; or why it did not go
// in.
void Form1Model::AnnounceEntry(int k, EntryFit fit, std::string_view note) {
    if (fit == EntryFit::TooLong) return Announce(std::string(note));
    std::string news =
        Announcement(k == 1 ? Subject::First : Subject::Second, calc.OperandTerm(k), calc.Lang);
    if (!note.empty()) {
        news += ". ";
        news += note;
    }
    Announce(std::move(news));
}

// One sentence per line of the working, so that a speech synthesizer pauses between them.
void Form1Model::ReadWorking() {
    std::string news = std::string(PhraseText(calc.Lang, Phrase::Result)) + ", ";
    for (std::size_t i = 0; i < calc.ResultWorking.size(); ++i) {
        if (i) news += ". ";
        news += SpokenWorking(calc.ResultWorking[i], calc.Lang);
    }
    Announce(std::move(news));
}

}  // namespace vendilo
