/*
 * Enters operands written as text, such as "-1 2/3", into the form and reads the shown operands
 * and result back in the same notation. Text is first split into sign, whole part, numerator and
 * denominator, then replayed as option commands and text changes. Reading back uses the calculator
 * state alone.
 */
#include "tests/support/operand_entry.h"

namespace vendilo::test {

WrittenOperand ReadOperand(std::string_view written) {
    WrittenOperand o;
    o.negative = written.starts_with('-');
    if (o.negative) written.remove_prefix(1);
    if (const auto blank = written.find(' '); blank != std::string_view::npos) {
        o.compound = true;
        o.whole = written.substr(0, blank);
        written.remove_prefix(blank + 1);
    }
    // Without a slash the numerator takes all the remaining text and the denominator is empty: "5"
    // gives 5 over nothing, not 5/1.
    const auto slash = written.find('/');
    o.numerator = written.substr(0, slash);
    o.denominator =
        slash == std::string_view::npos ? std::string_view{} : written.substr(slash + 1);
    return o;
}

void EnterOperand(Form1Model& m, int k, std::string_view written) {
    const WrittenOperand o = ReadOperand(written);
    const bool first = k == 1;
    // Sign and form are chosen on each entry, even for a plain positive fraction, so neither
    // depends on an earlier operand.
    m.Run(o.negative ? (first ? Command::FirstNegative : Command::SecondNegative)
                     : (first ? Command::FirstPositive : Command::SecondPositive));
    m.Run(o.compound ? (first ? Command::FirstCompound : Command::SecondCompound)
                     : (first ? Command::FirstFraction : Command::SecondFraction));
    if (o.compound) m.Text_Change(first ? Field::txt1F : Field::txt2F, o.whole);
    m.Text_Change(first ? Field::txt1U : Field::txt2U, o.numerator);
    m.Text_Change(first ? Field::txt1D : Field::txt2D, o.denominator);
}

void EnterOperands(Form1Model& m, std::string_view first, std::string_view second) {
    EnterOperand(m, 1, first);
    EnterOperand(m, 2, second);
}

std::string ShownOperand(const CalculatorState& c, int k) {
    const bool first = k == 1;
    std::string s = (first ? c.S1_Visible : c.S2_Visible) ? "-" : "";
    // Visibility decides, so text in a hidden whole-number field is left out.
    if (first ? c.txt1F_Visible : c.txt2F_Visible)
        s += c.Text(first ? Field::txt1F : Field::txt2F) + " ";
    return s + c.Text(first ? Field::txt1U : Field::txt2U) + "/" +
           c.Text(first ? Field::txt1D : Field::txt2D);
}

std::string ShownResult(const CalculatorState& c) {
    std::string s = c.SR_Visible ? "-" : "";
    if (c.lblRF_Visible) s += c.lblRF_Caption + " ";
    return s + c.lblRU_Caption + "/" + c.lblRD_Caption;
}

}  // namespace vendilo::test
