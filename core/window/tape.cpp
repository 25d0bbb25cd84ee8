/*
 * Keeps a queue of workings and writes it out as text on request. Record adds to the live entries,
 * Clear moves them and their drop count aside, and BringBack puts them back or ForgetCleared
 * throws them away; only the last clearing is held. The revision counters tell a view what
 * changed.
 */
#include "core/window/tape.h"

#include <utility>

#include "i18n/working_texts.h"

namespace vendilo {

void Tape::Record(const Working& w) {
    if (entries_.size() == kLimit) {
        entries_.pop_front();
        ++dropped_;
    }
    entries_.push_back(w);
    ++revision_;
}

void Tape::Clear() {
    // Clearing an empty tape loses nothing, and keeps the last clearing to bring back.
    if (!entries_.empty() || dropped_ != 0) {
        cleared_ = std::exchange(entries_, {});
        clearedDropped_ = std::exchange(dropped_, 0);
    }
    ++revision_;
    ++rewritten_;
}

void Tape::BringBack() {
    if (!CanBringBack()) return;
    const std::deque<Working> since = std::exchange(entries_, std::exchange(cleared_, {}));
    dropped_ = std::exchange(clearedDropped_, 0);
    ++revision_;
    ++rewritten_;
    // Replayed through Record so that the limit holds: 10000 entries brought back and 3 recorded
    // since lose the oldest 3, and dropped_ grows by 3.
    for (const Working& w : since) Record(w);
}

void Tape::ForgetCleared() {
    cleared_.clear();
    clearedDropped_ = 0;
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
