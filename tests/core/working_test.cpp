// The working each calculation, reduction and conversion records: school notation with the
// numbers the calculator used, then the exact decimal value.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calculator_fixture.h"
#include "core/working.h"

namespace vendilo {
namespace {

using test::CalculatorTest;
using test::OperationOf;

// One calculation and the whole line expected for it in language 1. The operands are typed with an
// ASCII hyphen, while the working shows a real minus sign.
struct WorkingCase {
    std::string_view first;
    char op;
    std::string_view second;
    std::string_view working;
};

void PrintTo(const WorkingCase& c, std::ostream* os) {
    *os << c.first << ' ' << c.op << ' ' << c.second;
}

class CalculationWorkingTest : public CalculatorTest,
                               public ::testing::WithParamInterface<WorkingCase> {
protected:
    // Returns the text of the working just recorded. The checks inside are EXPECTs because gtest's
    // ASSERT macros need a function that returns void.
    std::string Calculate(const WorkingCase& c) {
        SetOperand(1, c.first);
        SetOperand(2, c.second);
        calc.Operation = OperationOf(c.op);
        calc.CmdCalculate_Click();
        // A calculation starts the list anew, so one entry is expected even when another
        // calculation ran before, as in RefusalWorkingTest.
        EXPECT_EQ(calc.ResultWorking.size(), 1u);
        // The working must end in exactly the number the labels show. After a refusal that is the
        // value kept.
        EXPECT_EQ(calc.ResultWorking.back().End(), calc.ResultTerm());
        return WorkingText(calc.ResultWorking.back(), 1);
    }
};

TEST_P(CalculationWorkingTest, ShowsEachStepAndEndsInTheResult) {
    EXPECT_EQ(Calculate(GetParam()), GetParam().working);
}

// Different denominators are multiplied, not brought to the least common one: 1/2 and 3/4 meet at
// 8, giving 4/8 - 6/8 = -2/8, which stays unreduced. Equal ones are left alone. A product takes
// its sign in front of the bracket, and a division multiplies by the swapped second number.
// Brackets in a decimal hold the repeating digits, so 13/6 is 2.1(6), and the ellipsis in the last
// row marks an expansion cut after 20 decimals.
INSTANTIATE_TEST_SUITE_P(
    SignsAndForms, CalculationWorkingTest,
    ::testing::Values(
        WorkingCase{"1/2", '-', "3/4", "1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0.25"},
        WorkingCase{"1 1/2", '+', "2/3", "1 1/2 + 2/3 = 3/2 + 2/3 = 9/6 + 4/6 = 13/6 = 2.1(6)"},
        WorkingCase{"1/4", '+', "1/4", "1/4 + 1/4 = 2/4 = 0.5"},  // nothing to scale
        WorkingCase{"1/6", '+', "1/4", "1/6 + 1/4 = 4/24 + 6/24 = 10/24 = 0.41(6)"},
        WorkingCase{"-1/2", '+', "1/3", "−1/2 + 1/3 = −3/6 + 2/6 = −1/6 = −0.1(6)"},
        WorkingCase{"1/2", '+', "-1/3", "1/2 + (−1/3) = 3/6 + (−2/6) = 1/6 = 0.1(6)"},
        WorkingCase{"-1/2", '+', "-1/3", "−1/2 + (−1/3) = −3/6 + (−2/6) = −5/6 = −0.8(3)"},
        WorkingCase{"-1/2", '-', "1/3", "−1/2 − 1/3 = −3/6 − 2/6 = −5/6 = −0.8(3)"},
        WorkingCase{"1/2", '-', "-1/3", "1/2 − (−1/3) = 3/6 − (−2/6) = 5/6 = 0.8(3)"},
        WorkingCase{"-1/2", '-', "-1/3", "−1/2 − (−1/3) = −3/6 − (−2/6) = −1/6 = −0.1(6)"},
        // A zero result loses its bar at the end of the command; the working ends as shown.
        WorkingCase{"3/4", '-', "3/4", "3/4 − 3/4 = 0/4 = 0"},
        WorkingCase{"-1/2", '+', "1/2", "−1/2 + 1/2 = 0/2 = 0"},
        WorkingCase{"1/3", '-', "1 1/2", "1/3 − 1 1/2 = 1/3 − 3/2 = 2/6 − 9/6 = −7/6 = −1.1(6)"},
        WorkingCase{"1/2", '*', "3/4", "1/2 × 3/4 = (1 × 3)/(2 × 4) = 3/8 = 0.375"},
        WorkingCase{"2/3", '*', "-3/4", "2/3 × (−3/4) = −(2 × 3)/(3 × 4) = −6/12 = −0.5"},
        WorkingCase{"-2/3", '*', "-3/4", "−2/3 × (−3/4) = (2 × 3)/(3 × 4) = 6/12 = 0.5"},
        WorkingCase{"0/1", '*', "-3/4", "0/1 × (−3/4) = −(0 × 3)/(1 × 4) = 0/4 = 0"},
        WorkingCase{"1 1/2", '*', "2 1/3",
                    "1 1/2 × 2 1/3 = 3/2 × 7/3 = (3 × 7)/(2 × 3) = 21/6 = 3.5"},
        WorkingCase{"1/2", '/', "3/4", "1/2 : 3/4 = 1/2 × 4/3 = 4/6 = 0.(6)"},
        WorkingCase{"-1/2", '/', "3/4", "−1/2 : 3/4 = −1/2 × 4/3 = −4/6 = −0.(6)"},
        WorkingCase{"1/2", '/', "-3/4", "1/2 : (−3/4) = 1/2 × (−4/3) = −4/6 = −0.(6)"},
        WorkingCase{"1/2", '/', "2 1/3",
                    "1/2 : 2 1/3 = 1/2 : 7/3 = 1/2 × 3/7 = 3/14 = 0.2(142857)"},
        WorkingCase{"1/2", '/', "2 0/5", "1/2 : 2 0/5 = 1/2 : 10/5 = 1/2 × 5/10 = 5/20 = 0.25"},
        WorkingCase{"1/1", '/', "2147483647/1",
                    "1/1 : 2147483647/1 = 1/1 × 1/2147483647 = 1/2147483647 = "
                    "0.00000000046566128752…"}));

// Refused calculations: why, and the value the result kept.
class RefusalWorkingTest : public CalculationWorkingTest {};

TEST_P(RefusalWorkingTest, SaysWhyAndWhatWasKept) {
    port.ExpectMessages(1);
    // The second operand still stands at 0/1 and the operation at addition, so this gives 5/6 +
    // 0/6 = 5/6.
    SetOperand(1, "5/6");
    calc.CmdCalculate_Click();  // the result to keep: 5/6
    EXPECT_EQ(Calculate(GetParam()), GetParam().working);
    EXPECT_EQ(port.messages.size(), 1u);
    EXPECT_TRUE(calc.ResultWorking.back().Refused());
}

// The reason names the number that doesn't fit, at the step where it arises. For 2147483647/2 +
// 1/3 the common denominator 6 is fine, but the first numerator becomes 2147483647 * 3 =
// 6442450941. A compound operand can fail before that, when 2147483647 1/2 is made improper:
// 2147483647 * 2 + 1 = 4294967295. Dividing by 0/5 is refused for its zero numerator, whatever its
// denominator.
INSTANTIATE_TEST_SUITE_P(
    DivisionByZeroAndRange, RefusalWorkingTest,
    ::testing::Values(
        WorkingCase{"1/2", '/', "0/5",
                    "1/2 : 0/5 — division by zero is not possible; the result kept its value: "
                    "5/6 = 0.8(3)"},
        WorkingCase{"2147483647/1", '*', "2/1",
                    "2147483647/1 × 2/1 — the numerator of the result would be 4294967294, more "
                    "than 2147483647; the result kept its value: 5/6 = 0.8(3)"},
        WorkingCase{"1/2147483647", '*', "1/2",
                    "1/2147483647 × 1/2 — the denominator of the result would be 4294967294, "
                    "more than 2147483647; the result kept its value: 5/6 = 0.8(3)"},
        WorkingCase{"2147483647/1", '+', "1/1",
                    "2147483647/1 + 1/1 — the numerator of the result would be 2147483648, more "
                    "than 2147483647; the result kept its value: 5/6 = 0.8(3)"},
        WorkingCase{"1/65536", '-', "1/65537",
                    "1/65536 − 1/65537 — the common denominator would be 4295032832, more than "
                    "2147483647; the result kept its value: 5/6 = 0.8(3)"},
        WorkingCase{"2147483647/2", '+', "1/3",
                    "2147483647/2 + 1/3 — the first numerator over the common denominator would "
                    "be 6442450941, more than 2147483647; the result kept its value: 5/6 = "
                    "0.8(3)"},
        WorkingCase{"1/3", '+', "2147483647/2",
                    "1/3 + 2147483647/2 — the second numerator over the common denominator would "
                    "be 6442450941, more than 2147483647; the result kept its value: 5/6 = "
                    "0.8(3)"},
        WorkingCase{"2147483647 1/2", '*', "1/1",
                    "2147483647 1/2 × 1/1 — the improper numerator of the first number would be "
                    "4294967295, more than 2147483647; the result kept its value: 5/6 = 0.8(3)"},
        WorkingCase{"1/1", '/', "2147483647 1/2",
                    "1/1 : 2147483647 1/2 — the improper numerator of the second number would be "
                    "4294967295, more than 2147483647; the result kept its value: 5/6 = "
                    "0.8(3)"}));

// The result is 1 1/6 when the division is refused. It is back in fraction form by then, so the
// working names 7/6, from 1 * 6 + 1, both as the first operand's value and as the value kept.
TEST_F(CalculatorTest, RefusalWhileCompoundKeepsTheWholeValue) {
    port.ExpectMessages(1);
    SetOperand(1, "7/6");
    calc.CmdCalculate_Click();
    calc.cmdR_Click(1);  // 1 1/6
    calc.Operation = Operation::Division;
    calc.CmdCalculate_Click();  // by 0/1
    EXPECT_EQ(WorkingText(calc.ResultWorking.back(), 1),
              "7/6 : 0/1 — division by zero is not possible; the result kept its value: 7/6 = "
              "1.1(6)");
}

struct StepCase {
    std::string_view number;  // entered as operand 1, or as the result of number + 0/1
    bool result;
    int button;  // 0 reduce, 1 convert
    std::string_view working;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << (c.result ? "result " : "first ") << c.number << " button " << c.button;
}

class ReduceConvertWorkingTest : public CalculatorTest,
                                 public ::testing::WithParamInterface<StepCase> {};

// Every step goes on the tape, but just the steps on the result also go into ResultWorking. That
// list holds one entry from the start, while the tape starts empty.
TEST_P(ReduceConvertWorkingTest, RecordsBeforeAndAfter) {
    const StepCase& c = GetParam();
    port.ExpectMessages(1);
    SetOperand(1, c.number);
    if (c.result) {
        // Adds 0/1, the untouched second operand. The common denominator is the number's own, so
        // the result equals the number entered.
        calc.CmdCalculate_Click();
        calc.cmdR_Click(c.button);
        EXPECT_EQ(calc.ResultWorking.back().End(), calc.ResultTerm());
        ASSERT_EQ(calc.ResultWorking.size(), 2u);  // the calculation, then this step
    } else {
        calc.Cmd1_Click(c.button);
        ASSERT_EQ(calc.ResultWorking.size(), 1u);  // an operand's step leaves the result's alone
    }
    // A result case has the calculation and the step on the tape, an operand case the step alone.
    // Entering an operand records nothing.
    ASSERT_EQ(form.tape.Count(), c.result ? 2u : 1u);
    // The newest entry is the last one, here the click under test.
    const Working& w = form.tape.Entry(form.tape.Count() - 1);
    EXPECT_EQ(WorkingText(w, 1), c.working);
    if (!c.result && !w.Refused()) {
        EXPECT_EQ(w.End(), calc.OperandTerm(1));
    }
}

// The divisor is taken from the fraction part: 3 4/8 is reduced by 4 and keeps its 3, and 0/5 by
// 5, as the greatest common divisor of 0 and 5 is 5. The last row is refused, since 2147483647 * 2
// + 1 = 4294967295 is over the limit, yet it still leaves an entry with the reason.
INSTANTIATE_TEST_SUITE_P(
    Examples, ReduceConvertWorkingTest,
    ::testing::Values(
        StepCase{"-2/8", true, 0,
                 "Result, reduced by the greatest common divisor 2: −2/8 = −1/4 = −0.25"},
        StepCase{"13/6", true, 1, "Result, converted to compound form: 13/6 = 2 1/6 = 2.1(6)"},
        StepCase{"0/5", true, 0, "Result, reduced by the greatest common divisor 5: 0/5 = 0/1 = 0"},
        StepCase{"6/4", false, 0,
                 "First number, reduced by the greatest common divisor 2: 6/4 = 3/2 = 1.5"},
        StepCase{"3 4/8", false, 0,
                 "First number, reduced by the greatest common divisor 4: 3 4/8 = 3 1/2 = 3.5"},
        StepCase{"-7/3", false, 1,
                 "First number, converted to compound form: −7/3 = −2 1/3 = −2.(3)"},
        StepCase{"2 1/3", false, 1,
                 "First number, converted to fraction form: 2 1/3 = 7/3 = 2.(3)"},
        StepCase{"2147483647 1/2", false, 1,
                 "First number, not converted to fraction form: the improper numerator of the "
                 "first number would be 4294967295, more than 2147483647; the number kept its "
                 "value: 2147483647 1/2 = 2147483647.5"}));

// The first click gives 2 1/6 and the second returns to 2 * 6 + 1 = 13 over 6. The same button
// index serves both directions, and the current form of the result decides which one runs.
TEST_F(CalculatorTest, ResultConvertedBackToFractionForm) {
    SetOperand(1, "13/6");
    calc.CmdCalculate_Click();
    calc.cmdR_Click(1);
    calc.cmdR_Click(1);
    EXPECT_EQ(WorkingText(calc.ResultWorking.back(), 1),
              "Result, converted to fraction form: 2 1/6 = 13/6 = 2.1(6)");
}

// A calculation that returns a compound result to fraction form is one working, not two.
TEST_F(CalculatorTest, CalculationAfterACompoundResultIsOneEntry) {
    SetOperand(1, "13/6");
    calc.CmdCalculate_Click();
    calc.cmdR_Click(1);
    // The count before the calculation is also the index of the entry it adds.
    const std::size_t before = form.tape.Count();
    calc.CmdCalculate_Click();
    EXPECT_EQ(form.tape.Count(), before + 1);
    EXPECT_EQ(WorkingText(form.tape.Entry(before), 1), "13/6 + 0/1 = 13/6 + 0/6 = 13/6 = 2.1(6)");
}

// One calculation and seven conversions make eight steps, while the list is held to
// kResultWorkingLines entries. The calculation must stay at the front, so that the later steps
// keep their starting point.
TEST_F(CalculatorTest, ResultWorkingKeepsTheCalculationAndTheLatestSteps) {
    SetOperand(1, "13/6");
    calc.CmdCalculate_Click();
    for (int i = 0; i < 7; ++i) calc.cmdR_Click(1);
    ASSERT_EQ(calc.ResultWorking.size(), CalculatorState::kResultWorkingLines);
    EXPECT_EQ(calc.ResultWorking.front().kind, WorkingKind::Calculation);
    // Conversions alternate, starting with compound form, so an odd number of clicks ends in
    // compound form.
    EXPECT_EQ(calc.ResultWorking.back().kind, WorkingKind::ToCompound);  // the seventh
    // A new calculation drops the earlier one together with its steps.
    calc.CmdCalculate_Click();
    EXPECT_EQ(calc.ResultWorking.size(), 1u);
}

// Before any calculation the list already holds one entry, so back() is valid here. The entry has
// no operation, just the value.
TEST_F(CalculatorTest, StartResultIsItsOwnValue) {
    EXPECT_EQ(WorkingText(calc.ResultWorking.back(), 1), "0/1 = 0");
}

// The words follow the language the text is asked in; the decimal comma too.
struct LanguageCase {
    // Expected texts for one language number: a subtraction, the reduction of its result, and a
    // division by zero after that.
    int lang;
    std::string_view calculation, reduction, refusal;
};

class WorkingLanguageTest : public CalculatorTest,
                            public ::testing::WithParamInterface<LanguageCase> {};

// The calculator's own language is never set here. A recorded working is turned into words when
// its text is asked for, so the language passed to WorkingText decides.
TEST_P(WorkingLanguageTest, WordsAndSeparatorFollowTheLanguage) {
    const LanguageCase& c = GetParam();
    port.ExpectMessages(1);
    SetOperand(1, "1/2");
    SetOperand(2, "3/4");
    calc.Operation = Operation::Subtraction;
    calc.CmdCalculate_Click();
    EXPECT_EQ(WorkingText(calc.ResultWorking[0], c.lang), c.calculation);
    calc.cmdR_Click(0);
    // The reduction follows the calculation in the list: -2/8 divided by 2 gives -1/4, which the
    // refused division below then keeps.
    EXPECT_EQ(WorkingText(calc.ResultWorking[1], c.lang), c.reduction);
    SetOperand(2, "0/1");
    calc.Operation = Operation::Division;
    calc.CmdCalculate_Click();
    // Index 0 again, because the refused division has started a new list.
    EXPECT_EQ(WorkingText(calc.ResultWorking[0], c.lang), c.refusal);
}

// The fractions and the minus sign are the same in the four rows. Language 1 writes the decimal
// point, the other three a comma.
INSTANTIATE_TEST_SUITE_P(
    FourLanguages, WorkingLanguageTest,
    ::testing::Values(
        LanguageCase{1, "1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0.25",
                     "Result, reduced by the greatest common divisor 2: −2/8 = −1/4 = −0.25",
                     "1/2 : 0/1 — division by zero is not possible; the result kept its value: "
                     "−1/4 = −0.25"},
        LanguageCase{2, "1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0,25",
                     "Результат, сокращено на наибольший общий делитель 2: −2/8 = −1/4 = −0,25",
                     "1/2 : 0/1 — делить на ноль нельзя; результат сохранил своё значение: −1/4 "
                     "= −0,25"},
        LanguageCase{3, "1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0,25",
                     "Rezultatas, suprastinta dalijant iš didžiausiojo bendrojo daliklio 2: −2/8 "
                     "= −1/4 = −0,25",
                     "1/2 : 0/1 — dalyba iš nulio negalima; rezultatas išliko toks pat: −1/4 = "
                     "−0,25"},
        LanguageCase{4, "1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0,25",
                     "Ergebnis, gekürzt durch den größten gemeinsamen Teiler 2: −2/8 = −1/4 = "
                     "−0,25",
                     "1/2 : 0/1 — durch Null kann man nicht teilen; das Ergebnis behielt seinen "
                     "Wert: −1/4 = −0,25"}));

// Recording changes none of the steps a user sees: the statuses stay those of the command.
TEST_F(CalculatorTest, RecordingLeavesTheStatusesAlone) {
    // Leaves the result as 2 1/6, so the calculation under test first has to return it to fraction
    // form.
    SetOperand(1, "13/6");
    calc.CmdCalculate_Click();
    calc.cmdR_Click(1);
    ClearLog();
    calc.CmdCalculate_Click();
    // The second and third statuses are the pair a conversion of the result sends, here nested
    // inside the calculation. The calculation then goes on with its own status and the closing
    // test.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Calculating...", "Calculating...", "Ready",
                                                  "Calculating...", "Testing...", "Ready"}));
}

// One term and its two spellings. As the table shows, a term lists its sign, whether it is
// compound, the whole part, the numerator and the denominator.
struct PlainCase {
    Term term;
    std::string_view plain, school;
};

class PlainTextTest : public ::testing::TestWithParam<PlainCase> {};

// Needs no calculator: both texts are made from the term alone.
TEST_P(PlainTextTest, ReadsInOtherPrograms) {
    EXPECT_EQ(PlainText(GetParam().term), GetParam().plain);
    EXPECT_EQ(TermText(GetParam().term), GetParam().school);
}

// The plain text uses an ASCII hyphen and drops parts that add nothing: a denominator of 1, a zero
// whole part, or a zero fraction, so 2 0/3 becomes "2". It doesn't reduce or divide, so 10/2 stays
// "10/2". The school text keeps each part as it stands.
INSTANTIATE_TEST_SUITE_P(Terms, PlainTextTest,
                         ::testing::Values(PlainCase{{true, false, 0, 1, 4}, "-1/4", "−1/4"},
                                           PlainCase{{true, true, 1, 3, 4}, "-1 3/4", "−1 3/4"},
                                           PlainCase{{false, false, 0, 5, 1}, "5", "5/1"},
                                           PlainCase{{false, true, 2, 0, 3}, "2", "2 0/3"},
                                           PlainCase{{false, true, 0, 2, 3}, "2/3", "0 2/3"},
                                           PlainCase{{false, false, 0, 0, 4}, "0", "0/4"},
                                           PlainCase{{false, false, 0, 10, 2}, "10/2", "10/2"}));

}  // namespace
}  // namespace vendilo
