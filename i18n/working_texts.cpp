#include "i18n/working_texts.h"

#include <array>

namespace vendilo {

namespace {

using Row = std::array<std::string_view, 4>;

// English, Russian, Lithuanian, German.
constexpr std::array<Row, static_cast<std::size_t>(Phrase::Count)> kTexts{{
    {".", ",", ",", ","},
    {"First number", "Первое число", "Pirmas skaicius", "Erste Zahl"},
    {"Second number", "Второе число", "Antras skaicius", "Zweite Zahl"},
    {"Result", "Результат", "Rezultatas", "Ergebnis"},
    {"reduced by the greatest common divisor {}", "сокращено на наибольший общий делитель {}",
     "suprastinta dalijant is didziausiojo bendrojo daliklio {}",
     "gekurzt durch den grossten gemeinsamen Teiler {}"},
    {"converted to compound form", "переведено в смешанное число", "paversta misriuoju skaiciumi",
     "in eine gemischte Zahl umgewandelt"},
    {"converted to fraction form", "переведено в дробь", "paversta trupmena",
     "in einen Bruch umgewandelt"},
    {"not converted to fraction form", "не переведено в дробь", "nepaversta trupmena",
     "nicht in einen Bruch umgewandelt"},
    {"division by zero is not possible", "делить на ноль нельзя", "dalyba is nulio negalima",
     "durch Null kann man nicht teilen"},
    {"{} would be {}, more than 2147483647", "{} было бы {}, больше 2147483647",
     "{} butu {}, daugiau nei 2147483647", "{} ware {}, mehr als 2147483647"},
    {"the result kept its value", "результат сохранил своё значение", "rezultatas isliko toks pat",
     "das Ergebnis behielt seinen Wert"},
    {"the number kept its value", "число сохранило своё значение", "skaicius isliko toks pat",
     "die Zahl behielt ihren Wert"},
    {"the improper numerator of the first number", "числитель первого числа в виде дроби",
     "pirmojo skaiciaus netaisyklingosios trupmenos skaitiklis",
     "der Zahler der ersten Zahl als unechter Bruch"},
    {"the improper numerator of the second number", "числитель второго числа в виде дроби",
     "antrojo skaiciaus netaisyklingosios trupmenos skaitiklis",
     "der Zahler der zweiten Zahl als unechter Bruch"},
    {"the first numerator over the common denominator",
     "числитель первого числа при общем знаменателе",
     "pirmojo skaiciaus skaitiklis su bendru vardikliu",
     "der erste Zahler beim gemeinsamen Nenner"},
    {"the second numerator over the common denominator",
     "числитель второго числа при общем знаменателе",
     "antrojo skaiciaus skaitiklis su bendru vardikliu",
     "der zweite Zahler beim gemeinsamen Nenner"},
    {"the common denominator", "общий знаменатель", "bendras vardiklis", "der gemeinsame Nenner"},
    {"the numerator of the result", "числитель результата", "rezultato skaitiklis",
     "der Zahler des Ergebnisses"},
    {"the denominator of the result", "знаменатель результата", "rezultato vardiklis",
     "der Nenner des Ergebnisses"},
    {"Tape", "Лента", "Juosta", "Protokoll"},
    {"&Copy", "&Копировать", "&Kopijuoti", "&Kopieren"},
    {"C&lear", "&Очистить", "&Isvalyti", "&Leeren"},
    {"{} older entries were dropped: the tape keeps the last 10000.",
     "{} старых записей удалено: лента хранит последние 10000.",
     "{} senesni irasai ismesti: juosta laiko paskutinius 10000.",
     "{} altere Eintrage wurden entfernt: das Protokoll behalt die letzten 10000."},
    {"&Copy result", "&Копировать результат", "&Kopijuoti rezultata", "Ergebnis &kopieren"},
    {"Copy &working", "Копировать &решение", "Kopijuoti &sprendima", "&Rechenweg kopieren"},
    {"Use as &first number", "Взять как &первое число", "Naudoti kaip &pirma skaiciu",
     "Als &erste Zahl verwenden"},
    {"Use as &second number", "Взять как &второе число", "Naudoti kaip &antra skaiciu",
     "Als &zweite Zahl verwenden"},
    {"Show &tape", "Показать &ленту", "Rodyti &juosta", "&Protokoll zeigen"},
    {"&Paste number", "&Вставить число", "&Iklijuoti skaiciu", "Zahl &einfugen"},
    {"Nothing to paste", "Нечего вставлять", "Nera ka iklijuoti", "Nichts zum Einfugen"},
    {"Not a number", "Это не число", "Tai ne skaicius", "Keine Zahl"},
    {"The denominator is zero", "Знаменатель равен нулю", "Vardiklis lygus nuliui",
     "Der Nenner ist Null"},
    {"The number is too large for the calculator", "Число слишком велико для калькулятора",
     "Skaicius per didelis skaiciuotuvui", "Die Zahl ist zu gross fur den Rechner"},
    {"Result menu", "Меню результата", "Rezultato meniu", "Ergebnis-Menu"},
    {"Number menu", "Меню числа", "Skaiciaus meniu", "Zahlen-Menu"},
    {"&Edit", "&Правка", "&Redaguoti", "&Bearbeiten"},
}};

}  // namespace

std::string_view PhraseText(int lang, Phrase p) {
    const std::size_t column = lang >= 1 && lang <= 4 ? static_cast<std::size_t>(lang - 1) : 0;
    return kTexts[static_cast<std::size_t>(p)][column];
}

std::string PhraseWith(int lang, Phrase p, std::string_view first, std::string_view second) {
    const std::string_view pattern = PhraseText(lang, p);
    std::string out;
    out.reserve(pattern.size() + first.size() + second.size());
    int filled = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "{}") == 0) {
            out += filled++ == 0 ? first : second;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace vendilo
