#pragma once
// The tape: every calculation, reduction and conversion of the session with its working,
// oldest first, held as records and written out in whichever language is asked for. Only the
// latest kLimit entries are kept; how many older ones were dropped is told on the first line.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/working.h"

namespace vendilo {

class Tape : public WorkingSink {
public:
    static constexpr std::size_t kLimit = 10000;

    void Record(const Working& w) override;
    // Empties the tape but keeps what it held, which BringBack returns until ForgetCleared.
    void Clear();
    bool CanBringBack() const { return !cleared_.empty() || clearedDropped_ != 0; }
    // The cleared entries come back before any recorded since, within the limit.
    void BringBack();
    void ForgetCleared();
    std::size_t ClearedCount() const { return cleared_.size(); }
    std::uint64_t ClearedDropped() const { return clearedDropped_; }

    std::size_t Count() const { return entries_.size(); }
    std::uint64_t Dropped() const { return dropped_; }
    const Working& Entry(std::size_t i) const { return entries_[i]; }
    // Changes with every entry added and every clearing, so a view knows when to redraw.
    std::uint64_t Revision() const { return revision_; }
    // Changes with every clearing and bringing back: the entries are then no longer the ones
    // before with some added at the end, and a view that adds only new ones shows them again.
    std::uint64_t Rewritten() const { return rewritten_; }

    // One line per entry, after the note on dropped entries if there were any.
    std::vector<std::string> Lines(int lang) const;
    // The lines joined by line feeds, as the tape's Copy puts them on the clipboard.
    std::string Text(int lang) const;

private:
    std::deque<Working> entries_;
    std::uint64_t dropped_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t rewritten_ = 0;
    std::deque<Working> cleared_;
    std::uint64_t clearedDropped_ = 0;
};

}  // namespace vendilo
