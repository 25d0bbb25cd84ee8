/*
 * Puts fractions and decimals into wording for speech in four languages. A fraction with a
 * denominator from 2 to 10 is spelled out through ICU, with the part's name in the form its count
 * asks for; other fractions keep their digits and are joined by a phrase such as "over". Decimals
 * keep their digits too, with words only around the repeating or cut-off part. The words come from
 * kLanguages, the number spelling from one kept formatter per language, and if ICU fails the
 * number falls back to digits, so there is still something to say.
 */
#include "i18n/spoken_number.h"

#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>

#include "i18n/localized.h"
#include "i18n/string_table.h"
#include "i18n/working_texts.h"

namespace vendilo {

namespace {

// A word in the forms a count before it asks for: after one (21, 31 … in Russian and
// Lithuanian), after a few (2 to 9 in Lithuanian), after any other.
struct Forms {
    std::string_view one, few, many;
};

// The numerator and the whole part have separate rule sets because German needs two: the neuter
// "ein" before "Drittel", but "eins" for a whole part standing before "und". The other languages
// use the same set for both.
struct LanguageWords {
    const char* locale;
    const char* countRules;                 // ICU's rule set of the numerator
    const char* wholeRules;                 // and of the whole part
    std::array<Forms, 9> parts;             // of the denominators 2 to 10
    Forms whole;                            // between the whole part and the fraction
    std::string_view over;                  // "{} over {}"
    std::string_view repeating;             // "{} the digits before, {} the repeating ones"
    std::string_view repeatingAtSeparator;  // the same when every digit after it repeats
    std::string_view more;                  // after digits that go on
};

// The rows follow the language numbers, as Index turns a number straight into a row. In the
// patterns the first "{}" takes the numerator or the digits before the period, so a translation
// must keep that order.
constexpr std::array kLanguages{
    LanguageWords{"en",
                  "%spellout-cardinal",
                  "%spellout-cardinal",
                  {{{"half", "halves", "halves"},
                    {"third", "thirds", "thirds"},
                    {"fourth", "fourths", "fourths"},
                    {"fifth", "fifths", "fifths"},
                    {"sixth", "sixths", "sixths"},
                    {"seventh", "sevenths", "sevenths"},
                    {"eighth", "eighths", "eighths"},
                    {"ninth", "ninths", "ninths"},
                    {"tenth", "tenths", "tenths"}}},
                  {"and", "and", "and"},
                  "{} over {}",
                  "{}, {} repeating",
                  "{} point {} repeating",
                  "and so on"},
    LanguageWords{"ru",
                  "%spellout-cardinal-feminine",
                  "%spellout-cardinal-feminine",
                  {{{"вторая", "вторых", "вторых"},
                    {"третья", "третьих", "третьих"},
                    {"четвёртая", "четвёртых", "четвёртых"},
                    {"пятая", "пятых", "пятых"},
                    {"шестая", "шестых", "шестых"},
                    {"седьмая", "седьмых", "седьмых"},
                    {"восьмая", "восьмых", "восьмых"},
                    {"девятая", "девятых", "девятых"},
                    {"десятая", "десятых", "десятых"}}},
                  {"целая", "целых", "целых"},
                  "{} дробь {}",
                  "{}, {} в периоде",
                  "{} запятая {} в периоде",
                  "и так далее"},
    LanguageWords{"lt",
                  "%spellout-cardinal-feminine",
                  "%spellout-cardinal-feminine",
                  {{{"antroji", "antrosios", "antrųjų"},
                    {"trečioji", "trečiosios", "trečiųjų"},
                    {"ketvirtoji", "ketvirtosios", "ketvirtųjų"},
                    {"penktoji", "penktosios", "penktųjų"},
                    {"šeštoji", "šeštosios", "šeštųjų"},
                    {"septintoji", "septintosios", "septintųjų"},
                    {"aštuntoji", "aštuntosios", "aštuntųjų"},
                    {"devintoji", "devintosios", "devintųjų"},
                    {"dešimtoji", "dešimtosios", "dešimtųjų"}}},
                  {"sveikoji", "sveikosios", "sveikųjų"},
                  "{} dalyti iš {}",
                  "{}, {} periode",
                  "{} kablelis {} periode",
                  "ir taip toliau"},
    LanguageWords{"de",
                  "%spellout-cardinal-neuter",
                  "%spellout-numbering",
                  {{{"halb", "Halbe", "Halbe"},
                    {"Drittel", "Drittel", "Drittel"},
                    {"Viertel", "Viertel", "Viertel"},
                    {"Fünftel", "Fünftel", "Fünftel"},
                    {"Sechstel", "Sechstel", "Sechstel"},
                    {"Siebtel", "Siebtel", "Siebtel"},
                    {"Achtel", "Achtel", "Achtel"},
                    {"Neuntel", "Neuntel", "Neuntel"},
                    {"Zehntel", "Zehntel", "Zehntel"}}},
                  {"und", "und", "und"},
                  "{} durch {}",
                  "{}, Periode {}",
                  "{} Komma Periode {}",
                  "und so weiter"},
};

// Takes one off the language number, so it relies on kEnglish being 1 and on the numbers running
// in the order of kLanguages. A number outside the range gives the English row, as Localized::In
// does.
int Index(int lang) { return lang >= kEnglish && lang <= kGerman ? lang - 1 : 0; }

const LanguageWords& WordsOf(int lang) { return kLanguages[static_cast<std::size_t>(Index(lang))]; }

// Expects n of zero or more, since the remainders of a negative number would match the wrong
// digits; SpokenFractionText says the sign separately.
std::string_view FormFor(int lang, std::int64_t n, const Forms& f) {
    const std::int64_t last = n % 10, tens = n % 100 / 10;
    if (lang == kRussian || lang == kLithuanian) {
        // The teens come before the test of the last digit: 11 and 111 end in 1 but take many,
        // while 21 takes one.
        if (tens == 1) return f.many;
        if (last == 1) return f.one;
        // Only Lithuanian uses few: 5 and 25 take it, while 10 and 20 end in 0 and take many.
        // Russian takes many for all of these.
        if (lang == kLithuanian && last != 0) return f.few;
        return f.many;
    }
    // English and German have one form for exactly 1 and another for the rest, zero included, so
    // 21 takes many here.
    return n == 1 ? f.one : f.many;
}

// One spellout formatter per language, made on first use and kept: ICU's rules are read once.
// The model runs on one thread.
const icu::RuleBasedNumberFormat* FormatterOf(int lang) {
    static const auto formatters = [] {
        std::array<std::unique_ptr<icu::RuleBasedNumberFormat>, kLanguages.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            UErrorCode status = U_ZERO_ERROR;
            all[i] = std::make_unique<icu::RuleBasedNumberFormat>(
                icu::URBNF_SPELLOUT, icu::Locale(kLanguages[i].locale), status);
            // A formatter that could not be built is left null, which Spelled answers with digits.
            // The array is built only once, so a failure is not tried again.
            if (U_FAILURE(status)) all[i].reset();
        }
        return all;
    }();
    // The static array keeps ownership; the caller must not delete the pointer.
    return formatters[static_cast<std::size_t>(Index(lang))].get();
}

// ICU's spellout rules can put soft hyphens, invisible break hints, inside long compound words
// such as the German numbers. The character is two bytes in UTF-8, so the whole sequence is
// erased, not one char.
void DropSoftHyphens(std::string& s) {
    static constexpr std::string_view kSoftHyphen = "\u00AD";
    for (std::size_t at = s.find(kSoftHyphen); at != std::string::npos; at = s.find(kSoftHyphen))
        s.erase(at, kSoftHyphen.size());
}

std::string Digits(std::int64_t n) { return std::to_string(n); }

std::string Spelled(int lang, std::int64_t n, const char* rules) {
    const icu::RuleBasedNumberFormat* f = FormatterOf(lang);
    if (!f) return Digits(n);
    icu::UnicodeString words;
    icu::FieldPosition position;
    UErrorCode status = U_ZERO_ERROR;
    // The rule set is chosen by name, and a name the locale does not have comes back as a failed
    // status. The -1 says that the name ends at its null character; the position is there only
    // because this overload asks for it.
    f->format(n, icu::UnicodeString(rules, -1, US_INV), words, position, status);
    // Digits are the fallback for an empty result as well as an error, so a number is not silently
    // left out of the sentence.
    if (U_FAILURE(status) || words.isEmpty()) return Digits(n);
    std::string out;
    words.toUTF8String(out);
    DropSoftHyphens(out);
    return out;
}

}  // namespace

std::string SpokenCount(int lang, std::int64_t n) {
    return Spelled(lang, n, WordsOf(lang).countRules);
}

// In English, 3/4 becomes "three fourths" and a compound 2 3/11 becomes "2 and 3 over 11".
std::string SpokenFractionText(int lang, const SpokenFraction& n) {
    const LanguageWords& words = WordsOf(lang);
    // Decides for the whole part as well as the fraction, so that one number does not mix words
    // and digits. It also guards the index into parts below: a denominator of 0, 1 or 11 takes the
    // digit path.
    const bool inWords = n.denominator >= 2 && n.denominator <= 10;
    std::string out;
    if (n.negative) {
        out += PhraseText(lang, Phrase::Minus);
        out += ' ';
    }
    if (n.compound) {
        out += inWords ? Spelled(lang, n.whole, words.wholeRules) : Digits(n.whole);
        out += ' ';
        // The word between the parts agrees with the whole part, not the numerator: in Russian a
        // whole of 1 takes "целая" and 2 takes "целых".
        out += FormFor(lang, n.whole, words.whole);
        out += ' ';
    }
    if (!inWords) return out + SpokenOver(lang, Digits(n.numerator), Digits(n.denominator));
    out += SpokenCount(lang, n.numerator);
    out += ' ';
    // The names start at denominator 2, hence the subtraction: 4 picks parts[2], "fourth" or
    // "fourths" by the numerator.
    out += FormFor(lang, n.numerator, words.parts[static_cast<std::size_t>(n.denominator - 2)]);
    return out;
}

// Takes texts rather than numbers, so either side may be digits or words already formed.
std::string SpokenOver(int lang, std::string_view numerator, std::string_view denominator) {
    return Filled(WordsOf(lang).over, numerator, denominator);
}

// In English, integer "0" with repeating "3" gives "0 point 3 repeating". With fixed "1" and
// repeating "6" it gives "0.1, 6 repeating", if the separator phrase is a point.
std::string SpokenDecimalText(int lang, const SpokenDecimal& d) {
    const LanguageWords& words = WordsOf(lang);
    std::string out;
    if (d.negative) {
        out += PhraseText(lang, Phrase::Minus);
        out += ' ';
    }
    std::string written(d.integer);
    // The separator is written only when fixed digits follow it. When the period starts right
    // after it, repeatingAtSeparator supplies the separator as a word, and adding it here too
    // would say it twice.
    if (!d.fixed.empty()) {
        written += PhraseText(lang, Phrase::DecimalSeparator);
        written += d.fixed;
    }
    if (!d.repeating.empty())
        out += Filled(d.fixed.empty() ? words.repeatingAtSeparator : words.repeating, written,
                      d.repeating);
    else
        out += written;
    // Comes last so that "and so on" follows the digits it continues.
    if (d.truncated) {
        out += ' ';
        out += words.more;
    }
    return out;
}

}  // namespace vendilo
