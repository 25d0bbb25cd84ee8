// Real key presses, clicks and mouse presses through the window into the model and back.

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolButton>

#include "ui/caret_blink.h"
#include "ui/key_codes.h"
#include "ui/minus_bar.h"
#include "ui/status_bar.h"
#include "window_fixture.h"

using namespace vendilo::ui;

using vendilo::Field;

// Lets QVariant hold a Field, which the test data columns and QFETCH rely on. The macro has to
// stand outside a namespace, so it comes before the unnamed one.
Q_DECLARE_METATYPE(vendilo::Field)

namespace {

// Whether a field's text area shows any pixel of the focus's highlight colour.
bool drawsHighlight(NumberField* field) {
    // The colour of the active group is taken even if the field has lost the focus, so a selection
    // painted as though the field still had it is found.
    const QColor highlight = field->palette().color(QPalette::Active, QPalette::Highlight);
    // grab renders the viewport alone, without the field's frame or scroll bars. The match is
    // exact per pixel, and one pixel is enough.
    const QImage image = field->viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == highlight) return true;
    return false;
}

}  // namespace

// Each test gets its own window. A slot whose name ends in _data fills the table for the slot of
// the same name, which then runs once per row, with init and cleanup around each row. Tests send
// input to widgets and compare the text the model holds with the text the widget shows.
class InputTest : public QObject {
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
    void inputMethodCommitTypesACalculation();
    void startTextKeepsItsFirstLineInView_data();
    void startTextKeepsItsFirstLineInView();
    void focusSelectsTheWholeText();
    void enteringAFieldThenTyping_data();
    void enteringAFieldThenTyping();
    void eraseThenType_data();
    void eraseThenType();
    void undoAndRedoChangeNothing_data();
    void undoAndRedoChangeNothing();
    void enterInAFieldPressesCalculate();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void typicalCalculation();
    void calculationTypedAsWritten_data();
    void calculationTypedAsWritten();
    void caretKeysAndUndoBetweenTypedKeys();
    void menuShortcutsActWhileAFieldHasTheFocus_data();
    void menuShortcutsActWhileAFieldHasTheFocus();
    void shortcutsActWithTheMenusHidden();
    void keyboardTableOnlyWithoutFocus();
    void divisionByZeroShowsTheMessageAndKeepsTheResult();
    void toolbarClicks_data();
    void toolbarClicks();
    void triggeredCheckMarksFollowTheModel();
    void hidingABandMovesNothingElse();
    void mousePresses_data();
    void mousePresses();
    void rightClickOpensTheRealViewMenu();
    void aboutGestureNeedsTheStatusBarHidden();
    void keyCodes_data();
    void keyCodes();
    void caretRestsWhenIdle();
    void caretBlinksAgainOnAKeyOrAClick();
    void caretKeepsBlinkingWhileTheUserTypes();

private:
    QLabel* label(const char* name) const { return f->find<QLabel>(QLatin1String(name)); }
    QPushButton* button(const char* name) const {
        return f->find<QPushButton>(QLatin1String(name));
    }
    bool checked(const char* item) const { return f->action(QLatin1String(item))->isChecked(); }
    // The field's caret blinks while its text control holds a timer.
    static bool caretBlinks(NumberField* field) {
        // Qt keeps this object's class private, so it is found by its class name among the field's
        // children. Its registered timers are asked of the event dispatcher. A field without such
        // a child counts as not blinking.
        for (QObject* child : field->children())
            if (child->inherits("QWidgetTextControl"))
                return !QAbstractEventDispatcher::instance()->registeredTimers(child).isEmpty();
        return false;
    }
    QString status() const { return f->find<StatusBar>(QStringLiteral("SBar1"))->panel(1)->text(); }
    void pressOnClient(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
        // Delivered to whatever the point hits, as the window system would.
        QWidget* client = f->form.clientArea();
        // childAt passes over hidden widgets and returns null where no child lies; the press then
        // belongs to the client area itself. That is how a hidden whole part lets its frame take
        // the press.
        QWidget* target = client->childAt(at);
        if (!target) target = client;
        QTest::mouseClick(target, button, modifiers, target->mapFrom(client, at));
    }

    std::unique_ptr<FormFixture> f;
};

// The expected column holds the model's text, in which a line break is "\r\n". The start text of
// txt1U is "0" and such a break.
void InputTest::typing_data() {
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
    // The zeros are dropped as they come: a second 0 leaves 0, and the 7 then turns 07 into 7.
    QTest::newRow("leading zeros") << Field::txt2U << "007"
                                   << "7";
    // Every key is normalized at once, so the point is gone before the 9 arrives.
    QTest::newRow("point") << Field::txt1U << "2.9"
                           << "29";
    // A denominator cannot be 0, so the rule puts 1 in its place.
    QTest::newRow("zero denominator") << Field::txt1D << "0"
                                      << "1";
    QTest::newRow("zero second denominator") << Field::txt2D << "0"
                                             << "1";
    // The \b reaches the field as Backspace. An emptied numerator goes back to 0 and an emptied
    // denominator to 1, so neither is left blank.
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

void InputTest::typing() {
    QFETCH(Field, field);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    // The whole part is hidden until the first number is in compound form, so the form is switched
    // before the field is typed into.
    if (field == Field::txt1F) f->action(QStringLiteral("mnuNOFC"))->trigger();
    f->type(field, keys);
    QCOMPARE(f->modelText(field), expected);
    // shownForm turns the model's text into the widget's, where a line break is one character:
    // "0\r\n" in the model is "0\n" on the screen.
    QCOMPARE(f->field(field)->toPlainText(), NumberField::shownForm(expected));
}

void InputTest::typingKeepsTheCaretWhereTheUserTypes() {
    NumberField* txt2U = f->field(Field::txt2U);
    f->type(Field::txt2U, QStringLiteral("12"));
    QTest::keyClick(txt2U, Qt::Key_Home);
    // Home and Right put the caret between 1 and 2. The refused letter must leave it there, or the
    // 5 would land elsewhere and 152 would come out as 125 or 512.
    QTest::keyClick(txt2U, Qt::Key_Right);
    QTest::keyClicks(txt2U, QStringLiteral("a"));  // refused
    QCOMPARE(txt2U->toPlainText(), QStringLiteral("12"));
    QCOMPARE(txt2U->textCursor().position(), 1);
    QTest::keyClicks(txt2U, QStringLiteral("5"));
    QCOMPARE(f->modelText(Field::txt2U), QStringLiteral("152"));
}

void InputTest::pasting_data() {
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
    // 0.5 is 1/2, and the paste goes into a denominator, so this field gets the 2.
    QTest::newRow("a half") << Field::txt1D << "0.5"
                            << "2";
    QTest::newRow("three quarters") << Field::txt2U << "3/4"
                                    << "3";
    // 333/1000 does not fit: 1/3 rounds to it.
    QTest::newRow("a rounded third") << Field::txt1D << "0.333"
                                     << "3";
    // The character after the 1 is a half, so the denominator is 2 however the whole part is
    // taken.
    QTest::newRow("one and a half") << Field::txt2D << QStringLiteral("1\u00bd") << "2";
    // "4", then a line break worth two characters: nothing more fits.
    QTest::newRow("line break counts two") << Field::txt2U << "4\n56"
                                           << "4";
}

void InputTest::pasting() {
    QFETCH(Field, field);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QApplication::clipboard()->setText(clipboard);
    f->type(field, QString());
    QTest::keyClick(f->field(field), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->modelText(field), expected);
    QCOMPARE(f->field(field)->toPlainText(), NumberField::shownForm(expected));
}

void InputTest::inputMethodCommits_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typedFirst");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");
    // Each as the same characters typed one by one would leave it.
    QTest::newRow("six digits") << Field::txt2U << ""
                                << "123456"
                                << "123";
    // One of the three places is left after 12, so 3 goes in and 4 and 5 are refused.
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
    // Full-width digits are other characters than 0 to 9, so they are refused like letters and the
    // field keeps its 0.
    QTest::newRow("full-width digits") << Field::txt2U << ""
                                       << "１２"
                                       << "0";
    // Unlike a pasted line break, which takes up two of the three places, one in a commit is
    // dropped, so both digits go in.
    QTest::newRow("line break dropped") << Field::txt2U << ""
                                        << "4\n5"
                                        << "45";
}

void InputTest::inputMethodCommits() {
    QFETCH(Field, field);
    QFETCH(QString, typedFirst);
    QFETCH(QString, commit);
    QFETCH(QString, expected);
    if (field == Field::txt1F) f->action(QStringLiteral("mnuNOFC"))->trigger();
    f->type(field, typedFirst);
    QInputMethodEvent e;
    e.setCommitString(commit);
    // sendEvent delivers the event before it returns, so the model can be compared right after,
    // and the event can live on the stack.
    QApplication::sendEvent(f->field(field), &e);
    QCOMPARE(f->modelText(field), expected);
    QCOMPARE(f->field(field)->toPlainText(), expected);
}

// A commit is typed key by key, so its keys of a calculation send the rest on to the next field.
void InputTest::inputMethodCommitTypesACalculation() {
    QInputMethodEvent e;
    // The first minus is the sign of 1 and the second picks subtraction; a slash moves on to the
    // denominator and = calculates: −1/2 − 3/4 = −4/8 − 6/8 = −10/8.
    e.setCommitString(QStringLiteral("-1/2-3/4="));
    QApplication::sendEvent(f->field(Field::txt1U), &e);
    QCOMPARE(f->modelText(Field::txt1U), QStringLiteral("1"));
    QCOMPARE(f->modelText(Field::txt1D), QStringLiteral("2"));
    QCOMPARE(f->modelText(Field::txt2U), QStringLiteral("3"));
    QCOMPARE(f->modelText(Field::txt2D), QStringLiteral("4"));
    QCOMPARE(label("lblRU")->text(), QStringLiteral("10"));
    QCOMPARE(label("lblRD")->text(), QStringLiteral("8"));
    // The labels carry the digits without a sign; the bar SR being visible is the minus.
    QVERIFY(f->find(QStringLiteral("SR"))->isVisible());
}

void InputTest::startTextKeepsItsFirstLineInView_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("way");
    // These three fields start with "0" and a line break, which gives them a second, empty line
    // that could scroll the 0 out of sight.
    const std::pair<Field, const char*> fields[] = {
        {Field::txt1U, "txt1U"}, {Field::txt1F, "txt1F"}, {Field::txt2F, "txt2F"}};
    for (const auto& [field, name] : fields)
        for (const char* way : {"wheel", "Down", "PgDown", "Ctrl+End", "drag", "Shift+Down"})
            QTest::addRow("%s %s", name, way) << field << QString::fromLatin1(way);
}

void InputTest::startTextKeepsItsFirstLineInView() {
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
        // Dragging 20 pixels below the bottom edge is what makes a text view scroll by itself.
        QTest::mouseMove(view, QPoint(4, view->height() + 20));
        QTest::qWait(100);  // the drag's own scrolling runs on a timer
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(4, view->height() + 20));
    } else {
        // The row's name for the way doubles as a key sequence, such as Ctrl+End, whose first
        // combination gives key and modifiers.
        const QKeySequence keys(way);
        QTest::keyClick(widget, keys[0].key(), keys[0].keyboardModifiers());
    }
    QCOMPARE(widget->verticalScrollBar()->value(), 0);
    // A scroll bar at 0 is not taken as proof alone: the point near the top left corner must still
    // fall on the first line.
    QCOMPARE(widget->cursorForPosition(QPoint(4, 4)).blockNumber(), 0);
    QCOMPARE(f->modelText(field), QStringLiteral("0\r\n"));
}

void InputTest::focusSelectsTheWholeText() {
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
    // The length counts the model's characters: 0, carriage return and line feed make 3, although
    // the widget stores the break as one.
    QCOMPARE(left->modelSelection().length, 3);  // "0" and its line break
    QVERIFY(!drawsHighlight(left));
    QVERIFY(drawsHighlight(txt1D));
    QTest::keyClicks(txt1D, QStringLiteral("7"));  // replaces the selection
    QCOMPARE(f->modelText(Field::txt1D), QStringLiteral("7"));
}

void InputTest::enteringAFieldThenTyping_data() {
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
    // Six fields times five ways. With 12 in the field, a 3 typed over the whole text leaves 3,
    // over the dragged 1 leaves 32, and at a caret at the end gives 123.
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

void InputTest::enteringAFieldThenTyping() {
    QFETCH(Field, field);
    QFETCH(QString, way);
    QFETCH(QString, expected);
    f->action(QStringLiteral("mnuNOFC"))->trigger();
    f->action(QStringLiteral("mnuNOSC"))->trigger();
    NumberField* widget = f->field(field);
    if (!way.endsWith(QLatin1String("start"))) f->type(field, QStringLiteral("12"));
    // The focus is moved away first, so that the way under test really enters the field instead of
    // finding the focus there from the typing.
    button("CmdCalculate")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QWidget* view = widget->viewport();
    // Works on a copy of the cursor, so asking where a position lies does not move the caret or
    // change the selection.
    auto at = [widget](int position) {
        QTextCursor cursor = widget->textCursor();
        cursor.setPosition(position);
        return widget->cursorRect(cursor).center();
    };
    // This point is to the right of the text on its first line, where a click puts the caret
    // behind the last character of that line.
    const QPoint pastTheText(view->width() - 4, at(0).y());
    if (way.startsWith(QLatin1String("click"))) {
        QTest::mouseClick(view, Qt::LeftButton, {}, pastTheText);
        // Both "click again" and "click again start" click twice. The check for no selection is
        // left to the first, because the start text is typed over even after a second click.
        if (way.startsWith(QLatin1String("click again"))) {
            QTest::mouseClick(view, Qt::LeftButton, {}, pastTheText);
            if (way == QLatin1String("click again"))  // the caret where it was clicked
                QVERIFY(!widget->textCursor().hasSelection());
        }
    } else if (way == QLatin1String("drag over the 1")) {
        // The press lands just before the 1 and the release just behind it, so the 1 alone is
        // selected.
        QTest::mousePress(view, Qt::LeftButton, {}, at(0) - QPoint(2, 0));
        QTest::mouseMove(view, at(1));
        QTest::mouseRelease(view, Qt::LeftButton, {}, at(1));
    } else {
        widget->setFocus(Qt::TabFocusReason);
        if (way == QLatin1String("menu key")) {
            // Queued before the key is sent, so that it runs once the menu is open, even if
            // opening it holds up the test in an event loop of its own.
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

void InputTest::eraseThenType_data() {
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
    // Delete at the start turns 40 into 0, which is replaced by a 1 the user did not type; 8
    // therefore replaces it rather than making 18.
    QTest::newRow("denominator 0 left") << Field::txt1D << "40"
                                        << "Home Delete"
                                        << "8";
    // Deleting the 1 leaves 05, the rule makes it 5 with the caret behind it, and 8 then gives 58.
    QTest::newRow("leading zero dropped") << Field::txt2U << "105"
                                          << "Home Delete"
                                          << "58";
    QTest::newRow("digits kept as typed") << Field::txt2U << "15"
                                          << "Backspace"
                                          << "18";
}

void InputTest::eraseThenType() {
    QFETCH(Field, field);
    QFETCH(QString, before);
    QFETCH(QString, erase);
    QFETCH(QString, expected);
    f->action(QStringLiteral("mnuNOFC"))->trigger();
    NumberField* widget = f->field(field);
    f->type(field, before);
    // Backspace from the end, Delete from the start, a cut of the whole text.
    if (erase == QLatin1String("Backspace")) QTest::keyClick(widget, Qt::Key_End);
    // The comparison is with the full name, so a row such as "Home Delete" is not touched here and
    // places the caret with its own first key.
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

void InputTest::undoAndRedoChangeNothing_data() {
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

void InputTest::undoAndRedoChangeNothing() {
    QFETCH(Field, field);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    // The dot matches a warning with at least one character in it, so a Qt message during the
    // steps below fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));  // such as a cursor out of range
    NumberField* widget = f->field(field);
    f->type(field, keys);
    // Ctrl+Z and Ctrl+Y reach the calculator's own undo, and the pair cancels out. The direct
    // calls to undo and redo ask the widget itself and must do nothing, or the final text could
    // differ.
    QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
    widget->undo();
    QTest::keyClick(widget, Qt::Key_Y, Qt::ControlModifier);
    widget->redo();
    // The caller owns the menu this returns, so it is held by a unique_ptr and freed at the end of
    // the test.
    std::unique_ptr<QMenu> menu(widget->createStandardContextMenu());
    // Qt's standard actions are told apart by object name, because their texts change with the
    // language.
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-undo") ||
            a->objectName() == QLatin1String("edit-redo"))
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QCOMPARE(f->modelText(field), expected);
    QCOMPARE(widget->toPlainText(), expected);
}

void InputTest::enterInAFieldPressesCalculate() {
    f->type(Field::txt1U, QStringLiteral("1"));
    f->type(Field::txt1D, QStringLiteral("2"));
    f->type(Field::txt2U, QStringLiteral("1"));
    f->type(Field::txt2D, QStringLiteral("3"));
    // Calculates 1/2 + 1/3 = 3/6 + 2/6 = 5/6 from the last field.
    QTest::keyClick(f->field(Field::txt2D), Qt::Key_Return);
    QCOMPARE(label("lblRU")->text(), QStringLiteral("5"));
    QCOMPARE(label("lblRD")->text(), QStringLiteral("6"));
    QCOMPARE(f->field(Field::txt2D)->toPlainText(), QStringLiteral("3"));  // no line break typed
    f->type(Field::txt2D, QStringLiteral("2"));
    QTest::keyClick(f->field(Field::txt2D), Qt::Key_Enter);  // the keypad's Enter as well
    // The sum 1/2 + 1/2 stays at 2/2: a result is not reduced until the user asks for it.
    QCOMPARE(label("lblRU")->text(), QStringLiteral("2"));
    QCOMPARE(label("lblRD")->text(), QStringLiteral("2"));
}

void InputTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");  // a control's name, or empty for none
    QTest::addColumn<QString>("pressed");
    for (const char* field : {"txt1F", "txt1U", "txt1D", "txt2F", "txt2U", "txt2D"})
        QTest::newRow(field) << field << "CmdCalculate";
    for (const char* b :
         {"Cmd1_0", "Cmd1_1", "Cmd2_0", "Cmd2_1", "cmdR_0", "cmdR_1", "CmdCalculate"})
        QTest::newRow(b) << b << b;
    QTest::newRow("nothing") << ""
                             << "CmdCalculate";
}

void InputTest::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(QString, pressed);
    // Both numbers 2/4 in compound form and their sum 16/16: every button can take the focus.
    f->action(QStringLiteral("mnuNOFC"))->trigger();
    f->action(QStringLiteral("mnuNOSC"))->trigger();
    for (Field field : {Field::txt1U, Field::txt2U}) f->type(field, QStringLiteral("2"));
    for (Field field : {Field::txt1D, Field::txt2D}) f->type(field, QStringLiteral("4"));
    QTest::mouseClick(button("CmdCalculate"), Qt::LeftButton);
    const QList<QPushButton*> buttons = f->form.findChildren<QPushButton*>();
    // Seven is the number of buttons named in the data table. A button added to the window fails
    // here, as a reminder to add its row.
    QCOMPARE(buttons.size(), 7);
    QStringList clicked;
    for (QPushButton* b : buttons) {
        // A disabled button cannot take the focus, so its row would not test what it says.
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        // Collects the names of the buttons that were really clicked. The list is captured by
        // reference, so no button may be pressed after this method returns.
        connect(b, &QPushButton::clicked, b, [&clicked, b] { clicked << b->objectName(); });
    }

    QWidget* target = &f->form;
    if (focus.isEmpty()) {
        QApplication::focusWidget()->clearFocus();
        QVERIFY(!QApplication::focusWidget());
    } else {
        target = f->find(focus);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
    }
    // The button that Enter will press is the default button, as a screen reader hears.
    for (QPushButton* b : buttons) QCOMPARE(b->isDefault(), b->objectName() == pressed);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(clicked, QStringList{pressed});
}

void InputTest::typicalCalculation() {
    f->type(Field::txt1U, QStringLiteral("1"));
    f->type(Field::txt1D, QStringLiteral("2"));
    QTest::keyClick(f->field(Field::txt1D), Qt::Key_S, Qt::ControlModifier);
    // Operation 2 is the subtraction that Ctrl+S chose; the menu, toolbar, tooltip and frame
    // titles below must follow from it.
    QCOMPARE(static_cast<int>(f->form.model().calc.Operation), 2);
    QVERIFY(checked("mnuMOS"));
    QVERIFY(!checked("mnuMOA"));
    QVERIFY(f->toolButton(QStringLiteral("MOT"), QStringLiteral("tbrMOS"))->isChecked());
    QVERIFY(!f->toolButton(QStringLiteral("MOT"), QStringLiteral("tbrMOA"))->isChecked());
    QCOMPARE(button("CmdCalculate")->toolTip(), QStringLiteral("Calculate difference"));
    QCOMPARE(f->find<QGroupBox>(QStringLiteral("fraAll_0"))->title(), QStringLiteral("Difference"));
    QCOMPARE(f->find<QGroupBox>(QStringLiteral("fraAll_1"))->title(), QStringLiteral("Reduced"));
    QCOMPARE(f->find<QGroupBox>(QStringLiteral("fraAll_2"))->title(), QStringLiteral("Subtrahend"));
    QCOMPARE(f->modelText(Field::txt1D), QStringLiteral("2"));  // the shortcut typed nothing

    f->type(Field::txt2U, QStringLiteral("3"));
    f->type(Field::txt2D, QStringLiteral("4"));
    QTest::keyClick(f->field(Field::txt2D), Qt::Key_Return);
    // The calculation is 1/2 − 3/4 = 4/8 − 6/8 = −2/8: the labels show 2 and 8, the bar SR the
    // minus.
    QCOMPARE(label("lblRU")->text(), QStringLiteral("2"));
    QCOMPARE(label("lblRD")->text(), QStringLiteral("8"));
    QVERIFY(f->find(QStringLiteral("SR"))->isVisible());
    // 2 and 8 share the factor 2, so the result can be reduced; after the click 1 and 4 share none
    // and the button goes off.
    QVERIFY(button("cmdR_0")->isEnabled());
    QVERIFY(!button("cmdR_1")->isEnabled());
    QCOMPARE(status(), QStringLiteral("Ready"));

    QTest::mouseClick(button("cmdR_0"), Qt::LeftButton);
    QCOMPARE(label("lblRU")->text(), QStringLiteral("1"));
    QCOMPARE(label("lblRD")->text(), QStringLiteral("4"));
    QVERIFY(f->find(QStringLiteral("SR"))->isVisible());
    QVERIFY(!button("cmdR_0")->isEnabled());
}

void InputTest::calculationTypedAsWritten_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("tapeLine");
    QTest::addColumn<Field>("endsIn");  // where the focus is at the end
    // The tape line is the last one written, with the true minus sign, and shows the step over the
    // common denominator 8.
    QTest::newRow("differences") << "-1/2-3/4="
                                 << "-10/8"
                                 << QStringLiteral("−1/2 − 3/4 = −4/8 − 6/8 = −10/8 = −1.25")
                                 << Field::txt2D;
    // The blank after the first 1 makes it a whole part: 1 1/2 is 3/2 and 2 2/3 is 8/3. Digits in
    // brackets repeat, so 4.1(6) is 4.1666 and so on.
    QTest::newRow("compound") << "1 1/2+2 2/3="
                              << "25/6"
                              << QStringLiteral(
                                     "1 1/2 + 2 2/3 = 3/2 + 8/3 = 9/6 + 16/6 = 25/6 = 4.1(6)")
                              << Field::txt2D;
    // No slash was typed, so both denominators stay 1 and the focus ends in the second numerator.
    QTest::newRow("whole numbers")
        << "5-3="
        << "2/1" << QStringLiteral("5/1 − 3/1 = 2/1 = 2") << Field::txt2U;
    // Keys act from left to right without precedence: * first finishes 1/2 + 1/3 = 5/6 and takes
    // that as the first number, then 5/6 × 2/1 = 10/6.
    QTest::newRow("a chain") << "1/2+1/3*2="
                             << "10/6"
                             << QStringLiteral("5/6 × 2/1 = (5 × 2)/(6 × 1) = 10/6 = 1.(6)")
                             << Field::txt2U;
    // After = an operation key goes on from the result instead of starting anew: 5/6 − 1/4 = 20/24
    // − 6/24 = 14/24.
    QTest::newRow("on from a result")
        << "1/2+1/3=-1/4="
        << "14/24" << QStringLiteral("5/6 − 1/4 = 20/24 − 6/24 = 14/24 = 0.58(3)") << Field::txt2D;
    // Blanks next to an operator or a slash are ignored; here they must not turn the 1 into a
    // whole part.
    QTest::newRow("spaces") << "1 /2 + 1/3 ="
                            << "5/6" << QStringLiteral("1/2 + 1/3 = 3/6 + 2/6 = 5/6 = 0.8(3)")
                            << Field::txt2D;
}

// From the start, with no mouse and no Tab: each key goes to whatever holds the focus.
void InputTest::calculationTypedAsWritten() {
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(QString, tapeLine);
    QFETCH(Field, endsIn);
    QCOMPARE(QApplication::focusWidget(), f->field(Field::txt1U));
    // The focus widget is asked for again with each key, since keys such as / and + move the focus
    // on.
    for (QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    const QString shown =
        (f->find(QStringLiteral("SR"))->isVisible() ? QStringLiteral("-") : QString()) +
        label("lblRU")->text() + QLatin1Char('/') + label("lblRD")->text();
    QCOMPARE(shown, result);
    QCOMPARE(probe::q(f->form.model().TapeRecord().Lines(vendilo::kEnglish).back()), tapeLine);
    QCOMPARE(QApplication::focusWidget(), f->field(endsIn));
    QCOMPARE(status(), QStringLiteral("Ready"));
}

// After a result a digit starts a new calculation, unless the caret was put somewhere by hand:
// then it edits the field. After Ctrl+Z the digit types over what came back.
void InputTest::caretKeysAndUndoBetweenTypedKeys() {
    QWidget* txt2D = f->field(Field::txt2D);
    auto typed = [](const char* keys) {
        for (const char* c = keys; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
    };
    typed("1/2+1/3=");
    QCOMPARE(QApplication::focusWidget(), txt2D);
    // Home counts as placing the caret by hand, so the 1 goes in front of the 3 and makes 13: 1/2
    // + 1/13 = 13/26 + 2/26 = 15/26.
    QTest::keyClick(txt2D, Qt::Key_Home);
    typed("1=");
    QCOMPARE(f->modelText(Field::txt2D), QStringLiteral("13"));
    QCOMPARE(label("lblRU")->text() + QLatin1Char('/') + label("lblRD")->text(),
             QStringLiteral("15/26"));
    // No caret key came after the last =, so 7 starts a new calculation in the first number.
    typed("7/8+1/25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // Undo takes back the typing of 25 in one step, to the 1 that the denominator held before.
    QCOMPARE(f->modelText(Field::txt2D), QStringLiteral("1"));
    // The 4 replaces that 1: 7/8 + 1/4 = 28/32 + 8/32 = 36/32. Typed beside it, it would have made
    // 14 or 41.
    typed("4=");
    QCOMPARE(label("lblRU")->text() + QLatin1Char('/') + label("lblRD")->text(),
             QStringLiteral("36/32"));
}

void InputTest::menuShortcutsActWhileAFieldHasTheFocus_data() {
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("item");
    // The items named in these rows have to be unchecked in a new window, as the test relies on
    // that to see that the shortcut did it.
    QTest::newRow("Ctrl+S") << (Qt::CTRL | Qt::Key_S) << "mnuMOS";
    QTest::newRow("Ctrl+M") << (Qt::CTRL | Qt::Key_M) << "mnuMOM";
    QTest::newRow("Ctrl+D") << (Qt::CTRL | Qt::Key_D) << "mnuMOD";
    QTest::newRow("Ctrl+F2") << (Qt::CTRL | Qt::Key_F2) << "mnuNOFN";
    QTest::newRow("Ctrl+F4") << (Qt::CTRL | Qt::Key_F4) << "mnuNOFC";
    QTest::newRow("Shift+F2") << (Qt::SHIFT | Qt::Key_F2) << "mnuNOSN";
    QTest::newRow("Shift+F4") << (Qt::SHIFT | Qt::Key_F4) << "mnuNOSC";
    QTest::newRow("Ctrl+R") << (Qt::CTRL | Qt::Key_R) << "mnuRu";
    QTest::newRow("Ctrl+L") << (Qt::CTRL | Qt::Key_L) << "mnuLt";
    QTest::newRow("Ctrl+G") << (Qt::CTRL | Qt::Key_G) << "mnuDE";
}

void InputTest::menuShortcutsActWhileAFieldHasTheFocus() {
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, item);
    // Text in the field lets the test see that a shortcut neither types a character nor changes
    // the digits.
    f->type(Field::txt2U, QStringLiteral("5"));
    QVERIFY(!f->action(item)->isChecked());
    QTest::keyClick(f->field(Field::txt2U), keys.key(), keys.keyboardModifiers());
    QVERIFY(f->action(item)->isChecked());
    QCOMPARE(f->modelText(Field::txt2U), QStringLiteral("5"));

    // Ctrl+A is the field's select-all elsewhere; here it is addition.
    QTest::keyClick(f->field(Field::txt2U), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(checked("mnuMOA"));
}

void InputTest::shortcutsActWithTheMenusHidden() {
    // The menu bar is gone after this, yet the shortcuts of its items must go on working from a
    // field.
    f->action(QStringLiteral("mnuVMenu"))->trigger();
    QVERIFY(!f->form.menuBar()->isVisible());
    f->type(Field::txt1U, QStringLiteral("3"));
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(checked("mnuMOM"));
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_F2, Qt::ShiftModifier);
    QVERIFY(f->find(QStringLiteral("S2"))->isVisible());
}

void InputTest::keyboardTableOnlyWithoutFocus() {
    // Ctrl+H is Russian only for keys that reach the window itself.
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!checked("mnuRu"));
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_Alt);
    QVERIFY(f->port.popups.empty());

    QApplication::focusWidget()->clearFocus();
    QVERIFY(!QApplication::focusWidget());
    QTest::keyClick(&f->form, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(checked("mnuRu"));
    QCOMPARE(status(), QStringLiteral("Готов"));
    QTest::keyClick(&f->form, Qt::Key_F1, Qt::ShiftModifier);  // Shift alone is the second number's
    QTest::keyClick(&f->form, Qt::Key_F2, Qt::ShiftModifier);
    QVERIFY(checked("mnuNOSN"));
    QVERIFY(f->find(QStringLiteral("S2"))->isVisible());
    QTest::keyClick(&f->form, Qt::Key_Alt);
    QCOMPARE(f->port.popups.size(), std::size_t(1));
    // The menu opened by Alt has no mouse position to go by and is placed at the corner, 0 and 0.
    QCOMPARE(f->popup(0), QPoint(0, 0));
}

void InputTest::divisionByZeroShowsTheMessageAndKeepsTheResult() {
    f->type(Field::txt1U, QStringLiteral("1"));
    f->type(Field::txt1D, QStringLiteral("2"));
    f->type(Field::txt2U, QStringLiteral("1"));
    f->type(Field::txt2D, QStringLiteral("3"));
    QTest::keyClick(f->field(Field::txt2D), Qt::Key_Return);
    QCOMPARE(label("lblRU")->text(), QStringLiteral("5"));

    // The earlier 5/6 must still stand after the failed division, so it is calculated first and
    // the operation changed afterwards.
    QTest::keyClick(f->field(Field::txt2D), Qt::Key_D, Qt::ControlModifier);
    f->type(Field::txt2U, QStringLiteral("0"));
    f->port.ExpectMessages(1);
    QTest::keyClick(f->field(Field::txt2U), Qt::Key_Return);
    QCOMPARE(f->port.messages.size(), std::size_t(1));
    QCOMPARE(f->messageText(0), QStringLiteral("You can't divide on zero!!!"));
    QCOMPARE(f->messageTitle(0), QStringLiteral("Error!!!"));
    QVERIFY(f->port.messages[0].icon == vendilo::MessageIcon::Error);
    QCOMPARE(label("lblRU")->text(), QStringLiteral("5"));
    QCOMPARE(label("lblRD")->text(), QStringLiteral("6"));
    QCOMPARE(status(), QStringLiteral("Ready"));
}

void InputTest::toolbarClicks_data() {
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("item");   // the menu item whose handler ran
    QTest::addColumn<QString>("shown");  // a control that the handler shows, if any
    QTest::newRow("MOT tbrMOA again") << "MOT"
                                      << "tbrMOA"
                                      << "mnuMOA"
                                      << "";
    QTest::newRow("MOT tbrMOM") << "MOT"
                                << "tbrMOM"
                                << "mnuMOM"
                                << "";
    QTest::newRow("LGT De") << "LGT"
                            << "De"
                            << "mnuDE"
                            << "";
    QTest::newRow("NOFT tbrNeg") << "NOFT"
                                 << "tbrNeg"
                                 << "mnuNOFN"
                                 << "S1";
    QTest::newRow("NOFT tbrCom") << "NOFT"
                                 << "tbrCom"
                                 << "mnuNOFC"
                                 << "txt1F";
    QTest::newRow("NOST tbrNeg") << "NOST"
                                 << "tbrNeg"
                                 << "mnuNOSN"
                                 << "S2";
    QTest::newRow("NOST tbrCom") << "NOST"
                                 << "tbrCom"
                                 << "mnuNOSC"
                                 << "txt2F";
}

void InputTest::toolbarClicks() {
    QFETCH(QString, toolbar);
    QFETCH(QString, key);
    QFETCH(QString, item);
    QFETCH(QString, shown);
    auto* bar = f->find<QToolBar>(toolbar);
    QAction* action = f->toolButton(toolbar, key);
    // The click goes to the tool button that the bar made for the action, so the route from the
    // mouse is tested and not just trigger.
    QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    QVERIFY(action->isChecked());  // a click on the pressed button leaves it pressed
    QVERIFY(f->action(item)->isChecked());
    int pressed = 0;
    for (QAction* other : bar->actions()) pressed += other->isChecked();
    // In NOFT and NOST sign and form are two separate choices with one button pressed for each,
    // hence 2; the other toolbars hold a single choice.
    QCOMPARE(pressed, toolbar == QLatin1String("NOFT") || toolbar == QLatin1String("NOST") ? 2 : 1);
    if (!shown.isEmpty()) QVERIFY(f->find(shown)->isVisible());
}

void InputTest::triggeredCheckMarksFollowTheModel() {
    QAction* addition = f->action(QStringLiteral("mnuMOA"));
    addition->trigger();  // Qt would clear it; the model keeps it
    QVERIFY(addition->isChecked());
    QCOMPARE(f->find<QGroupBox>(QStringLiteral("fraAll_1"))->title(), QStringLiteral("1st item"));

    f->action(QStringLiteral("mnuVSBar"))->trigger();
    QVERIFY(!f->find(QStringLiteral("SBar1"))->isVisible());
    QVERIFY(!checked("mnuVSBar"));
    // mnuV stands for the whole view, so hiding one part takes its mark away.
    QVERIFY(!checked("mnuV"));
    f->action(QStringLiteral("mnuV"))->trigger();  // something is shown: hide the rest
    QVERIFY(!f->form.menuBar()->isVisible());
    QVERIFY(!f->find(QStringLiteral("MOT"))->isVisible());
    QVERIFY(!checked("mnuVMOT"));
    f->action(QStringLiteral("mnuV"))->trigger();  // all hidden: show everything
    QVERIFY(f->form.menuBar()->isVisible());
    QVERIFY(f->find(QStringLiteral("SBar1"))->isVisible());
    QVERIFY(f->find(QStringLiteral("NOST"))->isVisible());
    QVERIFY(checked("mnuV"));
}

void InputTest::hidingABandMovesNothingElse() {
    // The search is limited to direct children because the toolbar LGT goes by the same name as
    // its band.
    auto* lgtBand = f->find<QWidget>(QStringLiteral("CBar1"))
                        ->findChild<QWidget*>(QStringLiteral("LGT"), Qt::FindDirectChildrenOnly);
    // Both places are taken before MOT is hidden; the other band and the first number's frame must
    // not move to fill the gap.
    const QRect lgtBefore = lgtBand->geometry();
    const QRect frameBefore = f->find(QStringLiteral("fraAll_1"))->geometry();
    f->action(QStringLiteral("mnuVMOT"))->trigger();
    QVERIFY(!f->find<QToolBar>(QStringLiteral("MOT"))->isVisible());
    QVERIFY(f->find(QStringLiteral("CBar1"))->isVisible());
    QCOMPARE(lgtBand->geometry(), lgtBefore);
    QCOMPARE(f->find(QStringLiteral("fraAll_1"))->geometry(), frameBefore);
    f->action(QStringLiteral("mnuVMOT"))->trigger();
    QVERIFY(f->find<QToolBar>(QStringLiteral("MOT"))->isVisible());
}

void InputTest::mousePresses_data() {
    QTest::addColumn<QPoint>("at");  // in the client area
    QTest::addColumn<bool>("window");
    // The window column is true where the press meets no child widget and the view menu opens.
    QTest::newRow("between the operand frames") << QPoint(220, 120) << true;
    QTest::newRow("between the band bars") << QPoint(100, 47) << true;
    QTest::newRow("below the calculate button") << QPoint(244, 230) << true;
    QTest::newRow("frame") << QPoint(100, 130) << false;
    // The field is hidden here, so the press falls to the frame below it, which opens nothing
    // either.
    QTest::newRow("hidden whole part, on its frame") << QPoint(60, 140) << false;
    QTest::newRow("minus bar, on its frame") << QPoint(20, 340) << false;
    QTest::newRow("field") << QPoint(150, 120) << false;
    QTest::newRow("label") << QPoint(200, 290) << false;
    QTest::newRow("button") << QPoint(244, 176) << false;
    QTest::newRow("band beside its toolbar") << QPoint(486, 20) << false;
    QTest::newRow("toolbar") << QPoint(20, 20) << false;
    QTest::newRow("status bar") << QPoint(300, 385) << false;
    QTest::newRow("status bar clock") << QPoint(280, 385) << false;
    // Being disabled must not let the press through to the window.
    QTest::newRow("disabled reduce button") << QPoint(100, 208) << false;
    QTest::newRow("disabled result button") << QPoint(380, 300) << false;
    QTest::newRow("fraction bar, on its frame") << QPoint(170, 148) << false;
    QTest::newRow("row between the second band bar and the frames") << QPoint(100, 95) << true;
    QTest::newRow("row between the result frame and the status bar") << QPoint(100, 369) << true;
}

void InputTest::mousePresses() {
    QFETCH(QPoint, at);
    QFETCH(bool, window);
    pressOnClient(at, Qt::RightButton);
    if (window) {
        QCOMPARE(f->port.popups.size(), std::size_t(1));
        // The port is told the place in units of which 15 make a pixel, so (220, 120) arrives as
        // (3300, 1800).
        QCOMPARE(f->popup(0), at * 15);
    } else {
        QVERIFY(f->port.popups.empty());
    }
    pressOnClient(at, Qt::LeftButton);  // the left button opens nothing anywhere
    QCOMPARE(f->port.popups.size(), std::size_t(window ? 1 : 0));
}

void InputTest::rightClickOpensTheRealViewMenu() {
    f->form.setPort(nullptr);  // the window's own popup
    QMenu* menu = f->form.viewMenu();
    QAction* statusBar = f->action(QStringLiteral("mnuVSBar"));
    bool wasOpen = false;
    QPoint openedAt;
    // The menu is open while pressOnClient runs, so a queued timer is what can look at it and
    // click an item. The captured locals are still there, as the lambda runs before pressOnClient
    // returns.
    QTimer::singleShot(0, menu, [&] {
        wasOpen = menu->isVisible();
        openedAt = menu->pos();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(statusBar).center());
    });
    pressOnClient(QPoint(220, 120), Qt::RightButton);
    QVERIFY(wasOpen);
    QCOMPARE(openedAt, f->form.clientArea()->mapToGlobal(QPoint(220, 120)));
    QVERIFY(!f->find(QStringLiteral("SBar1"))->isVisible());
    QVERIFY(!statusBar->isChecked());
    // The later popups and messages of this window go to the fixture's port again.
    f->form.setPort(&f->port);
}

void InputTest::aboutGestureNeedsTheStatusBarHidden() {
    auto* lint = f->find<QTimer>(QStringLiteral("Lint"));
    // This point lies on the status bar while that is shown and on the window itself once it is
    // hidden.
    const QPoint inStrip(200, 380);
    for (int i = 0; i < 5; ++i) pressOnClient(inStrip, Qt::RightButton, Qt::AltModifier);
    QVERIFY(f->port.messages.empty());  // the presses were the status bar's
    QVERIFY(!lint->isActive());

    f->action(QStringLiteral("mnuVSBar"))->trigger();
    f->port.ExpectMessages(1);
    // Six presses bring up one message and leave the timer Lint running.
    for (int i = 0; i < 6; ++i) pressOnClient(inStrip, Qt::RightButton, Qt::AltModifier);
    QCOMPARE(f->port.messages.size(), std::size_t(1));
    QCOMPARE(f->messageTitle(0), QStringLiteral("About author and program."));
    QVERIFY(f->port.messages[0].icon == vendilo::MessageIcon::None);
    QVERIFY(lint->isActive());
    QCOMPARE(lint->interval(), 5000);

    // Setting the interval of a running timer restarts it, so the tick comes after a millisecond
    // instead of five seconds.
    lint->setInterval(1);  // let the tick come now
    QTRY_VERIFY(!lint->isActive());
    // The tick clears the count of presses, so a later gesture starts from zero.
    QCOMPARE(f->form.model().calc.AboutClicks, 0);
}

void InputTest::keyCodes_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("code");
    // Letters keep the value of their capital, A being 65. The function keys run on from F1 at
    // 112, so F4 is 115.
    QTest::newRow("A") << int(Qt::Key_A) << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << 90;
    QTest::newRow("H") << int(Qt::Key_H) << 72;
    QTest::newRow("F1") << int(Qt::Key_F1) << 112;
    QTest::newRow("F4") << int(Qt::Key_F4) << 115;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << 18;
    QTest::newRow("unused") << int(Qt::Key_Launch0) << 0;
}

void InputTest::keyCodes() {
    QFETCH(int, qtKey);
    QFETCH(int, code);
    QCOMPARE(virtualKeyCode(qtKey), code);
    // Shift with Alt gives 5 and Ctrl alone gives 2, so the bits add up. The keypad flag is not
    // counted.
    QCOMPARE(shiftBits(Qt::ShiftModifier | Qt::AltModifier), 5);
    QCOMPARE(shiftBits(Qt::ControlModifier | Qt::KeypadModifier), 2);
}

void InputTest::caretRestsWhenIdle() {
    NumberField* field = f->field(Field::txt1U);
    QVERIFY(field->hasFocus());
    QVERIFY(caretBlinks(field));

    // With an idle time of 0 the time has passed at once, so the test need not wait. The checks
    // above make sure that the caret was blinking before.
    CaretBlink idleAtOnce(nullptr, 0);
    idleAtOnce.idleTimeout();  // what the timer does once the idle time has passed
    QVERIFY(idleAtOnce.resting());
    QVERIFY(!caretBlinks(field));
}

void InputTest::caretBlinksAgainOnAKeyOrAClick() {
    NumberField* field = f->field(Field::txt1U);
    // A minute is far longer than the test runs, so a rest here comes from the direct call to rest
    // and not from the timer.
    CaretBlink caret(nullptr, 60 * 1000);
    caret.rest();
    QVERIFY(!caretBlinks(field));
    // Sent to the window handle, the key takes the same way through the application as one from
    // the window system, where it can be seen before the field gets it.
    QTest::keyClick(f->form.windowHandle(), Qt::Key_7);
    QVERIFY(!caret.resting());
    QVERIFY(caretBlinks(field));
    QCOMPARE(f->modelText(Field::txt1U), QStringLiteral("7"));  // the key itself still counts

    caret.rest();
    // The click also moves the focus, so the blinking is looked for in txt1D and no longer in
    // txt1U.
    QTest::mouseClick(f->field(Field::txt1D)->viewport(), Qt::LeftButton);
    QVERIFY(caretBlinks(f->field(Field::txt1D)));

    caret.rest();  // a key that a menu shortcut takes is input too
    QTest::keyClick(f->form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f->action(QStringLiteral("mnuMOS"))->isChecked());
    QVERIFY(caretBlinks(f->field(Field::txt1D)));
}

void InputTest::caretKeepsBlinkingWhileTheUserTypes() {
    CaretBlink caret(nullptr, 60 * 1000);
    // The key counts as the latest input; nearly the whole minute of idle time is left when the
    // timeout is called by hand.
    QTest::keyClick(f->form.windowHandle(), Qt::Key_7);
    caret.idleTimeout();  // a key came within the idle time: the timer is only set again
    QVERIFY(!caret.resting());
    QVERIFY(caretBlinks(f->field(Field::txt1U)));
}

QTEST_MAIN(InputTest)
#include "tst_input.moc"
