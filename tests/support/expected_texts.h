#pragma once
// The window's texts in each language, written out here as a user must read them. Tests compare
// what the program shows with these, never with the program's own table.

#include <array>
#include <span>
#include <string_view>

namespace vendilo::test {

struct ExpectedRow {
    std::string_view code;
    std::array<std::string_view, 4> text;  // English, Russian, Lithuanian, German
};

// All 54 codes, in the order the table lists them.
std::span<const ExpectedRow> ExpectedRows();

// The text of a code in a language (1 English, 2 Russian, 3 Lithuanian, 4 German); the empty
// text for a code or language that has none.
std::string_view ExpectedText(int lang, std::string_view code);

}  // namespace vendilo::test
