// A model made from another, by a copy or an assignment, and then perhaps taken back to a moment
// that the other kept: it answers for itself. Its workings go to its own tape, its message boxes
// to its own port and its statuses to its own observer, and the other stays as it was.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/window/form1_model.h"
#include "tests/support/model_inside.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::Loaded;
using test::RecordingPort;

struct Observed {
    RecordingPort port;
    std::vector<std::string> statuses;

    void Watch(Form1Model& m) {
        m.SetPort(&port);
        m.SetStatusShown([this](std::string_view s) { statuses.emplace_back(s); });
    }
};

struct MadeCase {
    const char* name;
    Form1Model (*made)(const Form1Model& from);
};

const MadeCase kMade[] = {
    {"Copied", [](const Form1Model& from) { return Form1Model(from); }},
    {"Assigned",
     [](const Form1Model& from) {
         Form1Model m = Loaded();
         m = from;
         return m;
     }},
    // The moment undone to was taken by the model copied from.
    {"CopiedThenUndone",
     [](const Form1Model& from) {
         Form1Model m(from);
         m.Undo();
         return m;
     }},
    {"AssignedThenUndoneAndRedone",
     [](const Form1Model& from) {
         Form1Model m = Loaded();
         m = from;
         m.Undo();
         m.Redo();
         return m;
     }},
};

class MadeFromAnother : public ::testing::TestWithParam<MadeCase> {
protected:
    MadeFromAnother() : original(Loaded()) {
        first.Watch(original);
        original.Text_Change(Field::txt1U, "1");
        original.Text_Change(Field::txt1D, "2");
        original.Run(Command::Calculate);  // 1/2 + 0/1 = 1/2
        original.Run(Command::Division);
    }

    // 3/2 : 0/1, refused with a message box, and a working on the tape.
    static void DivideByZero(Form1Model& m) {
        m.Run(Command::Division);
        m.Text_Change(Field::txt1U, "3");
        m.Run(Command::Calculate);
    }

    Form1Model original;
    Observed first, second;
};

TEST_P(MadeFromAnother, AnswersForItselfAndLeavesTheOtherAsItWas) {
    Form1Model made = GetParam().made(original);
    second.Watch(made);
    const std::size_t originalEntries = Inside(original).tape.Count();
    const std::size_t madeEntries = Inside(made).tape.Count();
    first.port.Clear();
    first.statuses.clear();

    DivideByZero(made);
    EXPECT_EQ(Inside(made).tape.Count(), madeEntries + 1);
    EXPECT_EQ(second.port.messages.size(), 1u);
    EXPECT_FALSE(second.statuses.empty());
    EXPECT_EQ(Inside(original).tape.Count(), originalEntries);
    EXPECT_TRUE(first.port.messages.empty());
    EXPECT_TRUE(first.statuses.empty());

    // And the other still answers for itself.
    second.port.Clear();
    DivideByZero(original);
    EXPECT_EQ(Inside(original).tape.Count(), originalEntries + 1);
    EXPECT_EQ(first.port.messages.size(), 1u);
    EXPECT_EQ(Inside(made).tape.Count(), madeEntries + 1);
    EXPECT_TRUE(second.port.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, MadeFromAnother, ::testing::ValuesIn(kMade),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vendilo
