// Clicks on the toolbars and triggered menu items, and mouse presses anywhere on the window: a
// check mark follows the model, a hidden band moves nothing, a right press opens the view menu
// only where the window itself is hit, and the About gesture.

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include "window_fixture.h"

using namespace vendilo::ui;

using vendilo::Field;
using vendilo::test::FormFixture;

// Drives a complete window with simulated mouse input and triggered menu actions, then checks what
// the widgets and the model show. Each test, and each data row, gets its own FormFixture from
// init(), so bands hidden or buttons pressed in one case never reach the next. Presses at client
// coordinates go through pressOnClient(), which picks the receiving widget. What the window would
// pop up or announce is read back from the fixture's port, except in the one test that detaches
// the port to open the real menu.
class ClicksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<FormFixture>(); }
    void cleanup() { f.reset(); }

    void toolbarClicks_data();
    void toolbarClicks();
    void triggeredCheckMarksFollowTheModel();
    void hidingABandMovesNothingElse();
    void mousePresses_data();
    void mousePresses();
    void rightClickOpensTheRealViewMenu();
    void aboutGestureNeedsTheStatusBarHidden();

private:
    // QTest delivers a mouse event straight to the widget it is given, so the hit test has to be
    // done here. childAt() returns the deepest visible child, or null where only the client area
    // lies under the point; the client then takes the press itself. The point is mapped into the
    // target's own coordinates.
    void pressOnClient(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
        // Delivered to whatever the point hits, as the window system would.
        QWidget* client = f->form.clientArea();
        QWidget* target = client->childAt(at);
        if (!target) target = client;
        QTest::mouseClick(target, button, modifiers, target->mapFrom(client, at));
    }

    std::unique_ptr<FormFixture> f;
};

void ClicksTest::toolbarClicks_data() {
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

// Clicks the button that the toolbar made for the action instead of triggering the action, so the
// path from the mouse is covered too.
void ClicksTest::toolbarClicks() {
    QFETCH(QString, toolbar);
    QFETCH(QString, key);
    QFETCH(QString, item);
    QFETCH(QString, shown);
    auto* bar = f->find<QToolBar>(toolbar);
    QAction* action = f->toolButton(toolbar, key);
    QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    QVERIFY(action->isChecked());  // a click on the pressed button leaves it pressed
    QVERIFY(f->action(item)->isChecked());
    // Counting guards the neighbours: on MOT and LGT the clicked button must be the only one down.
    // NOFT and NOST expect 2, so a second button stays pressed beside the clicked one.
    int pressed = 0;
    for (QAction* other : bar->actions()) pressed += other->isChecked();
    QCOMPARE(pressed, toolbar == QLatin1String("NOFT") || toolbar == QLatin1String("NOST") ? 2 : 1);
    if (!shown.isEmpty()) QVERIFY(f->find(shown)->isVisible());
}

// The order of the triggers matters, because mnuV acts on what is visible at that moment. With
// only the status bar hidden its mark is already off, yet the first trigger hides the remaining
// parts; the second finds nothing shown and brings all of them back.
void ClicksTest::triggeredCheckMarksFollowTheModel() {
    QAction* addition = f->action(QStringLiteral("mnuMOA"));
    addition->trigger();  // Qt would clear it; the model keeps it
    QVERIFY(addition->isChecked());
    QCOMPARE(f->find<QGroupBox>(QStringLiteral("fraAll_1"))->title(), QStringLiteral("1st item"));

    f->action(QStringLiteral("mnuVSBar"))->trigger();
    QVERIFY(!f->find(QStringLiteral("SBar1"))->isVisible());
    QVERIFY(!f->checked("mnuVSBar"));
    QVERIFY(!f->checked("mnuV"));
    f->action(QStringLiteral("mnuV"))->trigger();  // something is shown: hide the rest
    QVERIFY(!f->form.menuBar()->isVisible());
    QVERIFY(!f->find(QStringLiteral("MOT"))->isVisible());
    QVERIFY(!f->checked("mnuVMOT"));
    f->action(QStringLiteral("mnuV"))->trigger();  // all hidden: show everything
    QVERIFY(f->form.menuBar()->isVisible());
    QVERIFY(f->find(QStringLiteral("SBar1"))->isVisible());
    QVERIFY(f->find(QStringLiteral("NOST"))->isVisible());
    QVERIFY(f->checked("mnuV"));
}

void ClicksTest::hidingABandMovesNothingElse() {
    // LGT is also the name of a QToolBar, so the search stops at the direct children of CBar1 and
    // yields the band, not a deeper object with the same name.
    auto* lgtBand = f->find<QWidget>(QStringLiteral("CBar1"))
                        ->findChild<QWidget*>(QStringLiteral("LGT"), Qt::FindDirectChildrenOnly);
    // Both rectangles are copies taken before the band goes, so they can be compared with the live
    // geometry afterwards.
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

void ClicksTest::mousePresses_data() {
    QTest::addColumn<QPoint>("at");  // in the client area
    // True where the press must reach the window itself and open the view menu.
    QTest::addColumn<bool>("window");
    QTest::newRow("between the operand frames") << QPoint(220, 120) << true;
    QTest::newRow("between the band bars") << QPoint(100, 47) << true;
    QTest::newRow("below the calculate button") << QPoint(244, 230) << true;
    QTest::newRow("frame") << QPoint(100, 130) << false;
    // childAt() passes over hidden children, so this press lands on the frame behind, which must
    // not count as the window.
    QTest::newRow("hidden whole part, on its frame") << QPoint(60, 140) << false;
    QTest::newRow("minus bar, on its frame") << QPoint(20, 340) << false;
    QTest::newRow("field") << QPoint(150, 120) << false;
    QTest::newRow("label") << QPoint(200, 290) << false;
    QTest::newRow("button") << QPoint(244, 176) << false;
    QTest::newRow("band beside its toolbar") << QPoint(486, 20) << false;
    QTest::newRow("toolbar") << QPoint(20, 20) << false;
    QTest::newRow("status bar") << QPoint(300, 385) << false;
    QTest::newRow("status bar clock") << QPoint(280, 385) << false;
    // A disabled widget is still found by childAt(), so the press is the button's and must not
    // open the menu.
    QTest::newRow("disabled reduce button") << QPoint(100, 208) << false;
    QTest::newRow("disabled result button") << QPoint(380, 300) << false;
    QTest::newRow("fraction bar, on its frame") << QPoint(170, 148) << false;
    QTest::newRow("row between the second band bar and the frames") << QPoint(100, 95) << true;
    QTest::newRow("row between the result frame and the status bar") << QPoint(100, 369) << true;
}

void ClicksTest::mousePresses() {
    QFETCH(QPoint, at);
    QFETCH(bool, window);
    pressOnClient(at, Qt::RightButton);
    if (window) {
        QCOMPARE(f->port.popups.size(), std::size_t(1));
        // The port receives the position in units of a fifteenth of a pixel: a press at (220, 120)
        // is recorded as (3300, 1800).
        QCOMPARE(f->popup(0), at * 15);
    } else {
        QVERIFY(f->port.popups.empty());
    }
    pressOnClient(at, Qt::LeftButton);  // the left button opens nothing anywhere
    // The recorded popups are not cleared between the two presses, so an unchanged count proves
    // that the left one added none.
    QCOMPARE(f->port.popups.size(), std::size_t(window ? 1 : 0));
}

void ClicksTest::rightClickOpensTheRealViewMenu() {
    f->form.setPort(nullptr);  // the window's own popup
    QMenu* menu = f->form.viewMenu();
    QAction* statusBar = f->action(QStringLiteral("mnuVSBar"));
    bool wasOpen = false;
    QPoint openedAt;
    // Queued before the press because it has to run while the menu is open: wasOpen is checked as
    // soon as pressOnClient() returns. The click on the mnuVSBar entry both chooses it and closes
    // the menu.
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
    f->form.setPort(&f->port);
}

// The same point is pressed with the status bar shown and then hidden. Only in the second round do
// the presses reach the window, where six of them give exactly one message and start the Lint
// timer.
void ClicksTest::aboutGestureNeedsTheStatusBarHidden() {
    auto* lint = f->find<QTimer>(QStringLiteral("Lint"));
    const QPoint inStrip(200, 380);
    for (int i = 0; i < 5; ++i) pressOnClient(inStrip, Qt::RightButton, Qt::AltModifier);
    QVERIFY(f->port.messages.empty());  // the presses were the status bar's
    QVERIFY(!lint->isActive());

    f->action(QStringLiteral("mnuVSBar"))->trigger();
    // Announced before the presses, since the message arrives during them.
    f->port.ExpectMessages(1);
    for (int i = 0; i < 6; ++i) pressOnClient(inStrip, Qt::RightButton, Qt::AltModifier);
    QCOMPARE(f->port.messages.size(), std::size_t(1));
    QCOMPARE(f->messageTitle(0), QStringLiteral("About author and program."));
    QVERIFY(f->port.messages[0].icon == vendilo::MessageIcon::None);
    QVERIFY(lint->isActive());
    QCOMPARE(lint->interval(), 5000);

    // Changing the interval of a running QTimer restarts it with the new value, so the test need
    // not sit through the 5000 ms. The tick stops the timer and sets the click count back to 0.
    lint->setInterval(1);  // let the tick come now
    QTRY_VERIFY(!lint->isActive());
    QCOMPARE(f->form.model().calc.AboutClicks, 0);
}

QTEST_MAIN(ClicksTest)
#include "tst_clicks.moc"
