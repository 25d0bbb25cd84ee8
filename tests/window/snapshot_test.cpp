// The snapshot the command tests compare sees every part of the model: a change to any one part
// alone shows up, under that part's names only.

#include <gtest/gtest.h>

#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::ChangedNames;
using test::Loaded;
using test::Snapshot;

// A model with a calculation behind it, so the working and the tape hold something.
Form1Model Calculated() {
    Form1Model m = Loaded();
    m.calc.SetText(Field::txt1U, "1");
    m.calc.SetText(Field::txt1D, "2");
    m.calc.SetText(Field::txt2U, "1");
    m.calc.SetText(Field::txt2D, "3");
    m.calc.CmdCalculate_Click();
    return m;
}

struct PartCase {
    const char* name;
    void (*change)(Form1Model&);
    const char* prefix;  // every changed name starts with it
};

const PartCase kParts[] = {
    {"tape entry", [](Form1Model& m) { m.tape.Record(m.calc.ResultWorking.front()); }, "Tape"},
    {"tape cleared", [](Form1Model& m) { m.tape.Clear(); }, "Tape"},
    {"working cleared", [](Form1Model& m) { m.calc.ResultWorking.clear(); }, "ResultWorking"},
    {"working step", [](Form1Model& m) { m.calc.ResultWorking.front().steps[0].a.numerator = 9; },
     "ResultWorking"},
    {"working revision", [](Form1Model& m) { ++m.calc.ResultWorkingRevision; }, "ResultWorking"},
    {"field", [](Form1Model& m) { m.calc.SetText(Field::txt2F, "4"); }, "txt2F"},
    {"window", [](Form1Model& m) { m.win.frmTape_Visible = true; }, "frmTape"},
};

class SnapshotPart : public ::testing::TestWithParam<PartCase> {};

TEST_P(SnapshotPart, SeesAChangeToThatPartAlone) {
    Form1Model m = Calculated();
    const std::string before = Snapshot(m);
    GetParam().change(m);
    const std::vector<std::string> changed = ChangedNames(before, Snapshot(m));
    ASSERT_FALSE(changed.empty());
    for (const std::string& name : changed)
        EXPECT_TRUE(name.starts_with(GetParam().prefix)) << name;
}

INSTANTIATE_TEST_SUITE_P(Model, SnapshotPart, ::testing::ValuesIn(kParts), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
});

// The fault this guards against: a view toggle that also empties the tape would pass a
// toggle test whose snapshot leaves the tape out.
TEST(Snapshot, AViewToggleThatAlsoClearedTheTapeWouldBeCaught) {
    Form1Model m = Calculated();
    const std::string before = Snapshot(m);
    m.mnuVSBar_Click();
    m.tape.Clear();
    m.mnuVSBar_Click();
    EXPECT_NE(Snapshot(m), before);
}

TEST(Snapshot, LinesOfTheWorkingAndTapeAreComparedByName) {
    Form1Model m = Calculated();
    const std::string before = Snapshot(m);
    m.calc.cmdR_Click(1);  // the working and the tape gain a line each
    for (const std::string& name : ChangedNames(before, Snapshot(m)))
        EXPECT_FALSE(name.starts_with("mnu") || name.starts_with("MOT")) << name;
}

}  // namespace
}  // namespace vendilo
