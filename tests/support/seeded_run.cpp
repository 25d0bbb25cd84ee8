/*
 * Feeds actions one by one to a new ModelChecker and stops at the first failure text that is not
 * empty. RunSeed draws the actions itself, session by session, and hands back a failing session as
 * a list that RunSequence can replay.
 */
#include "tests/support/seeded_run.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "tests/support/action_source.h"

namespace vendilo::test {

namespace {

constexpr std::uint32_t kLongestSession = 2000;

}  // namespace

SequenceResult RunSequence(const std::vector<Action>& actions) {
    SequenceResult r;
    auto checker = std::make_unique<ModelChecker>();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        r.failure = checker->Step(actions[i]);
        if (!r.failure.empty()) {
            r.failedAt = i;
            break;
        }
    }
    r.counts = checker->counts();
    return r;
}

RunReport RunSeed(std::uint64_t seed, std::uint64_t actions) {
    RunReport report;
    Rng sessions(seed);
    std::vector<Action> session;
    for (std::uint64_t done = 0; done < actions;) {
        // The last session is cut to what is left, so a run without failure performs exactly
        // `actions` actions.
        const std::uint64_t length =
            std::min<std::uint64_t>(1 + sessions.Below(kLongestSession), actions - done);
        // Each session has its own generator, so the number of choices one session uses up does
        // not shift the lengths or seeds of the next.
        RandomChoices choices(sessions.Next());
        auto checker = std::make_unique<ModelChecker>();
        session.clear();
        for (std::uint64_t i = 0; i < length; ++i) {
            session.push_back(NextAction(choices));
            std::string failure = checker->Step(session.back());
            if (!failure.empty()) {
                // The failing session still counts, both here and in `sessions`.
                report.counts += checker->counts();
                report.failure = std::move(failure);
                report.session = std::move(session);
                ++report.sessions;
                return report;
            }
        }
        report.counts += checker->counts();
        ++report.sessions;
        done += length;
    }
    return report;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace vendilo::test
