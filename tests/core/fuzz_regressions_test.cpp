#include <gtest/gtest.h>

#include <string>

#include "core/calculator_state.h"
#include "core/field_text.h"

namespace vendilo {
namespace {

// Texts on which the fuzzer found the parse wrong, with the canonical text they must give.
struct FoundText {
    std::string name;
    std::string text;
    std::string normalized;
};

void PrintTo(const FoundText& c, std::ostream* os) { *os << c.name; }

class FoundTextTest : public ::testing::TestWithParam<FoundText> {};

TEST_P(FoundTextTest, Normalizes) {
    const FoundText& c = GetParam();
    EXPECT_EQ(NormalizedText(c.text), c.normalized);
    CalculatorState calc;
    calc.Load();
    calc.SetText(Field::txt1U, c.text);
    EXPECT_EQ(calc.Text(Field::txt1U), c.normalized);
    EXPECT_EQ(std::to_string(calc.N1), c.normalized);
}

const std::string kZeros(400, '0');

// A number too small or too large for a double is told apart by its magnitude, not by the sign
// of its exponent.
INSTANTIATE_TEST_SUITE_P(
    Table, FoundTextTest,
    ::testing::Values(FoundText{"TinyFraction", "0." + kZeros + "1", "0"},
                      FoundText{"HugeWithNegativeExponent", "1" + kZeros + "e-1", "2147483647"},
                      FoundText{"HugeBeforeAnIncompleteExponent", "1" + kZeros + "e-",
                                "2147483647"},
                      FoundText{"TinyNegativeFraction", "-." + kZeros + "1", "0"},
                      FoundText{"TinyWithPositiveExponent", "0." + kZeros + "1e5", "0"},
                      FoundText{"HugeFraction", "1" + kZeros + ".5", "2147483647"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vendilo
