#include "core/caret_after_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "calculator_fixture.h"

namespace vendilo {
namespace {

using test::CalculatorTest;

// What an edit left in a field, what the rule made of it, and where the caret then stands.
struct RewriteCase {
    Field field;
    std::string_view before;  // the field's text before the edit
    std::string_view typed;   // the text the edit left
    std::string_view kept;
    std::optional<FieldSelection> caret;
};

void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << "field " << static_cast<int>(c.field) << " \"" << c.before << "\" to \"" << c.typed
        << '"';
}

class CaretAfterRuleTest : public CalculatorTest,
                           public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(CaretAfterRuleTest, NextDigitGivesTheNumberMeant) {
    const RewriteCase& c = GetParam();
    Enter(c.field, c.before);
    Enter(c.field, c.typed);
    ASSERT_EQ(calc.Text(c.field), c.kept);
    EXPECT_EQ(CaretAfterRule(c.typed, calc.Text(c.field)), c.caret);
}

constexpr auto kKeep = std::nullopt;
constexpr FieldSelection Selected(int length) { return {0, length}; }
constexpr FieldSelection After(int digits) { return {digits, 0}; }

INSTANTIATE_TEST_SUITE_P(Edits, CaretAfterRuleTest,
                         ::testing::Values(
                             // An emptied field is refilled, and the refill is typed over.
                             RewriteCase{Field::txt1U, "5", "", "0", Selected(1)},
                             RewriteCase{Field::txt2D, "4", "", "1", Selected(1)},
                             RewriteCase{Field::txt1F, "7", "", "0", Selected(1)},
                             // Nothing typed with a value: the rule's own text stands there.
                             RewriteCase{Field::txt1D, "4", "0", "1", Selected(1)},
                             RewriteCase{Field::txt2U, "4", "x", "0", Selected(1)},
                             RewriteCase{Field::txt1D, "10", "00", "1", Selected(1)},
                             // Digits the user typed stay, and the caret follows the last of them.
                             RewriteCase{Field::txt1U, "105", "05", "5", After(1)},
                             RewriteCase{Field::txt2D, "12", "1x2", "1", After(1)},
                             RewriteCase{Field::txt1U, "1", "1.", "1", After(1)},
                             RewriteCase{Field::txt2U, "0", "9e9", "2147483647", After(10)},
                             // What the rule keeps as typed leaves the caret alone.
                             RewriteCase{Field::txt1U, "50", "0", "0", kKeep},
                             RewriteCase{Field::txt1D, "45", "4", "4", kKeep},
                             RewriteCase{Field::txt2F, "3", "31", "31", kKeep}));

}  // namespace
}  // namespace vendilo
