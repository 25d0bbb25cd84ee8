// Keys that act on the window rather than type: Enter on the focused button, the menus'
// shortcuts in a field and with the menus hidden, the keyboard table without a focus, and the
// key codes the model reads.

#include <QMenuBar>
#include <QPushButton>

#include "ui/key_codes.h"
#include "window_fixture.h"

using namespace vendilo::ui;

using vendilo::Field;
using vendilo::test::FormFixture;

// Sends key events to a form and checks what they press, tick or open. init() makes a new
// FormFixture for each test function and data row and cleanup() drops it, so no menu choice or
// typed number carries over. The receiver of a key is what matters: a key sent to a field or
// button acts as it does under the focus, while a key sent to the form itself stands for a window
// where nothing has the focus. The last test uses no window and checks the plain conversion of Qt
// keys and modifiers into the model's numbers.
class ShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<FormFixture>(); }
    void cleanup() { f.reset(); }

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void menuShortcutsActWhileAFieldHasTheFocus_data();
    void menuShortcutsActWhileAFieldHasTheFocus();
    void shortcutsActWithTheMenusHidden();
    void keyboardTableOnlyWithoutFocus();
    void keyCodes_data();
    void keyCodes();

private:
    std::unique_ptr<FormFixture> f;
};

void ShortcutsTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");  // a control's name, or empty for none
    QTest::addColumn<QString>("pressed");
    for (const char* field : {"txt1F", "txt1U", "txt1D", "txt2F", "txt2U", "txt2D"})
        QTest::newRow(field) << field << "CmdCalculate";
    // A button with the focus is its own answer, so one name serves as row name, focus and
    // expected press; a field or no focus leaves the press to CmdCalculate.
    for (const char* b :
         {"Cmd1_0", "Cmd1_1", "Cmd2_0", "Cmd2_1", "cmdR_0", "cmdR_1", "CmdCalculate"})
        QTest::newRow(b) << b << b;
    QTest::newRow("nothing") << ""
                             << "CmdCalculate";
}

void ShortcutsTest::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(QString, pressed);
    // Both numbers 2/4 in compound form and their sum 16/16: every button can take the focus.
    f->action(QStringLiteral("mnuNOFC"))->trigger();
    f->action(QStringLiteral("mnuNOSC"))->trigger();
    for (Field field : {Field::txt1U, Field::txt2U}) f->type(field, QStringLiteral("2"));
    for (Field field : {Field::txt1D, Field::txt2D}) f->type(field, QStringLiteral("4"));
    QTest::mouseClick(f->button("CmdCalculate"), Qt::LeftButton);
    const QList<QPushButton*> buttons = f->form.findChildren<QPushButton*>();
    // Seven is the number of button names in the data function; a new button needs a row there and
    // a new count here.
    QCOMPARE(buttons.size(), 7);
    QStringList clicked;
    for (QPushButton* b : buttons) {
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        // Connected after the set-up click on CmdCalculate, so `clicked` holds nothing but what
        // Enter causes.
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
    // Comparing the whole list also catches a second press: Enter must click one button, once.
    QCOMPARE(clicked, QStringList{pressed});
}

void ShortcutsTest::menuShortcutsActWhileAFieldHasTheFocus_data() {
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("item");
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

void ShortcutsTest::menuShortcutsActWhileAFieldHasTheFocus() {
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, item);
    f->type(Field::txt2U, QStringLiteral("5"));
    // Unticked first, so that the tick below can come from the key alone.
    QVERIFY(!f->action(item)->isChecked());
    QTest::keyClick(f->field(Field::txt2U), keys.key(), keys.keyboardModifiers());
    QVERIFY(f->action(item)->isChecked());
    QCOMPARE(f->modelText(Field::txt2U), QStringLiteral("5"));

    // Ctrl+A is the field's select-all elsewhere; here it is addition.
    QTest::keyClick(f->field(Field::txt2U), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(f->checked("mnuMOA"));
}

void ShortcutsTest::shortcutsActWithTheMenusHidden() {
    f->action(QStringLiteral("mnuVMenu"))->trigger();
    QVERIFY(!f->form.menuBar()->isVisible());
    f->type(Field::txt1U, QStringLiteral("3"));
    // In Qt a shortcut needs its action on a visible widget, so a hidden menu bar alone would take
    // Ctrl+M and Shift+F2 with it.
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(f->checked("mnuMOM"));
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_F2, Qt::ShiftModifier);
    QVERIFY(f->find(QStringLiteral("S2"))->isVisible());
}

// The same Ctrl+H is sent to a field and then to the form, and just the second may switch the
// language. Alt is tried in both places too, as it opens the view menu from the window alone.
void ShortcutsTest::keyboardTableOnlyWithoutFocus() {
    // Ctrl+H is Russian only for keys that reach the window itself.
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!f->checked("mnuRu"));
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_Alt);
    QVERIFY(f->port.popups.empty());

    QApplication::focusWidget()->clearFocus();
    QVERIFY(!QApplication::focusWidget());
    QTest::keyClick(&f->form, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(f->checked("mnuRu"));
    QCOMPARE(f->status(), QStringLiteral("Готов"));
    QTest::keyClick(&f->form, Qt::Key_F1, Qt::ShiftModifier);  // Shift alone is the second number's
    QTest::keyClick(&f->form, Qt::Key_F2, Qt::ShiftModifier);
    QVERIFY(f->checked("mnuNOSN"));
    QVERIFY(f->find(QStringLiteral("S2"))->isVisible());
    QTest::keyClick(&f->form, Qt::Key_Alt);
    QCOMPARE(f->port.popups.size(), std::size_t(1));
    QCOMPARE(f->popup(0), QPoint(0, 0));
}

void ShortcutsTest::keyCodes_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("code");
    // Qt gives letters their ASCII values, so these codes equal the Qt keys; function keys and Alt
    // have large Qt values and must be translated, F4 as 112 + 3 = 115.
    QTest::newRow("A") << int(Qt::Key_A) << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << 90;
    QTest::newRow("H") << int(Qt::Key_H) << 72;
    QTest::newRow("F1") << int(Qt::Key_F1) << 112;
    QTest::newRow("F4") << int(Qt::Key_F4) << 115;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << 18;
    // A key without a code gives 0, not its Qt value.
    QTest::newRow("unused") << int(Qt::Key_Launch0) << 0;
}

void ShortcutsTest::keyCodes() {
    QFETCH(int, qtKey);
    QFETCH(int, code);
    QCOMPARE(virtualKeyCode(qtKey), code);
    // The bits add up: Shift and Alt share 1 and 4, Control is 2, and the keypad flag adds
    // nothing.
    QCOMPARE(shiftBits(Qt::ShiftModifier | Qt::AltModifier), 5);
    QCOMPARE(shiftBits(Qt::ControlModifier | Qt::KeypadModifier), 2);
}

QTEST_MAIN(ShortcutsTest)
#include "tst_shortcuts.moc"
