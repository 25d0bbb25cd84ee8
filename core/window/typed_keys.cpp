/*
 * Decides what a typed character means in each place without changing any state. SymbolOf turns
 * the character into a symbol, and ActionOf looks up the row of that symbol and the column of the
 * place. The caller builds the place from KindOf and whether digits stand before the caret, or
 * from an open result.
 */
#include "core/window/typed_keys.h"

#include <array>

namespace vendilo {

namespace {

using S = TypedSymbol;
using A = TypedAction;

// Digits are not listed, as SymbolOf takes them first. The match is exact: x is a multiplication
// sign, a capital X is no symbol.
constexpr std::array kCharacters{
    TypedCharacter{U' ', S::Space},  TypedCharacter{U'/', S::Bar},
    TypedCharacter{U'-', S::Minus},  TypedCharacter{U'\u2212', S::Minus},  // minus sign
    TypedCharacter{U'+', S::Plus},   TypedCharacter{U'*', S::Times},
    TypedCharacter{U'x', S::Times},  TypedCharacter{U'\u00D7', S::Times},   // multiplication sign
    TypedCharacter{U':', S::Divide}, TypedCharacter{U'\u00F7', S::Divide},  // division sign
    TypedCharacter{U'=', S::Equals},
};

// Rows and columns follow the order of the enumerators, so a change to either enum must be matched
// in kActions.
constexpr std::size_t kPlaces = static_cast<std::size_t>(TypedPlace::Count);
using Row = std::array<A, kPlaces>;

// By place: whole part before a digit, after one; numerator before, after; denominator before,
// after; right after a result.
constexpr std::array<Row, static_cast<std::size_t>(S::Count)> kActions{{
    /* Digit  */ {A::Type, A::Type, A::Type, A::Type, A::Type, A::Type, A::NewCalculation},
    /* Space  */
    {A::Nothing, A::ToNumerator, A::Nothing, A::SpaceAfterDigits, A::Nothing, A::SpaceAfterDigits,
     A::Nothing},
    /* Bar    */
    {A::NoFractionBar, A::NoFractionBar, A::ToDenominator, A::ToDenominator, A::NoFractionBar,
     A::NoFractionBar, A::NoFractionBar},
    /* Minus  */
    {A::Sign, A::Operation, A::Sign, A::Operation, A::Sign, A::Operation, A::Operation},
    /* Plus   */
    {A::Sign, A::Operation, A::Sign, A::Operation, A::Sign, A::Operation, A::Operation},
    /* Times  */
    {A::NoOperation, A::Operation, A::NoOperation, A::Operation, A::NoOperation, A::Operation,
     A::Operation},
    /* Divide */
    {A::NoOperation, A::Operation, A::NoOperation, A::Operation, A::NoOperation, A::Operation,
     A::Operation},
    /* Equals */
    {A::Calculate, A::Calculate, A::Calculate, A::Calculate, A::Calculate, A::Calculate,
     A::Nothing},
}};

}  // namespace

std::span<const TypedCharacter> TypedCharacters() { return kCharacters; }

std::optional<TypedSymbol> SymbolOf(char32_t character) {
    if (character >= U'0' && character <= U'9') return S::Digit;
    for (const TypedCharacter& c : kCharacters)
        if (c.character == character) return c.symbol;
    return std::nullopt;
}

// The same symbol can mean two things: Minus at NumeratorStart is Sign, at NumeratorDigits
// Operation. Passing Count for either argument makes at throw.
TypedAction ActionOf(TypedSymbol symbol, TypedPlace place) {
    return kActions.at(static_cast<std::size_t>(symbol)).at(static_cast<std::size_t>(place));
}

// The denominators leave the switch and take the return at the end.
FieldKind KindOf(Field f) {
    switch (f) {
    case Field::txt1F:
    case Field::txt2F: return FieldKind::Whole;
    case Field::txt1U:
    case Field::txt2U: return FieldKind::Numerator;
    case Field::txt1D:
    case Field::txt2D: break;
    }
    return FieldKind::Denominator;
}

bool OfFirst(Field f) { return f == Field::txt1U || f == Field::txt1D || f == Field::txt1F; }

}  // namespace vendilo
