/*
 * Gives the accessible name of a control that runs no command, from a constant table indexed by
 * the control's enum number and then by language. The names are complete as they stand, with no
 * place for a value. The table's size is tied to kSpokenCount in the header, so the enum, that
 * constant and the rows here have to change together.
 */
#include "i18n/spoken_names.h"

#include <array>

#include "i18n/localized.h"

namespace vendilo {

namespace {

using Row = KeyedText<Spoken>;

// A part's name also says which number it belongs to, since the first number, the second and the
// result each have a numerator, a denominator and a minus sign that would otherwise sound alike. A
// name that is the same in several languages, such as "Num Lock", is written out for each, because
// an empty text fails the check below.
constexpr std::array kNames{
    Row{Spoken::FirstWhole,
        {"First number whole part", "Целая часть первого числа", "Pirmo skaičiaus sveikoji dalis",
         "Ganzer Teil der ersten Zahl"}},
    Row{Spoken::FirstNumerator,
        {"First number numerator", "Числитель первого числа", "Pirmo skaičiaus skaitiklis",
         "Zähler der ersten Zahl"}},
    Row{Spoken::FirstDenominator,
        {"First number denominator", "Знаменатель первого числа", "Pirmo skaičiaus vardiklis",
         "Nenner der ersten Zahl"}},
    Row{Spoken::SecondWhole,
        {"Second number whole part", "Целая часть второго числа", "Antro skaičiaus sveikoji dalis",
         "Ganzer Teil der zweiten Zahl"}},
    Row{Spoken::SecondNumerator,
        {"Second number numerator", "Числитель второго числа", "Antro skaičiaus skaitiklis",
         "Zähler der zweiten Zahl"}},
    Row{Spoken::SecondDenominator,
        {"Second number denominator", "Знаменатель второго числа", "Antro skaičiaus vardiklis",
         "Nenner der zweiten Zahl"}},
    Row{Spoken::FirstMinus,
        {"First number minus sign", "Знак минус первого числа", "Pirmo skaičiaus minuso ženklas",
         "Minuszeichen der ersten Zahl"}},
    Row{Spoken::SecondMinus,
        {"Second number minus sign", "Знак минус второго числа", "Antro skaičiaus minuso ženklas",
         "Minuszeichen der zweiten Zahl"}},
    Row{Spoken::ResultMinus,
        {"Result minus sign", "Знак минус результата", "Rezultato minuso ženklas",
         "Minuszeichen des Ergebnisses"}},
    Row{Spoken::FirstFractionBar,
        {"First number fraction bar", "Дробная черта первого числа",
         "Pirmo skaičiaus trupmenos brūkšnys", "Bruchstrich der ersten Zahl"}},
    Row{Spoken::SecondFractionBar,
        {"Second number fraction bar", "Дробная черта второго числа",
         "Antro skaičiaus trupmenos brūkšnys", "Bruchstrich der zweiten Zahl"}},
    Row{Spoken::ResultFractionBar,
        {"Result fraction bar", "Дробная черта результата", "Rezultato trupmenos brūkšnys",
         "Bruchstrich des Ergebnisses"}},
    Row{Spoken::ResultWhole,
        {"Result whole part", "Целая часть результата", "Rezultato sveikoji dalis",
         "Ganzer Teil des Ergebnisses"}},
    Row{Spoken::ResultNumerator,
        {"Result numerator", "Числитель результата", "Rezultato skaitiklis",
         "Zähler des Ergebnisses"}},
    Row{Spoken::ResultDenominator,
        {"Result denominator", "Знаменатель результата", "Rezultato vardiklis",
         "Nenner des Ergebnisses"}},
    Row{Spoken::FirstFrame, {"First number", "Первое число", "Pirmas skaičius", "Erste Zahl"}},
    Row{Spoken::SecondFrame, {"Second number", "Второе число", "Antras skaičius", "Zweite Zahl"}},
    Row{Spoken::ResultFrame, {"Result", "Результат", "Rezultatas", "Ergebnis"}},
    Row{Spoken::UpperBands,
        {"Operation and language toolbars", "Панели действий и языков", "Veiksmų ir kalbų juostos",
         "Werkzeugleisten für Rechenarten und Sprachen"}},
    Row{Spoken::LowerBands,
        {"Number option toolbars", "Панели параметров чисел", "Skaičių parinkčių juostos",
         "Werkzeugleisten für Zahlenoptionen"}},
    Row{Spoken::StatusBar, {"Status bar", "Строка состояния", "Būsenos juosta", "Statusleiste"}},
    Row{Spoken::NumLockPanel, {"Num Lock", "Num Lock", "Num Lock", "Num-Taste"}},
};

// This enum has no Count at its end: kSpokenCount is the number of NumLockPanel plus one, 22. A
// control added after NumLockPanel must take its place in that constant; otherwise the check would
// still pass with 22 rows and at() would throw for the new control.
static_assert(OneRowPerKey(kNames, kSpokenCount),
              "one row per control, in the order of the enum, in every language");

}  // namespace

// The control comes first and the language second, the reverse of EntryNoteText and NewsTextOf;
// the scoped enum keeps swapped arguments from compiling. ResultFrame is number 17, so in German
// it gives the eighteenth row's "Ergebnis". The view points into a literal and stays valid.
std::string_view SpokenName(Spoken control, int lang) {
    return kNames.at(static_cast<std::size_t>(control)).text.In(lang);
}

}  // namespace vendilo
