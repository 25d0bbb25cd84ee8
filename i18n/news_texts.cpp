/*
 * Gives the sentences and operator words for announcing a change, from a constant table indexed by
 * the text's enum number and then by language. The sentences come back as patterns with their "{}"
 * still in them, so filling them in is left to the caller, unlike EntryNoteWith, which does both.
 */
#include "i18n/news_texts.h"

#include <array>

#include "i18n/localized.h"

namespace vendilo {

namespace {

using Row = KeyedText<NewsText>;

// Values are filled in by position, so a translation must keep the places in the same order as the
// English. NotCalculated filled with "too large" and "1/2" reads "Not calculated, too large, the
// result stays 1/2"; a language that named the result first would swap the two.
constexpr std::array kNews{
    Row{NewsText::DivisionByZero,
        {"Division by zero is not possible, the result stays {}",
         "Делить на ноль нельзя, результат остаётся {}",
         "Dalyba iš nulio negalima, rezultatas lieka {}",
         "Durch Null kann man nicht teilen, das Ergebnis bleibt {}"}},
    Row{NewsText::NotCalculated,
        {"Not calculated, {}, the result stays {}", "Не вычислено, {}, результат остаётся {}",
         "Neapskaičiuota, {}, rezultatas lieka {}", "Nicht berechnet, {}, das Ergebnis bleibt {}"}},
    Row{NewsText::FirstNotConverted,
        {"First number not converted to fraction form, {}, it stays {}",
         "Первое число не переведено в дробь, {}, оно остаётся {}",
         "Pirmas skaičius nepaverstas trupmena, {}, jis lieka {}",
         "Erste Zahl nicht in einen Bruch umgewandelt, {}, sie bleibt {}"}},
    Row{NewsText::SecondNotConverted,
        {"Second number not converted to fraction form, {}, it stays {}",
         "Второе число не переведено в дробь, {}, оно остаётся {}",
         "Antras skaičius nepaverstas trupmena, {}, jis lieka {}",
         "Zweite Zahl nicht in einen Bruch umgewandelt, {}, sie bleibt {}"}},
    Row{NewsText::ResultNotConverted,
        {"Result not converted to fraction form, {}, it stays {}",
         "Результат не переведён в дробь, {}, он остаётся {}",
         "Rezultatas nepaverstas trupmena, {}, jis lieka {}",
         "Ergebnis nicht in einen Bruch umgewandelt, {}, es bleibt {}"}},
    Row{NewsText::Undone, {"Undone, {}", "Отменено, {}", "Atšaukta, {}", "Rückgängig gemacht, {}"}},
    Row{NewsText::Redone, {"Redone, {}", "Повторено, {}", "Grąžinta, {}", "Wiederhergestellt, {}"}},
    Row{NewsText::Plus, {"plus", "плюс", "plius", "plus"}},
    Row{NewsText::Times, {"times", "умножить на", "padauginti iš", "mal"}},
    Row{NewsText::DividedBy, {"divided by", "разделить на", "padalyti iš", "geteilt durch"}},
    Row{NewsText::Equals, {"equals", "равно", "lygu", "gleich"}},
};

// Count stands last in the enum, so its number is the number of texts, 11. The check sees order
// and empty texts, but not whether the translations have the same number of "{}".
static_assert(OneRowPerKey(kNews, static_cast<std::size_t>(NewsText::Count)),
              "one row per text, in the order of the enum, in every language");

}  // namespace

// The view refers to a string literal and needs no owner. NewsText::Count is no text and makes
// at() throw std::out_of_range.
std::string_view NewsTextOf(int lang, NewsText text) {
    return kNews.at(static_cast<std::size_t>(text)).text.In(lang);
}

}  // namespace vendilo
