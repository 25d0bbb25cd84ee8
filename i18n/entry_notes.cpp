#include "i18n/entry_notes.h"

#include <array>

#include "i18n/localized.h"

namespace vendilo {

namespace {

constexpr std::array<Localized, static_cast<std::size_t>(EntryNote::Count)> kNotes{{
    {"Entered in lowest terms: a field holds at most 3 digits",
     "Введено в несократимом виде: в поле не больше 3 цифр",
     "Įvesta suprastinus: laukelyje telpa ne daugiau kaip 3 skaitmenys",
     "Gekürzt eingetragen: ein Feld fasst höchstens 3 Ziffern"},
    {"Not entered: a field holds at most 3 digits", "Не введено: в поле не больше 3 цифр",
     "Neįvesta: laukelyje telpa ne daugiau kaip 3 skaitmenys",
     "Nicht eingetragen: ein Feld fasst höchstens 3 Ziffern"},
    {"A comma is ambiguous here: write decimals with a point",
     "Запятая неоднозначна: дробную часть отделяйте точкой",
     "Kablelis dviprasmiškas: dešimtainę dalį atskirkite tašku",
     "Das Komma ist mehrdeutig: Dezimalstellen mit einem Punkt abtrennen"},
    {"The denominator is too large for the calculator",
     "Знаменатель слишком велик для калькулятора", "Vardiklis per didelis skaičiuotuvui",
     "Der Nenner ist zu groß für den Rechner"},
}};

}  // namespace

std::string_view EntryNoteText(int lang, EntryNote note) {
    return kNotes[static_cast<std::size_t>(note)].In(lang);
}

}  // namespace vendilo
