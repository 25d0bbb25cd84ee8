// The working over the result, the result's and the operands' context menus by mouse and by
// keyboard, copying and pasting through the real clipboard, and the tape window.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <functional>

#include "ui/qt_text.h"
#include "ui/tape_window.h"
#include "window_fixture.h"

using namespace vendilo::ui;

using vendilo::Field;
using vendilo::Menu;
using vendilo::test::FormFixture;

namespace {

// Runs `open`; from inside the popup it opens, notes the menu and clicks the item with that
// object name, or closes the menu when none is named. Returns the menu that opened, if any.
QStringList names(const QMenu* menu);

// The menu may block inside `open` until it is closed, so the look at it has to come from a timer:
// a blocked menu still runs an event loop, and the 5 ms poll fires there. Returns null when no
// popup shows within about 100 ms after `open` returns. A menu that is deleted on closing leaves
// the returned pointer good only for comparing; use `seenNames` to learn what it held.
QMenu* popupFrom(const std::function<void()>& open, const QString& choose = {},
                 QStringList* seenNames = nullptr) {
    QMenu* seen = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The timer goes on ticking after the first find, so `seen` keeps the menu from being
        // clicked or closed twice.
        if (!menu || !menu->isVisible() || seen) return;
        seen = menu;
        // Taken before the click or the close, since entries may be there only while the menu is
        // open.
        if (seenNames) *seenNames = names(menu);
        for (QAction* a : menu->actions()) {
            if (!choose.isEmpty() && a->objectName() == choose) {
                // A real click at the item's place, not trigger(), so the menu closes and acts as
                // it does for a user. The geometry counts only once the menu is visible, which is
                // tested above.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return;
            }
        }
        // Reached also when `choose` names an item the menu lacks. Closing it then lets a blocked
        // `open` return instead of hanging the test.
        menu->close();
    });
    poll.start(5);
    open();
    // A field's own menu opens without waiting for it to close.
    for (int i = 0; i < 20 && !seen; ++i) QTest::qWait(5);
    return seen;
}

// A right press as the window system delivers it: the press, then the context menu request.
void rightPress(QWidget* target, QPoint local) {
    QTest::mousePress(target, Qt::RightButton, {}, local);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    // QTest's press on a widget brings no context menu request with it, so the request is sent by
    // hand. sendEvent returns only after the handler does: with a menu that blocks, the release
    // below comes after it has closed.
    QApplication::sendEvent(target, &menu);
    QTest::mouseRelease(target, Qt::RightButton, {}, local);
}

// Gives one string per entry in menu order, separators included. A submenu has its title after
// "menu:", so it can't be mistaken for an action's object name.
QStringList names(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->menu() ? QStringLiteral("menu:") + a->menu()->title() : a->objectName());
    return out;
}

}  // namespace

// Qt Test runs the private slots one by one, with init() and cleanup() around each of them and
// around each row of a `_data` slot. Every run so has a new form, an empty tape and an empty
// clipboard, and no test may count on what another one left.
class WorkingTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f = std::make_unique<FormFixture>();
        // The clipboard is the real one and outlives the form. Without this, text copied by an
        // earlier test could make a copy that did nothing look right.
        QApplication::clipboard()->clear();
    }
    void cleanup() { f.reset(); }

    void tooltipAndDescriptionFollowTheResult();
    void rightPressOpensTheFramesMenu_data();
    void rightPressOpensTheFramesMenu();
    void menuKeysOpenTheMenuOfTheFocus_data();
    void menuKeysOpenTheMenuOfTheFocus();
    void rightPressOnAFieldKeepsItsEditingMenu();
    void copyResultFromAnywhere_data();
    void copyResultFromAnywhere();
    void copyAndPasteRoundTrip();
    void useResultAsSecondNumber();
    void pasteRefusalShowsWhy();
    void tapeOpensListsAndCloses();
    void tapeCopyClearAndLanguage();
    void showTapeInTheTapeBringsBackItsNewest();
    void tapeKeepsUpPastItsLimit();

private:
    // The same calculation made again writes no second entry: each one here is of the other
    // operation than the one before.
    void calculateAgain(int i) {
        // Even numbers take mnuMOS and odd ones mnuMOA, so a run from 0 begins with a subtraction
        // and, when its length is even, ends with an addition.
        f->action(QLatin1String(i % 2 ? "mnuMOA" : "mnuMOS"))->trigger();
        QTest::mouseClick(f->find<QPushButton>(QStringLiteral("CmdCalculate")), Qt::LeftButton);
    }
    // Enters 1/2, picks subtraction with Ctrl+S, enters 3/4 and calculates with Return. The result
    // stays unreduced: 4/8 − 6/8 = −2/8. Tests that want −1/4 press cmdR_0 afterwards.
    void subtractThreeQuarters() {
        f->type(Field::txt1U, QStringLiteral("1"));
        f->type(Field::txt1D, QStringLiteral("2"));
        QTest::keyClick(f->field(Field::txt1D), Qt::Key_S, Qt::ControlModifier);
        f->type(Field::txt2U, QStringLiteral("3"));
        f->type(Field::txt2D, QStringLiteral("4"));
        QTest::keyClick(f->field(Field::txt2D), Qt::Key_Return);
    }
    QWidget* widget(const QString& name) const { return f->find(name); }
    // Null until the tape is first shown, so call it through only after opening the window.
    TapeWindow* tape() const { return f->form.tapeWindow(); }

    std::unique_ptr<FormFixture> f;
};

// Checks the working in the tooltip before any calculation, after one with a reduction, and after
// a change of language. The working is written with the true minus sign (−), unlike the copied
// result, which has the plain hyphen.
void WorkingTest::tooltipAndDescriptionFollowTheResult() {
    auto* frame = f->find<QGroupBox>(QStringLiteral("fraAll_0"));
    QCOMPARE(frame->toolTip(), QStringLiteral("0/1 = 0"));
    subtractThreeQuarters();
    QTest::mouseClick(f->find<QPushButton>(QStringLiteral("cmdR_0")), Qt::LeftButton);
    const QString working = QStringLiteral(
        "1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0.25\n"
        "Result, reduced by the greatest common divisor 2: −2/8 = −1/4 = −0.25");
    QCOMPARE(frame->toolTip(), working);
    QCOMPARE(frame->accessibleDescription(), QStringLiteral("Result: ") + working);
    for (const char* label : {"lblRU", "lblRD", "lblRF"})
        QCOMPARE(widget(QLatin1String(label))->toolTip(), working);
    // The language changes with the result standing, so the text must be made anew without another
    // calculation. The decimal comma in −0,25 shows that numbers are put in the new language's
    // form as well as words.
    f->action(QStringLiteral("mnuDE"))->trigger();
    QVERIFY(frame->toolTip().endsWith(
        QStringLiteral("Ergebnis, gekürzt durch den größten gemeinsamen Teiler 2: −2/8 = −1/4 "
                       "= −0,25")));
}

// The menu travels as an int so that −1 can stand for "no menu", which is no value of Menu. Labels
// and buttons inside a frame are expected to give the frame's own menu.
void WorkingTest::rightPressOpensTheFramesMenu_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("menu");
    QTest::newRow("result frame") << "fraAll_0" << int(Menu::Result);
    QTest::newRow("numerator label") << "lblRU" << int(Menu::Result);
    QTest::newRow("denominator label") << "lblRD" << int(Menu::Result);
    QTest::newRow("result reduce button") << "cmdR_0" << int(Menu::Result);
    QTest::newRow("first frame") << "fraAll_1" << int(Menu::First);
    QTest::newRow("calculate button") << "CmdCalculate" << -1;  // opens nothing
    QTest::newRow("first convert button") << "Cmd1_1" << int(Menu::First);
    QTest::newRow("second frame") << "fraAll_2" << int(Menu::Second);
}

void WorkingTest::rightPressOpensTheFramesMenu() {
    QFETCH(QString, target);
    QFETCH(int, menu);
    QWidget* w = widget(target);
    // A point of the widget that no child covers.
    QPoint at(4, w->height() - 4);
    // For the row that opens nothing, popupFrom waits its full time before it returns null.
    QMenu* opened = popupFrom([&] { rightPress(w, at); });
    if (menu < 0) {
        QVERIFY(!opened);
        QVERIFY(f->port.popups.empty());
        return;
    }
    // The menu is the form's own and outlives its closing, so it can still be read for names
    // below.
    QCOMPARE(opened, f->form.contextMenu(static_cast<Menu>(menu)));
    QVERIFY(f->port.popups.empty());  // a press on a control never reaches the view menu
    if (menu == int(Menu::Result))
        QCOMPARE(names(opened),
                 QStringList({"mnuRCopyResult", "mnuRCopyWorking", "mnuRReadWorking",
                              "mnuRSeparator1", "mnuRUseFirst", "mnuRUseSecond", "mnuRSeparator2",
                              "mnuRTape", "mnuRSeparator3", "mnuRUndo", "mnuRRedo"}));
    else
        QCOMPARE(names(opened).size(), 1);  // paste, without the editing submenu
}

void WorkingTest::menuKeysOpenTheMenuOfTheFocus_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("menu");
    QTest::addColumn<bool>("editing");  // the field's editing menu is inside
    QTest::newRow("menu key on cmdR_0")
        << "cmdR_0" << int(Qt::Key_Menu) << int(Menu::Result) << false;
    QTest::newRow("Shift+F10 on cmdR_1")
        << "cmdR_1" << int(Qt::Key_F10) << int(Menu::Result) << false;
    QTest::newRow("menu key on CmdCalculate")
        << "CmdCalculate" << int(Qt::Key_Menu) << int(Menu::Result) << false;
    QTest::newRow("menu key on Cmd2_0")
        << "Cmd2_0" << int(Qt::Key_Menu) << int(Menu::Second) << false;
    QTest::newRow("menu key in txt1U") << "txt1U" << int(Qt::Key_Menu) << int(Menu::First) << true;
    QTest::newRow("Shift+F10 in txt2D") << "txt2D" << int(Qt::Key_F10) << int(Menu::Second) << true;
}

// Opens the menu by key with the focus on each target. For the fields it opens the menu a second
// time, to look into the editing submenu that is there only while the menu is open.
void WorkingTest::menuKeysOpenTheMenuOfTheFocus() {
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(int, menu);
    QFETCH(bool, editing);
    // Buttons take the focus only while enabled.
    f->type(Field::txt1U, QStringLiteral("6"));
    // 6/4 can be reduced, as 6 and 4 share 2, and holds a whole part, as 6 is more than 4. That
    // gives the reduce and convert buttons something to do.
    f->type(Field::txt1D, QStringLiteral("4"));
    f->type(Field::txt2U, QStringLiteral("6"));
    f->type(Field::txt2D, QStringLiteral("4"));
    QTest::keyClick(f->field(Field::txt2D), Qt::Key_Return);
    QWidget* w = widget(target);
    w->setFocus(Qt::TabFocusReason);
    // A disabled button would refuse the focus, and the key would then be tried on the wrong
    // widget.
    QCOMPARE(QApplication::focusWidget(), w);
    QStringList seen;
    QMenu* opened = popupFrom([&] {
        QTest::keyClick(w, static_cast<Qt::Key>(key),
                        key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
    });
    QCOMPARE(opened, f->form.contextMenu(static_cast<Menu>(menu)));
    QVERIFY(f->port.popups.empty());
    if (editing) {
        // Open again and look at the submenu while it is open.
        QStringList inside;
        // popupFrom gives only the top entries, so this poll reads the submenu too. Nothing waits
        // after the key click below: `seen` is filled in time because the menu runs its own event
        // loop until it is closed.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!open || !seen.isEmpty()) return;
            for (QAction* a : open->actions())
                if (a->menu()) inside = names(a->menu());
            seen = names(open);
            open->close();
        });
        poll.start(5);
        QTest::keyClick(w, Qt::Key_Menu);
        // Three entries while open, against the single paste entry that is left once the menu has
        // closed.
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.last(), QStringLiteral("menu:&Edit"));
        QVERIFY(!inside.filter(QStringLiteral("edit-paste")).isEmpty());
        QVERIFY(!inside.filter(QStringLiteral("mnuRUndo")).isEmpty());
    }
    // Once closed, the editing submenu is gone again.
    QCOMPARE(opened->actions().size(), menu == int(Menu::Result) ? 11 : 1);
}

void WorkingTest::rightPressOnAFieldKeepsItsEditingMenu() {
    NumberField* field = f->field(Field::txt1U);
    QStringList seen;
    // The press goes to the viewport, the child of a Qt scroll area that receives the mouse. The
    // names are gathered while the menu is open, and `opened` is afterwards only compared, as this
    // menu need not live on.
    QMenu* opened = popupFrom([&] { rightPress(field->viewport(), QPoint(5, 5)); }, {}, &seen);
    QVERIFY(opened);
    QVERIFY(opened != f->form.contextMenu(Menu::First));
    QVERIFY(!seen.filter(QStringLiteral("edit-copy")).isEmpty());
    // The window's history stands in for the field's undo, which the field does not keep.
    QVERIFY(seen.filter(QStringLiteral("edit-undo")).isEmpty());
    QVERIFY(!seen.filter(QStringLiteral("mnuRUndo")).isEmpty());
    QVERIFY(!seen.filter(QStringLiteral("mnuRRedo")).isEmpty());
}

void WorkingTest::copyResultFromAnywhere_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("a field") << "txt2D";
    QTest::newRow("a button") << "CmdCalculate";
    QTest::newRow("nothing") << "";
}

// The shortcut must work from a field, from a button and with no focus at all. An empty name in
// the row means the last: the focus is cleared and the key goes to the form itself.
void WorkingTest::copyResultFromAnywhere() {
    QFETCH(QString, focus);
    subtractThreeQuarters();
    QTest::mouseClick(f->find<QPushButton>(QStringLiteral("cmdR_0")), Qt::LeftButton);
    QWidget* target = &f->form;
    if (focus.isEmpty()) {
        if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
    } else {
        target = widget(focus);
        target->setFocus(Qt::TabFocusReason);
    }
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The reduced result, written with a plain hyphen that other programs can read as a minus.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("-1/4"));
    // Ctrl+C stays with the fields: it copies what is selected there.
    f->type(Field::txt2U, QStringLiteral("7"));
    f->field(Field::txt2U)->selectAll();
    QTest::keyClick(f->field(Field::txt2U), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7"));
}

// Copies a negative mixed number out of the result and pastes it into the first number, then
// pastes a decimal into the second by keyboard.
void WorkingTest::copyAndPasteRoundTrip() {
    f->type(Field::txt1U, QStringLiteral("7"));
    f->type(Field::txt1D, QStringLiteral("4"));
    QTest::keyClick(f->field(Field::txt1D), Qt::Key_S, Qt::ControlModifier);
    f->type(Field::txt2U, QStringLiteral("7"));
    f->type(Field::txt2D, QStringLiteral("2"));
    QTest::keyClick(f->field(Field::txt2D), Qt::Key_Return);  // 7/4 − 7/2 = −14/8
    QTest::mouseClick(f->find<QPushButton>(QStringLiteral("cmdR_0")), Qt::LeftButton);
    // The first button reduces −14/8 by 2 to −7/4, the second splits off the whole part: −1 3/4.
    QTest::mouseClick(f->find<QPushButton>(QStringLiteral("cmdR_1")), Qt::LeftButton);
    QWidget* result = widget(QStringLiteral("fraAll_0"));
    popupFrom([&] { rightPress(result, QPoint(4, 4)); }, QStringLiteral("mnuRCopyResult"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("-1 3/4"));

    QWidget* first = widget(QStringLiteral("fraAll_1"));
    popupFrom([&] { rightPress(first, QPoint(4, 150)); }, QStringLiteral("mnuFPaste"));
    // A reference to the live state, so the checks after the second paste see its effect too.
    const vendilo::CalculatorState& c = f->form.model().calc;
    // The sign is kept apart from the digits: −1 3/4 becomes a visible sign and the fields 1, 3
    // and 4.
    QVERIFY(c.S1_Visible);
    QVERIFY(f->field(Field::txt1F)->isVisible());
    QCOMPARE(f->field(Field::txt1F)->toPlainText(), QStringLiteral("1"));
    QCOMPARE(f->field(Field::txt1U)->toPlainText(), QStringLiteral("3"));
    QCOMPARE(f->field(Field::txt1D)->toPlainText(), QStringLiteral("4"));
    QVERIFY(f->action(QStringLiteral("mnuNOFC"))->isChecked());

    // What people type elsewhere, from the keyboard's way into the menu.
    QApplication::clipboard()->setText(QStringLiteral("-2.5"));
    NumberField* field = f->field(Field::txt2U);
    field->setFocus(Qt::TabFocusReason);
    popupFrom([&] { QTest::keyClick(field, Qt::Key_Menu); }, QStringLiteral("mnuSPaste"));
    QVERIFY(c.S2_Visible);
    // −2.5 comes in as the fraction −5/2, not as −2 1/2, with its sign again outside the fields.
    QCOMPARE(f->field(Field::txt2U)->toPlainText(), QStringLiteral("5"));
    QCOMPARE(f->field(Field::txt2D)->toPlainText(), QStringLiteral("2"));
}

void WorkingTest::useResultAsSecondNumber() {
    subtractThreeQuarters();  // −2/8
    popupFrom(
        [&] {
            rightPress(widget(QStringLiteral("lblRD")), QPoint{5, 5});
        },
        QStringLiteral("mnuRUseSecond"));
    // The result is taken as it stands, unreduced: −2/8 gives 2 and 8 in the fields and the minus
    // in S2.
    QCOMPARE(f->field(Field::txt2U)->toPlainText(), QStringLiteral("2"));
    QCOMPARE(f->field(Field::txt2D)->toPlainText(), QStringLiteral("8"));
    QVERIFY(widget(QStringLiteral("S2"))->isVisible());
    // Its test ran as for typing: 2 and 8 share 2.
    QVERIFY(widget(QStringLiteral("Cmd2_0"))->isEnabled());
}

void WorkingTest::pasteRefusalShowsWhy() {
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    // Switched before the paste, so the reason for the refusal has to come in Russian.
    f->action(QStringLiteral("mnuRu"))->trigger();
    popupFrom(
        [&] {
            rightPress(widget(QStringLiteral("fraAll_2")), QPoint{4, 150});
        },
        QStringLiteral("mnuSPaste"));
    QCOMPARE(QString::fromUtf8(f->form.model().calc.Status), QStringLiteral("Это не число"));
    // A refused paste leaves the number as it was.
    QCOMPARE(f->field(Field::txt2U)->toPlainText(), QStringLiteral("0"));
}

// Follows one tape window from its first opening by Ctrl+Shift+T, through new entries, to its
// closing by Escape.
void WorkingTest::tapeOpensListsAndCloses() {
    subtractThreeQuarters();
    QTest::mouseClick(f->find<QPushButton>(QStringLiteral("cmdR_0")), Qt::LeftButton);
    NumberField* field = f->field(Field::txt1D);
    field->setFocus(Qt::TabFocusReason);
    QVERIFY(!tape());  // made when first asked for
    QTest::keyClick(field, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(tape()->isVisible());
    // The window system hands over the activation a moment later.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(tape()));
    QVERIFY(!tape()->isModal());
    QVERIFY(tape()->minimumSize() != tape()->maximumSize());  // resizable
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tape()->text()));
    // The calculation and its reduction are two entries, one line each, oldest first and with no
    // line break after the last.
    QCOMPARE(tape()->text()->toPlainText(),
             QStringLiteral("1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0.25\n"
                            "Result, reduced by the greatest common divisor 2: −2/8 = −1/4 = "
                            "−0.25"));
    QVERIFY(tape()->text()->isReadOnly());
    // Read-only text needs this flag for a caret that can move and select from the keyboard.
    QVERIFY(tape()->text()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(tape()->windowTitle(), QStringLiteral("Tape — Vendilo"));

    // New entries come at the bottom while it is open, and stay in view.
    for (int i = 0; i < 40; ++i) calculateAgain(i);
    QScrollBar* bar = tape()->text()->verticalScrollBar();
    // Without a scrolling range both values below would be 0 and would prove nothing.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    // 2 lines from before and 40 new ones. The first new one repeats the subtraction, but the
    // reduction lies between the two, so it counts.
    QCOMPARE(tape()->text()->document()->blockCount(), 42);

    // Escape closes it and the focus goes back where it was.
    QTest::keyClick(tape()->text(), Qt::Key_Escape);
    QVERIFY(!tape()->isVisible());
    // The model must learn of the closing too, not just the window.
    QVERIFY(!f->form.model().win.frmTape_Visible);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
}

void WorkingTest::tapeCopyClearAndLanguage() {
    subtractThreeQuarters();
    popupFrom(
        [&] {
            rightPress(widget(QStringLiteral("lblRU")), QPoint{5, 5});
        },
        QStringLiteral("mnuRTape"));
    QVERIFY(tape()->isVisible());
    QCOMPARE(tape()->copyButton()->text(), QStringLiteral("&Copy"));
    QTest::mouseClick(tape()->copyButton(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0.25"));
    // The language switch reaches the open tape, words, separator and captions.
    f->action(QStringLiteral("mnuLt"))->trigger();
    // The entry is already on the tape, so its −0.25 turning into −0,25 shows that old lines are
    // written again in the new language.
    QCOMPARE(tape()->text()->toPlainText(), QStringLiteral("1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0,25"));
    QCOMPARE(tape()->clearButton()->text(), QStringLiteral("&Išvalyti"));
    QCOMPARE(tape()->windowTitle(), QStringLiteral("Juosta — Vendilo"));
    // Ctrl+Shift+C works in the tape window too, while it is the active window.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(tape()));
    // Emptied so that the tape text copied above can't be taken for the result.
    QApplication::clipboard()->clear();
    QTest::keyClick(tape()->text(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The bare result, not the tape's line, and still −2/8 because nothing reduced it here.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("-2/8"));
    QTest::mouseClick(tape()->clearButton(), Qt::LeftButton);
    QCOMPARE(tape()->text()->toPlainText(), QString());
    // Clearing empties the record in the model as well as the text on show.
    QCOMPARE(f->form.model().TapeRecord().Count(), std::size_t(0));
}

// Ctrl+Shift+T acts in the tape window too: from its buttons, or scrolled back, it goes to the
// newest entry in the text.
void WorkingTest::showTapeInTheTapeBringsBackItsNewest() {
    for (int i = 0; i < 40; ++i) calculateAgain(i);
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(tape()->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(tape()));
    QScrollBar* bar = tape()->text()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // Focus and scroll position are both moved away first, so that the shortcut has to bring back
    // each of them.
    tape()->copyButton()->setFocus(Qt::TabFocusReason);
    bar->setValue(0);
    QTest::keyClick(tape()->copyButton(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tape()->text()));
    QCOMPARE(bar->value(), bar->maximum());
}

// Past 10,000 entries the oldest lines go and the note on the first line counts them, without
// the text being drawn again.
void WorkingTest::tapeKeepsUpPastItsLimit() {
    vendilo::Form1Model& m = f->form.model();
    // Fills the tape through the model, without the window, to 3 entries short of the limit: 9,997
    // when it is 10,000. The operation alternates for the same reason as in calculateAgain, and
    // the last one, with an even `i`, is a subtraction.
    for (std::size_t i = 0; i + 3 < vendilo::Tape::kLimit; ++i) {
        m.Run(i % 2 ? vendilo::Command::Addition : vendilo::Command::Subtraction);
        m.Run(vendilo::Command::Calculate);
    }
    QTest::keyClick(f->field(Field::txt1U), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(tape()->isVisible());
    const QTextDocument* document = tape()->text()->document();
    QCOMPARE(document->blockCount(), int(vendilo::Tape::kLimit) - 3);
    // A new operand makes the next calculation differ from the last one, although
    // calculateAgain(0) subtracts as well.
    f->type(Field::txt2U, QStringLiteral("1"));
    // The first three fill the tape to 10,000, the other three each push out the oldest entry.
    // Comparing the whole text after every step covers the window below, at and past the limit.
    for (int i = 0; i < 6; ++i) {
        calculateAgain(i);
        QCOMPARE(tape()->text()->toPlainText(), qs(m.TapeRecord().Text(1)));
    }
    QCOMPARE(m.TapeRecord().Dropped(), 3u);
    // 9,997 + 6 = 10,003 entries, so 3 are gone, and the note takes the first line.
    QCOMPARE(document->firstBlock().text(),
             QStringLiteral("3 older entries were dropped: the tape keeps the last 10000."));
    // The sixth call has i = 5, an odd number, so it adds: 0/1 + 1/1.
    QCOMPARE(document->lastBlock().text(), QStringLiteral("0/1 + 1/1 = 1/1 = 1"));
    QTest::mouseClick(tape()->clearButton(), Qt::LeftButton);
    // The note about dropped entries must go with the entries, or the text would not be empty.
    QCOMPARE(tape()->text()->toPlainText(), QString());
}

// Supplies main() with a QApplication, which the widgets need. The moc file after it holds the
// code for Q_OBJECT and must come after the class, since the class is declared in a source file
// and not in a header.
QTEST_MAIN(WorkingTest)
#include "tst_working.moc"
