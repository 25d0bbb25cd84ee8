#pragma once
// An independent account of what the calculator must show, in exact arithmetic (GMP): how a
// field's text reads as a number, and what the school method gives for each operation.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace vendilo::test {

inline constexpr std::int64_t kTop = 2147483647;

// The value a field takes from a text: the leading number read exactly, then floor, absolute
// value, and the top of the range for anything above it.
struct FieldValues {
    std::int64_t exact;
    // What the core's double precision may honestly give instead: the neighbouring whole number
    // for a non-whole value within a rounding step of it, 0 for a negative value too small for a
    // double. Equal to exact everywhere else.
    std::int64_t rounded;
};
FieldValues ExpectedValues(std::string_view text);

// The exact value where no rounding can change it, else nullopt.
std::optional<std::int64_t> ExpectedValue(std::string_view text);

// An operand as entered: sign bar, form, and the values of its three fields.
struct Entry {
    bool negative = false;
    bool compound = false;
    std::int64_t u = 0, d = 1, w = 0;
};

enum class Outcome { Shown, DivideByZero, TooLarge };

struct SchoolResult {
    Outcome outcome = Outcome::Shown;
    mpz_class numerator, denominator;  // as shown, unreduced
    bool negative = false;             // the minus bar once the command has finished
    mpz_class n1, d1, n2, d2;          // the operand cache left by the operation
};

// Operation 1 addition, 2 subtraction, 3 multiplication, 4 division, on the operands as entered:
// common denominator d1*d2 only when the denominators differ, products unreduced, the divisor's
// improper numerator in the quotient; refused when the divisor is zero or any value on the way
// leaves the signed 32-bit range.
SchoolResult School(int operation, const Entry& a, const Entry& b);

// The exact value of an operand and of an operation on two operands.
mpq_class Value(const Entry& e);
mpq_class Exact(int operation, const Entry& a, const Entry& b);

}  // namespace vendilo::test
