#pragma once
// A loaded form with a recording port, and short ways to enter and read numbers.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/window/form1_model.h"
#include "tests/support/expected_texts.h"
#include "tests/support/operand_entry.h"
#include "tests/support/recording_port.h"

namespace vendilo::test {

class CalculatorTest : public ::testing::Test {
protected:
    CalculatorTest() {
        // A message the test did not allow, or any popup, fails it.
        port.ExpectMessages(0);
        port.popupsExpected = false;
        port.unexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        port.status = [this] { return std::string(calc.Status); };
        form.Form_Load();
        form.SetPort(&port);
        calc.StatusShown = [this](std::string_view s) {
            statuses.emplace_back(s);
            if (s == test::ExpectedText(calc.Lang, "037"))
                testsSaw.push_back(Fraction(1) + " " + Fraction(2));
        };
    }

    void Enter(Field f, std::string_view text) { calc.SetText(f, text); }

    // Sets an operand from "[-][w ]u/d": the sign, compound form when a whole part is given,
    // then numerator and denominator, the way a user would.
    void SetOperand(int k, std::string_view entry) {
        const bool first = k == 1;
        const WrittenOperand o = ReadOperand(entry);
        first ? (o.negative ? calc.mnuNOFN_Click() : calc.mnuNOFP_Click())
              : (o.negative ? calc.mnuNOSN_Click() : calc.mnuNOSP_Click());
        if (o.compound) {
            first ? calc.mnuNOFC_Click() : calc.mnuNOSC_Click();
            Enter(first ? Field::txt1F : Field::txt2F, o.whole);
        } else {
            first ? calc.mnuNOFF_Click() : calc.mnuNOSF_Click();
        }
        Enter(first ? Field::txt1U : Field::txt2U, o.numerator);
        Enter(first ? Field::txt1D : Field::txt2D, o.denominator);
    }

    // "u/d" of an operand's fields as they stand.
    std::string Fraction(int k) const {
        return k == 1 ? calc.Text(Field::txt1U) + "/" + calc.Text(Field::txt1D)
                      : calc.Text(Field::txt2U) + "/" + calc.Text(Field::txt2D);
    }

    // An operand and the result as shown, in the same notation.
    std::string Operand(int k) const { return ShownOperand(calc, k); }
    std::string Result() const { return ShownResult(calc); }

    int TestRuns() const { return static_cast<int>(testsSaw.size()); }

    void ClearLog() {
        statuses.clear();
        testsSaw.clear();
    }

    Form1Model form;
    CalculatorState& calc = form.calc;
    test::RecordingPort port;
    std::vector<std::string> statuses;  // every status text shown, in order
    std::vector<std::string> testsSaw;  // both operands' fractions as each availability test began
};

// The operation of '+', '-', '*' and '/'.
inline Operation OperationOf(char op) {
    switch (op) {
    case '+': return Operation::Addition;
    case '-': return Operation::Subtraction;
    case '*': return Operation::Multiplication;
    default: return Operation::Division;
    }
}

}  // namespace vendilo::test
