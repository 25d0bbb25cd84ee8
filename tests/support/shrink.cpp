/*
 * Replays the sequence once to learn which check fails and where, then tries simpler candidates
 * and keeps one only when the same check still fails. Runs of actions are dropped first; single
 * characters of pasted texts and positions follow. A kept candidate is cut after its failing
 * action, so from the first replay on the sequence ends in the action that fails.
 */
#include "tests/support/shrink.h"

#include <string>

#include "tests/support/seeded_run.h"

namespace vendilo::test {

namespace {

// A failure without a ':' is its own name, since substr then takes the whole text.
std::string CheckName(const std::string& failure) { return failure.substr(0, failure.find(':')); }

// Replays a candidate; on the same failure, keeps it cut after the failing action.
bool StillFails(std::vector<Action>& candidate, const std::string& check) {
    SequenceResult r = RunSequence(candidate);
    if (r.failure.empty() || CheckName(r.failure) != check) return false;
    candidate.resize(r.failedAt + 1);
    return true;
}

}  // namespace

std::vector<Action> Shrink(std::vector<Action> seq) {
    SequenceResult first = RunSequence(seq);
    if (first.failure.empty()) return seq;
    const std::string check = CheckName(first.failure);
    seq.resize(first.failedAt + 1);

    // Drop ever smaller runs of actions while the failure stays.
    for (std::size_t chunk = std::max<std::size_t>(1, seq.size() / 2); chunk >= 1;) {
        bool dropped = false;
        for (std::size_t start = 0; start < seq.size();) {
            std::vector<Action> candidate(seq.begin(),
                                          seq.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(
                candidate.end(),
                seq.begin() + static_cast<std::ptrdiff_t>(std::min(seq.size(), start + chunk)),
                seq.end());
            if (!candidate.empty() && StillFails(candidate, check)) {
                // `start` stays where it is, because the actions behind the dropped run have moved
                // up to it.
                seq = std::move(candidate);
                dropped = true;
            } else {
                start += chunk;
            }
        }
        // A size is used again until a full pass drops nothing. Starting from 8 actions, the sizes
        // are 4, 2 and 1.
        if (!dropped) {
            if (chunk == 1) break;
            chunk /= 2;
        }
    }

    // Then make each remaining action plainer: shorter texts, position 0.
    for (std::size_t i = 0; i < seq.size(); ++i) {
        for (std::size_t c = 0; c < seq[i].text.size() && seq[i].kind == ActionKind::Paste;) {
            std::vector<Action> candidate = seq;
            std::vector<std::string> chars = Characters(seq[i].text);
            // The text's size can be larger than its number of characters, so the loop condition
            // alone would let `c` run past the last one.
            if (c >= chars.size()) break;
            chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(c));
            candidate[i].text.clear();
            for (const std::string& ch : chars) candidate[i].text += ch;
            if (StillFails(candidate, check))
                seq = std::move(candidate);
            else
                ++c;
        }
        if (seq[i].position != 0) {
            std::vector<Action> candidate = seq;
            candidate[i].position = 0;
            if (StillFails(candidate, check)) seq = std::move(candidate);
        }
    }
    return seq;
}

}  // namespace vendilo::test
