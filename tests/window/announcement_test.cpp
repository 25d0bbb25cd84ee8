// What a screen reader is told after each command that changes a number or makes a choice, in
// English and in Russian: built by the model, in the language in force.

#include <gtest/gtest.h>

#include <functional>

#include "core/window/form1_model.h"
#include "tests/support/operand_entry.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::EnterOperands;
using test::StringClipboard;

class AnnouncementTest : public ::testing::Test {
public:
    AnnouncementTest() : m(test::Loaded()) {
        m.Clipboard = &clipboard;
        m.SetPort(&port);
    }

    // One half minus three quarters: −2/8.
    void HalfMinusThreeQuarters() {
        EnterOperands(m, "1/2", "3/4");
        m.Run(Command::Subtraction);
        m.Run(Command::Calculate);
    }

    Form1Model m;
    StringClipboard clipboard;
    test::RecordingPort port;
};

struct Case {
    const char* name;
    std::function<void(AnnouncementTest&, Form1Model&)> steps;
    const char* en;
    const char* ru;
};

TEST_F(AnnouncementTest, EachChangeIsToldInTheLanguageInForce) {
    using T = AnnouncementTest;
    const Case cases[] = {
        {"calculation", [](T& t, Form1Model&) { t.HalfMinusThreeQuarters(); }, "Result: minus 2/8",
         "Результат: минус 2/8"},
        {"result reduced",
         [](T& t, Form1Model& m) {
             t.HalfMinusThreeQuarters();
             m.Run(Command::ResultReduce);
         },
         "Result: minus 1/4", "Результат: минус 1/4"},
        {"result to compound",
         [](T&, Form1Model& m) {
             EnterOperands(m, "7/4", "0/1");
             m.Run(Command::Calculate);
             m.Run(Command::ResultConvert);
         },
         "Result: 1 3/4", "Результат: 1 3/4"},
        {"first reduced",
         [](T&, Form1Model& m) {
             EnterOperands(m, "2/4", "0/1");
             m.Run(Command::FirstReduce);
         },
         "First number: 1/2", "Первое число: 1/2"},
        {"second to compound",
         [](T&, Form1Model& m) {
             EnterOperands(m, "0/1", "5/2");
             m.Run(Command::SecondConvert);
         },
         "Second number: 2 1/2", "Второе число: 2 1/2"},
        {"division by zero",
         [](T&, Form1Model& m) {
             EnterOperands(m, "1/2", "0/1");
             m.Run(Command::Division);
             m.Run(Command::Calculate);
         },
         "Result: 0/1; division by zero is not possible", "Результат: 0/1; делить на ноль нельзя"},
        {"use as first",
         [](T& t, Form1Model& m) {
             t.HalfMinusThreeQuarters();
             m.Run(Command::UseAsFirst);
         },
         "First number: minus 2/8", "Первое число: минус 2/8"},
        {"paste into second",
         [](T& t, Form1Model& m) {
             t.clipboard.text = "1 1/2";
             m.Run(Command::PasteSecond);
         },
         "Second number: 1 1/2", "Второе число: 1 1/2"},
        {"paste in lowest terms",
         [](T& t, Form1Model& m) {
             t.clipboard.text = "2/1000";
             m.Run(Command::PasteFirst);
         },
         "First number: 1/500; Entered in lowest terms",
         "Первое число: 1/500; Введено сокращённым"},
        {"paste a rounded decimal",
         [](T& t, Form1Model& m) {
             t.clipboard.text = "0.333";
             m.Run(Command::PasteFirst);
         },
         "First number: 1/3; Rounds to it, ±0.00033", "Первое число: 1/3; Округлено, ±0,00033"},
        {"paste too long",
         [](T& t, Form1Model& m) {
             t.clipboard.text = "1000";
             m.Run(Command::PasteFirst);
         },
         "At most 3 digits per field", "Не больше 3 цифр в поле"},
        {"paste refused",
         [](T& t, Form1Model& m) {
             t.clipboard.text = "abc";
             m.Run(Command::PasteFirst);
         },
         "Not a number", "Это не число"},
        {"operation", [](T&, Form1Model& m) { m.Run(Command::Division); }, "Division", "Деление"},
        {"operation by its toolbar button",
         [](T&, Form1Model& m) { m.ClickToolButton(Command::Subtraction); }, "Subtraction",
         "Вычитание"},
        {"working on demand",
         [](T& t, Form1Model& m) {
             t.HalfMinusThreeQuarters();
             m.Run(Command::ResultReduce);
             m.Run(Command::ReadWorking);
         },
         "Result: 1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0.25. "
         "Result, reduced by the greatest common divisor 2: −2/8 = −1/4 = −0.25",
         "Результат: 1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0,25. "
         "Результат, сокращено на наибольший общий делитель 2: −2/8 = −1/4 = −0,25"},
    };
    for (const Case& c : cases) {
        for (const auto& [lang, expected] :
             {std::pair{kEnglish, c.en}, std::pair{kRussian, c.ru}}) {
            SCOPED_TRACE(std::string(c.name) + (lang == kEnglish ? " en" : " ru"));
            m = test::Loaded();
            m.Clipboard = &clipboard;
            m.SetPort(&port);
            if (lang == kRussian) m.Run(Command::Russian);
            const std::uint64_t before = m.win.Announced;
            c.steps(*this, m);
            EXPECT_EQ(m.win.Announcement, expected);
            EXPECT_GT(m.win.Announced, before);
        }
    }
}

TEST_F(AnnouncementTest, ALanguageIsToldByItsOwnName) {
    const std::pair<Command, const char*> rows[] = {{Command::Russian, "Русский"},
                                                    {Command::Lithuanian, "Lietuvių"},
                                                    {Command::German, "Deutsch"},
                                                    {Command::English, "English"},
                                                    {Command::ViewRussian, "Русский"}};
    for (const auto& [command, name] : rows) {
        m.Run(command);
        EXPECT_EQ(m.win.Announcement, name);
    }
    m.LGT_ButtonClick("De");
    EXPECT_EQ(m.win.Announcement, "Deutsch");
    m.Form_KeyDown('H', kCtrl);  // the keyboard table's Russian key
    EXPECT_EQ(m.win.Announcement, "Русский");
}

TEST_F(AnnouncementTest, TheSameNewsTwiceIsToldTwice) {
    HalfMinusThreeQuarters();
    const std::uint64_t once = m.win.Announced;
    m.Run(Command::Calculate);
    EXPECT_EQ(m.win.Announcement, "Result: minus 2/8");
    EXPECT_EQ(m.win.Announced, once + 1);
}

TEST_F(AnnouncementTest, ChoosingWhatIsInForceTellsNothing) {
    m.Run(Command::Subtraction);
    const std::uint64_t once = m.win.Announced;
    m.Run(Command::Subtraction);
    m.ClickToolButton(Command::Subtraction);
    m.Run(Command::English);
    EXPECT_EQ(m.win.Announced, once);
}

TEST_F(AnnouncementTest, TypingAndTheViewTellNothing) {
    const std::uint64_t before = m.win.Announced;
    EnterOperands(m, "1/2", "3/4");
    m.Run(Command::FirstNegative);
    m.Run(Command::SecondCompound);
    m.Run(Command::ViewStatusBar);
    m.Run(Command::CopyResult);
    EXPECT_EQ(m.win.Announced, before);
    EXPECT_EQ(m.win.Announcement, "");
}

}  // namespace
}  // namespace vendilo
