// Bringing a tape entry back: a calculation's operands and operation return through the handlers
// of typing and are calculated again; a reduction or conversion brings back its starting number.
// Either is one step of the history, and the tape does not grow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window/form1_model.h"
#include "tests/support/operand_entry.h"
#include "tests/support/snapshot_filter.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::ChangedNames;
using test::EnterOperand;
using test::Loaded;
using test::Snapshot;
using test::WithoutTold;

// The entry cannot make the tape or the revision numbers as they were, and the status says
// where the numbers came from.
std::vector<std::string> Differences(const std::string& a, const std::string& b) {
    std::vector<std::string> names = WithoutTold(ChangedNames(a, b));
    std::erase_if(names, [](const std::string& n) { return n.ends_with(".revision"); });
    return names;
}

// Something else in every place the entry brings back.
void Disturb(Form1Model& m) {
    EnterOperand(m, 1, "5 2/9");
    EnterOperand(m, 2, "-8/3");
    m.Run(Command::Addition);
    m.Run(Command::Calculate);
    m.Run(Command::ResultConvert);
}

struct CalculationCase {
    const char* name;
    const char *first, *second;  // as written
    Command operation;
};

const CalculationCase kCalculations[] = {
    {"Difference", "7/2", "3/4", Command::Subtraction},
    {"CompoundOperand", "-1 3/4", "1/2", Command::Division},
    {"NegativeResult", "1/4", "3/4", Command::Subtraction},
    {"Product", "2 1/3", "-1 1/2", Command::Multiplication},
};

class RecallCalculation : public ::testing::TestWithParam<CalculationCase> {
protected:
    RecallCalculation() : m(Loaded()) { m.SetPort(&port); }
    Form1Model m;
    test::RecordingPort port;
};

TEST_P(RecallCalculation, PutsOperandsAndOperationBackAndCalculatesAgain) {
    const CalculationCase& c = GetParam();
    EnterOperand(m, 1, c.first);
    EnterOperand(m, 2, c.second);
    m.Run(c.operation);
    m.Run(Command::Calculate);
    const std::string calculated = Snapshot(m);
    const std::size_t entry = m.tape.Count() - 1;
    Disturb(m);
    const std::size_t tapeCount = m.tape.Count(), depth = m.History().UndoDepth();
    port.Clear();

    m.RecallTapeEntry(entry);
    EXPECT_EQ(Differences(calculated, Snapshot(m)), std::vector<std::string>{});
    EXPECT_EQ(m.tape.Count(), tapeCount);
    EXPECT_EQ(m.History().UndoDepth(), depth + 1);
    EXPECT_TRUE(port.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Entries, RecallCalculation, ::testing::ValuesIn(kCalculations),
                         [](const auto& info) { return std::string(info.param.name); });

class Recall : public ::testing::Test {
protected:
    Recall() : m(Loaded()) {
        EnterOperand(m, 1, "4/8");
        EnterOperand(m, 2, "3/1");
        m.Run(Command::Calculate);  // 4/8 + 3/1 = 28/8
    }
    Form1Model m;
};

TEST_F(Recall, AnOperandsReductionBringsBackTheNumberItStartedFrom) {
    const std::string before = Snapshot(m);
    m.Run(Command::FirstReduce);
    const std::size_t entry = m.tape.Count() - 1;
    EnterOperand(m, 1, "-1 5/9");
    m.RecallTapeEntry(entry);
    EXPECT_EQ(Differences(before, Snapshot(m)), std::vector<std::string>{});
}

TEST_F(Recall, TheResultsConversionsBringBackTheResultInTheFormItHad) {
    m.Run(Command::ResultConvert);  // 28/8 = 3 4/8
    m.Run(Command::ResultReduce);   // 3 1/2
    m.Run(Command::ResultConvert);  // 7/2
    // Each of the three commands left one entry, so they sit at Count() − 3, − 2 and − 1.
    // Recalling adds none, and both indexes stay valid.
    const std::size_t toCompound = m.tape.Count() - 3, toFraction = m.tape.Count() - 1;

    m.RecallTapeEntry(toFraction);
    // A reference, so the checks after the second recall see the new state.
    const CalculatorState& c = m.calc;
    EXPECT_TRUE(c.lblRF_Visible);
    EXPECT_EQ(c.lblRF_Caption + " " + c.lblRU_Caption + "/" + c.lblRD_Caption, "3 1/2");
    // Index 0 is reduce and 1 is convert. 3 1/2 is in lowest terms, so only convert is on; 28/8
    // below still divides by 4, so both are.
    EXPECT_EQ(c.cmdR.Enabled, (std::array{false, true}));
    EXPECT_EQ(c.cmdR.Caption[1], c.LangText("023"));
    EXPECT_EQ(m.ResultWorkingText(), "3 1/2 = 3.5");

    m.RecallTapeEntry(toCompound);
    EXPECT_FALSE(c.lblRF_Visible);
    EXPECT_EQ(c.lblRU_Caption + "/" + c.lblRD_Caption, "28/8");
    EXPECT_EQ(c.cmdR.Enabled, (std::array{true, true}));
    EXPECT_EQ(c.cmdR.Caption[1], c.LangText("024"));

    m.Run(Command::ResultConvert);  // what the buttons promise works on what came back
    EXPECT_EQ(c.lblRF_Caption + " " + c.lblRU_Caption + "/" + c.lblRD_Caption, "3 4/8");
}

// Refused again as the calculate button would refuse it now: over the result shown, which keeps
// its value and form, and the working says so of that result.
TEST(RecallRefused, RefusesAgainOverTheResultAsItNowStands) {
    Form1Model m = Loaded();
    test::RecordingPort port;
    m.SetPort(&port);
    EnterOperand(m, 1, "1/2");
    EnterOperand(m, 2, "0/1");
    m.Run(Command::Division);
    m.Run(Command::Calculate);
    const std::size_t entry = m.tape.Count() - 1;
    ASSERT_TRUE(m.tape.Entry(entry).Refused());
    Disturb(m);  // 5 2/9 + (−8/3) = 69/27, converted to 2 15/27
    const CalculatorState& c = m.calc;
    ASSERT_EQ(c.lblRF_Caption + " " + c.lblRU_Caption + "/" + c.lblRD_Caption, "2 15/27");
    port.Clear();

    m.RecallTapeEntry(entry);
    EXPECT_EQ(c.Operation, Operation::Division);
    EXPECT_EQ(c.Text(Field::txt1U) + "/" + c.Text(Field::txt1D), "1/2");
    EXPECT_EQ(c.Text(Field::txt2U) + "/" + c.Text(Field::txt2D), "0/1");
    EXPECT_EQ(port.messages.size(), 1u);  // told again, as pressing calculate would tell it
    // The value shown stays, back in fraction form as after any calculation, and the working
    // says it of that value, not of the 0 the entry kept.
    EXPECT_FALSE(c.lblRF_Visible);
    EXPECT_EQ(c.lblRU_Caption + "/" + c.lblRD_Caption, "69/27");
    EXPECT_EQ(m.ResultWorkingText(),
              "1/2 : 0/1 — division by zero is not possible; the result "
              "kept its value: 69/27 = 2.(5)");
}

TEST_F(Recall, AnEntryThatIsNoLongerOnTheTapeDoesNothing) {
    const std::string before = Snapshot(m);
    // Count() is one past the last entry, and after clearing even 0 is out of range. Differences
    // leaves out the tape's names, so the clearing itself does not count as a change.
    m.RecallTapeEntry(m.tape.Count());
    m.TapeClear();
    m.RecallTapeEntry(0);
    EXPECT_EQ(Differences(before, Snapshot(m)), std::vector<std::string>{});
}

}  // namespace
}  // namespace vendilo
