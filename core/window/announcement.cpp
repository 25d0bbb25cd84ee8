/*
 * Builds the sentence spoken for a changed number, each function extending the one before: the
 * number itself, then its subject in front, then the reason for a refusal behind.
 */
#include "core/window/announcement.h"

namespace vendilo {

std::string SpokenTerm(const Term& t, int lang) {
    std::string out;
    if (t.negative) {
        out += PhraseText(lang, Phrase::Minus);
        out += ' ';
    }
    if (t.compound) out += std::to_string(t.whole) + ' ';
    out += std::to_string(t.numerator) + '/' + std::to_string(t.denominator);
    return out;
}

std::string Announcement(Subject s, const Term& t, int lang) {
    return std::string(PhraseText(lang, SubjectPhrase(s))) + ": " + SpokenTerm(t, lang);
}

std::string AnnouncementOf(const Working& w, int lang) {
    std::string out = Announcement(w.subject, w.End(), lang);
    if (!w.Refused()) return out;
    out += "; ";
    switch (w.kind) {
    case WorkingKind::DivisionByZero: out += PhraseText(lang, Phrase::DivisionByZero); break;
    case WorkingKind::NotConverted: out += PhraseText(lang, Phrase::NotConverted); break;
    // Every other refusal gets the general phrase, so the sentence never ends in a bare semicolon.
    default: out += PhraseText(lang, Phrase::ResultKept); break;
    }
    return out;
}

}  // namespace vendilo
