/*
 * Holds one fixed table of window texts and looks a text up by language number and code.
 * ExpectedText finds the row with a linear search and picks the column by language; ExpectedRows
 * hands out the whole table. The table is constant and nothing is allocated, so the views returned
 * stay valid for the whole run.
 */
#include "tests/support/expected_texts.h"

#include <algorithm>

namespace vendilo::test {

namespace {

// Texts are compared character by character, so case, full stops, the & marks and blanks count:
// "&Atimtis " ends in a blank, and Lithuanian "009" lacks the full stop that "022" has. Some codes
// are computed by callers: operation n has its tooltip under n and its three captions from 10 + 3
// * (n - 1), so division, 4, uses "004" and "019" to "021". Renumbering a row breaks that.
constexpr ExpectedRow kRows[] = {
    {"10",
     {"&Math Operation", "&Математическое действие", "&Matematikos veiksmas",
      "&Mathematisch Spezies"}},
    {"11", {"&Addition", "&Сложение", "&Sudetis", "&Addition"}},
    {"12", {"&Subtraction", "&Вычитание", "&Atimtis ", "&Subtraktion"}},
    {"13", {"&Multiplication", "&Умножение", "&Daugyba", "&Multiplikation"}},
    {"14", {"&Division", "&Деление", "Dal&yba", "&Division"}},
    {"20",
     {"&Number's options", "&Параметры чисел", "&Skaiciu nustatimai", "&Zahlen Einstellungen"}},
    {"21", {"&First Number", "&Первое число", "&Pirmas skaicius", "&Erste Zahl"}},
    {"22", {"&Second number", "&Второе число", "&Antras skaicius", "&Zweite Zahl"}},
    {"001", {"Calculate sum", "Вычислить сумму", "Paskaicioti suma", "Berechnen Summe"}},
    {"002",
     {"Calculate difference", "Вычислить разность", "Paskaicioti skirtuma",
      "Berechnen  Unterscheild"}},
    {"003",
     {"Calculate product", "Вычислить произведение", "Paskaicioti sandauga", "Berechnen Produkt"}},
    {"004", {"Calculate quotient", "Вычислить частное", "Paskaicioti daumo", "Berechnen Quotient"}},
    {"005", {"Addition", "Сложение", "Sudetis", "Addition"}},
    {"006", {"Substraction", "Вычитание", "Atimtis", "Subtraktion"}},
    {"007", {"Multiplication", "Умножение", "Daugyba", "Multiplication"}},
    {"008", {"Division", "Деление", "Dalyba", "Division"}},
    {"009", {"Cancel.", "Сократить.", "Suprastinti", "Reduzieren."}},
    {"010", {"Sum", "Сумма", "Suma", "Summe"}},
    {"011", {"1st item", "1ое слагаемое", "1as skaicius", "Erste summand"}},
    {"012", {"2nd item", "2ое слагаемое", "2as skaicius", "Zweite Summand"}},
    {"013", {"Difference", "Разность", "Skirtumas", "Unterscheild"}},
    {"014", {"Reduced", "Уменьшаемое", "Mazinamasis", "Minuend"}},
    {"015", {"Subtrahend", "Вычитаемое", "Ateminys", "Subtrahend"}},
    {"016", {"Product", "Произведение", "Sandauga", "Produkt"}},
    {"017", {"1st multiplier", "1ый множитель", "1as daugiklis", "Erste Multiplikator"}},
    {"018", {"2nd multiplier", "2ой множитель", "2as daugiklis", "Zweite Multiplikator"}},
    {"019", {"Quotient", "Частное", "Daumuo", "Quotient"}},
    {"020", {"Divident", "Делимое", "Dalijamasis", "Divident"}},
    {"021", {"Divisor", "Делитель", "Daliklis", "Divisor"}},
    {"022", {"Cancel.", "Сократить.", "Suprastinti.", "Reduzieren."}},
    {"023", {"Convent to fraction", "Превратить в дробь", "Paversti trukmena", "Machen Bruch"}},
    {"024",
     {"Convent to compround", "Превратить в составное", "Paversti sudetiniu", "Machen Compound"}},
    {"025", {"Positive", "Положительное", "Teigiamasis", "Positiv"}},
    {"026", {"Negative", "Отрицательное", "Neigiamasis", "Verneinend"}},
    {"027", {"Fraction", "Дробь", "Trukmena", "Bruch"}},
    {"028", {"Compround", "Составное", "Sudetinis", "Compound"}},
    {"029",
     {" (Toolbar)", " (Панель инструментов)", " (Instrumentu eilute)", " (Paneel Verwaltung)"}},
    {"030", {"Menu", "Меню", "Menu", "Menu"}},
    {"031",
     {"Math Operations", "Математические действия", "Matematikos veismai", "Mathematisch Spezies"}},
    {"032", {"Languages", "Языки", "Kalbos", "Spracher"}},
    {"033",
     {"1st Number's options", "Параметры 1ого числа", "Pirmo skaiciaus nustatimai",
      "Erste Zahl Einstellungen"}},
    {"034",
     {"2nd Number's options", "Параметры 2ого числа", "Antro skaiciaus nustatimai",
      "Zweite Zahl Einstellungen"}},
    {"035", {"Time", "Время", "Laikas", "Zeit"}},
    {"036", {"Ready", "Готов", "Pasirouses", "Bereit"}},
    {"037", {"Testing...", "Тестирую...", "Tikrinu...", "Teste..."}},
    {"038", {"Calculating...", "Считаю...", "Skaicioju...", "Zahle..."}},
    {"039", {"Status", "Состояние", "Busena", "Zustand "}},
    {"040", {"Status bar", "Строка состояния", "Busenos eilute", "Zustand Paneel"}},
    {"041", {"Error!!!", "Ошибка!!!", "Klaida!!!", "Fehler!!!"}},
    {"042",
     {"You can't divide on zero!!!", "Вы не можете делить на нуль!!!",
      "Jus negalite dalinti i nuli!!!", "Sie nicht konnen dividieren ist Null!!!"}},
    {"211", {"&Positive", "&Положительное", "&Teigiamasis", "&Positiv"}},
    {"212", {"&Negative", "&Отрицательное", "&Neigiamasis", "&Veneinend"}},
    {"213", {"&Fraction", "&Дробь", "T&rukmena", "&Bruch"}},
    {"214", {"&Compound", "&Составное", "&Sudetinis", "&Compound"}},
};

}  // namespace

// The span refers to the table itself, which has static storage; nothing is copied.
std::span<const ExpectedRow> ExpectedRows() { return kRows; }

// Codes match as text, not as numbers: "1" finds nothing where "001" does, and "10" and "010" are
// different rows. A number must first be padded to three digits, as TextCode does.
std::string_view ExpectedText(int lang, std::string_view code) {
    // Languages count from 1 and columns from 0; without this test a language of 0 would turn into
    // a huge index below.
    if (lang < 1 || lang > 4) return {};
    // The first match wins, so a second row with the same code would stay hidden.
    const auto* row = std::find_if(std::begin(kRows), std::end(kRows),
                                   [code](const ExpectedRow& r) { return r.code == code; });
    // Language 3 reads column 2, Lithuanian. A missing code gives an empty view, which differs
    // from any non-empty text shown, so a comparison with it fails unless the window shows
    // nothing.
    return row == std::end(kRows) ? std::string_view()
                                  : row->text[static_cast<std::size_t>(lang - 1)];
}

}  // namespace vendilo::test
