#pragma once
// Runs actions on a loaded Form1Model the way the window would, and after each one checks the
// calculator's invariants and, for calculations, reductions and conversions, the numbers
// against the exact reference.

#include <cstdint>
#include <string>
#include <vector>

#include "core/window/form1_model.h"
#include "tests/support/action.h"
#include "tests/support/recording_port.h"

namespace vendilo::test {

struct Counts {
    std::uint64_t actions = 0;
    std::uint64_t skipped = 0;  // clicks on disabled buttons, typing into hidden or full fields
    std::uint64_t calculations = 0;  // shown and checked against the reference
    std::uint64_t divideByZero = 0;
    std::uint64_t tooLarge = 0;
    std::uint64_t reductions = 0;
    std::uint64_t conversions = 0;
    std::uint64_t refusedConversions = 0;
    std::uint64_t workingSteps = 0;  // steps of the working checked exactly

    Counts& operator+=(const Counts& o);
};

// What was checked, two lines for a soak's summary.
std::string CheckedSummary(const Counts& c);

class ModelChecker {
public:
    ModelChecker();
    ModelChecker(const ModelChecker&) = delete;
    ModelChecker& operator=(const ModelChecker&) = delete;

    // Runs one action and checks everything; the empty string when all holds, else what failed.
    std::string Step(const Action& a);

    const Counts& counts() const { return counts_; }
    const Form1Model& form() const { return form_; }

private:
    struct Snapshot;
    Snapshot Take() const;
    void Run(const Action& a, const Snapshot& before);
    void CheckTyping(const Action& a, const std::string& typed, const Snapshot& before);
    void CheckOption(const Action& a, const Snapshot& before);
    void CheckClick(const Action& a, const Snapshot& before);
    void CheckOperandClick(int k, int index, const Snapshot& before);
    void CheckResultClick(int index, const Snapshot& before);
    void CheckCalculation(const Snapshot& before);
    void CheckInvariants();
    void CheckWorking(const Snapshot& before, const Snapshot& after, int subject);
    void CheckMessages(std::size_t expected, std::string_view text);
    void Expect(const Snapshot& expected, const Snapshot& actual, const std::string& what);
    void Fail(const std::string& what);

    Form1Model form_;
    CalculatorState& calc_;
    RecordingPort log_;  // message boxes close at once; they are kept for the checks
    Counts counts_;
    std::string failure_;
    bool changed_[kFieldCount] = {};  // the field has been changed and must be canonical
    bool fresh_[4] = {};              // N1, D1, N2, D2 hold their field's value
    bool languageChosen_ = false;
    int workings_ = 0;  // workings the action must have added to the tape
};

}  // namespace vendilo::test
