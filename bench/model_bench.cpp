// Speed of what a user waits for: a keystroke with all its nested handlers, each operation and
// each reduction or conversion on the largest values. Goal: every keystroke case under 1 us; one
// calculation with its working written out and its decimal value under 2 us.
#include <benchmark/benchmark.h>

#include "core/window/form1_model.h"
#include "tests/support/model_inside.h"

using vendilo::Field;
using vendilo::Form1Model;

namespace {

Form1Model Loaded() {
    Form1Model m;
    m.Form_Load();
    return m;
}

// A denominator of 2147483647 over a numerator that shares no divisor with it: the longest
// divisor search. "21474836470" is capped back to 2147483647, so each keystroke runs the change
// handler, its nested runs and the test three times.
void BM_KeystrokeWorstDenominator(benchmark::State& state) {
    Form1Model m = Loaded();
    Inside(m).calc.SetText(Field::txt1U, "2147483646");
    Inside(m).calc.SetText(Field::txt1D, "2147483647");
    for (auto _ : state) {
        Inside(m).calc.SetText(Field::txt1D, "21474836470");
        benchmark::DoNotOptimize(Inside(m).calc.D1);
    }
}
BENCHMARK(BM_KeystrokeWorstDenominator);

// An ordinary keystroke: one digit typed over the selected numerator, then the next one.
void BM_KeystrokeDigit(benchmark::State& state) {
    Form1Model m = Loaded();
    Inside(m).calc.SetText(Field::txt1D, "997");
    bool odd = false;
    for (auto _ : state) {
        Inside(m).calc.SetText(Field::txt1U, (odd = !odd) ? "5" : "56");
        benchmark::DoNotOptimize(Inside(m).calc.N1);
    }
}
BENCHMARK(BM_KeystrokeDigit);

void Operation(benchmark::State& state, int op, const char* u1, const char* d1, const char* u2,
               const char* d2) {
    Form1Model m = Loaded();
    Inside(m).calc.Operation = static_cast<vendilo::Operation>(op);
    Inside(m).calc.SetText(Field::txt1U, u1);
    Inside(m).calc.SetText(Field::txt1D, d1);
    Inside(m).calc.SetText(Field::txt2U, u2);
    Inside(m).calc.SetText(Field::txt2D, d2);
    for (auto _ : state) {
        Inside(m).calc.CmdCalculate_Click();
        benchmark::DoNotOptimize(Inside(m).calc.lblRU_Caption.data());
    }
}
BENCHMARK_CAPTURE(Operation, sum_equal_denominators, 1, "1073741823", "2147483647", "1073741824",
                  "2147483647");
BENCHMARK_CAPTURE(Operation, difference_common_denominator, 2, "46339", "46340", "1", "46341");
BENCHMARK_CAPTURE(Operation, product, 3, "46340", "46341", "46340", "46339");
BENCHMARK_CAPTURE(Operation, quotient, 4, "46340", "46341", "46339", "46340");
// Refused as too large (no port installed, so no message box): the check must stay cheap too.
BENCHMARK_CAPTURE(Operation, product_refused, 3, "2147483647", "1", "2", "1");

// Reduce 2147483646/1073741823 (divisor 1073741823), then type the two texts back.
void BM_ReduceOperandAndReenter(benchmark::State& state) {
    Form1Model m = Loaded();
    for (auto _ : state) {
        Inside(m).calc.SetText(Field::txt1U, "2147483646");
        Inside(m).calc.SetText(Field::txt1D, "1073741823");
        Inside(m).calc.Cmd1_Click(0);
        benchmark::DoNotOptimize(Inside(m).calc.N1);
    }
}
BENCHMARK(BM_ReduceOperandAndReenter);

// Convert 2147483647/2 to compound form and back.
void BM_ConvertOperandRoundTrip(benchmark::State& state) {
    Form1Model m = Loaded();
    Inside(m).calc.SetText(Field::txt1U, "2147483647");
    Inside(m).calc.SetText(Field::txt1D, "2");
    for (auto _ : state) {
        Inside(m).calc.Cmd1_Click(1);
        Inside(m).calc.Cmd1_Click(1);
        benchmark::DoNotOptimize(Inside(m).calc.N1);
    }
}
BENCHMARK(BM_ConvertOperandRoundTrip);

// Result 2147483646/1073741823: reduce, then the next calculation writes it again.
void BM_ReduceResult(benchmark::State& state) {
    Form1Model m = Loaded();
    Inside(m).calc.Operation = vendilo::Operation::Multiplication;
    Inside(m).calc.SetText(Field::txt1U, "2147483646");
    Inside(m).calc.SetText(Field::txt1D, "1073741823");
    for (auto _ : state) {
        Inside(m).calc.CmdCalculate_Click();  // x 0/1 gives 0/1073741823; reduce that
        Inside(m).calc.cmdR_Click(0);
        benchmark::DoNotOptimize(Inside(m).calc.lblRD_Caption.data());
    }
}
BENCHMARK(BM_ReduceResult);

void BM_ConvertResultRoundTrip(benchmark::State& state) {
    Form1Model m = Loaded();
    Inside(m).calc.SetText(Field::txt1U, "2147483647");
    Inside(m).calc.SetText(Field::txt1D, "2");
    Inside(m).calc.CmdCalculate_Click();  // 2147483647/2 + 0/1
    for (auto _ : state) {
        Inside(m).calc.cmdR_Click(1);
        Inside(m).calc.cmdR_Click(1);
        benchmark::DoNotOptimize(Inside(m).calc.lblRU_Caption.data());
    }
}
BENCHMARK(BM_ConvertResultRoundTrip);

// The tooltip's case: a compound operand, unequal denominators, a repeating decimal. The tape is
// full after the first 10,000 runs, so most runs also drop its oldest entry.
void BM_CalculationWithWorking(benchmark::State& state) {
    Form1Model m = Loaded();
    Inside(m).calc.mnuNOFC_Click();
    Inside(m).calc.SetText(Field::txt1F, "1");
    Inside(m).calc.SetText(Field::txt1U, "1");
    Inside(m).calc.SetText(Field::txt1D, "2");
    Inside(m).calc.SetText(Field::txt2U, "2");
    Inside(m).calc.SetText(Field::txt2D, "3");
    for (auto _ : state) {
        Inside(m).calc.CmdCalculate_Click();
        std::string text = m.ResultWorkingText();  // 1 1/2 + 2/3 = ... = 13/6 = 2.1(6)
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_CalculationWithWorking);

// The longest decimal: 1/2147483647, twenty digits of long division before it stops.
void BM_CalculationWithLongestDecimal(benchmark::State& state) {
    Form1Model m = Loaded();
    Inside(m).calc.Operation = vendilo::Operation::Division;
    Inside(m).calc.SetText(Field::txt1U, "1");
    Inside(m).calc.SetText(Field::txt2U, "2147483647");
    for (auto _ : state) {
        Inside(m).calc.CmdCalculate_Click();
        std::string text = m.ResultWorkingText();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_CalculationWithLongestDecimal);

// A model whose result carries a full working (a calculation and three steps since), with a
// compound operand: the largest state an undo step moves.
Form1Model Worked() {
    Form1Model m = Loaded();
    m.Run(vendilo::Command::FirstCompound);
    m.Text_Change(Field::txt1F, "1");
    m.Text_Change(Field::txt1U, "4");
    m.Text_Change(Field::txt1D, "6");
    m.Text_Change(Field::txt2U, "2");
    m.Text_Change(Field::txt2D, "3");
    m.Run(vendilo::Command::Calculate);
    for (int i = 0; i < 3; ++i) m.Run(vendilo::Command::ResultConvert);
    return m;
}

// One undo or one redo per iteration, back and forth over the last calculation. Goal: under
// 10 us a step.
void BM_UndoStep(benchmark::State& state) {
    Form1Model m = Worked();
    m.Run(vendilo::Command::Subtraction);
    m.Run(vendilo::Command::Calculate);
    bool back = true;
    for (auto _ : state) {
        back ? m.Undo() : m.Redo();
        back = !back;
        benchmark::DoNotOptimize(Inside(m).calc.lblRU_Caption.data());
    }
}
BENCHMARK(BM_UndoStep);

// What keeping the history adds to an action: the state kept before it, compared after it.
void BM_ActionRecorded(benchmark::State& state) {
    Form1Model m = Worked();
    bool negative = true;
    for (auto _ : state) {
        m.Run(negative ? vendilo::Command::FirstNegative : vendilo::Command::FirstPositive);
        negative = !negative;
        benchmark::DoNotOptimize(Inside(m).calc.S1_Visible);
    }
}
BENCHMARK(BM_ActionRecorded);

}  // namespace

BENCHMARK_MAIN();
