#pragma once
// Operands as a person writes them, "[-][w ]u/d": a minus for a negative number, a whole part
// for compound form, then the fraction. The tests enter them and read them back in that form.

#include <string>
#include <string_view>

#include "core/calculator_state.h"
#include "core/window/form1_model.h"

namespace vendilo::test {

struct WrittenOperand {
    bool negative = false;
    bool compound = false;  // a whole part was written
    std::string_view whole, numerator, denominator;
};

// "-1 2/3" gives negative, compound, "1", "2", "3"; "5/6" gives positive fraction form.
WrittenOperand ReadOperand(std::string_view written);

// Enters operand k (1 or 2) through the window model's front door, as a user would: its sign
// and form, each by its command, then the whole part in compound form, numerator, denominator.
void EnterOperand(Form1Model& m, int k, std::string_view written);

// Both operands, the first one first.
void EnterOperands(Form1Model& m, std::string_view first, std::string_view second);

// Operand k as shown, in the same notation: the whole part only in compound form.
std::string ShownOperand(const CalculatorState& c, int k);

// The result as shown, in the same notation.
std::string ShownResult(const CalculatorState& c);

}  // namespace vendilo::test
