#include "i18n/spoken_names.h"

#include <array>

#include "i18n/localized.h"

namespace vendilo {

namespace {

struct Row {
    Spoken control;
    Localized name;
};

constexpr std::array kNames{
    Row{Spoken::FirstWhole,
        {"First number whole part", "Целая часть первого числа", "Pirmo skaiciaus sveikoji dalis",
         "Ganzer Teil der ersten Zahl"}},
    Row{Spoken::FirstNumerator,
        {"First number numerator", "Числитель первого числа", "Pirmo skaiciaus skaitiklis",
         "Zahler der ersten Zahl"}},
    Row{Spoken::FirstDenominator,
        {"First number denominator", "Знаменатель первого числа", "Pirmo skaiciaus vardiklis",
         "Nenner der ersten Zahl"}},
    Row{Spoken::SecondWhole,
        {"Second number whole part", "Целая часть второго числа", "Antro skaiciaus sveikoji dalis",
         "Ganzer Teil der zweiten Zahl"}},
    Row{Spoken::SecondNumerator,
        {"Second number numerator", "Числитель второго числа", "Antro skaiciaus skaitiklis",
         "Zahler der zweiten Zahl"}},
    Row{Spoken::SecondDenominator,
        {"Second number denominator", "Знаменатель второго числа", "Antro skaiciaus vardiklis",
         "Nenner der zweiten Zahl"}},
    Row{Spoken::FirstMinus,
        {"First number minus sign", "Знак минус первого числа", "Pirmo skaiciaus minuso zenklas",
         "Minuszeichen der ersten Zahl"}},
    Row{Spoken::SecondMinus,
        {"Second number minus sign", "Знак минус второго числа", "Antro skaiciaus minuso zenklas",
         "Minuszeichen der zweiten Zahl"}},
    Row{Spoken::ResultMinus,
        {"Result minus sign", "Знак минус результата", "Rezultato minuso zenklas",
         "Minuszeichen des Ergebnisses"}},
    Row{Spoken::FirstFractionBar,
        {"First number fraction bar", "Дробная черта первого числа",
         "Pirmo skaiciaus trupmenos bruksnys", "Bruchstrich der ersten Zahl"}},
    Row{Spoken::SecondFractionBar,
        {"Second number fraction bar", "Дробная черта второго числа",
         "Antro skaiciaus trupmenos bruksnys", "Bruchstrich der zweiten Zahl"}},
    Row{Spoken::ResultFractionBar,
        {"Result fraction bar", "Дробная черта результата", "Rezultato trupmenos bruksnys",
         "Bruchstrich des Ergebnisses"}},
    Row{Spoken::ResultWhole,
        {"Result whole part", "Целая часть результата", "Rezultato sveikoji dalis",
         "Ganzer Teil des Ergebnisses"}},
    Row{Spoken::ResultNumerator,
        {"Result numerator", "Числитель результата", "Rezultato skaitiklis",
         "Zahler des Ergebnisses"}},
    Row{Spoken::ResultDenominator,
        {"Result denominator", "Знаменатель результата", "Rezultato vardiklis",
         "Nenner des Ergebnisses"}},
    Row{Spoken::FirstFrame, {"First number", "Первое число", "Pirmas skaicius", "Erste Zahl"}},
    Row{Spoken::SecondFrame, {"Second number", "Второе число", "Antras skaicius", "Zweite Zahl"}},
    Row{Spoken::ResultFrame, {"Result", "Результат", "Rezultatas", "Ergebnis"}},
    Row{Spoken::UpperBands,
        {"Operation and language toolbars", "Панели действий и языков", "Veiksmu ir kalbu juostos",
         "Werkzeugleisten fur Rechenarten und Sprachen"}},
    Row{Spoken::LowerBands,
        {"Number option toolbars", "Панели параметров чисел", "Skaiciu parinkciu juostos",
         "Werkzeugleisten fur Zahlenoptionen"}},
    Row{Spoken::StatusBar, {"Status bar", "Строка состояния", "Busenos juosta", "Statusleiste"}},
    Row{Spoken::NumLockPanel, {"Num Lock", "Num Lock", "Num Lock", "Num-Taste"}},
};

constexpr bool InOrder() {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i].control != static_cast<Spoken>(i)) return false;
    return true;
}
static_assert(kNames.size() == kSpokenCount && InOrder(),
              "one row per control, in the order of the enum");

}  // namespace

std::string_view SpokenName(Spoken control, int lang) {
    return kNames.at(static_cast<std::size_t>(control)).name.In(lang);
}

}  // namespace vendilo
