// What a screen reader is told after each command that changes a number or makes a choice, in
// English and in Russian: built by the model, in the language in force.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/window/announcement.h"
#include "core/window/form1_model.h"
#include "tests/support/operand_entry.h"
#include "tests/window/model_fixture.h"
#include "tests/window/typist.h"

namespace vendilo {
namespace {

using test::EnterOperands;
using test::StringClipboard;

// The members are public because the steps in the table reach them through a reference to this
// class, which protected access would refuse even inside a test derived from it.
class AnnouncementTest : public ::testing::Test {
public:
    // The model keeps pointers to the clipboard and the port, so both must live as long as it is
    // used; as members of the same fixture they do.
    AnnouncementTest() : m(test::Loaded()) {
        m.Clipboard = &clipboard;
        m.SetPort(&port);
    }

    // One half minus three quarters: −2/8.
    void HalfMinusThreeQuarters() {
        // The common denominator is the product 2 × 4 = 8, so 4/8 − 6/8 gives −2/8 and not −1/4.
        // The unreduced result leaves something for the reduce command to do.
        EnterOperands(m, "1/2", "3/4");
        m.Run(Command::Subtraction);
        m.Run(Command::Calculate);
    }

    Form1Model m;
    StringClipboard clipboard;
    test::RecordingPort port;
};

// One row of the table. The steps run once for each language on a newly loaded model, so they must
// not rely on an earlier row or on the language; the name goes into the trace of a failure.
struct Case {
    const char* name;
    std::function<void(AnnouncementTest&, Form1Model&)> steps;
    const char* en;
    const char* ru;
};

// The comparison is with the last news after all the steps, so a row may run several commands to
// set the scene and check what the final one says.
TEST_F(AnnouncementTest, EachChangeIsToldInTheLanguageInForce) {
    using T = AnnouncementTest;
    const Case cases[] = {
        {"calculation", [](T& t, Form1Model&) { t.HalfMinusThreeQuarters(); },
         "Result, minus two eighths", "Результат, минус две восьмых"},
        {"result reduced",
         [](T& t, Form1Model& m) {
             // −2/8 divided through by 2 gives −1/4.
             t.HalfMinusThreeQuarters();
             m.Run(Command::ResultReduce);
         },
         "Result, minus one fourth", "Результат, минус одна четвёртая"},
        {"result to compound",
         [](T&, Form1Model& m) {
             // Addition is in force after loading, so adding 0/1 brings 7/4 into the result
             // unchanged; converting it gives 1 3/4.
             EnterOperands(m, "7/4", "0/1");
             m.Run(Command::Calculate);
             m.Run(Command::ResultConvert);
         },
         "Result, one and three fourths", "Результат, одна целая три четвёртых"},
        {"first reduced",
         [](T&, Form1Model& m) {
             // 2/4 is divided through by 2. The second operand is a zero that plays no part in the
             // news.
             EnterOperands(m, "2/4", "0/1");
             m.Run(Command::FirstReduce);
         },
         "First number, one half", "Первое число, одна вторая"},
        {"second to compound",
         [](T&, Form1Model& m) {
             // 5 divided by 2 is 2 with 1 left over, hence 2 1/2.
             EnterOperands(m, "0/1", "5/2");
             m.Run(Command::SecondConvert);
         },
         "Second number, two and one half", "Второе число, две целых одна вторая"},
        {"division by zero",
         [](T&, Form1Model& m) {
             EnterOperands(m, "1/2", "1/3");
             m.Run(Command::Calculate);  // 5/6
             // Changing the numerator alone turns 1/3 into 0/3, a zero divisor. The division is
             // then refused, and the news names the 5/6 that stays from the sum before.
             m.Text_Change(Field::txt2U, "0");
             m.Run(Command::Division);
             m.Run(Command::Calculate);
         },
         "Division by zero is not possible, the result stays five sixths",
         "Делить на ноль нельзя, результат остаётся пять шестых"},
        {"use as first",
         [](T& t, Form1Model& m) {
             // The result is carried over as it stands, −2/8, without being reduced on the way.
             t.HalfMinusThreeQuarters();
             m.Run(Command::UseAsFirst);
         },
         "First number, minus two eighths", "Первое число, минус две восьмых"},
        {"paste into second",
         [](T& t, Form1Model& m) {
             // The pasted text has a whole part, and the news reads it back as a compound number.
             t.clipboard.text = "1 1/2";
             m.Run(Command::PasteSecond);
         },
         "Second number, one and one half", "Второе число, одна целая одна вторая"},
        {"paste in lowest terms",
         [](T& t, Form1Model& m) {
             // 1000 has four digits and a field holds three, but 2/1000 equals 1/500, which fits.
             // The news adds that the number entered is not the one written.
             t.clipboard.text = "2/1000";
             m.Run(Command::PasteFirst);
         },
         "First number, 1 over 500. Entered in lowest terms",
         "Первое число, 1 дробь 500. Введено сокращённым"},
        {"paste a rounded decimal",
         [](T& t, Form1Model& m) {
             // 0.333 is 333/1000, whose denominator is too long for a field. The number entered is
             // 1/3, about 0.00033 away, and the news gives that distance with the decimal mark of
             // the language.
             t.clipboard.text = "0.333";
             m.Run(Command::PasteFirst);
         },
         "First number, one third. Rounds to it, ±0.00033",
         "Первое число, одна третья. Округлено, ±0,00033"},
        {"paste too long",
         [](T& t, Form1Model& m) {
             // A whole number of four digits has no shorter form to fall back on, unlike 2/1000,
             // so the paste is refused and the news gives the limit.
             t.clipboard.text = "1000";
             m.Run(Command::PasteFirst);
         },
         "At most 3 digits per field", "Не больше 3 цифр в поле"},
        {"paste refused",
         [](T& t, Form1Model& m) {
             // Text that cannot be read as a number gets a different refusal from one that is
             // merely too long.
             t.clipboard.text = "abc";
             m.Run(Command::PasteFirst);
         },
         "Not a number", "Это не число"},
        {"operation", [](T&, Form1Model& m) { m.Run(Command::Division); }, "Division", "Деление"},
        {"operation by its toolbar button",
         [](T&, Form1Model& m) { m.ClickToolButton(Command::Subtraction); }, "Subtraction",
         "Вычитание"},
        {"sign by the menu",
         [](T&, Form1Model& m) {
             // The operands differ, so the news shows which of the two numbers the command
             // changed.
             EnterOperands(m, "1/2", "3/4");
             m.Run(Command::FirstNegative);
         },
         "First number, minus one half", "Первое число, минус одна вторая"},
        {"sign by its shortcut",
         [](T&, Form1Model& m) {
             EnterOperands(m, "1/2", "3/4");
             // The second number's sign is changed by a key and a shift state, passed to the
             // form's key handler instead of through Run.
             m.Form_KeyDown(kKeyF2, kShift);
         },
         "Second number, minus three fourths", "Второе число, минус три четвёртых"},
        {"sign by the toolbar",
         [](T&, Form1Model& m) {
             // The toolbar has its own way in, and its news must match that of the shortcut above.
             EnterOperands(m, "1/2", "3/4");
             m.ClickToolButton(Command::SecondNegative);
         },
         "Second number, minus three fourths", "Второе число, минус три четвёртых"},
        {"sign typed", [](T&, Form1Model& m) { test::Typist(m).Type(U"1/2+-3"); },
         "Second number, minus 0 over 1", "Второе число, минус 0 дробь 1"},
        {"sign back by the menu",
         [](T&, Form1Model& m) {
             // A plus sign is not spoken: going back to positive is told as the bare number.
             EnterOperands(m, "1/2", "3/4");
             m.Run(Command::FirstNegative);
             m.Run(Command::FirstPositive);
         },
         "First number, one half", "Первое число, одна вторая"},
        {"form by the menu",
         [](T& t, Form1Model& m) {
             // Choosing the form is not a conversion: 2 1/3 becomes 1/3, its whole part left out,
             // where converting would give 7/3.
             t.clipboard.text = "2 1/3";
             m.Run(Command::PasteFirst);
             m.Run(Command::FirstFraction);
         },
         "First number, one third", "Первое число, одна третья"},
        {"form by the toolbar",
         [](T&, Form1Model& m) {
             // The compound form brings in a whole part of 0, and the news speaks it.
             EnterOperands(m, "1/2", "3/4");
             m.ClickToolButton(Command::SecondCompound);
         },
         "Second number, zero and three fourths", "Второе число, ноль целых три четвёртых"},
        {"form typed", [](T&, Form1Model& m) { test::Typist(m).Type(U"2 1"); },
         "First number, 2 and 1 over 1", "Первое число, 2 целых 1 дробь 1"},
        {"key refused while typing", [](T&, Form1Model& m) { test::Typist(m).Type(U"*"); },
         "Type a number first", "Сначала введите число"},
        {"operation typed after a second number: all its news",
         [](T&, Form1Model& m) { test::Typist(m).Type(U"1/2-3/4+"); },
         "Result, minus two eighths. First number, minus two eighths. Addition",
         "Результат, минус две восьмых. Первое число, минус две восьмых. Сложение"},
        {"undo of an operation",
         [](T&, Form1Model& m) {
             // The news has two parts: what was undone, then the operation now in force, which is
             // the addition from loading.
             m.Run(Command::Subtraction);
             m.Run(Command::Undo);
         },
         "Undone, subtraction chosen. Addition", "Отменено, выбрано вычитание. Сложение"},
        {"redo of an operation",
         [](T&, Form1Model& m) {
             // After a redo the second part names the operation that came back, not the one it
             // replaced.
             m.Run(Command::Subtraction);
             m.Run(Command::Undo);
             m.Run(Command::Redo);
         },
         "Redone, subtraction chosen. Subtraction", "Повторено, выбрано вычитание. Вычитание"},
        {"undo of typing",
         [](T&, Form1Model& m) {
             EnterOperands(m, "1/2", "3/4");
             m.Text_Change(Field::txt1D, "8");
             // Both changes undo as one step: from 1/9 the number goes straight back to 1/2,
             // without stopping at 1/8.
             m.Text_Change(Field::txt1D, "9");  // the same run of typing
             m.Run(Command::Undo);
         },
         "Undone, typing in the first denominator. First number, one half",
         "Отменено, ввод знаменателя первого числа. Первое число, одна вторая"},
        {"undo of a calculation",
         [](T& t, Form1Model& m) {
             // No calculation came before this one, so the result returns to its starting 0/1.
             t.HalfMinusThreeQuarters();
             m.Run(Command::Undo);
         },
         "Undone, the calculation. Result, 0 over 1", "Отменено, вычисление. Результат, 0 дробь 1"},
        {"undo of a sign typed",
         [](T&, Form1Model& m) {
             // With no number typed yet, the minus is taken as a sign and not as an operation, and
             // the undo names it so.
             test::Typist(m).Type(U"-");
             m.Run(Command::Undo);
         },
         "Undone, the sign of the first number. First number, 0 over 1",
         "Отменено, знак первого числа. Первое число, 0 дробь 1"},
        {"undo of a typed operation that calculated",
         [](T&, Form1Model& m) {
             // The last plus does three things: it calculates 1/2 − 3/4, moves −2/8 to the first
             // number and chooses addition. A single undo takes them all back, so the news lists
             // the operation, both operands and the result.
             test::Typist(m).Type(U"1/2-3/4+");
             m.Run(Command::Undo);
         },
         "Undone, addition chosen. Subtraction. First number, one half. Second number, three "
         "fourths. Result, 0 over 1",
         "Отменено, выбрано сложение. Вычитание. Первое число, одна вторая. Второе число, три "
         "четвёртых. Результат, 0 дробь 1"},
        {"working on demand",
         [](T& t, Form1Model& m) {
             // The working covers both steps in order: the calculation down to −2/8 = −0.25, then
             // the reduction by 2 to −1/4. The reduction does not replace the calculation before
             // it.
             t.HalfMinusThreeQuarters();
             m.Run(Command::ResultReduce);
             m.Run(Command::ReadWorking);
         },
         "Result, one half minus three fourths equals four eighths minus six eighths equals minus "
         "two eighths equals minus 0.25. Result, reduced by the greatest common divisor 2, minus "
         "two eighths equals minus one fourth equals minus 0.25",
         "Результат, одна вторая минус три четвёртых равно четыре восьмых минус шесть восьмых "
         "равно минус две восьмых равно минус 0,25. Результат, сокращено на наибольший общий "
         "делитель 2, минус две восьмых равно минус одна четвёртая равно минус 0,25"},
        {"a repeating decimal in the working",
         [](T&, Form1Model& m) {
             // 25/6 is 4.1666…, so the digit 1 is read plainly and the 6 is named as repeating.
             // The added zero is read as "0 over 1" with its own denominator and as "zero sixths"
             // once brought to 6.
             EnterOperands(m, "25/6", "0/1");
             m.Run(Command::Calculate);
             m.Run(Command::ReadWorking);
         },
         "Result, twenty-five sixths plus 0 over 1 equals twenty-five sixths plus zero sixths "
         "equals twenty-five sixths equals 4.1, 6 repeating",
         "Результат, двадцать пять шестых плюс 0 дробь 1 равно двадцать пять шестых плюс ноль "
         "шестых равно двадцать пять шестых равно 4,1, 6 в периоде"},
        {"a product in the working",
         [](T&, Form1Model& m) {
             // The factors are not cancelled first: 2 × 3 over 3 × 4 is told as 6 over 12, and the
             // decimal 0.5 closes it.
             EnterOperands(m, "2/3", "3/4");
             m.Run(Command::Multiplication);
             m.Run(Command::Calculate);
             m.Run(Command::ReadWorking);
         },
         "Result, two thirds times three fourths equals 2 times 3 over 3 times 4 equals 6 over 12 "
         "equals 0.5",
         "Результат, две третьих умножить на три четвёртых равно 2 умножить на 3 дробь 3 умножить "
         "на 4 равно 6 дробь 12 равно 0,5"},
    };
    for (const Case& c : cases) {
        for (const auto& [lang, expected] :
             {std::pair{kEnglish, c.en}, std::pair{kRussian, c.ru}}) {
            // All rows share one test, so the trace is what tells which row and language failed.
            SCOPED_TRACE(std::string(c.name) + (lang == kEnglish ? " en" : " ru"));
            // Assigning a loaded model drops what the row before left behind, its pointers
            // included, so the clipboard and the port are attached again.
            m = test::Loaded();
            m.Clipboard = &clipboard;
            m.SetPort(&port);
            // English is in force after loading, so the Russian pass alone needs a command to
            // switch.
            if (lang == kRussian) m.Run(Command::Russian);
            // Taken after the switch, because choosing a language is itself announced and would
            // otherwise satisfy the check on the count.
            const std::uint64_t before = m.win.Announced;
            c.steps(*this, m);
            EXPECT_EQ(m.win.Announcement, expected);
            // Greater, not one more: many rows run several commands that each tell something on
            // the way.
            EXPECT_GT(m.win.Announced, before);
        }
    }
}

TEST_F(AnnouncementTest, ALanguageIsToldByItsOwnName) {
    // The order matters, since a language already in force is not announced: no row repeats the
    // language of the row before it.
    const std::pair<Command, const char*> rows[] = {{Command::Russian, "Русский"},
                                                    {Command::Lithuanian, "Lietuvių"},
                                                    {Command::German, "Deutsch"},
                                                    {Command::English, "English"},
                                                    {Command::ViewRussian, "Русский"}};
    for (const auto& [command, name] : rows) {
        m.Run(command);
        EXPECT_EQ(m.win.Announcement, name);
    }
    // The language toolbar and the keyboard table lead to the same news as the commands. Russian
    // is in force here, so German is a change, and Russian after it is one again.
    m.LGT_ButtonClick("De");
    EXPECT_EQ(m.win.Announcement, "Deutsch");
    m.Form_KeyDown('H', kCtrl);  // the keyboard table's Russian key
    EXPECT_EQ(m.win.Announcement, "Русский");
}

// The text alone cannot show a repeat, as the second calculation gives the same sentence. The
// counter does, and it rises by exactly one.
TEST_F(AnnouncementTest, TheSameNewsTwiceIsToldTwice) {
    HalfMinusThreeQuarters();
    const std::uint64_t once = m.win.Announced;
    m.Run(Command::Calculate);
    EXPECT_EQ(m.win.Announcement, "Result, minus two eighths");
    EXPECT_EQ(m.win.Announced, once + 1);
}

TEST_F(AnnouncementTest, ChoosingWhatIsInForceTellsNothing) {
    // Operands that differ, so that each sign or form is weighed against its own number.
    EnterOperands(m, "1/2", "3/4");
    // The first choice of subtraction replaces addition and is announced, so the count is taken
    // after it; from then on the same choice is no change.
    m.Run(Command::Subtraction);
    const std::uint64_t once = m.win.Announced;
    m.Run(Command::Subtraction);
    m.ClickToolButton(Command::Subtraction);
    m.Run(Command::English);
    // Both operands were entered as positive plain fractions, so these commands ask for what
    // already holds, whether by menu, toolbar or key.
    m.Run(Command::FirstPositive);
    m.Run(Command::SecondFraction);
    m.ClickToolButton(Command::SecondPositive);
    m.Form_KeyDown(kKeyF1 + 2, kCtrl);  // the first number's fraction form
    EXPECT_EQ(m.win.Announced, once);
}

// The fixture's newly loaded model has said nothing yet, so the announcement must still be empty
// at the end, not merely unchanged in number.
TEST_F(AnnouncementTest, TypingAndTheViewTellNothing) {
    const std::uint64_t before = m.win.Announced;
    EnterOperands(m, "1/2", "3/4");
    m.Run(Command::ViewStatusBar);
    m.Run(Command::CopyResult);
    EXPECT_EQ(m.win.Announced, before);
    EXPECT_EQ(m.win.Announcement, "");
}

// A refusal in each language: why, then the number that stays, never as if it were a result.
TEST(RefusalNews, SaysWhyAndWhatStaysInEachLanguage) {
    Working byZero = NewWorking(WorkingKind::DivisionByZero, Subject::Result);
    // The order is negative, compound, whole part, numerator, denominator: this is 5/6, and {true,
    // true, 2, 1, 3} further down is −2 1/3.
    byZero.kept = {false, false, 0, 5, 6};
    Working tooLarge = NewWorking(WorkingKind::TooLarge, Subject::Result);
    tooLarge.what = RangeValue::ResultNumerator;
    // Above 2147483647, the largest 32-bit signed value, so the field must be wider than that for
    // the refusal to name the number.
    tooLarge.value = 3000000000;
    tooLarge.kept = {true, false, 0, 1, 4};
    // The subject is an operand here, so the sentence opens with that number and ends with "it
    // stays" instead of "the result stays".
    Working notConverted = NewWorking(WorkingKind::NotConverted, Subject::First);
    notConverted.what = RangeValue::FirstImproper;
    notConverted.value = 3000000000;
    notConverted.kept = {true, true, 2, 1, 3};
    // The rows hold references, so the three workings above must outlive the table; what is said
    // follows the order of the language numbers.
    const struct {
        const Working& w;
        std::array<const char*, 4> said;  // English, Russian, Lithuanian, German
    } cases[] = {
        {byZero,
         {"Division by zero is not possible, the result stays five sixths",
          "Делить на ноль нельзя, результат остаётся пять шестых",
          "Dalyba iš nulio negalima, rezultatas lieka penkios šeštosios",
          "Durch Null kann man nicht teilen, das Ergebnis bleibt fünf Sechstel"}},
        {tooLarge,
         {"Not calculated, the numerator of the result would be 3000000000, more than "
          "2147483647, the result stays minus one fourth",
          "Не вычислено, числитель результата было бы 3000000000, больше 2147483647, результат "
          "остаётся минус одна четвёртая",
          "Neapskaičiuota, rezultato skaitiklis būtų 3000000000, daugiau nei 2147483647, "
          "rezultatas lieka minus viena ketvirtoji",
          "Nicht berechnet, der Zähler des Ergebnisses wäre 3000000000, mehr als 2147483647, das "
          "Ergebnis bleibt minus ein Viertel"}},
        {notConverted,
         {"First number not converted to fraction form, the improper numerator of the first "
          "number would be 3000000000, more than 2147483647, it stays minus two and one third",
          "Первое число не переведено в дробь, числитель первого числа в виде дроби было бы "
          "3000000000, больше 2147483647, оно остаётся минус две целых одна третья",
          "Pirmas skaičius nepaverstas trupmena, pirmojo skaičiaus netaisyklingosios trupmenos "
          "skaitiklis būtų 3000000000, daugiau nei 2147483647, jis lieka minus dvi sveikosios "
          "viena trečioji",
          "Erste Zahl nicht in einen Bruch umgewandelt, der Zähler der ersten Zahl als unechter "
          "Bruch wäre 3000000000, mehr als 2147483647, sie bleibt minus zwei und ein Drittel"}},
    };
    for (const auto& c : cases) {
        // The languages are consecutive numbers starting at 1, which is why one less than the
        // language is the index of its sentence.
        for (int lang = kEnglish; lang <= kGerman; ++lang) {
            SCOPED_TRACE(lang);
            EXPECT_EQ(AnnouncementOf(c.w, lang), c.said[static_cast<std::size_t>(lang - 1)]);
        }
    }
}

// No news in any language has a mark that a speech synthesizer reads out as a word: a colon, a
// semicolon, a slash, a bracket or a sign of the shown working.
TEST(SpokenNews, HaveNoMarkThatIsReadOutInAnyLanguage) {
    for (const Command language :
         {Command::English, Command::Russian, Command::Lithuanian, Command::German}) {
        // A new model for each language, so the numbers and the undo history start alike in all
        // four.
        Form1Model m = test::Loaded();
        test::RecordingPort port;
        m.SetPort(&port);
        m.Run(language);
        std::vector<std::string> heard;
        // Copies the latest news at the moment of the call, so it must run before the next command
        // overwrites it.
        auto keep = [&] { heard.push_back(m.win.Announcement); };
        test::Typist typist(m);
        // The keys are chosen for their different sentences: a difference, a lone operation key, a
        // product, a repeating decimal and a division by zero. One typist types them all, so each
        // entry goes on from the state the last one left.
        for (const std::u32string_view keys :
             {U"1 1/2-3/4=", U"*", U"1/6x3/7=", U"25/6=", U"1/2:0="}) {
            typist.Type(keys);
            keep();
            // The working is the likeliest place for a mark to slip through, as on screen it is
            // written with signs and slashes.
            m.Run(Command::ReadWorking);
            keep();
        }
        // The order matters: the changes come first, so that the two undos and the redo have
        // something to take back and bring again.
        for (const Command c :
             {Command::ResultReduce, Command::ResultConvert, Command::FirstNegative,
              Command::SecondCompound, Command::Undo, Command::Undo, Command::Redo}) {
            m.Run(c);
            keep();
        }
        for (const std::string& news : heard) {
            SCOPED_TRACE(news);
            // An empty text holds none of the marks and would pass the search below, so it is
            // refused first.
            EXPECT_FALSE(news.empty());
            // The last two are the typographic minus and the multiplication sign, each found as
            // its whole byte sequence. Full stops and commas are not in the list, since the news
            // uses them for pauses and decimals.
            for (const std::string_view mark : {":", ";", "/", "(", ")", "\u2212", "\u00d7"})
                EXPECT_EQ(news.find(mark), std::string::npos) << mark;
        }
    }
}

}  // namespace
}  // namespace vendilo
