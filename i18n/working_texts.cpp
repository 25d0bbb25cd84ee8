/*
 * Looks up a phrase by its enum value and language number in a constant table, and builds the
 * phrases that carry values. The filling starts from the plain lookup, so both read the same
 * table, and then copies the pattern with the values put in place of its marks. Values are matched
 * to marks by position alone, so a translation has to name them in the same order as the other
 * languages. No state is kept between calls.
 */
#include "i18n/working_texts.h"

#include <array>

#include "i18n/localized.h"

namespace vendilo {

namespace {

using Row = KeyedText<Phrase>;

// In each row the texts are English, Russian, Lithuanian, German. A translation must keep the
// number and order of "{}" of the others: WouldLeaveRange has the quantity first and its value
// second in all four. "&" stands before the letter that becomes the access key. The limits
// 2147483647 and 10000 are written out in the texts, so a change of either has to be made here
// too, in four languages.
constexpr std::array kTexts{
    Row{Phrase::DecimalSeparator, {".", ",", ",", ","}},
    Row{Phrase::FirstNumber, {"First number", "Первое число", "Pirmas skaičius", "Erste Zahl"}},
    Row{Phrase::SecondNumber, {"Second number", "Второе число", "Antras skaičius", "Zweite Zahl"}},
    Row{Phrase::Result, {"Result", "Результат", "Rezultatas", "Ergebnis"}},
    Row{Phrase::ReducedBy,
        {"reduced by the greatest common divisor {}", "сокращено на наибольший общий делитель {}",
         "suprastinta dalijant iš didžiausiojo bendrojo daliklio {}",
         "gekürzt durch den größten gemeinsamen Teiler {}"}},
    Row{Phrase::ToCompound,
        {"converted to compound form", "переведено в смешанное число",
         "paversta mišriuoju skaičiumi", "in eine gemischte Zahl umgewandelt"}},
    Row{Phrase::ToFraction,
        {"converted to fraction form", "переведено в дробь", "paversta trupmena",
         "in einen Bruch umgewandelt"}},
    Row{Phrase::NotConverted,
        {"not converted to fraction form", "не переведено в дробь", "nepaversta trupmena",
         "nicht in einen Bruch umgewandelt"}},
    Row{Phrase::DivisionByZero,
        {"division by zero is not possible", "делить на ноль нельзя", "dalyba iš nulio negalima",
         "durch Null kann man nicht teilen"}},
    Row{Phrase::WouldLeaveRange,
        {"{} would be {}, more than 2147483647", "{} было бы {}, больше 2147483647",
         "{} būtų {}, daugiau nei 2147483647", "{} wäre {}, mehr als 2147483647"}},
    Row{Phrase::ResultKept,
        {"the result kept its value", "результат сохранил своё значение",
         "rezultatas išliko toks pat", "das Ergebnis behielt seinen Wert"}},
    Row{Phrase::NumberKept,
        {"the number kept its value", "число сохранило своё значение", "skaičius išliko toks pat",
         "die Zahl behielt ihren Wert"}},
    Row{Phrase::FirstImproper,
        {"the improper numerator of the first number", "числитель первого числа в виде дроби",
         "pirmojo skaičiaus netaisyklingosios trupmenos skaitiklis",
         "der Zähler der ersten Zahl als unechter Bruch"}},
    Row{Phrase::SecondImproper,
        {"the improper numerator of the second number", "числитель второго числа в виде дроби",
         "antrojo skaičiaus netaisyklingosios trupmenos skaitiklis",
         "der Zähler der zweiten Zahl als unechter Bruch"}},
    Row{Phrase::FirstOverCommon,
        {"the first numerator over the common denominator",
         "числитель первого числа при общем знаменателе",
         "pirmojo skaičiaus skaitiklis su bendru vardikliu",
         "der erste Zähler beim gemeinsamen Nenner"}},
    Row{Phrase::SecondOverCommon,
        {"the second numerator over the common denominator",
         "числитель второго числа при общем знаменателе",
         "antrojo skaičiaus skaitiklis su bendru vardikliu",
         "der zweite Zähler beim gemeinsamen Nenner"}},
    Row{Phrase::CommonDenominator,
        {"the common denominator", "общий знаменатель", "bendras vardiklis",
         "der gemeinsame Nenner"}},
    Row{Phrase::ResultNumerator,
        {"the numerator of the result", "числитель результата", "rezultato skaitiklis",
         "der Zähler des Ergebnisses"}},
    Row{Phrase::ResultDenominator,
        {"the denominator of the result", "знаменатель результата", "rezultato vardiklis",
         "der Nenner des Ergebnisses"}},
    Row{Phrase::TapeTitle, {"Tape", "Лента", "Juosta", "Protokoll"}},
    Row{Phrase::TapeCopy, {"&Copy", "&Копировать", "&Kopijuoti", "&Kopieren"}},
    Row{Phrase::TapeClear, {"C&lear", "&Очистить", "&Išvalyti", "&Leeren"}},
    Row{Phrase::TapeDropped,
        {"{} older entries were dropped: the tape keeps the last 10000.",
         "{} старых записей удалено: лента хранит последние 10000.",
         "{} senesni įrašai išmesti: juosta laiko paskutinius 10000.",
         "{} ältere Einträge wurden entfernt: das Protokoll behält die letzten 10000."}},
    Row{Phrase::CopyResult,
        {"&Copy result", "&Копировать результат", "&Kopijuoti rezultatą", "Ergebnis &kopieren"}},
    Row{Phrase::CopyWorking,
        {"Copy &working", "Копировать &решение", "Kopijuoti &sprendimą", "&Rechenweg kopieren"}},
    Row{Phrase::UseAsFirst,
        {"Use as &first number", "Взять как &первое число", "Naudoti kaip &pirmą skaičių",
         "Als &erste Zahl verwenden"}},
    Row{Phrase::UseAsSecond,
        {"Use as &second number", "Взять как &второе число", "Naudoti kaip &antrą skaičių",
         "Als &zweite Zahl verwenden"}},
    Row{Phrase::ShowTape, {"Show &tape", "Показать &ленту", "Rodyti &juostą", "&Protokoll zeigen"}},
    Row{Phrase::PasteNumber,
        {"&Paste number", "&Вставить число", "Į&klijuoti skaičių", "Zahl &einfügen"}},
    Row{Phrase::PasteEmpty,
        {"Nothing to paste", "Нечего вставлять", "Nėra ką įklijuoti", "Nichts zum Einfügen"}},
    Row{Phrase::PasteNotNumber, {"Not a number", "Это не число", "Tai ne skaičius", "Keine Zahl"}},
    Row{Phrase::PasteZeroDenominator,
        {"The denominator is zero", "Знаменатель равен нулю", "Vardiklis lygus nuliui",
         "Der Nenner ist Null"}},
    Row{Phrase::PasteOutOfRange,
        {"Too large for the calculator", "Слишком большое число", "Per didelis skaičiavimui",
         "Zu groß zum Rechnen"}},
    Row{Phrase::ResultMenu, {"Result menu", "Меню результата", "Rezultato meniu", "Ergebnis-Menü"}},
    Row{Phrase::OperandMenu, {"Number menu", "Меню числа", "Skaičiaus meniu", "Zahlen-Menü"}},
    Row{Phrase::EditMenu, {"&Edit", "&Правка", "&Redaguoti", "&Bearbeiten"}},
    Row{Phrase::ReadWorking,
        {"&Read working aloud", "&Озвучить решение", "Perskaityti sprendimą &garsiai",
         "Rechenweg &vorlesen"}},
    Row{Phrase::Minus, {"minus", "минус", "minus", "minus"}},
    Row{Phrase::Undo, {"&Undo", "Отм&енить", "Atša&ukti", "Rück&gängig"}},
    Row{Phrase::Redo, {"Re&do", "Пов&торить", "G&rąžinti", "&Wiederherstellen"}},
    Row{Phrase::Undone, {"Undone", "Отменено", "Atšaukta", "Rückgängig gemacht"}},
    Row{Phrase::Redone, {"Redone", "Повторено", "Grąžinta", "Wiederhergestellt"}},
    Row{Phrase::Recalled,
        {"Brought back from the tape", "Возвращено из ленты", "Paimta iš juostos",
         "Aus dem Protokoll geholt"}},
    Row{Phrase::TapeSave,
        {"&Save as…", "Со&хранить как…", "Iš&saugoti kaip…", "&Speichern unter…"}},
    Row{Phrase::TapePrint, {"&Print…", "&Печать…", "S&pausdinti…", "&Drucken…"}},
    Row{Phrase::TapeSaveTitle,
        {"Save the tape", "Сохранить ленту", "Išsaugoti juostą", "Protokoll speichern"}},
    Row{Phrase::TapeTextFiles,
        {"Text files", "Текстовые файлы", "Tekstiniai failai", "Textdateien"}},
    Row{Phrase::TapePdfFiles,
        {"PDF documents", "Документы PDF", "PDF dokumentai", "PDF-Dokumente"}},
    Row{Phrase::TapeNotSaved,
        {"The tape could not be saved as {}: {}", "Не удалось сохранить ленту в {}: {}",
         "Nepavyko išsaugoti juostos kaip {}: {}",
         "Das Protokoll konnte nicht als {} gespeichert werden: {}"}},
    Row{Phrase::TapeNotPrinted,
        {"The printer could not print the tape.", "Принтер не смог напечатать ленту.",
         "Spausdintuvas nepajėgė išspausdinti juostos.",
         "Der Drucker konnte das Protokoll nicht drucken."}},
};

static_assert(OneRowPerKey(kTexts, static_cast<std::size_t>(Phrase::Count)),
              "one row per phrase, in the order of the enum, in every language");

}  // namespace

std::string_view PhraseText(int lang, Phrase p) {
    // The value is used as the row number, so the order of the rows decides which text comes out:
    // Phrase::Result is 3 and reads the fourth row. at() throws std::out_of_range for an index
    // that has no row.
    return kTexts.at(static_cast<std::size_t>(p)).text.In(lang);
}

// Copies the pattern into a new string and swaps the marks for the values. In English,
// WouldLeaveRange with "the common denominator" and "3000000000" becomes "the common denominator
// would be 3000000000, more than 2147483647". With the second value left out, a second mark
// becomes nothing; a pattern without marks comes back as it is.
std::string PhraseWith(int lang, Phrase p, std::string_view first, std::string_view second) {
    const std::string_view pattern = PhraseText(lang, p);
    std::string out;
    // Room for the pattern and both values, which is enough for up to two marks, so the loop
    // appends without growing the string.
    out.reserve(pattern.size() + first.size() + second.size());
    int filled = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last byte only one byte is left to compare, which cannot equal the two of "{}",
        // so the end needs no check of its own. Going byte by byte does no harm to Cyrillic or
        // accented letters: in UTF-8 no byte of a longer character equals a brace.
        if (pattern.compare(i, 2, "{}") == 0) {
            // The counter moves on at each mark: the first takes the first value, any later one
            // the second. An inserted value is not scanned again, so a "{}" inside a file name
            // stays as it is.
            out += filled++ == 0 ? first : second;
            // Moves to the "}", and the loop's own increment then goes past it, so that neither
            // brace is copied.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace vendilo
