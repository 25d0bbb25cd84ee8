/*
 * Gives the words for a step of the undo history, so that a message can say what was undone or
 * redone. The texts sit in a constant table with a row per step, and the lookup takes the step's
 * enum value as the row's index, so nothing is searched. That works only while rows and
 * enumerators stand in the same order, which is checked at compile time. The language number then
 * picks one of the four texts in the row, written in the order English, Russian, Lithuanian,
 * German.
 */
#include "i18n/step_names.h"

#include <array>

#include "i18n/localized.h"

namespace vendilo {

namespace {

using Row = KeyedText<StepName>;

// Each goes after "Undone, " or "Redone, ", so it starts as a sentence goes on.
constexpr std::array kSteps{
    Row{StepName::Change,
        {"the last change", "последнее изменение", "paskutinis pakeitimas", "die letzte Änderung"}},
    Row{StepName::AdditionChosen,
        {"addition chosen", "выбрано сложение", "pasirinkta sudėtis", "Addition gewählt"}},
    Row{StepName::SubtractionChosen,
        {"subtraction chosen", "выбрано вычитание", "pasirinkta atimtis", "Subtraktion gewählt"}},
    Row{StepName::MultiplicationChosen,
        {"multiplication chosen", "выбрано умножение", "pasirinkta daugyba",
         "Multiplikation gewählt"}},
    Row{StepName::DivisionChosen,
        {"division chosen", "выбрано деление", "pasirinkta dalyba", "Division gewählt"}},
    Row{StepName::FirstSign,
        {"the sign of the first number", "знак первого числа", "pirmojo skaičiaus ženklas",
         "das Vorzeichen der ersten Zahl"}},
    Row{StepName::SecondSign,
        {"the sign of the second number", "знак второго числа", "antrojo skaičiaus ženklas",
         "das Vorzeichen der zweiten Zahl"}},
    Row{StepName::FirstForm,
        {"the form of the first number", "вид первого числа", "pirmojo skaičiaus forma",
         "die Form der ersten Zahl"}},
    Row{StepName::SecondForm,
        {"the form of the second number", "вид второго числа", "antrojo skaičiaus forma",
         "die Form der zweiten Zahl"}},
    Row{StepName::TypingFirstWhole,
        {"typing in the first whole part", "ввод целой части первого числа",
         "pirmojo skaičiaus sveikosios dalies įvedimas", "Eingabe im ganzen Teil der ersten Zahl"}},
    Row{StepName::TypingFirstNumerator,
        {"typing in the first numerator", "ввод числителя первого числа",
         "pirmojo skaičiaus skaitiklio įvedimas", "Eingabe im Zähler der ersten Zahl"}},
    Row{StepName::TypingFirstDenominator,
        {"typing in the first denominator", "ввод знаменателя первого числа",
         "pirmojo skaičiaus vardiklio įvedimas", "Eingabe im Nenner der ersten Zahl"}},
    Row{StepName::TypingSecondWhole,
        {"typing in the second whole part", "ввод целой части второго числа",
         "antrojo skaičiaus sveikosios dalies įvedimas",
         "Eingabe im ganzen Teil der zweiten Zahl"}},
    Row{StepName::TypingSecondNumerator,
        {"typing in the second numerator", "ввод числителя второго числа",
         "antrojo skaičiaus skaitiklio įvedimas", "Eingabe im Zähler der zweiten Zahl"}},
    Row{StepName::TypingSecondDenominator,
        {"typing in the second denominator", "ввод знаменателя второго числа",
         "antrojo skaičiaus vardiklio įvedimas", "Eingabe im Nenner der zweiten Zahl"}},
    Row{StepName::Calculation, {"the calculation", "вычисление", "skaičiavimas", "die Berechnung"}},
    Row{StepName::FirstReduced,
        {"reducing the first number", "сокращение первого числа", "pirmojo skaičiaus prastinimas",
         "das Kürzen der ersten Zahl"}},
    Row{StepName::FirstConverted,
        {"converting the first number", "преобразование первого числа",
         "pirmojo skaičiaus pavertimas", "das Umwandeln der ersten Zahl"}},
    Row{StepName::SecondReduced,
        {"reducing the second number", "сокращение второго числа", "antrojo skaičiaus prastinimas",
         "das Kürzen der zweiten Zahl"}},
    Row{StepName::SecondConverted,
        {"converting the second number", "преобразование второго числа",
         "antrojo skaičiaus pavertimas", "das Umwandeln der zweiten Zahl"}},
    Row{StepName::ResultReduced,
        {"reducing the result", "сокращение результата", "rezultato prastinimas",
         "das Kürzen des Ergebnisses"}},
    Row{StepName::ResultConverted,
        {"converting the result", "преобразование результата", "rezultato pavertimas",
         "das Umwandeln des Ergebnisses"}},
    Row{StepName::ResultAsFirst,
        {"the result used as the first number", "результат взят первым числом",
         "rezultatas panaudotas kaip pirmas skaičius", "das Ergebnis als erste Zahl übernommen"}},
    Row{StepName::ResultAsSecond,
        {"the result used as the second number", "результат взят вторым числом",
         "rezultatas panaudotas kaip antras skaičius", "das Ergebnis als zweite Zahl übernommen"}},
    Row{StepName::PasteIntoFirst,
        {"pasting into the first number", "вставка в первое число", "įklijavimas į pirmą skaičių",
         "das Einfügen in die erste Zahl"}},
    Row{StepName::PasteIntoSecond,
        {"pasting into the second number", "вставка во второе число", "įklijavimas į antrą skaičių",
         "das Einfügen in die zweite Zahl"}},
    Row{StepName::TapeEntryRecalled,
        {"bringing back a tape entry", "возврат записи с ленты", "juostos įrašo grąžinimas",
         "das Zurückholen eines Protokolleintrags"}},
};

// The array takes its length from its rows, so a row left out would not leave a gap but move each
// later text up by one: without the row of FirstSign, value 5 would give the text of the second
// sign. Count stands after the last step and so equals their number, 27. A new step therefore goes
// before Count in the enum, with its row at the same place in the table.
static_assert(OneRowPerKey(kSteps, static_cast<std::size_t>(StepName::Count)),
              "one row per step, in the order of the enum, in every language");

}  // namespace

// The enum's values start at 0 and have no gaps, so a value is also a row number. StepNameText(4,
// StepName::DivisionChosen) reads row 4, and language 4 gives "Division gewählt". The same text
// serves an undo and a redo; the word before it is up to the caller.
std::string_view StepNameText(int lang, StepName step) {
    // at() checks the index: StepName::Count is 27 while the rows run from 0 to 26, so it throws
    // std::out_of_range instead of reading past the table.
    return kSteps.at(static_cast<std::size_t>(step)).text.In(lang);
}

}  // namespace vendilo
