// The tape: every working of the session in order, in the language asked for, at most the
// last 10,000, cleared on request and brought back while the tape is open.

#include "core/window/tape.h"

#include <gtest/gtest.h>

#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::Loaded;

// 1/2 − 3/4, reduce the result, convert the first operand: three entries.
Form1Model ShortSession() {
    // The shared start for several tests. Subtraction brings 7/2 and 3/4 to the denominator 8:
    // 28/8 − 6/8 = 22/8. The reduction then divides by 2 to give 11/4, and the conversion turns
    // 7/2 into 3 1/2.
    Form1Model m = Loaded();
    m.calc.SetText(Field::txt1U, "7");
    m.calc.SetText(Field::txt1D, "2");
    m.calc.SetText(Field::txt2U, "3");
    m.calc.SetText(Field::txt2D, "4");
    m.mnuMOS_Click();
    m.calc.CmdCalculate_Click();
    m.calc.cmdR_Click(0);
    m.calc.Cmd1_Click(1);
    return m;
}

TEST(Tape, ListsTheSessionOldestFirst) {
    const Form1Model m = ShortSession();
    EXPECT_EQ(m.tape.Lines(1),
              (std::vector<std::string>{
                  "7/2 − 3/4 = 28/8 − 6/8 = 22/8 = 2.75",
                  "Result, reduced by the greatest common divisor 2: 22/8 = 11/4 = 2.75",
                  "First number, converted to compound form: 7/2 = 3 1/2 = 3.5"}));
}

TEST(Tape, FollowsTheLanguageSwitch) {
    Form1Model m = ShortSession();
    m.mnuDE_Click();
    // These entries were recorded before the switch yet come out in German, decimal comma
    // included, so their wording must follow the language given at reading. Text joins the lines
    // with a line break and puts none after the last.
    EXPECT_EQ(m.tape.Text(m.calc.Lang),
              "7/2 − 3/4 = 28/8 − 6/8 = 22/8 = 2,75\n"
              "Ergebnis, gekürzt durch den größten gemeinsamen Teiler 2: 22/8 = 11/4 = 2,75\n"
              "Erste Zahl, in eine gemischte Zahl umgewandelt: 7/2 = 3 1/2 = 3,5");
    m.mnuRu_Click();
    EXPECT_EQ(m.tape.Lines(m.calc.Lang)[2],
              "Первое число, переведено в смешанное число: 7/2 = 3 1/2 = 3,5");
}

TEST(Tape, KeepsTheLastTenThousandAndSaysSo) {
    Form1Model m = Loaded();
    m.calc.SetText(Field::txt1U, "1");
    // The second numerators run from 0 to 10004, five more than fit, so the workings with 0 to 4
    // drop out and 1/1 + 5/1 is the oldest kept.
    for (std::size_t i = 0; i < Tape::kLimit + 5; ++i) {
        m.calc.SetText(Field::txt2U, std::to_string(i));
        m.calc.CmdCalculate_Click();
    }
    EXPECT_EQ(m.tape.Count(), Tape::kLimit);
    EXPECT_EQ(m.tape.Dropped(), 5u);
    const std::vector<std::string> lines = m.tape.Lines(1);
    // The notice about dropped entries takes the first line, in front of the 10,000 kept.
    ASSERT_EQ(lines.size(), Tape::kLimit + 1);
    EXPECT_EQ(lines[0], "5 older entries were dropped: the tape keeps the last 10000.");
    EXPECT_EQ(lines[1], "1/1 + 5/1 = 6/1 = 6");
    EXPECT_EQ(lines.back(), "1/1 + 10004/1 = 10005/1 = 10005");
    EXPECT_EQ(m.tape.Lines(2)[0], "5 старых записей удалено: лента хранит последние 10000.");
}

TEST(Tape, ClearEmptiesItAndForgetsTheDropped) {
    Form1Model m = ShortSession();
    const std::uint64_t revision = m.tape.Revision();
    m.TapeClear();
    EXPECT_EQ(m.tape.Count(), 0u);
    EXPECT_EQ(m.tape.Text(1), "");
    EXPECT_NE(m.tape.Revision(), revision);
    m.calc.CmdCalculate_Click();
    EXPECT_EQ(m.tape.Count(), 1u);
}

// Undo of a Clear: the cleared entries, dropped count and all, come back before any recorded
// since; a Clear of the empty tape keeps the earlier clearing; closing the tape forgets it.
TEST(Tape, AClearingComesBackBeforeWhatWasRecordedSince) {
    Form1Model m = ShortSession();
    m.ShowTape();
    const std::vector<std::string> before = m.tape.Lines(1);
    EXPECT_FALSE(m.Available(Command::TapeUndoClear));
    m.Run(Command::TapeClear);
    m.Run(Command::TapeClear);  // nothing left to clear: the first clearing stays undoable
    ASSERT_TRUE(m.Available(Command::TapeUndoClear));
    m.calc.SetText(Field::txt2U, "5");
    m.calc.CmdCalculate_Click();
    const std::string since = m.tape.Lines(1).at(0);
    const std::uint64_t revision = m.tape.Revision();
    const std::size_t depth = m.History().UndoDepth();

    m.Run(Command::TapeUndoClear);
    std::vector<std::string> expected = before;
    expected.push_back(since);
    EXPECT_EQ(m.tape.Lines(1), expected);
    EXPECT_NE(m.tape.Revision(), revision);
    EXPECT_FALSE(m.Available(Command::TapeUndoClear));
    EXPECT_EQ(m.History().UndoDepth(), depth);  // the calculator's history is not the tape's

    m.Run(Command::TapeClear);
    m.TapeClosed();
    m.ShowTape();
    EXPECT_FALSE(m.Available(Command::TapeUndoClear));
    m.Run(Command::TapeUndoClear);
    EXPECT_EQ(m.tape.Count(), 0u);
}

TEST(Tape, ABroughtBackClearingKeepsTheLimit) {
    Form1Model m = Loaded();
    m.calc.SetText(Field::txt1U, "1");
    const auto calculate = [&m](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            m.calc.SetText(Field::txt2U, std::to_string(i));
            m.calc.CmdCalculate_Click();
        }
    };
    calculate(0, Tape::kLimit + 2);  // 2 dropped
    m.TapeClear();
    calculate(Tape::kLimit + 2, Tape::kLimit + 5);
    m.TapeUndoClear();
    EXPECT_EQ(m.tape.Count(), Tape::kLimit);
    EXPECT_EQ(m.tape.Dropped(), 5u);
    const std::vector<std::string> lines = m.tape.Lines(1);
    EXPECT_EQ(lines.at(0), "5 older entries were dropped: the tape keeps the last 10000.");
    EXPECT_EQ(lines.at(1), "1/1 + 5/1 = 6/1 = 6");
    EXPECT_EQ(lines.back(), "1/1 + 10004/1 = 10005/1 = 10005");
}

// A copy of the model records into its own tape, not into the one it was copied from.
TEST(Tape, CopyOfTheModelHasItsOwnTape) {
    Form1Model a = Loaded();
    Form1Model b = a;
    // The click goes to the calculator inside the copy, so its way to a tape must lead to b's; a
    // link copied from a would record the working there.
    b.calc.CmdCalculate_Click();
    EXPECT_EQ(a.tape.Count(), 0u);
    EXPECT_EQ(b.tape.Count(), 1u);
}

}  // namespace
}  // namespace vendilo
