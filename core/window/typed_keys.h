#pragma once
// Typing a calculation as it is written ("-1/2-3/4=", "1 1/2+2 2/3="): the characters that no
// number field keeps (the text rule drops them) move on to the next field, set a sign or a form,
// choose the operation or calculate, each by the field it is typed into.

#include <optional>
#include <span>

#include "core/calculator_state.h"

namespace vendilo {

enum class FieldKind { Whole, Numerator, FirstDenominator, SecondDenominator };

enum class TypedAction {
    ToDenominator,  // of the same number
    ToNumerator,    // of the same number
    WholePart,      // the number goes to compound form, the numerator's digits to its whole part
    Negative,
    Positive,
    Addition,  // the operation, then on to the second number
    Subtraction,
    Multiplication,
    Division,
    Calculate,
};

struct TypedKey {
    FieldKind field;
    char32_t character;
    TypedAction action;
};

std::span<const TypedKey> TypedKeys();
FieldKind KindOf(Field f);
std::optional<TypedAction> TypedActionOf(Field f, char32_t character);

}  // namespace vendilo
