// Runs many random actions on the headless calculator and checks every one. A failure is
// replayed and shrunk to a short action sequence that can go into the regression table.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "tests/support/seeded_run.h"
#include "tests/support/shrink.h"

using namespace vendilo::test;

namespace {

// The exit code is 2 for arguments or a script that cannot be read, 1 for a failing run and 0 when
// everything passes.
int Usage() {
    std::cerr << "usage: model_soak [--seed N] [--actions M] | --replay SCRIPT\n";
    return 2;
}

// The casts match %llu, since uint64_t is unsigned long on some platforms. A run of zero seconds
// prints a rate of 0 instead of dividing by it.
void PrintCounts(const Counts& c, double seconds) {
    std::printf("actions %llu (skipped as the window would: %llu), %.1f s, %.0f actions/s\n",
                static_cast<unsigned long long>(c.actions),
                static_cast<unsigned long long>(c.skipped), seconds,
                seconds > 0 ? static_cast<double>(c.actions) / seconds : 0.0);
    std::fputs(CheckedSummary(c).c_str(), stdout);
}

int Replay(const std::string& script) {
    auto actions = ParseActions(script);
    if (!actions) {
        std::cerr << "cannot read the script\n";
        return 2;
    }
    SequenceResult r = RunSequence(*actions);
    if (r.failure.empty()) {
        std::printf("all %zu actions pass\n", actions->size());
        return 0;
    }
    // failedAt counts from 0, so a failure at index 0 is printed as action 1.
    std::printf("FAILED at action %zu: %s\n", r.failedAt + 1, r.failure.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 0, actions = 10'000'000;
    // Kept apart from the seed's value so that an explicit --seed 0 is used and not replaced by a
    // fresh seed.
    bool seeded = false;
    for (int i = 1; i < argc; ++i) {
        // An option that comes last without its value matches no branch below and ends in Usage.
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--seed") && hasValue) {
            seed = std::stoull(argv[++i]);
            seeded = true;
        } else if (!std::strcmp(argv[i], "--actions") && hasValue) {
            actions = std::stoull(argv[++i]);
        } else if (!std::strcmp(argv[i], "--replay") && hasValue) {
            // Replay starts at once, so arguments after the script are not read.
            return Replay(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (!seeded) seed = FreshSeed();
    std::printf("seed %llu, %llu actions (replay: scripts/soak --seed %llu --actions %llu)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(actions),
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(actions));
    // Pushes the seed out before the long run, so that it is known even if the process dies midway
    // with its output buffered.
    std::fflush(stdout);

    // The steady clock never steps back, so a change of system time cannot distort the rate.
    const auto start = std::chrono::steady_clock::now();
    RunReport report = RunSeed(seed, actions);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PrintCounts(report.counts, seconds);
    if (report.failure.empty()) {
        std::printf("passed: %llu sessions, no failure\n",
                    static_cast<unsigned long long>(report.sessions));
        return 0;
    }
    std::printf("FAILED in session %llu after %zu of its actions:\n%s\n",
                static_cast<unsigned long long>(report.sessions), report.session.size(),
                report.failure.c_str());
    std::vector<Action> shrunk = Shrink(report.session);
    // Runs the shrunk sequence once more to print its own failure text, which may differ from that
    // of the full session.
    SequenceResult again = RunSequence(shrunk);
    std::printf("shrunk to %zu actions:\n%s\n%s\n", shrunk.size(), Describe(shrunk).c_str(),
                again.failure.c_str());
    return 1;
}
