// The popup view menu, the view toggles as the widgets show them, and the About gesture through
// real mouse presses.

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <functional>

#include "tests/support/window_probe.h"
#include "window_fixture.h"

using namespace vendilo::ui;
namespace probe = vendilo::test::probe;

using vendilo::Field;
using vendilo::test::FormFixture;

namespace {

// Drives the view menu and the About gesture on a real form. The view tests trigger the items of
// kViewItems, turn them into widget names with partsOf(), and compare the parts shown, the ticks
// and the place of the controls. The mouse tests press at client pixels and look at what the
// fixture's port recorded: messages, and popups in twips, 15 to a pixel. Two tests take that port
// away, so real menus and message boxes open and block until a polling timer closes them from
// inside. The status bar covers the strip that counts About presses, so it has to be hidden first.
const QPoint kSurface(220, 120);  // between the operand frames, no control there

// What each view item shows and hides, by widget name; "menubar" is the window's menu bar.
QStringList partsOf(const QString& item) {
    if (item == QLatin1String("mnuVMenu")) return {QStringLiteral("menubar")};
    if (item == QLatin1String("mnuVSBar")) return {QStringLiteral("SBar1")};
    if (item == QLatin1String("mnuVMOT")) return {QStringLiteral("MOT")};
    if (item == QLatin1String("mnuVLGT")) return {QStringLiteral("LGT")};
    if (item == QLatin1String("mnuVNOFT")) return {QStringLiteral("NOFT")};
    if (item == QLatin1String("mnuVNOST")) return {QStringLiteral("NOST")};
    // A name without a line above gives an empty list, and masterItem() takes first() of the list,
    // so each item in kViewItems needs its own line.
    return {};
}

// shownParts() reports in this order, and the lists in masterItem_data() are written in it as
// well; a change here means a change there.
const char* const kViewItems[] = {"mnuVMenu", "mnuVSBar", "mnuVMOT",
                                  "mnuVLGT",  "mnuVNOFT", "mnuVNOST"};

// Runs `step` from inside whatever modal loop is running, as soon as `ready` holds.
void when(QObject* owner, std::function<bool()> ready, std::function<void()> step) {
    // Owned by `owner`, so a poll still waiting for `ready` ends with the object it serves.
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, ready, step] {
        if (!ready()) return;
        // Stopped before the step, which may run an event loop of its own: a timer still running
        // there would take the step a second time.
        poll->stop();
        // deleteLater() because this lambda, with `step` inside it, belongs to the timer's
        // connection and must last until the step returns.
        poll->deleteLater();
        step();
    });
    poll->start(5);
}

}  // namespace

class ViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<FormFixture>(); }
    void cleanup() { f.reset(); }

    void eachItemHidesItsPartAndMovesNothing_data();
    void eachItemHidesItsPartAndMovesNothing();
    void masterItem_data();
    void masterItem();
    void hiddenPartsKeepBeingUpdated_data();
    void hiddenPartsKeepBeingUpdated();
    void hiddenMenusShrinkTheWindowNotTheClient();
    void rightPressWhereAPartWasHidden_data();
    void rightPressWhereAPartWasHidden();
    void realViewMenu_data();
    void realViewMenu();
    void aboutStrip_data();
    void aboutStrip();
    void aboutStripAtFractionalPositions_data();
    void aboutStripAtFractionalPositions();
    void aboutNeedsAltAndTheRightButton_data();
    void aboutNeedsAltAndTheRightButton();
    void lintTickClearsTheCount();
    void aboutMessageThroughTheRealPort();

private:
    QWidget* part(const QString& name) const {
        // The menu bar is asked of the window, so the word in partsOf() need not be an object
        // name.
        if (name == QLatin1String("menubar")) return f->form.menuBar();
        return f->find(name);
    }
    bool checked(const char* item) const { return f->action(QLatin1String(item))->isChecked(); }
    // The parts shown, by name, in a fixed order.
    QStringList shownParts() const {
        // isVisibleTo() leaves the window's own state out: it tells whether the part would show
        // whenever the form does.
        QStringList shown;
        for (const char* item : kViewItems)
            for (const QString& name : partsOf(QLatin1String(item)))
                if (part(name)->isVisibleTo(&f->form)) shown << name;
        return shown;
    }
    // Where every named control sits within the client area.
    QStringList placements() const {
        QStringList out;
        QWidget* client = f->form.clientArea();
        for (QWidget* w : client->findChildren<QWidget*>()) {
            // Names that begin with qt_ are those Qt gives to its inner widgets, and a widget
            // without a name could not be told from another in the list.
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Mapped to the client area, so a control inside a frame counts from the same corner
            // as one outside, and the menu bar's height does not enter.
            const QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
            out << QStringLiteral("%1 %2,%3 %4x%5")
                       .arg(w->objectName())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
        }
        // Sorted, so a change in the order of the children does not look like a move.
        out.sort();
        return out;
    }
    void hideStatusBar() {
        // The status bar takes client rows 370 to 394 and the About strip begins at row 374, so a
        // press there reaches the surface after this and not before.
        f->action(QStringLiteral("mnuVSBar"))->trigger();
        QVERIFY(!f->find(QStringLiteral("SBar1"))->isVisible());
    }
    void pressTimes(int times, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        // With the form's port set to null, a press returns only once its real menu is closed, so
        // something must already be waiting to close it.
        for (int i = 0; i < times; ++i) f->pressAt(at, button, modifiers);
    }
    QTimer* lint() const { return f->find<QTimer>(QStringLiteral("Lint")); }

    std::unique_ptr<FormFixture> f;
};

void ViewTest::eachItemHidesItsPartAndMovesNothing_data() {
    QTest::addColumn<QString>("item");
    for (const char* item : kViewItems) QTest::newRow(item) << QString::fromLatin1(item);
}

void ViewTest::eachItemHidesItsPartAndMovesNothing() {
    QFETCH(QString, item);
    const QStringList all = shownParts();
    // All six parts must show at the start, or hiding one could prove nothing.
    QCOMPARE(all.size(), 6);
    const QStringList placed = placements();
    QAction* action = f->action(item);

    action->trigger();
    QStringList rest = all;
    for (const QString& name : partsOf(item)) rest.removeAll(name);
    QCOMPARE(shownParts(), rest);
    QVERIFY(!action->isChecked());
    // One hidden part is enough to untick the master item.
    QVERIFY(!checked("mnuV"));
    if (item == QLatin1String("mnuVMenu"))
        for (const char* menu : {"mnuMO", "mnuNO", "mnuLg"})
            QVERIFY(!f->action(QLatin1String(menu))->isVisible());
    QTest::qWait(0);  // let the window lay itself out again
    // The placements are in client coordinates, so even hiding the menu bar, which moves the
    // client area up in the window, must leave them equal.
    QCOMPARE(placements(), placed);
    const QStringList wrong = probe::mismatches(f->form);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

    action->trigger();
    QCOMPARE(shownParts(), all);
    QVERIFY(action->isChecked());
    QVERIFY(checked("mnuV"));
    QTest::qWait(0);
    QCOMPARE(placements(), placed);
}

void ViewTest::masterItem_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("master");
    const QStringList all{"menubar", "SBar1", "MOT", "LGT", "NOFT", "NOST"};
    QStringList oneByOne;
    for (const char* item : kViewItems) oneByOne << QString::fromLatin1(item);
    QTest::newRow("from the start it hides all") << QStringList{"mnuV"} << QStringList{} << false;
    QTest::newRow("twice shows all") << QStringList{"mnuV", "mnuV"} << all << true;
    // mnuV hides whatever is left as long as one part shows, and brings all back when none does.
    // Its tick does not decide: it is already off here, with one part hidden.
    QTest::newRow("one part hidden: it hides the rest")
        << QStringList{"mnuVLGT", "mnuV"} << QStringList{} << false;
    QTest::newRow("all hidden one by one") << oneByOne << QStringList{} << false;
    // This << adds to oneByOne itself, so the row must come after the one that uses the list
    // without mnuV.
    QTest::newRow("then it shows all") << (oneByOne << "mnuV") << all << true;
    // mnuVNOFT alone comes back; the master stays unticked until all six show.
    QTest::newRow("one shown again after all were hidden")
        << QStringList{"mnuV", "mnuVNOFT"} << QStringList{"NOFT"} << false;
}

void ViewTest::masterItem() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(bool, master);
    for (const QString& step : steps) f->action(step)->trigger();
    QCOMPARE(shownParts(), shown);
    QCOMPARE(checked("mnuV"), master);
    // Item and part must agree: with NOFT alone shown, mnuVNOFT is ticked and the other five are
    // not.
    for (const char* item : kViewItems)
        QCOMPARE(checked(item), shown.contains(partsOf(QLatin1String(item)).first()));
    const QStringList wrong = probe::mismatches(f->form);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void ViewTest::hiddenPartsKeepBeingUpdated_data() {
    QTest::addColumn<QStringList>("toggles");  // triggered once to hide, once more to show
    QTest::newRow("everything, by the master item") << QStringList{"mnuV"};
    QTest::newRow("status bar and bands, one by one")
        << QStringList{"mnuVSBar", "mnuVMOT", "mnuVLGT", "mnuVNOFT", "mnuVNOST"};
}

void ViewTest::hiddenPartsKeepBeingUpdated() {
    QFETCH(QStringList, toggles);
    // The same keys with every part shown, for comparison.
    const auto work = [this] {
        // `work` reads f when it runs, so the same keys go to the second window after f is
        // replaced.
        NumberField* field = f->field(Field::txt1U);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);   // Russian
        QTest::keyClick(field, Qt::Key_M, Qt::ControlModifier);   // multiplication
        QTest::keyClick(field, Qt::Key_F2, Qt::ControlModifier);  // first number negative
        QTest::keyClick(field, Qt::Key_F4, Qt::ShiftModifier);    // second number compound
    };
    work();
    const QStringList reference = probe::snapshot(f->form);

    // A new window, with the parts hidden before the keys; the keys must change the hidden widgets
    // too, or these would come back showing old states.
    f = std::make_unique<FormFixture>();
    for (const QString& item : toggles) f->action(item)->trigger();
    // mnuV hides all six; the five single items leave the menu bar.
    QCOMPARE(shownParts().size(), toggles.contains(QStringLiteral("mnuV")) ? 0 : 1);
    work();
    for (const QString& item : toggles) f->action(item)->trigger();
    QCOMPARE(shownParts().size(), 6);

    const QStringList shown = probe::snapshot(f->form);
    QVERIFY2(shown == reference, qPrintable(probe::difference(shown, reference)));
    auto* status = f->find<StatusBar>(QStringLiteral("SBar1"));
    // Equal snapshots would also come from keys that did nothing in both windows, so these lines
    // say what must have changed.
    QCOMPARE(status->panel(1)->text(), QStringLiteral("Готов"));
    QCOMPARE(status->panel(4)->text(), QStringLiteral("Ru"));
    QCOMPARE(probe::pictureIndex(status->panel(4)->icon()), 10);
    QVERIFY(f->toolButton(QStringLiteral("LGT"), QStringLiteral("Ru"))->isChecked());
    QVERIFY(f->toolButton(QStringLiteral("MOT"), QStringLiteral("tbrMOM"))->isChecked());
    QVERIFY(f->toolButton(QStringLiteral("NOFT"), QStringLiteral("tbrNeg"))->isChecked());
    QVERIFY(f->toolButton(QStringLiteral("NOST"), QStringLiteral("tbrCom"))->isChecked());
    QCOMPARE(f->action(QStringLiteral("mnuMO"))->text(),
             QStringLiteral("&Математическое действие"));
}

void ViewTest::hiddenMenusShrinkTheWindowNotTheClient() {
    QWidget* client = f->form.clientArea();
    auto* status = f->find(QStringLiteral("SBar1"));
    // Measured, because the bar's height depends on the style and font.
    const int barHeight = f->form.menuBar()->height();
    QVERIFY(barHeight > 0);
    QCOMPARE(f->form.height(), 395 + barHeight);
    QCOMPARE(client->y(), barHeight);

    f->action(QStringLiteral("mnuVMenu"))->trigger();
    // The window takes its new size through the event loop, so the check waits. The window gives
    // up the bar's height while the client keeps its 489 x 395.
    QTRY_COMPARE(f->form.size(), QSize(489, 395));
    QCOMPARE(client->geometry(), QRect(0, 0, 489, 395));
    // The status bar still ends at the bottom edge of the client area, which is the window's.
    QCOMPARE(status->geometry(), QRect(0, 370, 489, 25));
    QCOMPARE(status->mapTo(&f->form, QPoint(0, status->height())).y(), f->form.height());

    // The popup view menu still opens at the mouse, in client coordinates.
    f->pressAt(kSurface, Qt::RightButton);
    QCOMPARE(f->port.popups.size(), std::size_t(1));
    // The port is told twips: (220, 120) times 15 is (3300, 1800).
    QCOMPARE(f->popup(0), kSurface * 15);

    f->action(QStringLiteral("mnuVMenu"))->trigger();
    QTRY_COMPARE(f->form.height(), 395 + barHeight);
    QCOMPARE(client->size(), QSize(489, 395));
    QCOMPARE(status->mapTo(&f->form, QPoint(0, status->height())).y(), f->form.height());
}

void ViewTest::rightPressWhereAPartWasHidden_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("opens");
    // A hidden status bar leaves the window's surface; a hidden band leaves its band bar.
    QTest::newRow("status bar hidden") << "mnuVSBar" << QPoint(300, 385) << true;
    QTest::newRow("status bar hidden, below the result frame")
        << "mnuVSBar" << QPoint(10, 372) << true;
    QTest::newRow("band MOT hidden") << "mnuVMOT" << QPoint(20, 20) << false;
    QTest::newRow("band NOST hidden") << "mnuVNOST" << QPoint(400, 70) << false;
    QTest::newRow("menus hidden, surface") << "mnuVMenu" << kSurface << true;
    QTest::newRow("menus hidden, frame") << "mnuVMenu" << QPoint(100, 130) << false;
}

void ViewTest::rightPressWhereAPartWasHidden() {
    QFETCH(QString, item);
    QFETCH(QPoint, at);
    QFETCH(bool, opens);
    f->action(item)->trigger();
    QTest::qWait(0);
    f->pressAt(at, Qt::RightButton);
    QCOMPARE(f->port.popups.size(), std::size_t(opens ? 1 : 0));
    if (opens) QCOMPARE(f->popup(0), at * 15);
}

void ViewTest::realViewMenu_data() {
    QTest::addColumn<QString>("opener");  // "right" at the surface, "alt" without focus
    QTest::addColumn<QString>("choice");  // item to click, or empty to dismiss
    QTest::newRow("right press, dismissed") << "right"
                                            << "";
    QTest::newRow("Alt, dismissed") << "alt"
                                    << "";
    QTest::newRow("Alt, status bar") << "alt"
                                     << "mnuVSBar";
    QTest::newRow("right press, menus") << "right"
                                        << "mnuVMenu";
}

void ViewTest::realViewMenu() {
    QFETCH(QString, opener);
    QFETCH(QString, choice);
    f->form.setPort(nullptr);  // the window's own popup
    QMenu* menu = f->form.viewMenu();
    QWidget* client = f->form.clientArea();
    const QStringList before = probe::snapshot(f->form);

    // Alt has no mouse position, so the menu opens at the client area's corner.
    const QPoint expectedAt = opener == QLatin1String("right") ? kSurface : QPoint(0, 0);
    QPoint openedAt, clientPointAt;  // on the screen, while the popup was open
    int opened = 0;
    const auto open = [&] {
        // Set up before the press, because the press does not return while the popup is open.
        when(
            menu, [menu] { return menu->isVisible(); },
            [&, menu, client] {
                ++opened;
                openedAt = menu->pos();
                // Read while the popup is open, as the choice can move the client area: hiding the
                // menu bar brings it up to the window's top edge.
                clientPointAt = client->mapToGlobal(expectedAt);
                // The choice is clicked where the menu draws it, so the real menu is tested and
                // not just the action.
                if (choice.isEmpty())
                    menu->close();
                else
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(f->action(choice)).center());
            });
        if (opener == QLatin1String("right")) {
            f->pressAt(kSurface, Qt::RightButton);
        } else {
            // Alt opens the menu through the window's own keys, which it does not reach while a
            // field has the focus.
            if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
            QTest::keyClick(&f->form, Qt::Key_Alt);
        }
    };
    open();
    QCOMPARE(opened, 1);
    QVERIFY(!menu->isVisible());
    QCOMPARE(openedAt, clientPointAt);
    const QStringList shown = probe::snapshot(f->form);
    if (choice.isEmpty()) {
        QVERIFY2(shown == before, qPrintable(probe::difference(shown, before)));
        return;
    }
    QVERIFY(!f->action(choice)->isChecked());
    QCOMPARE(shownParts().size(), 5);

    // The same popup brings the part back; with the menus hidden it is the only way there.
    QTest::qWait(0);
    open();
    QCOMPARE(opened, 2);
    QTest::qWait(0);
    QCOMPARE(shownParts().size(), 6);
    QVERIFY(f->action(choice)->isChecked());
    QCOMPARE(openedAt, clientPointAt);
    f->form.setPort(&f->port);
}

void ViewTest::aboutStrip_data() {
    QTest::addColumn<QPoint>("at");  // client pixels; the model sees them times 15
    QTest::addColumn<bool>("counts");
    // The strip is 1000 < x < 7000 and y > 5600 twips; those edges fall between pixels.
    QTest::newRow("inside") << QPoint(200, 380) << true;
    QTest::newRow("x 66 is 990, left of the strip") << QPoint(66, 380) << false;
    QTest::newRow("x 67 is 1005, inside") << QPoint(67, 380) << true;
    QTest::newRow("x 466 is 6990, inside") << QPoint(466, 380) << true;
    QTest::newRow("x 467 is 7005, right of the strip") << QPoint(467, 380) << false;
    QTest::newRow("y 373 is 5595, above the strip") << QPoint(200, 373) << false;
    QTest::newRow("y 374 is 5610, inside") << QPoint(200, 374) << true;
    QTest::newRow("bottom row") << QPoint(200, 394) << true;
    QTest::newRow("far above, on the surface") << kSurface << false;
}

void ViewTest::aboutStrip() {
    QFETCH(QPoint, at);
    QFETCH(bool, counts);
    hideStatusBar();
    QVERIFY(!f->form.clientArea()->childAt(at));  // the window's own surface

    if (counts) f->port.ExpectMessages(1);
    // Four presses are one short of the message; with the fifth and the three after it they make
    // the eight popups counted below.
    pressTimes(4, at, Qt::RightButton, Qt::AltModifier);
    QVERIFY(f->port.messages.empty());
    QVERIFY(lint()->isActive());  // every Alt + right press on the surface starts the period
    pressTimes(1, at, Qt::RightButton, Qt::AltModifier);
    QCOMPARE(f->port.messages.size(), std::size_t(counts ? 1 : 0));
    pressTimes(3, at, Qt::RightButton, Qt::AltModifier);  // the sixth and later show nothing
    QCOMPARE(f->port.messages.size(), std::size_t(counts ? 1 : 0));
    // Each press opened the view menu first, at the point in twips.
    QCOMPARE(f->port.popups.size(), std::size_t(8));
    QCOMPARE(f->popup(f->port.popups.size() - 1), at * 15);
    if (!counts) return;
    QCOMPARE(f->messageTitle(0), QStringLiteral("About author and program."));
    QVERIFY(f->port.messages[0].icon == vendilo::MessageIcon::None);
    QVERIFY(f->messageText(0).contains(
        QStringLiteral("\r\nProgram: Vendilo\r\nVersion: " VENDILO_RELEASE "\r\n")));
}

void ViewTest::aboutStripAtFractionalPositions_data() {
    QTest::addColumn<QPointF>("at");  // client pixels, as a scale factor of 1.5 gives them
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("counts");
    // At a scale of 1.5, device pixel 100 is 200/3 client pixels, and 200/3 x 15 is exactly 1000,
    // outside because the strip starts above 1000; rounding to 67 first would give 1005 and count.
    QTest::newRow("x exactly 1000") << QPointF(200 / 3.0, 380) << QPoint(1000, 5700) << false;
    // The next device pixel, 101: 202/3 x 15 = 1010. Rounded to 67 it would be 1005, which the
    // twips column tells apart.
    QTest::newRow("x 1010") << QPointF(202 / 3.0, 380) << QPoint(1010, 5700) << true;
    QTest::newRow("x exactly 7000") << QPointF(1400 / 3.0, 380) << QPoint(7000, 5700) << false;
    QTest::newRow("y exactly 5600") << QPointF(200, 1120 / 3.0) << QPoint(3000, 5600) << false;
    QTest::newRow("y 5610") << QPointF(200, 1122 / 3.0) << QPoint(3000, 5610) << true;
}

void ViewTest::aboutStripAtFractionalPositions() {
    QFETCH(QPointF, at);
    QFETCH(QPoint, twips);
    QFETCH(bool, counts);
    hideStatusBar();
    QWidget* client = f->form.clientArea();
    if (counts) f->port.ExpectMessages(1);
    for (int i = 0; i < 5; ++i) {
        // Built by hand, because QTest's mouse functions take whole pixels and the fraction is the
        // point.
        QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::AltModifier);
        QApplication::sendEvent(client, &press);
        // A release reports the buttons still held, hence NoButton.
        QMouseEvent release(QEvent::MouseButtonRelease, at, client->mapToGlobal(at),
                            Qt::RightButton, Qt::NoButton, Qt::AltModifier);
        QApplication::sendEvent(client, &release);
    }
    QCOMPARE(f->port.popups.size(), std::size_t(5));
    QCOMPARE(f->popup(0), twips);
    QCOMPARE(f->port.messages.size(), std::size_t(counts ? 1 : 0));
}

void ViewTest::aboutNeedsAltAndTheRightButton_data() {
    QTest::addColumn<bool>("statusBarShown");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<bool>("counts");
    const int alt = Qt::AltModifier;
    // The status bar lies over the strip and takes the presses, so neither the timer nor the count
    // starts.
    QTest::newRow("status bar shown: its presses")
        << true << int(Qt::RightButton) << alt << false << false;
    QTest::newRow("right without Alt") << false << int(Qt::RightButton) << 0 << false << false;
    QTest::newRow("left with Alt") << false << int(Qt::LeftButton) << alt << false << false;
    // Alt need not be alone: Ctrl held as well changes nothing.
    QTest::newRow("right with Alt and Ctrl")
        << false << int(Qt::RightButton) << (alt | int(Qt::ControlModifier)) << true << true;
}

void ViewTest::aboutNeedsAltAndTheRightButton() {
    QFETCH(bool, statusBarShown);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(bool, timer);
    QFETCH(bool, counts);
    if (!statusBarShown) hideStatusBar();
    if (counts) f->port.ExpectMessages(1);
    pressTimes(5, QPoint(200, 380), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(lint()->isActive(), timer);
    QCOMPARE(f->port.messages.size(), std::size_t(counts ? 1 : 0));
    // The message does not clear the count, which stays at 5 until the timer's tick.
    QCOMPARE(f->form.model().calc.AboutClicks, counts ? 5 : 0);
}

void ViewTest::lintTickClearsTheCount() {
    hideStatusBar();
    const QPoint inStrip(200, 380);
    QCOMPARE(lint()->interval(), vendilo::kLintIntervalMs);
    pressTimes(4, inStrip, Qt::RightButton, Qt::AltModifier);
    QVERIFY(lint()->isActive());

    // The tick, now rather than in five seconds.
    QVERIFY(QMetaObject::invokeMethod(lint(), "timeout"));
    QVERIFY(!lint()->isActive());
    QCOMPARE(f->form.model().calc.AboutClicks, 0);

    // Four of the old period and one of the new do not add up.
    pressTimes(1, inStrip, Qt::RightButton, Qt::AltModifier);
    QVERIFY(lint()->isActive());
    QVERIFY(f->port.messages.empty());
    // 1 + 3 = 4 in the new period, still without a message; the next press is the fifth.
    pressTimes(3, inStrip, Qt::RightButton, Qt::AltModifier);
    QVERIFY(f->port.messages.empty());
    f->port.ExpectMessages(1);
    pressTimes(1, inStrip, Qt::RightButton, Qt::AltModifier);
    QCOMPARE(f->port.messages.size(), std::size_t(1));

    // A press outside the strip starts a period that the tick ends as well.
    QVERIFY(QMetaObject::invokeMethod(lint(), "timeout"));
    pressTimes(1, kSurface, Qt::RightButton, Qt::AltModifier);
    QVERIFY(lint()->isActive());
    // setInterval() on a running timer starts it again with the new time, so here the timer ticks
    // by itself instead of being called.
    lint()->setInterval(1);
    QTRY_VERIFY(!lint()->isActive());
    QCOMPARE(f->form.model().calc.AboutClicks, 0);
}

void ViewTest::aboutMessageThroughTheRealPort() {
    hideStatusBar();
    f->form.setPort(nullptr);
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::Critical;
        int buttons = 0;
    };
    std::vector<Seen> boxes;
    int popups = 0;
    bool tickedWhileOpen = false;
    // Closes each view menu that a right press opens, and records and closes the message.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        // Timers keep firing inside the menu's and the box's own loops, which is how this gets to
        // close them.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++popups;
            menu->close();
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back(
                {box->windowTitle(), box->text(), box->icon(), int(box->buttons().size())});
            // The period runs on while the message is open, and its tick clears the count.
            tickedWhileOpen = lint()->isActive() && QMetaObject::invokeMethod(lint(), "timeout");
            // Clicking Ok ends the box's loop and lets the fifth press return.
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(5);
    pressTimes(5, QPoint(200, 380), Qt::RightButton, Qt::AltModifier);
    closer.stop();
    f->form.setPort(&f->port);

    QCOMPARE(popups, 5);
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].title, QStringLiteral("About author and program."));
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes[0].buttons, 1);
    // Split at the line feed alone: the exact matches below also show that no carriage return is
    // left in the box, although the model's text has both.
    const QStringList lines = boxes[0].text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[3], QString(28, QLatin1Char('_')));
    QCOMPARE(lines[5], QStringLiteral("Program: Vendilo"));
    QCOMPARE(lines[6], QStringLiteral("Version: " VENDILO_RELEASE));
    QCOMPARE(lines[8], QString(45, QLatin1Char(' ')) + QStringLiteral("2003"));
    QVERIFY(tickedWhileOpen);
    // The tick came while the box was open, and closing the box must not bring the 5 back or start
    // the timer again.
    QCOMPARE(f->form.model().calc.AboutClicks, 0);
    QVERIFY(!lint()->isActive());
}

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
