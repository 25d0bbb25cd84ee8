/*
 * Decides what a typed character does from the kind of field it is typed into. KindOf reduces the
 * six fields to four kinds, and TypedActionOf searches the table for that kind and character.
 */
#include "core/window/typed_keys.h"

#include <array>

namespace vendilo {

namespace {

using K = FieldKind;
using A = TypedAction;

// A '-' sets the sign in a whole part or numerator but means subtraction in the first denominator.
// No pair appears twice, so the order of rows does not matter. Division is ':' since '/' leads to
// the denominator.
constexpr std::array kTypedKeys{
    TypedKey{K::Numerator, U'/', A::ToDenominator},
    TypedKey{K::Numerator, U' ', A::WholePart},
    TypedKey{K::Whole, U' ', A::ToNumerator},
    TypedKey{K::Whole, U'-', A::Negative},
    TypedKey{K::Numerator, U'-', A::Negative},
    TypedKey{K::Whole, U'+', A::Positive},
    TypedKey{K::Numerator, U'+', A::Positive},
    TypedKey{K::FirstDenominator, U'+', A::Addition},
    TypedKey{K::FirstDenominator, U'-', A::Subtraction},
    TypedKey{K::FirstDenominator, U'*', A::Multiplication},
    TypedKey{K::FirstDenominator, U'x', A::Multiplication},
    TypedKey{K::FirstDenominator, U':', A::Division},
    TypedKey{K::Whole, U'=', A::Calculate},
    TypedKey{K::Numerator, U'=', A::Calculate},
    TypedKey{K::FirstDenominator, U'=', A::Calculate},
    TypedKey{K::SecondDenominator, U'=', A::Calculate},
};

}  // namespace

std::span<const TypedKey> TypedKeys() { return kTypedKeys; }

FieldKind KindOf(Field f) {
    switch (f) {
    case Field::txt1F:
    case Field::txt2F: return K::Whole;
    case Field::txt1U:
    case Field::txt2U: return K::Numerator;
    case Field::txt1D: return K::FirstDenominator;
    case Field::txt2D: break;
    }
    return K::SecondDenominator;
}

std::optional<TypedAction> TypedActionOf(Field f, char32_t character) {
    const FieldKind kind = KindOf(f);
    for (const TypedKey& key : kTypedKeys)
        if (key.field == kind && key.character == character) return key.action;
    // No row matches, so Text_KeyPress returns false and records no step.
    return std::nullopt;
}

}  // namespace vendilo
