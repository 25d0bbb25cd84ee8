#include "core/caret_after_rule.h"

#include "core/field_text.h"

namespace vendilo {

std::optional<FieldSelection> CaretAfterRule(std::string_view typed, std::string_view kept) {
    if (kept == typed) return std::nullopt;
    const int length = static_cast<int>(kept.size());  // a canonical text is digits only
    if (FieldValue(typed) == 0) return FieldSelection{0, length};
    return FieldSelection{length, 0};
}

}  // namespace vendilo
