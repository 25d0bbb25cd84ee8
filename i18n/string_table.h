#pragma once
// The 216 texts of the four languages, keyed by text identifier: the digits of the language
// number followed by the digits of the text code ("038" in language 2 is 2038).

#include <string_view>

namespace vendilo {

inline constexpr int kEnglish = 1, kRussian = 2, kLithuanian = 3, kGerman = 4;
inline constexpr int kStringCount = 216;

// Identifier of a text code in a language; -1 when the code is not all digits.
int TextId(int lang, std::string_view code);

// The text of an identifier; empty when the table has none.
std::string_view TableText(int id);

// The text of a code in a language.
std::string_view LangText(int lang, std::string_view code);

// Every identifier of the table, ascending (for tests that walk the table).
const int* TextIds();

}  // namespace vendilo
