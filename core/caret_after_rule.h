#pragma once
// Where the caret goes when the text rule has rewritten what the user typed into a field, so that
// the next digit typed gives the number the user means.

#include <optional>
#include <string_view>

namespace vendilo {

// A range of a field's text in characters, the caret at its start.
struct FieldSelection {
    int start = 0;
    int length = 0;

    bool operator==(const FieldSelection&) const = default;
};

// typed: the text the user's edit left; kept: the canonical text the field holds after the rule.
// None when the rule kept the text: the caret stays where the user put it. When nothing typed has
// a value, the rule's own "0" or "1" stands there and is selected, to be typed over; otherwise the
// caret stands after the last digit.
std::optional<FieldSelection> CaretAfterRule(std::string_view typed, std::string_view kept);

}  // namespace vendilo
