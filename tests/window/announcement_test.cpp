// What a screen reader is told after each command that changes a number or makes a choice, in
// English and in Russian: built by the model, in the language in force.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/window/form1_model.h"
#include "i18n/working_texts.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using form_test::StringClipboard;

class AnnouncementTest : public ::testing::Test {
public:
    AnnouncementTest() : m(form_test::Loaded()) {
        m.Clipboard = &clipboard;
        m.SetPort(&port);
    }

    void Enter(std::string_view u1, std::string_view d1, std::string_view u2, std::string_view d2) {
        m.Text_Change(Field::txt1U, u1);
        m.Text_Change(Field::txt1D, d1);
        m.Text_Change(Field::txt2U, u2);
        m.Text_Change(Field::txt2D, d2);
    }

    // One half minus three quarters: −2/8.
    void HalfMinusThreeQuarters() {
        Enter("1", "2", "3", "4");
        m.Run(Command::Subtraction);
        m.Run(Command::Calculate);
    }

    Form1Model m;
    StringClipboard clipboard;
    form_test::RecordingPort port;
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
         [](T& t, Form1Model& m) {
             t.Enter("7", "4", "0", "1");
             m.Run(Command::Calculate);
             m.Run(Command::ResultConvert);
         },
         "Result: 1 3/4", "Результат: 1 3/4"},
        {"first reduced",
         [](T& t, Form1Model& m) {
             t.Enter("2", "4", "0", "1");
             m.Run(Command::FirstReduce);
         },
         "First number: 1/2", "Первое число: 1/2"},
        {"second to compound",
         [](T& t, Form1Model& m) {
             t.Enter("0", "1", "5", "2");
             m.Run(Command::SecondConvert);
         },
         "Second number: 2 1/2", "Второе число: 2 1/2"},
        {"division by zero",
         [](T& t, Form1Model& m) {
             t.Enter("1", "2", "0", "1");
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
            m = form_test::Loaded();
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

struct RefusalCase {
    const char* name;
    void (*steps)(AnnouncementTest&, Form1Model&);
    Subject subject;
    Phrase why;
};

// A refusal is told with the number it is about and why, in the language in force: the reason
// is the working's own, and no other refusal's.
TEST_F(AnnouncementTest, ARefusalIsToldWithItsOwnReason) {
    using T = AnnouncementTest;
    const RefusalCase cases[] = {
        {"division by zero",
         [](T& t, Form1Model& m) {
             t.Enter("1", "2", "0", "1");
             m.Run(Command::Division);
             m.Run(Command::Calculate);
         },
         Subject::Result, Phrase::DivisionByZero},
        {"result too large",  // 999 999/999 is 999000/999, and 999000 squared passes 2^31
         [](T& t, Form1Model& m) {
             m.Run(Command::FirstCompound);
             m.Run(Command::SecondCompound);
             m.Text_Change(Field::txt1F, "999");
             m.Text_Change(Field::txt2F, "999");
             t.Enter("999", "999", "999", "999");
             m.Run(Command::Multiplication);
             m.Run(Command::Calculate);
         },
         Subject::Result, Phrase::ResultKept},
        {"conversion too large",
         [](T& t, Form1Model& m) {
             m.Run(Command::FirstCompound);
             m.Text_Change(Field::txt1F, "2147483647");
             t.Enter("1", "2", "0", "1");
             m.Run(Command::FirstConvert);
         },
         Subject::First, Phrase::NotConverted},
    };
    const Phrase reasons[] = {Phrase::DivisionByZero, Phrase::ResultKept, Phrase::NotConverted};
    const std::pair<int, Command> languages[] = {{kEnglish, Command::English},
                                                 {kRussian, Command::Russian},
                                                 {kLithuanian, Command::Lithuanian},
                                                 {kGerman, Command::German}};
    for (const RefusalCase& c : cases) {
        for (const auto& [lang, language] : languages) {
            SCOPED_TRACE(std::string(c.name) + " in language " + std::to_string(lang));
            m = form_test::Loaded();
            m.SetPort(&port);
            m.Run(language);
            const std::uint64_t before = m.win.Announced;
            c.steps(*this, m);
            const std::string& told = m.win.Announcement;
            EXPECT_GT(m.win.Announced, before);
            EXPECT_NE(told.find(PhraseText(lang, SubjectPhrase(c.subject))), std::string::npos)
                << told;
            for (Phrase reason : reasons)
                EXPECT_EQ(told.find(PhraseText(lang, reason)) != std::string::npos, reason == c.why)
                    << told;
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
    Enter("1", "2", "3", "4");
    m.Run(Command::FirstNegative);
    m.Run(Command::SecondCompound);
    m.Run(Command::ViewStatusBar);
    m.Run(Command::CopyResult);
    EXPECT_EQ(m.win.Announced, before);
    EXPECT_EQ(m.win.Announcement, "");
}

}  // namespace
}  // namespace vendilo
