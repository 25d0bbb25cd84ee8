// Undo and redo: every action that changes the calculation is one step, reached the way a user
// reaches it, and undoing it brings back the whole calculator as it was; the language, the views
// and the tape stay as they are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window/form1_model.h"
#include "core/window/undo_history.h"
#include "tests/support/model_inside.h"
#include "tests/support/operand_entry.h"
#include "tests/support/snapshot_filter.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::ChangedNames;
using test::Loaded;
using test::Snapshot;
using test::StringClipboard;
using test::WithoutTold;

// What an undo may leave changed: what tells of what was done (the status, the tape, what became
// of the last paste, where the focus was sent and what a screen reader heard).
std::vector<std::string> Differences(const std::string& a, const std::string& b) {
    return WithoutTold(ChangedNames(a, b));
}

void Type(Form1Model& m, Field f, std::string_view text) {
    // The focus call must come first: it ends the current run of typing, so each call of this
    // helper makes a step of its own even in the same field. The selection it works with is not
    // needed here.
    int start = 0, length = 0;
    m.Text_GotFocus(f, start, length);
    m.Text_Change(f, text);
}

// Two operands with something to reduce and convert, and a result that has both too.
void Worked(Form1Model& m) {
    // Both operands are above one and have a common divisor, 4 in 12/8 and 3 in 9/6, so the reduce
    // and convert commands have something to change in each.
    Type(m, Field::txt1U, "12");
    Type(m, Field::txt1D, "8");
    Type(m, Field::txt2U, "9");
    Type(m, Field::txt2D, "6");
    m.Run(Command::Calculate);  // 12/8 + 9/6 = 24/8 = 3
}

struct ActionCase {
    const char* name;
    void (*setup)(Form1Model&);
    void (*act)(Form1Model&);
    // The one fact the action changes, when it changes one alone: the history must see it.
    const char* alone = nullptr;
};

const ActionCase kActions[] = {
    {"Calculate",
     [](Form1Model& m) {
         // The new second numerator gives the calculation in act a result other than the one
         // already shown.
         Worked(m);
         Type(m, Field::txt2U, "1");
     },
     [](Form1Model& m) { m.Run(Command::Calculate); }},
    {"RefusedDivision",
     [](Form1Model& m) {
         // Dividing 12/8 by 0/6 has no result. The refusal must still change more than the status
         // and count as one step, or the case fails.
         Worked(m);
         Type(m, Field::txt2U, "0");
         m.Run(Command::Division);
     },
     [](Form1Model& m) { m.Run(Command::Calculate); }},
    {"ReduceFirst", Worked, [](Form1Model& m) { m.Run(Command::FirstReduce); }},
    {"ConvertFirst", Worked, [](Form1Model& m) { m.Run(Command::FirstConvert); }},
    {"ReduceSecond", Worked, [](Form1Model& m) { m.Run(Command::SecondReduce); }},
    {"ConvertSecond", Worked, [](Form1Model& m) { m.Run(Command::SecondConvert); }},
    {"ReduceResult", Worked, [](Form1Model& m) { m.Run(Command::ResultReduce); }},
    {"ConvertResult", Worked, [](Form1Model& m) { m.Run(Command::ResultConvert); }},
    {"ConvertResultBack",
     [](Form1Model& m) {
         Worked(m);
         m.Run(Command::ResultConvert);
     },
     [](Form1Model& m) { m.Run(Command::ResultConvert); }},
    {"FirstNegative", Worked, [](Form1Model& m) { m.Run(Command::FirstNegative); }},
    {"FirstCompound", Worked, [](Form1Model& m) { m.Run(Command::FirstCompound); }},
    {"SecondNegativeByToolbar", Worked,
     [](Form1Model& m) { m.ClickToolButton(Command::SecondNegative); }},
    {"SecondCompoundByKey", Worked, [](Form1Model& m) { m.Form_KeyDown(kKeyF4, kShift); }},
    {"FractionAgain",
     [](Form1Model& m) {
         Worked(m);
         m.Run(Command::FirstCompound);
         Type(m, Field::txt1F, "2");
     },
     [](Form1Model& m) { m.Run(Command::FirstFraction); }},
    {"Subtraction", Worked, [](Form1Model& m) { m.Run(Command::Subtraction); }},
    {"MultiplicationByToolbar", Worked,
     [](Form1Model& m) { m.ClickToolButton(Command::Multiplication); }},
    {"DivisionByKey", Worked, [](Form1Model& m) { m.Form_KeyDown('D', kCtrl); }},
    {"UseAsFirst", Worked, [](Form1Model& m) { m.Run(Command::UseAsFirst); }},
    {"UseAsSecond",
     [](Form1Model& m) {
         Worked(m);
         m.Run(Command::ResultConvert);
     },
     [](Form1Model& m) { m.Run(Command::UseAsSecond); }},
    {"PasteFirst", Worked, [](Form1Model& m) { m.Run(Command::PasteFirst); }},
    {"TypingInAField", Worked,
     [](Form1Model& m) {
         Type(m, Field::txt2D, "7");
         m.Text_Change(Field::txt2D, "71");
         m.Text_Change(Field::txt2D, "712");
     }},
    // 1 1/2 stands for 3/2, so typing 3 as its numerator leaves the working value as it was:
    // the field's text is all that changes.
    {"FirstNumeratorTextAlone",
     [](Form1Model& m) {
         m.Run(Command::FirstCompound);
         Type(m, Field::txt1F, "1");
         Type(m, Field::txt1U, "1");
         Type(m, Field::txt1D, "2");
         Type(m, Field::txt2U, "1");
         Type(m, Field::txt2D, "3");
         m.Run(Command::Multiplication);
         m.Run(Command::Calculate);
     },
     [](Form1Model& m) { Type(m, Field::txt1U, "3"); }, "txt1U"},
    // Compound form enables the convert button and fraction form tests nothing, so it stays
    // enabled for 0/1; "00" is read as 0, and its test disables the button: nothing else changes.
    {"ConvertButtonAlone",
     [](Form1Model& m) {
         Type(m, Field::txt1U, "0");
         m.Run(Command::FirstCompound);
         m.Run(Command::FirstFraction);
     },
     [](Form1Model& m) { Type(m, Field::txt1U, "00"); }, "Cmd1(1).enabled"},
    {"SecondConvertButtonAlone",
     [](Form1Model& m) {
         Type(m, Field::txt2U, "0");
         m.Run(Command::SecondCompound);
         m.Run(Command::SecondFraction);
     },
     [](Form1Model& m) { Type(m, Field::txt2U, "00"); }, "Cmd2(1).enabled"},
    {"TypedWholePart", Worked,
     [](Form1Model& m) {
         Type(m, Field::txt1U, "12");
         m.Text_KeyPress(Field::txt1U, U' ', {2, 0});
         m.Text_KeyPress(Field::txt1U, U'3', {2, 0});
     }},
    {"TypedOperation", Worked,
     [](Form1Model& m) {
         m.Text_KeyPress(Field::txt1D, U':', {1, 0});
     }},
    {"TypedOperationAfterResult", Worked,
     [](Form1Model& m) {
         m.Text_KeyPress(Field::txt2D, U'-', {1, 0});
     }},
    {"TypedAfterResult", Worked,
     [](Form1Model& m) {
         m.Text_KeyPress(Field::txt2D, U'7', {1, 0});
     }},
    {"RecallATapeEntry",
     [](Form1Model& m) {
         Worked(m);
         m.Run(Command::FirstReduce);
         m.Run(Command::Multiplication);
     },
     [](Form1Model& m) { m.RecallTapeEntry(0); }},
};

class UndoAction : public ::testing::TestWithParam<ActionCase> {
protected:
    // The clipboard text has a sign, a whole part and a fraction, so a paste touches all parts of
    // the first number. The model is given the addresses of the clipboard and the port, which as
    // fixture members last through the whole test body.
    UndoAction() : m(Loaded()) {
        clipboard.text = "-1 3/4";
        m.SetClipboard(&clipboard);
        m.SetPort(&port);
    }

    Form1Model m;
    StringClipboard clipboard;
    test::RecordingPort port;
};

TEST_P(UndoAction, IsOneStepThatUndoesToTheStateBeforeAndRedoesToTheOneAfter) {
    GetParam().setup(m);
    const std::string before = Snapshot(m);
    const std::size_t depth = m.History().UndoDepth();
    GetParam().act(m);
    const std::string after = Snapshot(m);
    const std::size_t tapeCount = Inside(m).tape.Count();
    ASSERT_FALSE(Differences(before, after).empty());
    if (GetParam().alone) {
        EXPECT_EQ(Differences(before, after), std::vector<std::string>{GetParam().alone});
    }
    EXPECT_EQ(m.History().UndoDepth(), depth + 1);

    m.Run(Command::Undo);
    EXPECT_EQ(Inside(m).calc.Status, "Undone");
    EXPECT_TRUE(Inside(m).win.Announcement.starts_with("Undone, ")) << Inside(m).win.Announcement;
    EXPECT_EQ(Differences(before, Snapshot(m)), std::vector<std::string>{});
    EXPECT_EQ(Inside(m).tape.Count(), tapeCount);  // the tape records nothing for an undo

    m.Run(Command::Redo);
    EXPECT_EQ(Inside(m).calc.Status, "Redone");
    EXPECT_TRUE(Inside(m).win.Announcement.starts_with("Redone, ")) << Inside(m).win.Announcement;
    EXPECT_EQ(Differences(after, Snapshot(m)), std::vector<std::string>{});
    EXPECT_EQ(Inside(m).tape.Count(), tapeCount);
}

INSTANTIATE_TEST_SUITE_P(Actions, UndoAction, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Undo, ARunOfTypingInOneFieldIsOneStepUntilAnotherFieldOrActionEndsIt) {
    Form1Model m = Loaded();
    const std::string start = Snapshot(m);
    Type(m, Field::txt1U, "1");
    m.Text_Change(Field::txt1U, "12");
    m.Text_Change(Field::txt1U, "123");
    EXPECT_EQ(m.History().UndoDepth(), 1u);
    Type(m, Field::txt1D, "4");
    Type(m, Field::txt1U, "5");  // focus back in the first field: a new run
    m.Run(Command::FirstNegative);
    m.Text_Change(Field::txt1U, "56");  // after an action, a new run even without a focus change
    EXPECT_EQ(m.History().UndoDepth(), 5u);

    for (const char* numerator : {"5", "123"}) {
        m.Undo();
        EXPECT_EQ(Inside(m).calc.Text(Field::txt1U), numerator);
        if (std::string_view(numerator) == "5") m.Undo();  // the sign
    }
    m.Undo();
    m.Undo();
    EXPECT_EQ(Differences(start, Snapshot(m)), std::vector<std::string>{});
    EXPECT_FALSE(m.History().CanUndo());
}

TEST(Undo, ChangesThatLeaveTheCalculationAsItWasAreNoSteps) {
    Form1Model m = Loaded();
    StringClipboard clipboard;
    m.SetClipboard(&clipboard);
    Worked(m);
    const std::size_t depth = m.History().UndoDepth();
    for (Command c :
         {Command::Addition, Command::FirstPositive, Command::Russian, Command::ViewStatusBar,
          Command::ViewMathOperations, Command::CopyResult, Command::CopyWorking, Command::ShowTape,
          Command::TapeCopy, Command::PasteSecond})  // the clipboard holds the working: no number
        m.Run(c);
    m.ClickToolButton(Command::German);
    m.Text_Change(Field::txt1U, Inside(m).calc.Text(Field::txt1U));
    EXPECT_EQ(m.History().UndoDepth(), depth);
}

// A refusal changes nothing but the status, even where the refused work went part of the way.
TEST(Undo, RefusalsThatLeaveEveryNumberAsItWasAreNoSteps) {
    Form1Model m = Loaded();
    test::RecordingPort port;
    m.SetPort(&port);
    test::EnterOperands(m, "2147483647 1/2", "3/4");
    const std::string before = Snapshot(m);
    const std::size_t depth = m.History().UndoDepth();
    m.Run(Command::FirstConvert);  // 4294967295/2 is past the range: not converted
    m.Text_KeyPress(Field::txt2U, U'q', {1, 0});
    ASSERT_NE(Inside(m).calc.Status, "Ready");
    EXPECT_EQ(m.History().UndoDepth(), depth);
    EXPECT_EQ(Differences(before, Snapshot(m)), std::vector<std::string>{});
}

// The moment undone to was written in English; it comes back in the language in force.
TEST(Undo, KeepsTheLanguageViewsAndAboutCountAndWritesTheStateInTheLanguageInForce) {
    Form1Model m = Loaded();
    Worked(m);
    Form1Model expected = m;
    m.Run(Command::FirstCompound);
    m.Run(Command::Division);
    m.Run(Command::German);
    m.Run(Command::ViewStatusBar);
    m.Run(Command::ViewLanguages);
    m.Form_MouseDown(kRightButton, kAlt, 3000, 5700);  // one press of the About gesture
    ASSERT_EQ(Inside(m).calc.AboutClicks, 1);
    m.Undo();
    m.Undo();

    expected.Run(Command::German);
    expected.Run(Command::ViewStatusBar);
    expected.Run(Command::ViewLanguages);
    expected.Form_MouseDown(kRightButton, kAlt, 3000, 5700);
    EXPECT_EQ(Differences(Snapshot(expected), Snapshot(m)), std::vector<std::string>{});
    EXPECT_EQ(Inside(m).calc.Status, "Rückgängig gemacht");
    EXPECT_EQ(Inside(m).calc.Cmd1.Caption[1], Inside(expected).calc.Cmd1.Caption[1]);
    m.Redo();
    m.Redo();
    EXPECT_EQ(Inside(m).calc.Status, "Wiederhergestellt");
    EXPECT_TRUE(Inside(m).win.mnuMOD.checked);
    EXPECT_EQ(Inside(m).win.fraAll_Caption[0], Inside(m).calc.LangText("019"));
    EXPECT_EQ(Inside(m).calc.Cmd1.Caption[1],
              Inside(m).calc.LangText("023"));  // to fraction form, in German
}

TEST(Undo, ANewActionAfterAnUndoDropsWhatCouldBeRedone) {
    Form1Model m = Loaded();
    Worked(m);
    m.Run(Command::FirstReduce);
    m.Undo();
    EXPECT_TRUE(m.History().CanRedo());
    m.Run(Command::SecondNegative);
    EXPECT_FALSE(m.History().CanRedo());
    const std::string now = Snapshot(m);
    // The snapshots are compared whole here, without leaving out the kept names, so even the
    // status must not say that something was redone.
    m.Redo();  // nothing to redo: nothing changes
    EXPECT_EQ(Snapshot(m), now);
}

TEST(Undo, KeepsTheLastThousandSteps) {
    Form1Model m = Loaded();
    const std::size_t actions = UndoHistory::kDepth + 25;
    for (std::size_t i = 1; i <= actions; ++i) Type(m, Field::txt1U, std::to_string(i));
    EXPECT_EQ(m.History().UndoDepth(), UndoHistory::kDepth);
    while (m.History().CanUndo()) m.Undo();
    EXPECT_EQ(m.History().RedoDepth(), UndoHistory::kDepth);
    EXPECT_EQ(Inside(m).calc.Text(Field::txt1U), "25");
    while (m.History().CanRedo()) m.Redo();
    EXPECT_EQ(Inside(m).calc.Text(Field::txt1U), std::to_string(actions));
}

}  // namespace
}  // namespace vendilo
