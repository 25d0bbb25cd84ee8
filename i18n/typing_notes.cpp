/*
 * Gives the short message for a key that was not accepted, by taking the note's enum value as the
 * row's index in a constant table; a compile-time check keeps rows and enum in the same order.
 */
#include "i18n/typing_notes.h"

#include <array>

#include "i18n/localized.h"

namespace vendilo {

namespace {

using Row = KeyedText<TypingNote>;

// Short enough for status panel 1.
constexpr std::array kNotes{
    Row{TypingNote::NotPartOfNumber,
        {"Not part of a number", "Не часть числа", "Ne skaičiaus dalis", "Kein Teil einer Zahl"}},
    Row{TypingNote::ZeroDenominator,
        {"A denominator cannot be 0", "Нуль в знаменателе", "Vardiklis negali būti 0",
         "Nenner kann nicht 0 sein"}},
    Row{TypingNote::NoOperationHere,
        {"Type a number first", "Сначала введите число", "Pirma įveskite skaičių",
         "Erst eine Zahl eingeben"}},
    Row{TypingNote::NoFractionBarHere,
        {"No fraction bar here", "Здесь нет дробной черты", "Čia brūkšnio nėra",
         "Hier kein Bruchstrich"}},
    Row{TypingNote::SpaceBeforeNumerator,
        {"A space ended the number", "Пробел закончил число", "Tarpas baigė skaičių",
         "Zahl endet am Leerzeichen"}},
};

static_assert(OneRowPerKey(kNotes, static_cast<std::size_t>(TypingNote::Count)),
              "one row per note, in the order of the enum, in every language");

}  // namespace

std::string_view TypingNoteText(int lang, TypingNote note) {
    // ZeroDenominator has the value 1 and so reads the second row; Count is one past the last row,
    // and at() throws on it.
    return kNotes.at(static_cast<std::size_t>(note)).text.In(lang);
}

}  // namespace vendilo
