#pragma once
// How a number field's text is read as a number and how a number is written back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vendilo {

// Largest number the calculator holds: the top of the signed 32-bit range.
inline constexpr std::int64_t kMaxNumber = 2147483647;

// Characters a user may type or paste into a number field (a line break counts as two): the
// fields are three digits wide.
inline constexpr int kFieldMaxLength = 3;

// Leading-number parse: blanks, tabs and line feeds are skipped anywhere; "&H"/"&O" read hex/octal;
// otherwise sign, digits, '.', digits, exponent (E or D). Stops at the first character that cannot
// continue the number; no number at the start gives 0.
double LeadingNumber(std::string_view text);

// Leading-number parse, then floor, then absolute value.
double FieldValue(std::string_view text);

// FieldValue capped at kMaxNumber, as the calculator's whole number.
std::int32_t FieldInt(std::string_view text);

// Canonical text of a non-negative whole number: decimal digits only, "0" for zero.
std::string NumberText(std::int64_t value);

// Length of a field's text in characters, as the field counts them (UTF-8 continuation bytes
// are no characters of their own).
std::size_t CharCount(std::string_view text);

// The canonical text a field holds after its change handling.
std::string NormalizedText(std::string_view text);

}  // namespace vendilo
