/*
 * Keeps the latest workings in order and words them only when asked, so one tape can be read in
 * any language.
 */
#include "core/window/tape.h"

#include "i18n/working_texts.h"

namespace vendilo {

void Tape::Record(const Working& w) {
    // At the 10001st entry Count stays 10000 while dropped_ becomes 1, so only the revision shows
    // that the tape changed.
    if (entries_.size() == kLimit) {
        entries_.pop_front();
        ++dropped_;
    }
    entries_.push_back(w);
    ++revision_;
}

void Tape::Clear() {
    entries_.clear();
    dropped_ = 0;
    ++revision_;
}

std::vector<std::string> Tape::Lines(int lang) const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size() + 1);
    if (dropped_ != 0)
        lines.push_back(PhraseWith(lang, Phrase::TapeDropped, std::to_string(dropped_)));
    for (const Working& w : entries_) lines.push_back(WorkingText(w, lang));
    return lines;
}

std::string Tape::Text(int lang) const {
    std::string out;
    for (const std::string& line : Lines(lang)) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

}  // namespace vendilo
