#pragma once
// A seeded run of random actions, split into sessions that each start from a freshly loaded
// form, and the replay of one sequence.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/action.h"
#include "tests/support/model_checker.h"

namespace vendilo::test {

struct SequenceResult {
    std::string failure;       // empty when every action passed
    std::size_t failedAt = 0;  // index of the failing action
    Counts counts;
};

// Runs the actions on a freshly loaded form, stopping at the first failure.
SequenceResult RunSequence(const std::vector<Action>& actions);

struct RunReport {
    Counts counts;
    std::uint64_t sessions = 0;
    std::string failure;          // empty when the run passed
    std::vector<Action> session;  // the failing session, up to and including the failing action
};

// The same seed and count give the same actions on every platform.
RunReport RunSeed(std::uint64_t seed, std::uint64_t actions);

// A seed for a run that has none given: different on every call.
std::uint64_t FreshSeed();

}  // namespace vendilo::test
