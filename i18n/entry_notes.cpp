/*
 * Finds the status note for a number entry in the language asked for. The note's enum value is the
 * row index, so the rows must keep the enum's order.
 */
#include "i18n/entry_notes.h"

#include <array>

#include "i18n/localized.h"

namespace vendilo {

namespace {

// Count sizes the table; a note without a row would get empty texts.
constexpr std::array<Localized, static_cast<std::size_t>(EntryNote::Count)> kNotes{{
    // Short enough for status panel 1.
    {"Entered in lowest terms", "Введено сокращённым", "Įvesta suprastinus", "Gekürzt eingetragen"},
    {"At most 3 digits per field", "Не больше 3 цифр в поле", "Lauke iki 3 skaitmenų",
     "Höchstens 3 Ziffern je Feld"},
    {"Comma is ambiguous", "Неясная запятая", "Neaiškus kablelis", "Komma mehrdeutig"},
    {"Denominator too large", "Знаменатель велик", "Vardiklis per didelis", "Nenner zu groß"},
}};

}  // namespace

std::string_view EntryNoteText(int lang, EntryNote note) {
    return kNotes[static_cast<std::size_t>(note)].In(lang);
}

}  // namespace vendilo
