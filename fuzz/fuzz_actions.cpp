// Bytes decoded into a sequence of user actions, run against the invariants and the exact
// reference with the same checker as the random-action test and the soak.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "tests/support/action_source.h"
#include "tests/support/model_checker.h"

using namespace vendilo::test;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Action> actions = DecodeActions(std::span<const std::uint8_t>(data, size));
    ModelChecker checker;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string failure = checker.Step(actions[i]);
        if (failure.empty()) continue;
        std::vector<Action> done(actions.begin(),
                                 actions.begin() + static_cast<std::ptrdiff_t>(i + 1));
        std::fprintf(stderr, "%s\nsequence: %s\n", failure.c_str(), Describe(done).c_str());
        std::abort();
    }
    return 0;
}
