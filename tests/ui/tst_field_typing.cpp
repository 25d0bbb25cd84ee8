// What a field takes from the user: typed keys, pastes and an input method's commits, each
// rewritten by the model at once; the caret and the selection as the user enters and erases.

#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>

#include "window_fixture.h"

using namespace vendilo::ui;

using vendilo::Field;
using vendilo::test::FormFixture;

Q_DECLARE_METATYPE(vendilo::Field)

namespace {

// Whether a field's text area shows any pixel of the focus's highlight colour.
bool drawsHighlight(NumberField* field) {
    const QColor highlight = field->palette().color(QPalette::Active, QPalette::Highlight);
    const QImage image = field->viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == highlight) return true;
    return false;
}

}  // namespace

class FieldTypingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<FormFixture>(); }
    void cleanup() { f.reset(); }

    void typing_data();
    void typing();
    void typingKeepsTheCaretWhereTheUserTypes();
    void pasting_data();
    void pasting();
    void inputMethodCommits_data();
    void inputMethodCommits();
    void startTextKeepsItsFirstLineInView_data();
    void startTextKeepsItsFirstLineInView();
    void focusSelectsTheWholeText();
    void enteringAFieldThenTyping_data();
    void enteringAFieldThenTyping();
    void eraseThenType_data();
    void eraseThenType();
    void undoAndRedoChangeNothing_data();
    void undoAndRedoChangeNothing();

private:
    std::unique_ptr<FormFixture> f;
};

void FieldTypingTest::typing_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // A key that cannot go in leaves the text as it was.
    QTest::newRow("letters") << Field::txt1U << "abc"
                             << "0\r\n";
    // A sign is the number's, not the text's.
    QTest::newRow("minus sign") << Field::txt1U << "-7"
                                << "7";
    QTest::newRow("plus sign") << Field::txt2U << "+5"
                               << "5";
    QTest::newRow("leading zeros") << Field::txt2U << "007"
                                   << "7";
    // Every key is normalized at once, so the point is gone before the 9 arrives.
    QTest::newRow("point") << Field::txt1U << "2.9"
                           << "29";
    QTest::newRow("zero denominator") << Field::txt1D << "0"
                                      << "1";
    QTest::newRow("zero second denominator") << Field::txt2D << "0"
                                             << "1";
    QTest::newRow("emptied numerator") << Field::txt2U << "\b"
                                       << "0";
    QTest::newRow("emptied denominator") << Field::txt1D << "\b"
                                         << "1";
    QTest::newRow("whole part") << Field::txt1F << "-3"
                                << "3";
    QTest::newRow("three at most") << Field::txt1U << "1234"
                                   << "123";
    QTest::newRow("three at most in a denominator") << Field::txt2D << "98765"
                                                    << "987";
}

void FieldTypingTest::typing() {
    QFETCH(Field, field);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    if (field == Field::txt1F) f->action(QStringLiteral("mnuNOFC"))->trigger();
    f->type(field, keys);
    QCOMPARE(f->modelText(field), expected);
    QCOMPARE(f->field(field)->toPlainText(), NumberField::shownForm(expected));
}

void FieldTypingTest::typingKeepsTheCaretWhereTheUserTypes() {
    NumberField* txt2U = f->field(Field::txt2U);
    f->type(Field::txt2U, QStringLiteral("12"));
    QTest::keyClick(txt2U, Qt::Key_Home);
    QTest::keyClick(txt2U, Qt::Key_Right);
    QTest::keyClicks(txt2U, QStringLiteral("a"));  // refused
    QCOMPARE(txt2U->toPlainText(), QStringLiteral("12"));
    QCOMPARE(txt2U->textCursor().position(), 1);
    QTest::keyClicks(txt2U, QStringLiteral("5"));
    QCOMPARE(f->modelText(Field::txt2U), QStringLiteral("152"));
}

void FieldTypingTest::pasting_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hexadecimal") << Field::txt1U << "&HF"
                                 << "15";
    QTest::newRow("exponent") << Field::txt2U << "1e2"
                              << "100";
    // More digits than a field takes, and a number written whole, go in as Paste number
    // enters them into that number.
    QTest::newRow("too many digits") << Field::txt1U << "12345"
                                     << "0\r\n";
    QTest::newRow("a half") << Field::txt1D << "0.5"
                            << "2";
    QTest::newRow("three quarters") << Field::txt2U << "3/4"
                                    << "3";
    // 333/1000 does not fit: 1/3 rounds to it.
    QTest::newRow("a rounded third") << Field::txt1D << "0.333"
                                     << "3";
    QTest::newRow("one and a half") << Field::txt2D << QStringLiteral("1\u00bd") << "2";
    // "4", then a line break worth two characters: nothing more fits.
    QTest::newRow("line break counts two") << Field::txt2U << "4\n56"
                                           << "4";
}

void FieldTypingTest::pasting() {
    QFETCH(Field, field);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QApplication::clipboard()->setText(clipboard);
    f->type(field, QString());
    QTest::keyClick(f->field(field), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->modelText(field), expected);
    QCOMPARE(f->field(field)->toPlainText(), NumberField::shownForm(expected));
}

void FieldTypingTest::inputMethodCommits_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typedFirst");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");
    // Each as the same characters typed one by one would leave it.
    QTest::newRow("six digits") << Field::txt2U << ""
                                << "123456"
                                << "123";
    QTest::newRow("after typed digits") << Field::txt2U << "12"
                                        << "345"
                                        << "123";
    QTest::newRow("full field") << Field::txt2D << "987"
                                << "6"
                                << "987";
    QTest::newRow("signs and letters") << Field::txt1U << ""
                                       << "-7x"
                                       << "7";
    QTest::newRow("point") << Field::txt1U << ""
                           << "2.9"
                           << "29";
    QTest::newRow("zero denominator") << Field::txt1D << ""
                                      << "0"
                                      << "1";
    QTest::newRow("whole part") << Field::txt1F << ""
                                << "-3"
                                << "3";
    QTest::newRow("full-width digits") << Field::txt2U << ""
                                       << "１２"
                                       << "0";
    QTest::newRow("line break dropped") << Field::txt2U << ""
                                        << "4\n5"
                                        << "45";
}

void FieldTypingTest::inputMethodCommits() {
    QFETCH(Field, field);
    QFETCH(QString, typedFirst);
    QFETCH(QString, commit);
    QFETCH(QString, expected);
    if (field == Field::txt1F) f->action(QStringLiteral("mnuNOFC"))->trigger();
    f->type(field, typedFirst);
    QInputMethodEvent e;
    e.setCommitString(commit);
    QApplication::sendEvent(f->field(field), &e);
    QCOMPARE(f->modelText(field), expected);
    QCOMPARE(f->field(field)->toPlainText(), expected);
}

void FieldTypingTest::startTextKeepsItsFirstLineInView_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("way");
    const std::pair<Field, const char*> fields[] = {
        {Field::txt1U, "txt1U"}, {Field::txt1F, "txt1F"}, {Field::txt2F, "txt2F"}};
    for (const auto& [field, name] : fields)
        for (const char* way : {"wheel", "Down", "PgDown", "Ctrl+End", "drag", "Shift+Down"})
            QTest::addRow("%s %s", name, way) << field << QString::fromLatin1(way);
}

void FieldTypingTest::startTextKeepsItsFirstLineInView() {
    QFETCH(Field, field);
    QFETCH(QString, way);
    f->action(QStringLiteral("mnuNOFC"))->trigger();
    f->action(QStringLiteral("mnuNOSC"))->trigger();
    NumberField* widget = f->field(field);
    QCOMPARE(widget->toPlainText(), QStringLiteral("0\n"));
    widget->setFocus(Qt::TabFocusReason);
    QWidget* view = widget->viewport();
    if (way == QLatin1String("wheel")) {
        const QPointF at(view->rect().center());
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    } else if (way == QLatin1String("drag")) {
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseMove(view, QPoint(4, view->height() + 20));
        QTest::qWait(100);  // the drag's own scrolling runs on a timer
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(4, view->height() + 20));
    } else {
        const QKeySequence keys(way);
        QTest::keyClick(widget, keys[0].key(), keys[0].keyboardModifiers());
    }
    QCOMPARE(widget->verticalScrollBar()->value(), 0);
    QCOMPARE(widget->cursorForPosition(QPoint(4, 4)).blockNumber(), 0);
    QCOMPARE(f->modelText(field), QStringLiteral("0\r\n"));
}

void FieldTypingTest::focusSelectsTheWholeText() {
    f->type(Field::txt1D, QStringLiteral("25"));
    f->field(Field::txt1U)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_Tab);
    NumberField* txt1D = f->field(Field::txt1D);
    QCOMPARE(QApplication::focusWidget(), txt1D);
    QCoreApplication::processEvents();  // the selection follows the focus event
    QCOMPARE(txt1D->textCursor().selectedText(), QStringLiteral("25"));
    // The field the focus left shows no selection, and keeps it: a screen reader would tell one
    // that went.
    NumberField* left = f->field(Field::txt1U);
    QCOMPARE(left->modelSelection().length, 3);  // "0" and its line break
    QVERIFY(!drawsHighlight(left));
    QVERIFY(drawsHighlight(txt1D));
    QTest::keyClicks(txt1D, QStringLiteral("7"));  // replaces the selection
    QCOMPARE(f->modelText(Field::txt1D), QStringLiteral("7"));
}

void FieldTypingTest::enteringAFieldThenTyping_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("expected");  // after "12" was typed there and the focus left
    const std::pair<Field, const char*> fields[] = {
        {Field::txt1F, "txt1F"}, {Field::txt1U, "txt1U"}, {Field::txt1D, "txt1D"},
        {Field::txt2F, "txt2F"}, {Field::txt2U, "txt2U"}, {Field::txt2D, "txt2D"}};
    // A click, the keyboard and a menu opened by the menu key all leave the whole text to type
    // over; a drag selects what it drags, and a click in the field that has the focus places the
    // caret.
    const char* ways[][2] = {{"click", "3"},
                             {"Tab", "3"},
                             {"menu key", "3"},
                             {"drag over the 1", "32"},
                             {"click again", "123"}};
    for (const auto& [field, name] : fields)
        for (const auto& [way, expected] : ways)
            QTest::addRow("%s %s", name, way)
                << field << QString::fromLatin1(way) << QString::fromLatin1(expected);
    // The start texts, "0" and its line break, are typed over too, even from a click in the
    // field that holds the focus, where a caret could type nothing beside them.
    for (const auto& [field, name] : {fields[0], fields[1], fields[3]})
        for (const char* way : {"click start", "click again start"})
            QTest::addRow("%s %s", name, way) << field << QString::fromLatin1(way) << "3";
}

void FieldTypingTest::enteringAFieldThenTyping() {
    QFETCH(Field, field);
    QFETCH(QString, way);
    QFETCH(QString, expected);
    f->action(QStringLiteral("mnuNOFC"))->trigger();
    f->action(QStringLiteral("mnuNOSC"))->trigger();
    NumberField* widget = f->field(field);
    if (!way.endsWith(QLatin1String("start"))) f->type(field, QStringLiteral("12"));
    f->button("CmdCalculate")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QWidget* view = widget->viewport();
    auto at = [widget](int position) {
        QTextCursor cursor = widget->textCursor();
        cursor.setPosition(position);
        return widget->cursorRect(cursor).center();
    };
    const QPoint pastTheText(view->width() - 4, at(0).y());
    if (way.startsWith(QLatin1String("click"))) {
        QTest::mouseClick(view, Qt::LeftButton, {}, pastTheText);
        if (way.startsWith(QLatin1String("click again"))) {
            QTest::mouseClick(view, Qt::LeftButton, {}, pastTheText);
            if (way == QLatin1String("click again"))  // the caret where it was clicked
                QVERIFY(!widget->textCursor().hasSelection());
        }
    } else if (way == QLatin1String("drag over the 1")) {
        QTest::mousePress(view, Qt::LeftButton, {}, at(0) - QPoint(2, 0));
        QTest::mouseMove(view, at(1));
        QTest::mouseRelease(view, Qt::LeftButton, {}, at(1));
    } else {
        widget->setFocus(Qt::TabFocusReason);
        if (way == QLatin1String("menu key")) {
            QTimer::singleShot(0, widget, [] {
                if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
            });
            QTest::keyClick(widget, Qt::Key_Menu);
            // Offscreen, a closed popup hands the activation to nobody; a desktop gives it back,
            // and with it the focus.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(&f->form);
            QT_WARNING_POP
        }
    }
    QCOMPARE(QApplication::focusWidget(), widget);
    QCoreApplication::processEvents();
    QTest::keyClicks(widget, QStringLiteral("3"));
    QCOMPARE(f->modelText(field), expected);
}

void FieldTypingTest::eraseThenType_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("erase");  // a key, after the caret was put where it acts
    QTest::addColumn<QString>("expected");
    // The "0" or "1" that refills an emptied field is typed over; a leading zero that the rule
    // drops leaves the caret after the digits.
    const std::pair<Field, const char*> fields[] = {
        {Field::txt1U, "numerator"}, {Field::txt2D, "denominator"}, {Field::txt1F, "whole part"}};
    for (const auto& [field, kind] : fields)
        for (const char* key : {"Backspace", "Delete", "Ctrl+X"})
            QTest::addRow("%s %s", kind, key) << field << "5" << key << "8";
    QTest::newRow("denominator 0 left") << Field::txt1D << "40"
                                        << "Home Delete"
                                        << "8";
    QTest::newRow("leading zero dropped") << Field::txt2U << "105"
                                          << "Home Delete"
                                          << "58";
    QTest::newRow("digits kept as typed") << Field::txt2U << "15"
                                          << "Backspace"
                                          << "18";
}

void FieldTypingTest::eraseThenType() {
    QFETCH(Field, field);
    QFETCH(QString, before);
    QFETCH(QString, erase);
    QFETCH(QString, expected);
    f->action(QStringLiteral("mnuNOFC"))->trigger();
    NumberField* widget = f->field(field);
    f->type(field, before);
    // Backspace from the end, Delete from the start, a cut of the whole text.
    if (erase == QLatin1String("Backspace")) QTest::keyClick(widget, Qt::Key_End);
    if (erase == QLatin1String("Delete")) QTest::keyClick(widget, Qt::Key_Home);
    if (erase == QLatin1String("Ctrl+X")) widget->selectAll();
    for (const QString& name : erase.split(QLatin1Char(' '))) {
        const QKeySequence keys(name);
        QTest::keyClick(widget, keys[0].key(), keys[0].keyboardModifiers());
    }
    QTest::keyClicks(widget, QStringLiteral("8"));
    QCOMPARE(f->modelText(field), expected);
    QCOMPARE(widget->toPlainText(), expected);
}

void FieldTypingTest::undoAndRedoChangeNothing_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // The text is the model's, which rewrites what is typed; an undo in the widget would work
    // only where it did not, and rewrite the document under Qt's own undo.
    QTest::newRow("over the start text") << Field::txt1U << "5"
                                         << "5";
    QTest::newRow("normalized") << Field::txt2U << "05"
                                << "5";
    QTest::newRow("denominator 0") << Field::txt1D << "0"
                                   << "1";
}

void FieldTypingTest::undoAndRedoChangeNothing() {
    QFETCH(Field, field);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));  // such as a cursor out of range
    NumberField* widget = f->field(field);
    f->type(field, keys);
    QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
    widget->undo();
    QTest::keyClick(widget, Qt::Key_Y, Qt::ControlModifier);
    widget->redo();
    std::unique_ptr<QMenu> menu(widget->createStandardContextMenu());
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-undo") ||
            a->objectName() == QLatin1String("edit-redo"))
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QCOMPARE(f->modelText(field), expected);
    QCOMPARE(widget->toPlainText(), expected);
}

QTEST_MAIN(FieldTypingTest)
#include "tst_field_typing.moc"
