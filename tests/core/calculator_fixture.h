#pragma once
// A loaded form with a recording port, and short ways to enter and read numbers.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/window/form1_model.h"
#include "tests/support/expected_texts.h"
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
        const bool negative = entry.starts_with('-');
        if (negative) entry.remove_prefix(1);
        first ? (negative ? calc.mnuNOFN_Click() : calc.mnuNOFP_Click())
              : (negative ? calc.mnuNOSN_Click() : calc.mnuNOSP_Click());
        if (auto blank = entry.find(' '); blank != std::string_view::npos) {
            first ? calc.mnuNOFC_Click() : calc.mnuNOSC_Click();
            Enter(first ? Field::txt1F : Field::txt2F, entry.substr(0, blank));
            entry.remove_prefix(blank + 1);
        } else {
            first ? calc.mnuNOFF_Click() : calc.mnuNOSF_Click();
        }
        const auto slash = entry.find('/');
        Enter(first ? Field::txt1U : Field::txt2U, entry.substr(0, slash));
        Enter(first ? Field::txt1D : Field::txt2D, entry.substr(slash + 1));
    }

    // "u/d" of an operand's fields as they stand.
    std::string Fraction(int k) const {
        return k == 1 ? calc.Text(Field::txt1U) + "/" + calc.Text(Field::txt1D)
                      : calc.Text(Field::txt2U) + "/" + calc.Text(Field::txt2D);
    }

    // An operand as shown: "[-][w ]u/d", the whole part only in compound form.
    std::string Operand(int k) const {
        const bool first = k == 1;
        std::string s = (first ? calc.S1_Visible : calc.S2_Visible) ? "-" : "";
        if (first ? calc.txt1F_Visible : calc.txt2F_Visible)
            s += calc.Text(first ? Field::txt1F : Field::txt2F) + " ";
        return s + Fraction(k);
    }

    // The result as shown, in the same notation.
    std::string Result() const {
        std::string s = calc.SR_Visible ? "-" : "";
        if (calc.lblRF_Visible) s += calc.lblRF_Caption + " ";
        return s + calc.lblRU_Caption + "/" + calc.lblRD_Caption;
    }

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
