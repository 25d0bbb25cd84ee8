// Every way to a language or an operation leaves the same window, compared by what the widgets
// show; the keyboard table acts only for keys that reach the window itself.

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <map>

#include "core/fraction_for_decimal.h"
#include "i18n/entry_notes.h"
#include "i18n/typing_notes.h"
#include "i18n/working_texts.h"
#include "tests/support/window_probe.h"
#include "window_fixture.h"

using namespace vendilo::ui;
namespace probe = vendilo::test::probe;

using vendilo::Field;
using vendilo::test::FormFixture;

namespace {

// One row of the language table that the data functions walk. The tests pass the number lang
// around and find the row again as kLanguages[lang - 1], so the rows have to stay in the order of
// lang without gaps: lang 3 reads index 2, the "mnuLt" row.
struct Language {
    int lang;
    const char* item;      // in mnuLg
    const char* viewItem;  // in mnuVLg
    // Names the button in toolbar LGT, and is also the text expected in status panel 4 and the tag
    // of the language's test rows.
    const char* lgtKey;
    // Pressed with Ctrl. It differs from tableKey for Russian alone (R against H), which is what
    // lets a test tell the menu shortcut from the keyboard table.
    Qt::Key shortcut;
    Qt::Key tableKey;       // with Ctrl; 0 where the table has no row
    const char* ready;      // status panel 1 after the change
    const char* viewTitle;  // mnuV
    const char* menuTitle;  // mnuLg
};

// Menu and status texts are UTF-8 and have to be read with QString::fromUtf8. The object names and
// keys are plain ASCII, so QLatin1String is enough for them.
const Language kLanguages[] = {
    {1, "mnuEn", "mnuVEn", "En", Qt::Key_E, Qt::Key_E, "Ready", "View", "&Language"},
    {2, "mnuRu", "mnuVRu", "Ru", Qt::Key_R, Qt::Key_H, "Готов", "Вид", "&Язык"},
    {3, "mnuLt", "mnuVLt", "Lt", Qt::Key_L, Qt::Key_L, "Pasirouses", "Vaizdas", "&Kalba"},
    {4, "mnuDE", "mnuVDe", "De", Qt::Key_G, Qt::Key(0), "Bereit", "Aussehen", "&Sprache"},
};

// One row of the operation table, found again as kOperations[operation - 1], so the same rule of
// order holds as for kLanguages. The number is also the index expected of the calculate button's
// picture.
struct Operation {
    int operation;
    const char* item;
    const char* motKey;
    Qt::Key shortcut;  // with Ctrl; also the table's row
};

const Operation kOperations[] = {
    {1, "mnuMOA", "tbrMOA", Qt::Key_A},
    {2, "mnuMOS", "tbrMOS", Qt::Key_S},
    {3, "mnuMOM", "tbrMOM", Qt::Key_M},
    {4, "mnuMOD", "tbrMOD", Qt::Key_D},
};

// Afterwards QApplication::focusWidget() is null, so pressKey() falls back to the form. Without a
// focus widget the call does nothing.
void clearFocus() {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
}

// A key that reaches the window itself, bypassing the shortcut map: only the keyboard table
// can act on it.
void sendToWindow(Form1& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // sendEvent() delivers straight to the form whatever has the focus. Dropping the focus first
    // puts the window in the state in which a real key would arrive there.
    clearFocus();
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&form, &press);
    // Both events live on the stack: sendEvent() delivers at once and takes no ownership, unlike
    // postEvent().
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&form, &release);
}

// A key pressed by the user where the focus is (or on the window without a focus): the menu
// shortcut takes it first, as Qt's shortcut map does.
void pressKey(Form1& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &form, key, modifiers);
}

// Opens a top menu of the menu bar by a click and clicks one of its items.
void clickMenuItem(FormFixture& f, const char* menuName, const char* item) {
    // The item is reached by real clicks at the centres of the menu title and of the item, so the
    // test depends on the menu's geometry and on its being exposed. A failed check here returns
    // from this helper alone: the failure is recorded, and the caller goes on with its next
    // statement.
    QMenuBar* bar = f.form.menuBar();
    auto* menu = f.find<QMenu>(QLatin1String(menuName));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(f.action(QLatin1String(item))).center());
    // The menu has to be gone before the caller takes its snapshot, so this waits for the closing
    // instead of checking once.
    QTRY_VERIFY(!menu->isVisible());
}

// Runs `step` once `widget` is on screen, from inside whatever modal loop is running.
void whenShown(QWidget* widget, std::function<void()> step) {
    // The timer is a child of the widget and the connection has the widget as its context, so both
    // end with it. The lambda keeps its own copy of step because it runs long after whenShown()
    // has returned.
    auto* poll = new QTimer(widget);
    QObject::connect(poll, &QTimer::timeout, widget, [poll, widget, step] {
        if (!widget->isVisible()) return;
        // The timer stops before step() runs, since the step may enter another event loop in which
        // a running timer would fire again and repeat the click. deleteLater() leaves the timer,
        // and with it the lambda now running, alive until control is back in the event loop.
        poll->deleteLater();
        poll->stop();
        step();
    });
    poll->start(5);
}

// Right-clicks the window's surface with the window's own popup and chooses a language item
// from the view menu's language submenu.
void chooseFromViewMenu(FormFixture& f, const char* item) {
    // Without the port the window opens its own popup instead of handing the request to the
    // fixture's record. The port goes back at the end, so that later popups are recorded again.
    f.form.setPort(nullptr);
    QMenu* view = f.form.viewMenu();
    auto* languages = f.find<QMenu>(QStringLiteral("mnuVLg"));
    QAction* choice = f.action(QLatin1String(item));
    // The clicks are arranged before the menu is opened, because pressAt() returns once the popup
    // has closed. They run inside the popup's loop as a chain: the view menu appears and its
    // submenu entry is clicked, then the submenu appears and the language is clicked.
    whenShown(view, [view, languages, choice] {
        QTest::mouseClick(view, Qt::LeftButton, {},
                          view->actionGeometry(languages->menuAction()).center());
        whenShown(languages, [languages, choice] {
            QTest::mouseClick(languages, Qt::LeftButton, {},
                              languages->actionGeometry(choice).center());
        });
    });
    f.pressAt(QPoint(220, 120), Qt::RightButton);
    QVERIFY(!view->isVisible());
    f.form.setPort(&f.port);
}

// widgetForAction() gives the button that the toolbar made for the action. Clicking it tests the
// way from the button to the action, which trigger() would skip.
void clickTool(FormFixture& f, const char* toolbar, const char* key) {
    auto* bar = f.find<QToolBar>(QLatin1String(toolbar));
    QTest::mouseClick(
        bar->widgetForAction(f.toolButton(QLatin1String(toolbar), QLatin1String(key))),
        Qt::LeftButton);
}

// Turns a caption into the characters really drawn. Doubled markers are parked as a control
// character so that removing the single ones spares them: "A&&B &C" becomes "A\x01B &C", then
// "A\x01B C", then "A&B C".
QString shownText(QString text) {
    // The access-key marker is not drawn; a doubled one is drawn once.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// One Cyrillic letter is enough. Digits, spaces and punctuation belong to other scripts, so a
// caption of those alone, or an empty one, gives false.
bool hasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.script() == QChar::Script_Cyrillic) return true;
    return false;
}

}  // namespace

// The route tests share one pattern: after() takes a snapshot of a fresh window on which an action
// was triggered directly, then of another fresh window on which the user's way was played, and the
// two have to be equal. The remaining tests look at a single window, checking its texts, fonts,
// sizes or painting. All of them keep the current window in f.
class RoutesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row, a failed one too, so no row inherits the window of the row before
    // it.
    void cleanup() { f.reset(); }

    void languageRoutes_data();
    void languageRoutes();
    void widgetsShowTheModelsTexts_data();
    void widgetsShowTheModelsTexts();
    void russianRendersEverywhere();
    void tooltipsLeaveOutTheAccessKeyMarkers_data();
    void tooltipsLeaveOutTheAccessKeyMarkers();
    void languageSwitchDrawsOnlyWhatChanged();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void operationRoutes_data();
    void operationRoutes();
    void keyboardTable_data();
    void keyboardTable();

private:
    // A fresh window brought to a state in which most texts and marks differ from the start:
    // multiplication, first number negative in compound form, second negative, a result shown.
    void prepare() {
        // The old window goes before the new one is built. With make_unique alone both would exist
        // for a while, since the assignment destroys the old one last.
        f.reset();
        f = std::make_unique<FormFixture>();
        f->type(Field::txt1U, QStringLiteral("6"));
        f->type(Field::txt1D, QStringLiteral("4"));
        f->type(Field::txt2U, QStringLiteral("1"));
        f->type(Field::txt2D, QStringLiteral("3"));
        // The items are triggered directly, not clicked, so the starting state does not depend on
        // the routes under test.
        for (const char* item : {"mnuMOM", "mnuNOFN", "mnuNOFC", "mnuNOSN"})
            f->action(QLatin1String(item))->trigger();
        QTest::mouseClick(f->find(QStringLiteral("CmdCalculate")), Qt::LeftButton);
        // Typing last leaves the focus in txt1U and not on the calculate button.
        // languageSwitchDrawsOnlyWhatChanged() counts on that when it leaves txt1U out of the
        // fields that must not be drawn again.
        f->type(Field::txt1U, QStringLiteral("6"));
    }

    // Plays the route on a newly prepared window and returns what that window then shows. The
    // window stays in f, so checks that follow see the one from the latest call. Routes have to
    // reach it through f when they run, because prepare() has replaced whatever window existed
    // when the lambda was written.
    QStringList after(const std::function<void()>& route) {
        prepare();
        route();
        return probe::snapshot(f->form);
    }

    // Null between tests. Pointers to widgets found through it end with the window, so they must
    // not be kept across a call to prepare() or after().
    std::unique_ptr<FormFixture> f;
};

namespace {

// The region each widget was drawn in, by widget.
class PaintRecorder : public QObject {
public:
    // Repeated paints of one widget are united, in that widget's own coordinates. A widget that
    // got no paint event has no entry.
    std::map<QObject*, QRegion> painted;

protected:
    // Installed on the application, this sees the events of all its widgets. Returning false
    // passes them on, so the window is still drawn as usual while being recorded.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted[watched] += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

}  // namespace

// Switches one window through the languages and records which widgets get paint events on the way.
// It checks both directions: unchanged controls stay unpainted, and what is on screen still equals
// a complete drawing, so an update left out by mistake shows as well.
void RoutesTest::languageSwitchDrawsOnlyWhatChanged() {
    prepare();
    QWidget* window = &f->form;
    // Updates in Qt are posted and merged, so the paint events come when the queue is worked off.
    // Both calls are needed before the record can be read.
    auto drawAll = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    // Works off the painting still due from prepare(). Otherwise it would be counted against the
    // first language switch.
    drawAll();
    for (const Language& l : kLanguages) {
        // With lang 1 left out, the window goes from its prepared state to Russian, then
        // Lithuanian, then German, each switch starting from the language before it.
        if (l.lang == 1) continue;
        PaintRecorder recorder;
        qApp->installEventFilter(&recorder);
        // The key goes to the native window and not to a widget, so Qt itself passes it through
        // the shortcut map, as for a key from the platform.
        QTest::keyClick(window->windowHandle(), l.shortcut, Qt::ControlModifier);
        drawAll();
        // Removed before the checks, so that painting they cause, such as that of grab() at the
        // end, adds nothing to the record.
        qApp->removeEventFilter(&recorder);
        // count() looks without inserting. The map's operator[] would add an empty region for a
        // widget that was not painted, and a later lookup would take it for drawn.
        auto drawn = [&](QWidget* w) { return recorder.painted.count(w) != 0; };

        // What shows the same in every language is not drawn again: the numbers, the operation
        // and number-option buttons (new tooltips only), the fraction bars.
        // (The focused field txt1U draws its caret again: the key restarts its blink.)
        for (vendilo::Field field : {Field::txt1D, Field::txt2U, Field::txt2D})
            QVERIFY2(!drawn(f->field(field)->viewport()), l.lgtKey);
        for (const char* label : {"lblRU", "lblRD", "Line1", "Line3"})
            QVERIFY2(!drawn(f->find(QLatin1String(label))), label);
        for (const char* bar : {"MOT", "NOFT", "NOST"})
            for (QToolButton* button :
                 f->find<QToolBar>(QLatin1String(bar))->findChildren<QToolButton*>())
                QVERIFY2(!drawn(button), bar);
        // A frame draws its caption's strip and what lies behind its buttons' new captions.
        for (const char* frame : {"fraAll_0", "fraAll_1", "fraAll_2"}) {
            auto* box = f->find<QGroupBox>(QLatin1String(frame));
            QVERIFY2(drawn(box), frame);
            // A copy, from which the buttons' rectangles are then cut. What is left must end above
            // the caption's height. If nothing is left, the bounding rectangle is empty with its
            // bottom at -1, and the check holds too.
            QRegion rest = recorder.painted[box];
            for (QPushButton* button : box->findChildren<QPushButton*>())
                rest -= button->geometry();
            QVERIFY2(rest.boundingRect().bottom() < box->fontMetrics().height(), frame);
        }
        QVERIFY(drawn(f->find(QStringLiteral("Cmd1_0"))));  // its caption changed

        // And the screen holds what a full drawing of the window shows.
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        // QImage compares pixel formats as well as pixels. Bringing both pictures to RGB32 keeps a
        // difference in format or alpha between the screen's picture and the widget's from failing
        // the test.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 window->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

// Seven routes exist for each language, and the table adds up to three more: nine rows for English
// and Lithuanian, ten for Russian, seven for German, 35 together.
void RoutesTest::languageRoutes_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("route");
    for (const Language& l : kLanguages) {
        QStringList routes{"menu",
                           "shortcut in a field",
                           "shortcut on a button",
                           "shortcut without focus",
                           "view menu",
                           "LGT",
                           "chosen again"};
        // German has Qt::Key(0) here, which counts as false, so it gets no table routes.
        if (l.tableKey)
            routes << "table"
                   << "shortcut and table";
        // Holds for Russian: Ctrl+H is no menu shortcut of the language, so pressing it without a
        // focus has to reach the table. Where both keys are the same, the shortcut would take the
        // key first and the row would add nothing.
        if (l.tableKey && l.tableKey != l.shortcut) routes << "table key pressed";
        for (const QString& route : routes)
            QTest::addRow("%s %s", l.lgtKey, qPrintable(route)) << l.lang << route;
    }
}

// Builds three windows one after another: untouched, changed by triggering the menu's action, and
// changed by the route. The last two must show the same.
void RoutesTest::languageRoutes() {
    QFETCH(int, lang);
    QFETCH(QString, route);
    const Language& l = kLanguages[lang - 1];
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

    const QStringList unchanged = after([] {});
    const QStringList reference = after([&] { f->action(QLatin1String(l.item))->trigger(); });
    // Guards the comparison below. If the action changed nothing that a snapshot holds, a route
    // that did nothing at all would pass.
    QVERIFY(reference != unchanged);

    const QStringList shown = after([&] {
        if (route == "menu") {
            clickMenuItem(*f, "mnuLg", l.item);
        } else if (route == "shortcut in a field") {
            f->field(Field::txt2U)->setFocus();
            pressKey(f->form, l.shortcut, ctrl);
        } else if (route == "shortcut on a button") {
            f->find(QStringLiteral("CmdCalculate"))->setFocus();
            pressKey(f->form, l.shortcut, ctrl);
        } else if (route == "shortcut without focus") {
            clearFocus();
            pressKey(f->form, l.shortcut, ctrl);
        } else if (route == "view menu") {
            chooseFromViewMenu(*f, l.viewItem);
        } else if (route == "LGT") {
            clickTool(*f, "LGT", l.lgtKey);
        } else if (route == "chosen again") {
            // The second choice names the language already in force and must leave the window as
            // the first one did.
            clickTool(*f, "LGT", l.lgtKey);
            f->action(QLatin1String(l.item))->trigger();
        } else if (route == "table") {
            sendToWindow(f->form, l.tableKey, ctrl);
        } else if (route == "shortcut and table") {
            // Both handlers act on the same language here, one after the other. The result must
            // not differ from that of a single change.
            clearFocus();
            pressKey(f->form, l.shortcut, ctrl);
            sendToWindow(f->form, l.tableKey, ctrl);
        } else if (route == "table key pressed") {
            clearFocus();
            pressKey(f->form, l.tableKey, ctrl);
        }
    });
    // f is now the window on which the route was played, so this reads the model behind the last
    // snapshot.
    QCOMPARE(f->form.model().calc.Lang, lang);
    QVERIFY2(shown == reference, qPrintable(probe::difference(shown, reference)));
    QVERIFY(f->port.popups.empty() || route == "view menu");
}

// Nine rows: the window as it starts, with lang 0 for no language chosen, and two for each of the
// four languages.
void RoutesTest::widgetsShowTheModelsTexts_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("compound");
    QTest::newRow("layout texts") << 0 << QString() << false;
    for (const Language& l : kLanguages) {
        QTest::addRow("%s, division, fraction forms", l.lgtKey) << l.lang << "mnuMOD" << false;
        QTest::addRow("%s, subtraction, compound forms", l.lgtKey) << l.lang << "mnuMOS" << true;
    }
}

// Compares every text the probe covers with the model, after the forms, the operation and the
// language were set in that order. With the language last, texts already on the window have to be
// replaced in place.
void RoutesTest::widgetsShowTheModelsTexts() {
    QFETCH(int, lang);
    QFETCH(QString, operation);
    QFETCH(bool, compound);
    f = std::make_unique<FormFixture>();
    if (compound) {
        // 7/2 + 1/2 = 4/1, turned into a compound number: every convert button reads "to fraction".
        f->action(QStringLiteral("mnuNOFC"))->trigger();
        f->action(QStringLiteral("mnuNOSC"))->trigger();
        f->type(Field::txt1U, QStringLiteral("7"));
        f->type(Field::txt1D, QStringLiteral("2"));
        f->type(Field::txt2U, QStringLiteral("1"));
        f->type(Field::txt2D, QStringLiteral("2"));
        QTest::mouseClick(f->find(QStringLiteral("CmdCalculate")), Qt::LeftButton);
        QTest::mouseClick(f->find(QStringLiteral("cmdR_1")), Qt::LeftButton);
        // Makes sure that the result really was turned into a compound number. Without it the row
        // could pass while cmdR_1 still showed its other caption.
        QVERIFY(f->find(QStringLiteral("lblRF"))->isVisible());
    }
    if (!operation.isEmpty()) f->action(operation)->trigger();
    if (lang) clickMenuItem(*f, "mnuLg", kLanguages[lang - 1].item);

    const QStringList wrong = probe::mismatches(f->form);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // Lang 0 has no row in kLanguages, and lang - 1 would index before its start.
    if (!lang) return;
    // And the model is not merely in step with a wrong window: the language's own words.
    const Language& l = kLanguages[lang - 1];
    auto* status = f->find<StatusBar>(QStringLiteral("SBar1"));
    QCOMPARE(status->panel(1)->text(), QString::fromUtf8(l.ready));
    QCOMPARE(status->panel(4)->text(), QLatin1String(l.lgtKey));
    // The tooltip repeats the language menu's title without the access-key marker: "&Sprache" is
    // expected as "Sprache". The menus themselves, checked below, keep the marker.
    QCOMPARE(status->panel(4)->toolTip(), QString::fromUtf8(l.menuTitle).remove(QLatin1Char('&')));
    QCOMPARE(f->action(QStringLiteral("mnuV"))->text(), QString::fromUtf8(l.viewTitle));
    QCOMPARE(f->find<QMenu>(QStringLiteral("mnuLg"))->title(), QString::fromUtf8(l.menuTitle));
    QCOMPARE(f->find<QMenu>(QStringLiteral("mnuVLg"))->title(), QString::fromUtf8(l.menuTitle));
    QCOMPARE(f->form.windowTitle(), QStringLiteral("Vendilo"));
}

// Gathers the window's texts together with the font each is drawn in, then asks that font for a
// glyph for each character of the Russian ones. A missing glyph would leave the strings correct
// and the screen unreadable, which comparing texts cannot show.
void RoutesTest::russianRendersEverywhere() {
    f = std::make_unique<FormFixture>();
    f->action(QStringLiteral("mnuNOFC"))->trigger();  // "to fraction" on Cmd1(1) as well
    clickMenuItem(*f, "mnuLg", "mnuRu");

    // The object name in where serves the failure message, which would otherwise not tell which
    // control lacks the glyph.
    struct Shown {
        QString where, text;
        QFont font;
    };
    std::vector<Shown> texts;
    QMenuBar* bar = f->form.menuBar();
    for (QAction* top : bar->actions())
        texts.push_back({top->objectName(), top->text(), bar->font()});
    // findChildren() searches recursively, so the submenus are included. Separators come along
    // with empty texts, which the Cyrillic filter below drops.
    for (QMenu* menu : f->form.findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            texts.push_back({item->objectName(), item->text(), menu->font()});
    // A toolbar button shows its text as a tooltip, so it is paired with the tooltip font and not
    // with the button's own. The same holds for the tooltips of push buttons and status panels
    // below.
    for (QToolBar* toolbar : f->form.findChildren<QToolBar*>())
        for (QAction* action : toolbar->actions())
            if (QWidget* button = toolbar->widgetForAction(action))
                texts.push_back({action->objectName(), button->toolTip(), QToolTip::font()});
    for (QGroupBox* frame : f->form.findChildren<QGroupBox*>())
        texts.push_back({frame->objectName(), frame->title(), frame->font()});
    for (QPushButton* button : f->form.findChildren<QPushButton*>()) {
        texts.push_back({button->objectName(), button->text(), button->font()});
        texts.push_back({button->objectName(), button->toolTip(), QToolTip::font()});
    }
    auto* status = f->find<StatusBar>(QStringLiteral("SBar1"));
    // Panels are numbered from 1 up to and including kPanelCount.
    for (int i = 1; i <= StatusBar::kPanelCount; ++i) {
        texts.push_back(
            {status->panel(i)->objectName(), status->panel(i)->text(), status->panel(i)->font()});
        texts.push_back(
            {status->panel(i)->objectName(), status->panel(i)->toolTip(), QToolTip::font()});
    }

    int cyrillic = 0;
    for (const Shown& shown : texts) {
        if (!hasCyrillic(shown.text)) continue;
        ++cyrillic;
        const QFontMetrics metrics(shown.font);
        // Checking one QChar at a time is enough because these letters each fit in a single UTF-16
        // unit. Spaces are let through, as they need no visible glyph.
        for (QChar c : shownText(shown.text))
            QVERIFY2(c.isSpace() || metrics.inFont(c),
                     qPrintable(QStringLiteral("%1: no glyph for %2 in \"%3\"")
                                    .arg(shown.where, c, shown.text)));
    }
    // Menus, tooltips, frames, buttons and the status bar all had Russian to show.
    QVERIFY2(cyrillic >= 50, qPrintable(QString::number(cyrillic)));
    // QFont::family() gives the family asked for, not the one the system may have put in its
    // place, so this check does not depend on the fonts installed.
    const QFont panelFont = status->panel(1)->font();
    QCOMPARE(panelFont.family(), QStringLiteral("Arial"));
    QCOMPARE(panelFont.pointSize(), 12);
    QCOMPARE(status->panel(1)->text(), QStringLiteral("Готов"));
}

void RoutesTest::tooltipsLeaveOutTheAccessKeyMarkers_data() {
    QTest::addColumn<QString>("language");  // its menu item
    QTest::addColumn<QString>("control");   // "toolbar/key", or a status panel's number
    QTest::addColumn<QString>("expected");
    // Composed of captions that mark their access keys; shown and heard without the marks.
    const char* rows[][3] = {{"mnuRu", "NOFT/tbrPos", "Первое число: Положительное"},
                             {"mnuRu", "NOST/tbrCom", "Второе число: Составное"},
                             {"mnuRu", "4", "Язык"},
                             {"mnuDE", "NOFT/tbrPos", "Erste Zahl: Positiv"},
                             {"mnuLt", "4", "Kalba"},
                             {"mnuEn", "NOST/tbrNeg", "Second number: Negative"}};
    // Each row is an array of three strings, unpacked in its column order. The expected text alone
    // holds letters outside ASCII and needs fromUtf8.
    for (const auto& [item, control, expected] : rows)
        QTest::addRow("%s %s", item, control)
            << QString::fromLatin1(item) << QString::fromLatin1(control)
            << QString::fromUtf8(expected);
}

void RoutesTest::tooltipsLeaveOutTheAccessKeyMarkers() {
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(QString, expected);
    f = std::make_unique<FormFixture>();
    f->action(language)->trigger();
    QWidget* widget = nullptr;
    // A single character is a panel number: "4" gives panel(4). Anything longer is split at the
    // slash: "NOFT/tbrPos" gives toolbar NOFT and its button tbrPos.
    if (control.size() == 1) {
        widget = f->find<StatusBar>(QStringLiteral("SBar1"))->panel(control.toInt());
    } else {
        const QStringList path = control.split(QLatin1Char('/'));
        widget = f->find<QToolBar>(path[0])->widgetForAction(f->toolButton(path[0], path[1]));
    }
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), expected);
    // The description is what a screen reader gets from Qt's accessibility interface, so the
    // markers must be absent there as well as in the tooltip.
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description),
             expected);
}

void RoutesTest::textsFitTheirControls_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<bool>("compound");
    for (const Language& l : kLanguages) {
        QTest::addRow("%s, fraction forms", l.lgtKey) << l.lang << false;
        QTest::addRow("%s, compound forms", l.lgtKey) << l.lang << true;
    }
}

// Compares the width each text needs with the width its control has, for one language and one form
// of the numbers. The status texts are measured straight from their tables, without bringing the
// window into the state that shows them.
void RoutesTest::textsFitTheirControls() {
    QFETCH(int, lang);
    QFETCH(bool, compound);
    f = std::make_unique<FormFixture>();
    if (compound) {
        f->action(QStringLiteral("mnuNOFC"))->trigger();
        f->action(QStringLiteral("mnuNOSC"))->trigger();
    }
    f->action(QLatin1String(kLanguages[lang - 1].item))->trigger();

    for (QPushButton* button : f->form.findChildren<QPushButton*>()) {
        if (button->text().isEmpty()) continue;  // the calculate button shows only its picture
        // sizeHint() counts the style's margins along with the text, so a caption that just fits
        // without them still fails.
        QVERIFY2(button->sizeHint().width() <= button->width(),
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3 px of %4")
                                .arg(button->objectName(), button->text())
                                .arg(button->sizeHint().width())
                                .arg(button->width())));
    }
    // The operation is changed again for every frame, since all its captions have to fit. The loop
    // ends with mnuMOD in force.
    for (QGroupBox* frame : f->form.findChildren<QGroupBox*>()) {
        // Each operation names the frames differently.
        for (const char* item : {"mnuMOA", "mnuMOS", "mnuMOM", "mnuMOD"}) {
            f->action(QLatin1String(item))->trigger();
            // For a group box the minimum size hint takes in the width of the title, which makes
            // it the measure of the caption here.
            QVERIFY2(frame->minimumSizeHint().width() <= frame->width(),
                     qPrintable(frame->objectName() + QStringLiteral(": ") + frame->title()));
        }
    }
    QMenuBar* bar = f->form.menuBar();
    QVERIFY2(bar->sizeHint().width() <= bar->width(),
             qPrintable(QString::number(bar->sizeHint().width())));

    // Every status text of the language fits panel 1: the table's, and our own of what a paste,
    // an undo or a typed key did.
    StatusPanel* panel = f->find<StatusBar>(QStringLiteral("SBar1"))->panel(1);
    const QFontMetrics metrics(panel->font());
    QStringList texts;
    // LangText() is asked without a language, so these texts come in the one chosen through the
    // menu above. The phrases and notes below are given lang explicitly.
    for (const char* code : {"036", "037", "038"})
        texts << probe::q(f->form.model().calc.LangText(code));
    for (vendilo::Phrase p :
         {vendilo::Phrase::PasteEmpty, vendilo::Phrase::PasteNotNumber,
          vendilo::Phrase::PasteZeroDenominator, vendilo::Phrase::PasteOutOfRange,
          vendilo::Phrase::Undone, vendilo::Phrase::Redone, vendilo::Phrase::Recalled})
        texts << probe::q(vendilo::PhraseText(lang, p));
    // Count closes the enumeration, so a note added before it is measured without a change here.
    for (int i = 0; i < static_cast<int>(vendilo::EntryNote::Count); ++i)
        texts << probe::q(vendilo::EntryNoteText(lang, static_cast<vendilo::EntryNote>(i)));
    // The notes on a pasted decimal with the longest offsets they show: eight characters, and the
    // bound that stands for every smaller one.
    const std::string_view mark = vendilo::PhraseText(lang, vendilo::Phrase::DecimalSeparator);
    for (vendilo::EntryNote note :
         {vendilo::EntryNote::RoundsToDecimal, vendilo::EntryNote::NearestToDecimal})
        for (vendilo::Offset off : {vendilo::Offset{99, -6}, vendilo::Offset{99, -40}})
            texts << probe::q(vendilo::EntryNoteWith(lang, note, vendilo::OffsetText(off, mark)));
    for (int i = 0; i < static_cast<int>(vendilo::TypingNote::Count); ++i)
        texts << probe::q(vendilo::TypingNoteText(lang, static_cast<vendilo::TypingNote>(i)));
    // Keeps one frame width free on both sides within the contents rectangle: contents 200 pixels
    // wide with a frame of 1 leave 198.
    const int room = panel->contentsRect().width() - 2 * panel->frameWidth();
    // The texts that do not fit are collected first, so one failure names all of them with their
    // widths.
    QStringList tooLong;
    for (const QString& text : texts)
        if (metrics.horizontalAdvance(text) > room)
            tooLong << QStringLiteral("\"%1\" needs %2 px")
                           .arg(text)
                           .arg(metrics.horizontalAdvance(text));
    QVERIFY2(tooLong.isEmpty(),
             qPrintable(tooLong.join(QStringLiteral("; ")) + QStringLiteral(" of %1").arg(room)));
}

// Four operations by eight routes give 32 rows. No route is left out for an operation, because the
// table uses the same keys as the menu shortcuts.
void RoutesTest::operationRoutes_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("route");
    for (const Operation& o : kOperations)
        for (const char* route : {"menu", "shortcut in a field", "shortcut without focus", "MOT",
                                  "table", "shortcut and table", "table twice", "MOT twice"})
            QTest::addRow("%s %s", o.motKey, route) << o.operation << QString::fromLatin1(route);
}

// The counterpart of languageRoutes() for operations. prepare() already chooses mnuMOM, so for
// operation 3 each route repeats the choice in force, and there is no check that the reference
// differs from the untouched window.
void RoutesTest::operationRoutes() {
    QFETCH(int, operation);
    QFETCH(QString, route);
    const Operation& o = kOperations[operation - 1];
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

    const QStringList reference = after([&] { f->action(QLatin1String(o.item))->trigger(); });
    auto* calculate = f->find<QPushButton>(QStringLiteral("CmdCalculate"));
    // Read before the next after(), which destroys this window and the button with it. It proves
    // that the reference itself carries the right picture.
    QCOMPARE(probe::pictureIndex(calculate->icon()), operation);
    QCOMPARE(f->form.model().win.CmdCalculate_Picture, operation);

    const QStringList shown = after([&] {
        if (route == "menu") {
            clickMenuItem(*f, "mnuMO", o.item);
        } else if (route == "shortcut in a field") {
            f->field(Field::txt1D)->setFocus();
            pressKey(f->form, o.shortcut, ctrl);
        } else if (route == "shortcut without focus") {
            clearFocus();
            pressKey(f->form, o.shortcut, ctrl);
        } else if (route == "MOT") {
            clickTool(*f, "MOT", o.motKey);
        } else if (route == "table") {
            sendToWindow(f->form, o.shortcut, ctrl);
        } else if (route == "shortcut and table") {
            clearFocus();
            pressKey(f->form, o.shortcut, ctrl);
            sendToWindow(f->form, o.shortcut, ctrl);
        } else if (route == "table twice") {
            // Choosing an operation twice must keep it chosen. A handler that toggled the checked
            // mark would switch it off at the second key.
            sendToWindow(f->form, o.shortcut, ctrl);
            sendToWindow(f->form, o.shortcut, ctrl);
        } else if (route == "MOT twice") {
            clickTool(*f, "MOT", o.motKey);
            clickTool(*f, "MOT", o.motKey);
        }
    });
    QCOMPARE(static_cast<int>(f->form.model().calc.Operation), operation);
    QVERIFY2(shown == reference, qPrintable(probe::difference(shown, reference)));
    // The button is looked up again because the route was played on a new window.
    QCOMPARE(probe::pictureIndex(f->find<QPushButton>(QStringLiteral("CmdCalculate"))->icon()),
             operation);
}

// The rows pair the same key with and without a focus, because that decides who gets it: Ctrl+H
// chooses Russian when nothing has the focus and does nothing in a field or on a button, while
// Ctrl+E works on a button as well, through its menu shortcut.
void RoutesTest::keyboardTable_data() {
    QTest::addColumn<QString>("focus");  // a control's name, or empty for none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("effect");  // the item whose handler runs, "popup", or nothing
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    const struct {
        const char *name, *focus;
        Qt::Key key;
        // Held as a plain int, the type of the test column, so that 0 and combinations such as
        // ctrl | shift need no conversion in the rows.
        int modifiers;
        const char* effect;
    } rows[] = {
        {"Ctrl+H in a field", "txt1D", Qt::Key_H, ctrl, ""},
        {"Ctrl+H on a button", "CmdCalculate", Qt::Key_H, ctrl, ""},
        {"Ctrl+H without focus", "", Qt::Key_H, ctrl, "mnuRu"},
        {"Ctrl+Shift+H without focus", "", Qt::Key_H, ctrl | shift, "mnuRu"},
        {"H without focus", "", Qt::Key_H, 0, ""},
        // The Alt key itself; QTest would press it a second time for an Alt modifier.
        {"Alt in a field", "txt2U", Qt::Key_Alt, 0, ""},
        {"Alt on a button", "CmdCalculate", Qt::Key_Alt, 0, ""},
        {"Alt without focus", "", Qt::Key_Alt, 0, "popup"},
        {"Alt with Ctrl and Shift held, without focus", "", Qt::Key_Alt, ctrl | shift, "popup"},
        {"Ctrl+Shift+F1 without focus", "", Qt::Key_F1, ctrl | shift, "mnuNOFP"},
        {"Ctrl+Shift+F1 in a field", "txt1U", Qt::Key_F1, ctrl | shift, ""},
        {"Shift+F1 without focus", "", Qt::Key_F1, shift, "mnuNOSP"},
        {"F1 alone", "", Qt::Key_F1, 0, ""},
        {"F4 alone", "", Qt::Key_F4, 0, ""},
        {"Shift+A", "", Qt::Key_A, shift, ""},
        {"Ctrl+Shift+A", "", Qt::Key_A, ctrl | shift, "mnuMOA"},
        {"Ctrl+D is division", "", Qt::Key_D, ctrl, "mnuMOD"},
        {"Ctrl+G is German", "", Qt::Key_G, ctrl, "mnuDE"},
        {"Ctrl+E on a button", "CmdCalculate", Qt::Key_E, ctrl, "mnuEn"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.focus) << int(row.key) << row.modifiers
                                << QString::fromLatin1(row.effect);
}

// Splits by the expected effect. Where nothing or a popup is expected, one window is compared with
// itself before and after the key. Where an item should act, a window on which the key was pressed
// is compared with one on which the item was triggered.
void RoutesTest::keyboardTable() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, effect);
    const auto press = [&] {
        if (focus.isEmpty())
            clearFocus();
        else
            f->find(focus)->setFocus();
        // Focus may not move as asked, for instance to a disabled control, and the key would then
        // test another case than the row names. On a mismatch the check leaves the lambda before
        // the key is pressed.
        QCOMPARE(QApplication::focusWidget(), focus.isEmpty() ? nullptr : f->find(focus));
        pressKey(f->form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };

    if (effect.isEmpty() || effect == QLatin1String("popup")) {
        prepare();
        const QStringList before = probe::snapshot(f->form);
        press();
        const QStringList shown = probe::snapshot(f->form);
        // This holds for the popup rows too: the fixture's port records the request, and the
        // window's own texts and marks stay as they were.
        QVERIFY2(shown == before, qPrintable(probe::difference(shown, before)));
        if (effect.isEmpty()) {
            QVERIFY(f->port.popups.empty());
        } else {
            QCOMPARE(f->port.popups.size(), std::size_t(1));
            QCOMPARE(f->popup(0), QPoint(0, 0));  // the client origin, in twips
        }
        return;
    }
    const QStringList reference = after([&] { f->action(effect)->trigger(); });
    const QStringList shown = after(press);
    // Two equal snapshots could also mean that neither way did anything. The checked mark shows
    // that the expected item is in force.
    QVERIFY(f->form.findChild<QAction*>(effect)->isChecked());
    QVERIFY2(shown == reference, qPrintable(probe::difference(shown, reference)));
    QVERIFY(f->port.popups.empty());
}

// Supplies main() with a QApplication and runs the private slots with their data rows. The
// generated moc file is included after it because the class with Q_OBJECT is declared in a source
// file and not in a header.
QTEST_MAIN(RoutesTest)
#include "tst_routes.moc"
