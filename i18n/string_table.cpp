/*
 * Holds the on-screen texts of four languages in one constant table and finds them by number with
 * a binary search. LangText joins two steps: TextId merges the language number and the text code
 * into one identifier, and TableText looks that identifier up. A malformed code becomes -1, which
 * no entry has, so a bad code and an unknown one both end as an empty view. The table and its
 * index are built at compile time and never change, so lookups need no set-up call and no locking.
 */
#include "i18n/string_table.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>

namespace vendilo {
namespace {

// The array's length is fixed by kStringCount. A row too many does not compile, and a row too few
// leaves a last entry with id 0, which the ascending check below rejects. Change the count
// together with the rows.
struct Entry {
    int id;
    // Views a string literal, so a text handed out by TableText stays valid for the whole run.
    std::string_view text;
};

// Sorted by identifier. Texts are kept exactly as they appear on screen, spaces and "&" included.
constexpr std::array<Entry, kStringCount> kTable{{
    {110, "&Math Operation"},
    {111, "&Addition"},
    {112, "&Subtraction"},
    {113, "&Multiplication"},
    {114, "&Division"},
    {120, "&Number's options"},
    {121, "&First Number"},
    {122, "&Second number"},

    {210, "&Математическое действие"},
    {211, "&Сложение"},
    {212, "&Вычитание"},
    {213, "&Умножение"},
    {214, "&Деление"},
    {220, "&Параметры чисел"},
    {221, "&Первое число"},
    {222, "&Второе число"},

    {310, "&Matematikos veiksmas"},
    {311, "&Sudetis"},
    {312, "&Atimtis "},
    {313, "&Daugyba"},
    {314, "Dal&yba"},
    {320, "&Skaiciu nustatimai"},
    {321, "&Pirmas skaicius"},
    {322, "&Antras skaicius"},

    {410, "&Mathematisch Spezies"},
    {411, "&Addition"},
    {412, "&Subtraktion"},
    {413, "&Multiplikation"},
    {414, "&Division"},
    {420, "&Zahlen Einstellungen"},
    {421, "&Erste Zahl"},
    {422, "&Zweite Zahl"},

    {1001, "Calculate sum"},
    {1002, "Calculate difference"},
    {1003, "Calculate product"},
    {1004, "Calculate quotient"},
    {1005, "Addition"},
    {1006, "Substraction"},
    {1007, "Multiplication"},
    {1008, "Division"},
    {1009, "Cancel."},
    {1010, "Sum"},
    {1011, "1st item"},
    {1012, "2nd item"},
    {1013, "Difference"},
    {1014, "Reduced"},
    {1015, "Subtrahend"},
    {1016, "Product"},
    {1017, "1st multiplier"},
    {1018, "2nd multiplier"},
    {1019, "Quotient"},
    {1020, "Divident"},
    {1021, "Divisor"},
    {1022, "Cancel."},
    {1023, "Convent to fraction"},
    {1024, "Convent to compround"},
    {1025, "Positive"},
    {1026, "Negative"},
    {1027, "Fraction"},
    {1028, "Compround"},
    {1029, " (Toolbar)"},
    {1030, "Menu"},
    {1031, "Math Operations"},
    {1032, "Languages"},
    {1033, "1st Number's options"},
    {1034, "2nd Number's options"},
    {1035, "Time"},
    {1036, "Ready"},
    {1037, "Testing..."},
    {1038, "Calculating..."},
    {1039, "Status"},
    {1040, "Status bar"},
    {1041, "Error!!!"},
    {1042, "You can't divide on zero!!!"},
    {1211, "&Positive"},
    {1212, "&Negative"},
    {1213, "&Fraction"},
    {1214, "&Compound"},

    {2001, "Вычислить сумму"},
    {2002, "Вычислить разность"},
    {2003, "Вычислить произведение"},
    {2004, "Вычислить частное"},
    {2005, "Сложение"},
    {2006, "Вычитание"},
    {2007, "Умножение"},
    {2008, "Деление"},
    {2009, "Сократить."},
    {2010, "Сумма"},
    {2011, "1ое слагаемое"},
    {2012, "2ое слагаемое"},
    {2013, "Разность"},
    {2014, "Уменьшаемое"},
    {2015, "Вычитаемое"},
    {2016, "Произведение"},
    {2017, "1ый множитель"},
    {2018, "2ой множитель"},
    {2019, "Частное"},
    {2020, "Делимое"},
    {2021, "Делитель"},
    {2022, "Сократить."},
    {2023, "Превратить в дробь"},
    {2024, "Превратить в составное"},
    {2025, "Положительное"},
    {2026, "Отрицательное"},
    {2027, "Дробь"},
    {2028, "Составное"},
    {2029, " (Панель инструментов)"},
    {2030, "Меню"},
    {2031, "Математические действия"},
    {2032, "Языки"},
    {2033, "Параметры 1ого числа"},
    {2034, "Параметры 2ого числа"},
    {2035, "Время"},
    {2036, "Готов"},
    {2037, "Тестирую..."},
    {2038, "Считаю..."},
    {2039, "Состояние"},
    {2040, "Строка состояния"},
    {2041, "Ошибка!!!"},
    {2042, "Вы не можете делить на нуль!!!"},
    {2211, "&Положительное"},
    {2212, "&Отрицательное"},
    {2213, "&Дробь"},
    {2214, "&Составное"},

    {3001, "Paskaicioti suma"},
    {3002, "Paskaicioti skirtuma"},
    {3003, "Paskaicioti sandauga"},
    {3004, "Paskaicioti daumo"},
    {3005, "Sudetis"},
    {3006, "Atimtis"},
    {3007, "Daugyba"},
    {3008, "Dalyba"},
    {3009, "Suprastinti"},
    {3010, "Suma"},
    {3011, "1as skaicius"},
    {3012, "2as skaicius"},
    {3013, "Skirtumas"},
    {3014, "Mazinamasis"},
    {3015, "Ateminys"},
    {3016, "Sandauga"},
    {3017, "1as daugiklis"},
    {3018, "2as daugiklis"},
    {3019, "Daumuo"},
    {3020, "Dalijamasis"},
    {3021, "Daliklis"},
    {3022, "Suprastinti."},
    {3023, "Paversti trukmena"},
    {3024, "Paversti sudetiniu"},
    {3025, "Teigiamasis"},
    {3026, "Neigiamasis"},
    {3027, "Trukmena"},
    {3028, "Sudetinis"},
    {3029, " (Instrumentu eilute)"},
    {3030, "Menu"},
    {3031, "Matematikos veismai"},
    {3032, "Kalbos"},
    {3033, "Pirmo skaiciaus nustatimai"},
    {3034, "Antro skaiciaus nustatimai"},
    {3035, "Laikas"},
    {3036, "Pasirouses"},
    {3037, "Tikrinu..."},
    {3038, "Skaicioju..."},
    {3039, "Busena"},
    {3040, "Busenos eilute"},
    {3041, "Klaida!!!"},
    {3042, "Jus negalite dalinti i nuli!!!"},
    {3211, "&Teigiamasis"},
    {3212, "&Neigiamasis"},
    {3213, "T&rukmena"},
    {3214, "&Sudetinis"},

    {4001, "Berechnen Summe"},
    {4002, "Berechnen  Unterscheild"},
    {4003, "Berechnen Produkt"},
    {4004, "Berechnen Quotient"},
    {4005, "Addition"},
    {4006, "Subtraktion"},
    {4007, "Multiplication"},
    {4008, "Division"},
    {4009, "Reduzieren."},
    {4010, "Summe"},
    {4011, "Erste summand"},
    {4012, "Zweite Summand"},
    {4013, "Unterscheild"},
    {4014, "Minuend"},
    {4015, "Subtrahend"},
    {4016, "Produkt"},
    {4017, "Erste Multiplikator"},
    {4018, "Zweite Multiplikator"},
    {4019, "Quotient"},
    {4020, "Divident"},
    {4021, "Divisor"},
    {4022, "Reduzieren."},
    {4023, "Machen Bruch"},
    {4024, "Machen Compound"},
    {4025, "Positiv"},
    {4026, "Verneinend"},
    {4027, "Bruch"},
    {4028, "Compound"},
    {4029, " (Paneel Verwaltung)"},
    {4030, "Menu"},
    {4031, "Mathematisch Spezies"},
    {4032, "Spracher"},
    {4033, "Erste Zahl Einstellungen"},
    {4034, "Zweite Zahl Einstellungen"},
    {4035, "Zeit"},
    {4036, "Bereit"},
    {4037, "Teste..."},
    {4038, "Zahle..."},
    {4039, "Zustand "},
    {4040, "Zustand Paneel"},
    {4041, "Fehler!!!"},
    {4042, "Sie nicht konnen dividieren ist Null!!!"},
    {4211, "&Positiv"},
    {4212, "&Veneinend"},
    {4213, "&Bruch"},
    {4214, "&Compound"},
}};

// Copies the identifiers in table order, so position i in kIds and position i in kTable are the
// same entry. TableText depends on that to get from a found identifier to its text.
constexpr std::array<int, kStringCount> MakeIds() {
    std::array<int, kStringCount> ids{};
    for (std::size_t i = 0; i < kTable.size(); ++i) ids[i] = kTable[i].id;
    return ids;
}

// Identifiers apart from the texts, so that the search runs over a dense int array.
constexpr std::array<int, kStringCount> kIds = MakeIds();

// Looks for a neighbouring pair whose left identifier is greater than or equal to the right one.
// Equality counts too, so a duplicate such as 1010 followed by 1010 stops the build just as a
// misplaced row does. Without this order the binary search could miss entries that exist.
static_assert(std::ranges::adjacent_find(kIds, std::ranges::greater_equal{}) == kIds.end(),
              "identifiers must be strictly ascending");

}  // namespace

// Appends the code's digits to the language number one at a time. For language 2 and "038" the
// value goes 2, 20, 203, 2038, so leading zeros in the code count. The split itself is not kept:
// language 1 with "10" and language 11 with "0" both give 110.
int TextId(int lang, std::string_view code) {
    // An empty code would otherwise yield the bare language number as an identifier.
    if (lang < 0 || code.empty()) return -1;
    long long id = lang;
    for (char c : code) {
        if (c < '0' || c > '9') return -1;
        id = id * 10 + (c - '0');
        // Checked after each digit. The value was at most INT_MAX before the step, so multiplying
        // it by ten still fits in long long, and a very long code is refused before anything
        // overflows.
        if (id > INT_MAX) return -1;
    }
    return static_cast<int>(id);
}

// lower_bound stops at the first identifier not below the one asked for, which need not be equal.
// Asking for 1043 stops at 1211, and asking for -1 stops at the first entry, so the equality test
// is what turns a gap into an empty view.
std::string_view TableText(int id) {
    const auto it = std::lower_bound(kIds.begin(), kIds.end(), id);
    // The end test must come first, because an identifier above the last one leaves nothing to
    // dereference.
    if (it == kIds.end() || *it != id) return {};
    return kTable[static_cast<std::size_t>(it - kIds.begin())].text;
}

std::string_view LangText(int lang, std::string_view code) { return TableText(TextId(lang, code)); }

// Points at kStringCount values with no terminator, so a caller must take the length from that
// constant.
const int* TextIds() { return kIds.data(); }

}  // namespace vendilo
