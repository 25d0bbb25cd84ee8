// Undo and redo from the keys and the menus of the real window, a tape entry brought back by
// Enter and by a double click, and the tape saved as text and PDF and painted for a printer.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>

#include "ui/qt_text.h"
#include "ui/tape_printout.h"
#include "ui/tape_window.h"
#include "window_fixture.h"

using namespace vendilo::ui;
namespace probe = vendilo::test::probe;

using vendilo::Field;
using vendilo::test::FormFixture;

namespace {

// The dialogs answered as a user would; the writing is the window's own.
class AnsweringTapePort : public vendilo::TapePort {
public:
    explicit AnsweringTapePort(Form1& form) : form_(form) {}
    // The question is ignored and the answer is whatever path holds, so a test has to set path
    // before it clicks Save.
    std::string AskSavePath(const vendilo::SaveQuestion&) override { return utf8(path); }
    int WriteTape(const std::string& p, vendilo::TapeFormat format,
                  const vendilo::TapeDocument& doc) override {
        // Handing the call back to the form makes the save real, so an error from the file system
        // reaches the window as it would for a user.
        return form_.WriteTape(p, format, doc);
    }
    // Nothing goes to a printer from here; the printing test calls paintTape itself with a printer
    // that writes a file.
    vendilo::PrintOutcome PrintTape(const vendilo::TapeDocument&, const std::string&) override {
        return {};
    }
    QString path;

private:
    Form1& form_;
};

// The PDF's text with every blank taken out, so that a working the page wrapped still matches.
QString pdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    // waitForFinished is false both when the program did not start and when it ran past ten
    // seconds. Either way, as after a failed exit, the caller gets an empty string and its
    // contains checks fail.
    if (!pdftotext.waitForFinished(10000) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(QRegularExpression("\\s"));
}

// Takes its own copy because remove changes the string in place. A working goes through this
// before it is looked for in pdfText's result, which has no blanks: "1/2 + 1/3" becomes "1/2+1/3".
QString squeezed(QString s) { return s.remove(QRegularExpression("\\s")); }

}  // namespace

// Each test gets a new window and a new port from init. The helpers drive the window by key
// presses and read the outcome from the model, so the checks cover the way from the widgets to the
// model.
class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f = std::make_unique<FormFixture>();
        files = std::make_unique<AnsweringTapePort>(f->form);
        f->form.setTapePort(files.get());
    }
    void cleanup() {
        // The form lets go of the port before it is destroyed. The port object itself stays until
        // the next init replaces it and must not be used in between, because its reference to the
        // form is then dead.
        f->form.setTapePort(nullptr);
        f.reset();
    }

    void ctrlZInAFieldUndoesItsTyping();
    void undoAndRedoFromTheResultMenu();
    void undoActsInTheTapeWindow();
    void aClearIsUndoneInTheTapeAlone();
    void enterAndDoubleClickBringAnEntryBack();
    void savesTextAndPdf();
    void anUnwritableFolderSaysWhyAndLosesNothing();
    void printsTheWorkings();

private:
    // Both operands as written, then Enter in the last field.
    void calculate(std::string_view first, std::string_view second) {
        f->enterOperand(1, first);
        f->enterOperand(2, second);
        QTest::keyClick(f->field(Field::txt2D), Qt::Key_Return);
    }
    QString result() const {
        const vendilo::CalculatorState& c = f->form.model().calc;
        // The captions are joined as they are and no sign is added, so a test that cares about a
        // minus has to look elsewhere.
        return probe::q(c.lblRU_Caption + "/" + c.lblRD_Caption);
    }
    TapeWindow* openTape() {
        QTest::keyClick(f->field(Field::txt1U), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        return f->form.tapeWindow();
    }
    QStringList workings() const {
        QStringList out;
        for (const std::string& line : f->form.model().tape.Lines(1)) out << probe::q(line);
        return out;
    }

    std::unique_ptr<FormFixture> f;
    std::unique_ptr<AnsweringTapePort> files;
};

void HistoryTest::ctrlZInAFieldUndoesItsTyping() {
    vendilo::ui::NumberField* field = f->field(Field::txt1U);
    f->type(Field::txt1U, QStringLiteral("123"));
    QCOMPARE(field->toPlainText(), QStringLiteral("123"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->toPlainText(), QStringLiteral("0\n"));  // the start text, three keys at once
    QCOMPARE(f->form.model().calc.Status, "Undone");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->toPlainText(), QStringLiteral("123"));
    // Undone once more so that Ctrl+Y has a step to redo; without this it would find the text
    // already at 123 and prove nothing.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(field->toPlainText(), QStringLiteral("123"));
    QCOMPARE(f->modelText(Field::txt1U), QStringLiteral("123"));
}

void HistoryTest::undoAndRedoFromTheResultMenu() {
    QAction* undo = f->action(QStringLiteral("mnuRUndo"));
    QAction* redo = f->action(QStringLiteral("mnuRRedo"));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    // The extra parentheses keep the comma inside the braces from being read as a separator of the
    // macro's arguments.
    QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                     QKeySequence(QStringLiteral("Ctrl+Y"))}));
    calculate("1/2", "1/3");
    QCOMPARE(result(), QStringLiteral("5/6"));
    QVERIFY(undo->isEnabled());
    undo->trigger();
    // One undo takes back the whole calculation, to the 0/1 the window starts with.
    QCOMPARE(result(), QStringLiteral("0/1"));
    QVERIFY(redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    // A language switch between undo and redo changes the menu text but must not drop the redo
    // step, or the trigger below would leave 0/1.
    f->action(QStringLiteral("mnuRu"))->trigger();
    QCOMPARE(undo->text(), QStringLiteral("Отм&енить"));
    redo->trigger();
    QCOMPARE(result(), QStringLiteral("5/6"));
    QCOMPARE(f->find<QLabel>(QStringLiteral("lblRU"))->text(), QStringLiteral("5"));
    QVERIFY(!redo->isEnabled());
}

void HistoryTest::undoActsInTheTapeWindow() {
    calculate("1/2", "1/3");
    TapeWindow* tape = openTape();
    // The focus arrives through the event loop, so the check retries. The cast gives both sides
    // the same type, which the comparison macro needs.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tape->text()));
    QTest::keyClick(tape->text(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(result(), QStringLiteral("0/1"));
    QTest::keyClick(tape->text(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(result(), QStringLiteral("5/6"));
}

// Ctrl+Z in the tape, or its Undo, brings a Clear back; in the main window Ctrl+Z stays the
// calculator's, and after the Clear is undone the tape's Ctrl+Z is the calculator's again.
void HistoryTest::aClearIsUndoneInTheTapeAlone() {
    calculate("1/2", "1/3");
    calculate("1/4", "1/5");
    TapeWindow* tape = openTape();
    const QString shown = tape->text()->toPlainText();
    QVERIFY(!tape->undoClearButton()->isEnabled());
    QTest::mouseClick(tape->clearButton(), Qt::LeftButton);
    QCOMPARE(tape->text()->toPlainText(), QString());
    QVERIFY(tape->undoClearButton()->isEnabled());

    // Undoes 1/4 + 1/5 = 9/20 and so returns to 5/6. The tape stays empty, which shows that this
    // undo does not touch the Clear.
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(result(), QStringLiteral("5/6"));  // the main window's undo: the second calculation
    QCOMPARE(tape->text()->toPlainText(), QString());

    tape->text()->setFocus();
    QTest::keyClick(tape->text(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tape->text()->toPlainText(), shown);
    QCOMPARE(result(), QStringLiteral("5/6"));
    QVERIFY(!tape->undoClearButton()->isEnabled());

    QTest::mouseClick(tape->clearButton(), Qt::LeftButton);
    QTest::mouseClick(tape->undoClearButton(), Qt::LeftButton);
    QCOMPARE(tape->text()->toPlainText(), shown);
    // With no Clear left to undo, the tape's Ctrl+Z must take one step off the calculator's
    // history. The depth shows it, as the tape text stays the same.
    const std::size_t depth = f->form.model().History().UndoDepth();
    QTest::keyClick(tape->text(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->form.model().History().UndoDepth(), depth - 1);
    QCOMPARE(tape->text()->toPlainText(), shown);
}

void HistoryTest::enterAndDoubleClickBringAnEntryBack() {
    calculate("1/2", "2/4");  // 8/8
    // Reducing 2/4 writes an entry of its own, so the tape comes to three lines: sum, reduction,
    // sum.
    QTest::mouseClick(f->find<QPushButton>(QStringLiteral("Cmd2_0")), Qt::LeftButton);
    calculate("7/4", "2/3");  // 29/12
    TapeWindow* tape = openTape();
    QCOMPARE(tape->text()->document()->blockCount(), 3);

    // Enter acts on the line that holds the caret, so the caret goes to the first entry, 1/2 + 2/4
    // = 4/8 + 4/8 = 8/8.
    QTextCursor caret(tape->text()->document()->findBlockByNumber(0));
    tape->text()->setTextCursor(caret);
    QTest::keyClick(tape->text(), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("8/8"));
    QCOMPARE(f->field(Field::txt1U)->toPlainText(), QStringLiteral("1"));
    QCOMPARE(f->field(Field::txt2D)->toPlainText(), QStringLiteral("4"));
    QCOMPARE(f->form.model().calc.Status, "Brought back from the tape");
    QCOMPARE(tape->text()->document()->blockCount(), 3);  // the tape does not grow

    // The reduction of the second number: 2/4 is brought back into it, nothing calculated.
    const QRect line =
        tape->text()->cursorRect(QTextCursor(tape->text()->document()->findBlockByNumber(1)));
    // The first recall already left 2 in this field. Typing 9 over it makes the second recall
    // visible; without it the check for 2 would pass even if the double click did nothing.
    f->type(Field::txt2U, QStringLiteral("9"));
    QTest::mouseDClick(tape->text()->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(f->field(Field::txt2U)->toPlainText(), QStringLiteral("2"));
    QCOMPARE(f->field(Field::txt2D)->toPlainText(), QStringLiteral("4"));
    QVERIFY(f->find<QPushButton>(QStringLiteral("Cmd2_0"))->isEnabled());
    QCOMPARE(result(), QStringLiteral("8/8"));

    // One step each: the recall, the typing of 9, the recall.
    for (int i = 0; i < 3; ++i) QTest::keyClick(tape->text(), Qt::Key_Z, Qt::ControlModifier);
    // The three undos pass both recalls and return to 7/4 + 2/3 = 21/12 + 8/12 = 29/12.
    QCOMPARE(result(), QStringLiteral("29/12"));
}

void HistoryTest::savesTextAndPdf() {
    calculate("1/2", "3/4");
    // The operands stay in their fields while the operation changes, which gives −2/8 for the
    // difference and 3/8 for the product. That puts both signs the PDF is searched for on the
    // tape.
    for (Qt::Key operation : {Qt::Key_S, Qt::Key_M}) {  // a minus sign, then a times sign
        QTest::keyClick(f->field(Field::txt1U), operation, Qt::ControlModifier);
        QTest::mouseClick(f->find<QPushButton>(QStringLiteral("CmdCalculate")), Qt::LeftButton);
    }
    QTest::mouseClick(f->find<QPushButton>(QStringLiteral("cmdR_0")), Qt::LeftButton);
    TapeWindow* tape = openTape();
    QCOMPARE(tape->saveButton()->text(), QStringLiteral("&Save as…"));
    QTemporaryDir dir;

    files->path = dir.filePath(QStringLiteral("Лента.txt"));
    QTest::mouseClick(tape->saveButton(), Qt::LeftButton);
    QFile text(files->path);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(text.readAll()).split(QLatin1Char('\n'));
    // Splitting text that ends in a line feed leaves one empty piece at the end; it is checked and
    // removed here so that the rest can be compared with the workings.
    QCOMPARE(lines.takeLast(), QString());  // every line ends in a line feed
    const QString title = probe::q(f->form.model().TapeAsDocument().title);
    QVERIFY(title.startsWith(QStringLiteral("Vendilo 2.")));
    QCOMPARE(lines.at(0), title);
    // The workings start at the fourth line and must fill the file to its end; a lost or extra
    // line makes the lists differ.
    QCOMPARE(lines.mid(3), workings());

    files->path = dir.filePath(QStringLiteral("tape.pdf"));
    QTest::mouseClick(tape->saveButton(), Qt::LeftButton);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString pdf = pdfText(files->path);
    QVERIFY(pdf.contains(squeezed(title)));
    for (const QString& working : workings())
        QVERIFY2(pdf.contains(squeezed(working)), qPrintable(working));
    QVERIFY(pdf.contains(QChar(0x2212)));  // the minus and the times sign came through
    QVERIFY(pdf.contains(QChar(0x00d7)));
}

void HistoryTest::anUnwritableFolderSaysWhyAndLosesNothing() {
    calculate("1/2", "1/3");
    TapeWindow* tape = openTape();
    const QString shown = tape->text()->toPlainText();
    QTemporaryDir dir;
    // A file where the folder should be: no one, root included, can write into it.
    QFile blocker(dir.filePath(QStringLiteral("folder")));
    // Opening for writing creates the empty file, and closing it leaves a plain file under the
    // name that the save path uses as a folder.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    files->path = dir.filePath(QStringLiteral("folder/tape.txt"));
    f->port.ExpectMessages(1);
    QTest::mouseClick(tape->saveButton(), Qt::LeftButton);
    QCOMPARE(f->port.messages.size(), std::size_t(1));
    QCOMPARE(f->messageText(0), QStringLiteral("The tape could not be saved as ") + files->path +
                                    QStringLiteral(": Not a directory"));
    QCOMPARE(f->port.messages[0].icon, vendilo::MessageIcon::Error);
    QCOMPARE(tape->text()->toPlainText(), shown);
    QCOMPARE(f->form.model().tape.Count(), std::size_t(1));
    QVERIFY(!QFile::exists(files->path));
}

// The printer gets the same pages as the PDF: painted here into a printer that prints to a file.
void HistoryTest::printsTheWorkings() {
    calculate("5/6", "7/8");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // The PDF format lets the painting run without a printer at hand and gives pdfText something
    // to read.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    // The language changes after the calculation was recorded, so the page's heading must follow
    // the language in force when the document is made, not when the entry was.
    f->form.model().Run(vendilo::Command::German);
    paintTape(printer, f->form.model().TapeAsDocument());
    QVERIFY(printer.printerState() != QPrinter::Error);
    const QString pdf = pdfText(printer.outputFileName());
    QVERIFY(pdf.contains(squeezed(probe::q(f->form.model().TapeAsDocument().title))));
    QVERIFY(pdf.contains(QStringLiteral("Protokoll")));
    QVERIFY(pdf.contains(squeezed(probe::q(f->form.model().tape.Lines(4).at(0)))));
}

// Supplies main with a QApplication, which widgets need. The moc file is included after the class
// because Q_OBJECT stands in a source file and not in a header.
QTEST_MAIN(HistoryTest)
#include "tst_history.moc"
