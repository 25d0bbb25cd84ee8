/*
 * Picks one fixed message by language number, with English serving both 1 and any number that has
 * no case.
 */
#include "i18n/too_large_text.h"

namespace vendilo {

std::string_view TooLargeText(int lang) {
    switch (lang) {
    case 2: return "Результат слишком велик для калькулятора!!!";
    case 3: return "Rezultatas per didelis skaičiuotuvui!!!";
    case 4: return "Das Ergebnis ist zu groß für den Rechner!!!";
    default: return "The result is too large for the calculator!!!";
    }
}

}  // namespace vendilo
