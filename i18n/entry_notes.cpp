/*
 * Finds the short text for a note about an entered number in a constant table, by note and then by
 * language, and can put a value into it. The enum's number is the row's index, so a row that is
 * missing or out of place stops the build.
 */
#include "i18n/entry_notes.h"

#include <array>

#include "i18n/localized.h"

namespace vendilo {

namespace {

using Row = KeyedText<EntryNote>;

// Short enough for status panel 1.
constexpr std::array kNotes{
    Row{EntryNote::InLowestTerms,
        {"Entered in lowest terms", "Введено сокращённым", "Įvesta suprastinus",
         "Gekürzt eingetragen"}},
    Row{EntryNote::FieldTooShort,
        {"At most 3 digits per field", "Не больше 3 цифр в поле", "Lauke iki 3 skaitmenų",
         "Höchstens 3 Ziffern je Feld"}},
    Row{EntryNote::AmbiguousComma,
        {"Comma is ambiguous", "Неясная запятая", "Neaiškus kablelis", "Komma mehrdeutig"}},
    Row{EntryNote::DenominatorTooLarge,
        {"Denominator too large", "Знаменатель велик", "Vardiklis per didelis", "Nenner zu groß"}},
    // The fraction that rounds to the decimal pasted, or else the one nearest to it, and within
    // how much.
    Row{EntryNote::RoundsToDecimal,
        {"Rounds to it, ±{}", "Округлено, ±{}", "Suapvalinta, ±{}", "Gerundet, ±{}"}},
    Row{EntryNote::NearestToDecimal,
        {"Nearest fit, ±{}", "Ближайшая, ±{}", "Artimiausia, ±{}", "Am nächsten, ±{}"}},
    Row{EntryNote::AmbiguousPoint,
        {"Point is ambiguous", "Неясная точка", "Neaiškus taškas", "Punkt mehrdeutig"}},
};

static_assert(OneRowPerKey(kNotes, static_cast<std::size_t>(EntryNote::Count)),
              "one row per note, in the order of the enum, in every language");

}  // namespace

// The view points into a string literal, so it stays valid for the whole run. EntryNote::Count has
// no row and makes at() throw std::out_of_range.
std::string_view EntryNoteText(int lang, EntryNote note) {
    return kNotes.at(static_cast<std::size_t>(note)).text.In(lang);
}

// RoundsToDecimal in English with "0.01" gives "Rounds to it, ±0.01". A note without "{}" comes
// back unchanged and the value is dropped.
std::string EntryNoteWith(int lang, EntryNote note, std::string_view value) {
    return Filled(EntryNoteText(lang, note), value);
}

}  // namespace vendilo
