// Keeping the tape: the document in the language in force with its heading, the text file's
// lines, the format by extension, and what the model does with the dialogs' answers.

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "core/window/form1_model.h"
#include "core/window/tape_document.h"
#include "tests/support/operand_entry.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::EnterOperands;
using test::Loaded;

// 7/2 − 3/4, then reduce the result and convert the first operand: three entries.
Form1Model ShortSession() {
    Form1Model m = Loaded();
    EnterOperands(m, "7/2", "3/4");
    // The operation is chosen before Calculate, since Calculate works with whatever operation is
    // set at that moment.
    m.Run(Command::Subtraction);
    m.Run(Command::Calculate);
    // The working brings both fractions over the product of the denominators, 28/8 − 6/8 = 22/8,
    // so a common divisor of 2 is left for this step to take out, giving 11/4.
    m.Run(Command::ResultReduce);
    // This has to stay the last step: the tests below expect 7/2 = 3 1/2 = 3.5 at index 2 of the
    // tape and at the very end of the text file.
    m.Run(Command::FirstConvert);
    return m;
}

// A fixed 09:07 on 5 January 2026, whatever the name says, so the expected dates can be written
// out. Day, month, hour and minute are all single digits, which makes a missing leading zero show
// up.
std::tm Noon() {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so month 0 is January.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 7;
    return t;
}

// The date and firstLine are written out per language because the order of the date and the
// decimal mark differ. Despite its name, firstLine is the tape's third line, the one about the
// first operand.
struct HeadingCase {
    int lang;
    const char *title, *date, *firstLine;
};

class TapeHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(TapeHeading, NamesProgramVersionAndDateInTheLanguage) {
    const HeadingCase& c = GetParam();
    const Form1Model m = ShortSession();
    // The language is passed in here and the session is not switched to it, so the same recorded
    // entries have to come out in each of the four languages.
    const TapeDocument d = MakeTapeDocument(m.tape, c.lang, Noon());
    EXPECT_EQ(d.title, c.title);
    EXPECT_EQ(d.date, c.date);
    EXPECT_EQ(d.lines, m.tape.Lines(c.lang));
    EXPECT_EQ(d.lines.at(2), c.firstLine);
}

// VENDILO_VERSION is a string literal joined to its neighbours at compile time, so the expected
// titles follow a version change without an edit here.
INSTANTIATE_TEST_SUITE_P(
    Languages, TapeHeading,
    ::testing::Values(
        HeadingCase{kEnglish, "Vendilo " VENDILO_VERSION " — Tape", "2026-01-05 09:07",
                    "First number, converted to compound form: 7/2 = 3 1/2 = 3.5"},
        HeadingCase{kRussian, "Vendilo " VENDILO_VERSION " — Лента", "05.01.2026 09:07",
                    "Первое число, переведено в смешанное число: 7/2 = 3 1/2 = 3,5"},
        HeadingCase{kLithuanian, "Vendilo " VENDILO_VERSION " — Juosta", "2026-01-05 09:07",
                    "Pirmas skaičius, paversta mišriuoju skaičiumi: 7/2 = 3 1/2 = 3,5"},
        HeadingCase{kGerman, "Vendilo " VENDILO_VERSION " — Protokoll", "05.01.2026 09:07",
                    "Erste Zahl, in eine gemischte Zahl umgewandelt: 7/2 = 3 1/2 = 3,5"}));

TEST(TapeFile, IsTheHeadingThenOneWorkingALine) {
    const Form1Model m = ShortSession();
    const TapeDocument d = MakeTapeDocument(m.tape, kEnglish, Noon());
    std::istringstream in(TapeFileText(d));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Title, date and an empty line come before the entries, so three entries make six lines. It
    // is an assertion because the indexing below would run past the end of a shorter file.
    ASSERT_EQ(lines.size(), 3 + m.tape.Count());
    EXPECT_EQ(lines[0], d.title);
    EXPECT_EQ(lines[1], d.date);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(std::vector(lines.begin() + 3, lines.end()), m.tape.Lines(kEnglish));
    // std::getline gives the same lines whether or not the last one ends in a newline, so the
    // final newline is checked on the text itself.
    EXPECT_TRUE(TapeFileText(d).ends_with("= 3.5\n"));
}

// Only the last extension counts, in either case: tape.pdf.txt is text. A bare "pdf" has no dot
// and so no extension, and falls back to text like the empty name.
TEST(TapeFile, FormatByExtension) {
    EXPECT_EQ(FormatOf("/tmp/tape.pdf"), TapeFormat::Pdf);
    EXPECT_EQ(FormatOf("Лента.PDF"), TapeFormat::Pdf);
    EXPECT_EQ(FormatOf("tape.txt"), TapeFormat::Text);
    EXPECT_EQ(FormatOf("tape.pdf.txt"), TapeFormat::Text);
    EXPECT_EQ(FormatOf("pdf"), TapeFormat::Text);
    EXPECT_EQ(FormatOf(""), TapeFormat::Text);
}

// Plays the dialogs, the disk and the printer: each call is recorded and then answered with a
// value the test set beforehand.
class RecordingTapePort : public TapePort {
public:
    std::string AskSavePath(const SaveQuestion& q) override {
        questions.push_back(q);
        return answer;
    }
    int WriteTape(const std::string& path, TapeFormat format, const TapeDocument& doc) override {
        writes.push_back({path, format, doc});
        return failure;
    }
    PrintOutcome PrintTape(const TapeDocument& doc, const std::string& fileName) override {
        printed.push_back(doc);
        printNames.push_back(fileName);
        return printOutcome;
    }

    struct Write {
        std::string path;
        TapeFormat format;
        TapeDocument doc;
    };
    // Left empty, this is the answer of a cancelled dialog.
    std::string answer;
    // An errno value, with 0 for a file that was written.
    int failure = 0;
    PrintOutcome printOutcome;
    std::vector<SaveQuestion> questions;
    std::vector<std::string> printNames;
    std::vector<Write> writes;
    std::vector<TapeDocument> printed;
};

class KeepTape : public ::testing::Test {
protected:
    KeepTape() : m(ShortSession()) {
        // The ports are attached after the session has run, so the recordings hold only what the
        // test itself causes.
        m.SetPort(&port);
        m.SetTapePort(&files);
    }
    Form1Model m;
    test::RecordingPort port;
    RecordingTapePort files;
};

TEST_F(KeepTape, CancelledDialogWritesNothing) {
    m.Run(Command::TapeSave);
    ASSERT_EQ(files.questions.size(), 1u);
    EXPECT_EQ(files.questions[0].title, "Save the tape");
    EXPECT_TRUE(files.questions[0].suggestedName.starts_with("Tape "));
    EXPECT_TRUE(files.writes.empty());
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(KeepTape, WritesInTheFormatOfTheChosenNameAndLanguageInForce) {
    m.Run(Command::Russian);
    files.answer = "/home/u/лента.PDF";
    m.Run(Command::TapeSave);
    EXPECT_EQ(files.questions.at(0).pdfFiles, "Документы PDF");
    ASSERT_EQ(files.writes.size(), 1u);
    EXPECT_EQ(files.writes[0].path, files.answer);
    EXPECT_EQ(files.writes[0].format, TapeFormat::Pdf);
    EXPECT_EQ(files.writes[0].doc.lines, m.tape.Lines(kRussian));
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(KeepTape, AFailureSaysWhyAndKeepsTheTape) {
    files.answer = "/nowhere/tape.txt";
    files.failure = EACCES;
    const std::vector<std::string> lines = m.tape.Lines(kEnglish);
    m.Run(Command::TapeSave);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text,
              "The tape could not be saved as /nowhere/tape.txt: Permission denied");
    EXPECT_EQ(port.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(m.tape.Lines(kEnglish), lines);

    // A printer failure has no path or system reason to give, so its message is a fixed sentence.
    // The EACCES still set above does not matter here, as only WriteTape returns it.
    files.printOutcome.printerFailed = true;
    m.Run(Command::TapePrint);
    ASSERT_EQ(files.printed.size(), 1u);
    EXPECT_EQ(port.messages.at(1).text, "The printer could not print the tape.");
}

// The reason is the system's, in the language in force, whether Save as or Print to File wrote.
TEST_F(KeepTape, AFileNotWrittenSaysTheSystemsReasonInTheLanguage) {
    m.Run(Command::Russian);
    files.answer = "/media/full/лента.txt";
    files.failure = ENOSPC;
    m.Run(Command::TapeSave);
    // Printing to a file reports its own path and errno in the outcome, with the printer flag
    // false; that selects the message about saving rather than the one about the printer.
    files.printOutcome = {false, "/media/full/лента.pdf", ENOSPC};
    // Switching between the two commands shows that each message takes the language in force when
    // its own command runs.
    m.Run(Command::German);
    m.Run(Command::TapePrint);
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_EQ(port.messages[0].text,
              "Не удалось сохранить ленту в /media/full/лента.txt: На "
              "устройстве не осталось свободного места");
    EXPECT_EQ(port.messages[1].text,
              "Das Protokoll konnte nicht als /media/full/лента.pdf gespeichert werden: Auf dem "
              "Gerät ist kein Speicherplatz mehr verfügbar");
    EXPECT_EQ(port.messages[1].icon, MessageIcon::Error);
}

TEST_F(KeepTape, PrintSuggestsTheNameSaveAsSuggests) {
    m.Run(Command::TapeSave);
    m.Run(Command::TapePrint);
    ASSERT_EQ(files.printNames.size(), 1u);
    // No dot in it: the print dialog cuts a name at its last dot to add ".pdf".
    EXPECT_EQ(files.printNames[0] + ".txt", files.questions.at(0).suggestedName);
    EXPECT_EQ(files.printNames[0].find('.'), std::string::npos);
}

TEST_F(KeepTape, KeepingIsNoStepOfTheHistory) {
    // A real path lets the save go through to the write; a cancelled dialog would leave the
    // history alone without proving much.
    files.answer = "/tmp/t.txt";
    const std::size_t depth = m.History().UndoDepth();
    m.Run(Command::TapeSave);
    m.Run(Command::TapePrint);
    EXPECT_EQ(m.History().UndoDepth(), depth);
}

}  // namespace
}  // namespace vendilo
