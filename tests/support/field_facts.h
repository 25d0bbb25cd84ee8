#pragma once
// Facts about the number fields and texts that the checkers of several suites share.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calculator_state.h"

namespace vendilo::test {

// The fields' control names, in the order of Field.
inline constexpr std::array<std::string_view, kFieldCount> kFieldNames{"txt1U", "txt1D", "txt1F",
                                                                       "txt2U", "txt2D", "txt2F"};

// What each field holds when the window opens, before any change handler has run.
inline constexpr std::array<std::string_view, kFieldCount> kStartTexts{"0\r\n", "1", "0\r\n",
                                                                       "0",     "1", "0\r\n"};

// The text of a whole number as a field or label holds it once changed: decimal digits, no
// leading zero, at most the largest number.
bool Canonical(std::string_view text);

// The reduce button's rule: numerator and denominator share a divisor above 1.
bool Reducible(std::int64_t numerator, std::int64_t denominator);

// A three-digit text code: 1 gives "001".
std::string TextCode(int n);

}  // namespace vendilo::test
