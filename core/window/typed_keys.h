#pragma once
// Typing a calculation as it is written on paper ("5-3=", "1 1/2+2 2/3=", "3/-4+1/4="): what each
// character stands for, and what it does by where it is typed. A number is
// [sign][whole part and a space]numerator[/denominator]; a number without "/" is a whole number.

#include <optional>
#include <span>

#include "core/calculator_state.h"

namespace vendilo {

// What a character stands for in a calculation written out.
enum class TypedSymbol { Digit, Space, Bar, Minus, Plus, Times, Divide, Equals, Count };

// Where a key lands: in which part of a number, before any digit of that part or after one; or
// right after a calculation was shown, wherever the focus is.
enum class TypedPlace {
    WholeStart,
    WholeDigits,
    NumeratorStart,
    NumeratorDigits,
    DenominatorStart,
    DenominatorDigits,
    AfterResult,
    Count
};

enum class TypedAction {
    Type,              // the field takes the digit
    NewCalculation,    // both numbers start again, the digit in the first numerator
    Nothing,           // a space that separates nothing
    ToNumerator,       // of the same number
    SpaceAfterDigits,  // a digit after it starts the numerator, the digits before it the whole part
    ToDenominator,     // of the same number
    Sign,              // of the number typed into
    // The first number's: chosen, then on to the second number, which starts again. The second
    // number's: calculated first, and the result carried into the first number; after a result,
    // the result carried.
    Operation,
    Calculate,
    NoOperation,    // refused: no number before it
    NoFractionBar,  // refused: no numerator before it
};

struct TypedCharacter {
    char32_t character;
    TypedSymbol symbol;
};

// The characters of a calculation other than the digits 0 to 9.
std::span<const TypedCharacter> TypedCharacters();
// None for a character that is no part of a calculation.
std::optional<TypedSymbol> SymbolOf(char32_t character);
TypedAction ActionOf(TypedSymbol symbol, TypedPlace place);

enum class FieldKind { Whole, Numerator, Denominator };
FieldKind KindOf(Field f);
// Whether a field belongs to the first number.
bool OfFirst(Field f);

}  // namespace vendilo
