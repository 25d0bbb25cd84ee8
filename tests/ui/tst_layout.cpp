// The window as it opens: every control in its place, the start state, the focus order and the
// fixed size.

#include <X11/extensions/XKB.h>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <cstring>

#include "ui/band_bar.h"
#include "ui/num_lock.h"
#include "ui/status_bar.h"
#include "ui/xkb_num_lock.h"
#include "window_fixture.h"

using namespace vendilo::ui;

using vendilo::Field;
using vendilo::test::FormFixture;

// Builds a complete form for each test run, reads it or drives it with triggers, clicks and key
// presses, and compares what its widgets report with expected values. Qt Test calls init before
// and cleanup after every data row, so f is the only state the slots share and no row sees what
// another one changed. A slot ending in _data fills the table that its namesake runs over; it is
// called before init, so f is null there and the tables must be built without the form. Widgets
// are reached by object name through the fixture, or by path through at() where nested widgets
// share a name. Renaming an object therefore breaks the rows that use it.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<FormFixture>(); }
    // Runs after a failed row as well, so the old form is destroyed before init builds the next
    // one and two forms never compete for the keyboard focus.
    void cleanup() { f.reset(); }

    void geometry_data();
    void geometry();
    void windowIsFixedSize();
    void hidingTheMenusShrinksTheWindowByTheBar();
    void startChecks_data();
    void startChecks();
    void startPressedButtons_data();
    void startPressedButtons();
    void startTexts_data();
    void startTexts();
    void numLockPanelFollowsTheIndicator();
    void clockShowsTheTime();
    void startHiddenAndDisabled();
    void startsWithFocusInFirstNumerator();
    void menuTree_data();
    void menuTree();
    void shortcuts_data();
    void shortcuts();
    void tabOrder_data();
    void tabOrder();
    void decorationsTakeNoFocus();
    void accessibleNames_data();
    void accessibleNames();
    void resultLabelsSpeakTheirNumber();

private:
    // Resolves "CBar1/MOT/MOT": each step a direct child, starting at the client area.
    QWidget* at(const QString& path) const {
        // An empty path has no steps and yields the client area itself.
        QWidget* widget = f->form.clientArea();
        for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            // The search must not recurse: in "CBar1/MOT/MOT" a container and its child have the
            // same name, and only the depth tells them apart. A step that finds nothing ends the
            // walk with null, which geometry() reports together with the path.
            widget = widget->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
            if (!widget) return nullptr;
        }
        return widget;
    }

    std::unique_ptr<FormFixture> f;
};

// Positions are relative to the direct parent, so txt1F at x 56 in fraAll_2 lies at 272 + 56 = 328
// in the client area. The numbers depend on each other: CBar1 holds MOT and LGT side by side, 240
// + 249 = 489, and SBar1 ends at 370 + 25 = 395, the client height that windowIsFixedSize()
// expects. Moving one control usually means changing its neighbours' rows too.
void LayoutTest::geometry_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("expected");
    // Twips of the layout divided by 15, within each control's container.
    const struct {
        const char* path;
        int x, y, w, h;
    } rows[] = {
        {"CBar1", 0, 0, 489, 46},
        {"CBar1/MOT", 0, 0, 240, 46},
        {"CBar1/MOT/MOT", 2, 2, 236, 42},
        {"CBar1/LGT", 240, 0, 249, 46},
        {"CBar1/LGT/LGT", 11, 2, 232, 42},
        {"CBar2", 0, 48, 489, 46},
        {"CBar2/NOFT", 0, 0, 267, 46},
        {"CBar2/NOFT/NOFT", 2, 2, 263, 42},
        {"CBar2/NOST", 267, 0, 222, 46},
        {"CBar2/NOST/NOST", 11, 2, 205, 42},
        {"fraAll_1", 0, 96, 217, 169},
        {"fraAll_1/txt1F", 56, 36, 73, 33},
        {"fraAll_1/txt1U", 136, 16, 73, 33},
        {"fraAll_1/txt1D", 136, 56, 73, 33},
        {"fraAll_1/Line1", 136, 49, 72, 6},
        {"fraAll_1/S1", 8, 48, 41, 9},
        {"fraAll_1/Cmd1_0", 8, 96, 201, 33},
        {"fraAll_1/Cmd1_1", 8, 128, 201, 33},
        {"fraAll_2", 272, 96, 217, 169},
        {"fraAll_2/txt2F", 56, 36, 73, 33},
        {"fraAll_2/txt2U", 136, 16, 73, 33},
        {"fraAll_2/txt2D", 136, 56, 73, 33},
        {"fraAll_2/Line2", 136, 49, 72, 6},
        {"fraAll_2/S2", 8, 48, 41, 9},
        {"fraAll_2/Cmd2_0", 8, 96, 201, 33},
        {"fraAll_2/Cmd2_1", 8, 128, 201, 33},
        {"CmdCalculate", 224, 156, 41, 41},
        {"fraAll_0", 0, 272, 489, 97},
        {"fraAll_0/lblRF", 56, 32, 105, 33},
        {"fraAll_0/lblRU", 168, 12, 105, 33},
        {"fraAll_0/lblRD", 168, 56, 105, 33},
        {"fraAll_0/Line3", 168, 46, 104, 6},
        {"fraAll_0/SR", 8, 44, 41, 9},
        {"fraAll_0/cmdR_0", 280, 13, 201, 38},
        {"fraAll_0/cmdR_1", 280, 50, 201, 38},
        {"SBar1", 0, 370, 489, 25},
    };
    // The path doubles as the row name, so a failure names the control and a single control can be
    // run from the command line.
    for (const auto& row : rows)
        QTest::newRow(row.path) << QString::fromLatin1(row.path)
                                << QRect(row.x, row.y, row.w, row.h);
}

void LayoutTest::geometry() {
    QFETCH(QString, path);
    QFETCH(QRect, expected);
    QWidget* widget = at(path);
    // QVERIFY2 returns from the slot on failure, so the next line never dereferences null.
    QVERIFY2(widget, qPrintable(path));
    QCOMPARE(widget->geometry(), expected);
}

void LayoutTest::windowIsFixedSize() {
    QWidget* client = f->form.clientArea();
    QCOMPARE(client->size(), QSize(489, 395));
    // Equal minimum and maximum sizes are what pin the window. The menu bar comes on top of the
    // client area, which is why the height is compared with 395 plus the bar's own height, a value
    // that depends on style and font.
    QCOMPARE(f->form.minimumSize(), f->form.maximumSize());
    QCOMPARE(f->form.height(), 395 + f->form.menuBar()->height());
    QVERIFY(!(f->form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f->form.windowFlags() & Qt::WindowMinimizeButtonHint);

    // Qt clamps a resize to the maximum size, so asking for 100 pixels more each way must leave
    // the window as it was.
    const QSize before = f->form.size();
    f->form.resize(before + QSize(100, 100));
    QCOMPARE(f->form.size(), before);
    QCOMPARE(f->form.windowTitle(), QStringLiteral("Vendilo"));
}

// mnuVMenu starts checked, so the first trigger hides the bar and the second brings it back. The
// action is triggered directly, which works while the bar that would normally lead to the menus is
// hidden.
void LayoutTest::hidingTheMenusShrinksTheWindowByTheBar() {
    f->action(QStringLiteral("mnuVMenu"))->trigger();
    // The new size may only arrive after events have been processed, so this retries until it
    // matches; the plain compares below rely on that wait.
    QTRY_COMPARE(f->form.size(), QSize(489, 395));
    QVERIFY(!f->form.menuBar()->isVisible());
    // Client coordinates must not move: the window loses the bar's height and nothing inside
    // shifts up or down.
    QCOMPARE(at(QStringLiteral("SBar1"))->geometry(), QRect(0, 370, 489, 25));
    QCOMPARE(at(QStringLiteral("fraAll_1"))->geometry(), QRect(0, 96, 217, 169));

    f->action(QStringLiteral("mnuVMenu"))->trigger();
    QTRY_VERIFY(f->form.menuBar()->isVisible());
    QCOMPARE(f->form.height(), 395 + f->form.menuBar()->height());
}

// The two lists belong together: moving a start choice means moving one name from the first to the
// second and another the opposite way. In the mnuV language items nothing is checked at start,
// although mnuEn is.
void LayoutTest::startChecks_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("checked");
    for (const char* on : {"mnuMOA", "mnuNOFP", "mnuNOFF", "mnuNOSP", "mnuNOSF", "mnuEn", "mnuV",
                           "mnuVMenu", "mnuVSBar", "mnuVMOT", "mnuVLGT", "mnuVNOFT", "mnuVNOST"})
        QTest::newRow(on) << QString::fromLatin1(on) << true;
    for (const char* off :
         {"mnuMOS", "mnuMOM", "mnuMOD", "mnuNOFN", "mnuNOFC", "mnuNOSN", "mnuNOSC", "mnuRu",
          "mnuLt", "mnuDE", "mnuVEn", "mnuVRu", "mnuVLt", "mnuVDe"})
        QTest::newRow(off) << QString::fromLatin1(off) << false;
}

void LayoutTest::startChecks() {
    QFETCH(QString, item);
    QFETCH(bool, checked);
    QAction* action = f->action(item);
    QVERIFY(action);
    // An item that is not checkable reads as unchecked, so without this check the rows expecting
    // false would pass for a plain item.
    QVERIFY(action->isCheckable());
    QCOMPARE(action->isChecked(), checked);
}

// NOFT and NOST use the same four keys, so a button is only identified by toolbar and key
// together, and the row name is made of both, as in "NOST tbrPos".
void LayoutTest::startPressedButtons_data() {
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("tooltip");
    const struct {
        const char *toolbar, *key;
        bool pressed;
        const char* tooltip;
    } rows[] = {
        {"MOT", "tbrMOA", true, "Addition"},
        {"MOT", "tbrMOS", false, "Substraction"},
        {"MOT", "tbrMOM", false, "Multiplication"},
        {"MOT", "tbrMOD", false, "Division"},
        {"LGT", "De", false, "Degutch sprache"},
        {"LGT", "Ru", false, "Русский язык"},
        {"LGT", "En", true, "English language"},
        {"LGT", "Lt", false, "Lietuviu kalba"},
        {"NOFT", "tbrPos", true, "First Number: Positive"},
        {"NOFT", "tbrNeg", false, "First Number: Negative"},
        {"NOFT", "tbrFra", true, "First Number: Fraction"},
        {"NOFT", "tbrCom", false, "First Number: Compround"},
        {"NOST", "tbrPos", true, "Second Number: Positive"},
        {"NOST", "tbrNeg", false, "Second Number: Negative"},
        {"NOST", "tbrFra", true, "Second Number: Fraction"},
        {"NOST", "tbrCom", false, "Second Number: Compround"},
    };
    // Names and keys are plain ASCII, but the tooltips include Cyrillic and have to be decoded as
    // UTF-8.
    for (const auto& row : rows)
        QTest::addRow("%s %s", row.toolbar, row.key)
            << QString::fromLatin1(row.toolbar) << QString::fromLatin1(row.key) << row.pressed
            << QString::fromUtf8(row.tooltip);
}

void LayoutTest::startPressedButtons() {
    QFETCH(QString, toolbar);
    QFETCH(QString, key);
    QFETCH(bool, pressed);
    QFETCH(QString, tooltip);
    QAction* button = f->toolButton(toolbar, key);
    // The fixture returns the button's action, which carries the pressed state and the icon; the
    // widget showing it has to be asked for separately.
    QVERIFY(button);
    QCOMPARE(button->isChecked(), pressed);
    // The tooltip is the shown button's own.
    QCOMPARE(f->find<QToolBar>(toolbar)->widgetForAction(button)->toolTip(), tooltip);
    QVERIFY(!button->icon().isNull());
}

// The part before the colon selects a branch in startTexts(), so a new kind of row needs a branch
// there. For the panel kinds the name is the panel's number.
void LayoutTest::startTexts_data() {
    // What to read ("kind:name") and what it holds at start.
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    // The field and model rows for txt1U differ on purpose: the model keeps "0\r\n", while the
    // text widget reports the line break as a single "\n".
    const char* rows[][2] = {
        // The start texts of txt1U, txt1F and txt2F end in CR LF; the field shows a paragraph.
        {"field:txt1U", "0\n"},
        {"field:txt1D", "1"},
        {"field:txt1F", "0\n"},
        {"field:txt2U", "0"},
        {"field:txt2D", "1"},
        {"field:txt2F", "0\n"},
        {"model:txt1U", "0\r\n"},
        {"label:lblRU", "0"},
        {"label:lblRD", "1"},
        {"label:lblRF", "0"},
        {"frame:fraAll_0", "Sum"},
        {"frame:fraAll_1", "1st item."},
        {"frame:fraAll_2", "2nd item."},
        {"button:Cmd1_0", "Cancel."},
        {"button:Cmd2_0", "Cancel."},
        {"button:cmdR_0", "Cancel."},
        {"button:Cmd1_1", "Convent to compround"},
        {"button:Cmd2_1", "Convent to compround"},
        {"button:cmdR_1", "Convent to compround"},
        {"button:CmdCalculate", ""},
        {"tip:CmdCalculate", "Calculate sum"},
        {"panel:1", "Ready"},
        {"panel:4", "En"},
        {"panelTip:1", "Status"},
        {"panelTip:3", "Time"},
        {"panelTip:4", "Language"},
        {"item:mnuMO", "&Math Operation"},
        {"item:mnuNOS", "&Second number"},
        {"item:mnuMOS", "&Subtraction"},
        {"item:mnuRu", "&Русский"},
        {"item:mnuVNOFT", "1st Number's options (Toolbar)"},
        {"item:mnuVLg", "&Language"},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
    // Built apart from the table because its 42 spaces are easier to count this way than in a
    // literal. The "Ctrl+R" at the end is part of the item's text, not a shortcut set on the
    // action.
    QTest::newRow("item:mnuVRu") << "item:mnuVRu"
                                 << QStringLiteral("&Руccкий") + QString(42, QLatin1Char(' ')) +
                                        QStringLiteral("Ctrl+R");
}

void LayoutTest::startTexts() {
    QFETCH(QString, what);
    QFETCH(QString, expected);
    // Splits at the first colon only: "panelTip:4" gives kind "panelTip" and name "4", and any
    // later colon would stay in the name.
    const QString kind = what.section(QLatin1Char(':'), 0, 0);
    const QString name = what.section(QLatin1Char(':'), 1);
    auto* statusBar = f->find<StatusBar>(QStringLiteral("SBar1"));
    // A kind that matches no branch leaves this empty, which can equal only a row that expects no
    // text. The model branch reads txt1U whatever the name says, matching the one model row.
    QString actual;
    if (kind == QLatin1String("field"))
        actual = f->find<NumberField>(name)->toPlainText();
    else if (kind == QLatin1String("model"))
        actual = f->modelText(Field::txt1U);
    else if (kind == QLatin1String("label"))
        actual = f->find<QLabel>(name)->text();
    else if (kind == QLatin1String("frame"))
        actual = f->find<QGroupBox>(name)->title();
    else if (kind == QLatin1String("button"))
        actual = f->find<QPushButton>(name)->text();
    else if (kind == QLatin1String("tip"))
        actual = f->find(name)->toolTip();
    else if (kind == QLatin1String("panel"))
        actual = statusBar->panel(name.toInt())->text();
    else if (kind == QLatin1String("panelTip"))
        actual = statusBar->panel(name.toInt())->toolTip();
    else if (kind == QLatin1String("item"))
        actual = f->action(name)->text();
    QCOMPARE(actual, expected);
}

// The steps build on each other, as each notification is judged against the panel text left by the
// one before: lit, cleared, unchanged twice, then lit again.
void LayoutTest::numLockPanelFollowsTheIndicator() {
    // Offscreen the state cannot be read: the start text stays.
    auto* bar = f->find<StatusBar>(QStringLiteral("SBar1"));
    QCOMPARE(bar->panel(2)->text(), QStringLiteral("NUM"));

    // The X server's notifications, as Qt hands each event of the connection to its filters.
    constexpr int kEventBase = 85;
    constexpr std::uint32_t kNumLock = 1u << 1, kCapsLock = 1u << 0;
    // The initial state On keeps "NUM" in the panel, so the first notification below has something
    // to clear.
    bar->followNumLock(new XkbNumLock(kEventBase, kNumLock, NumLock::On, nullptr));
    auto notify = [](int code, std::uint32_t lit, std::uint32_t changed) {
        // A core X event is 32 bytes. Zero-filling leaves the sequence number, time and device at
        // 0; only the fields set below are filled in.
        std::array<unsigned char, 32> event{};
        event[0] = static_cast<unsigned char>(code);
        event[1] = XkbIndicatorStateNotify;
        // In an indicator state event the lit indicators are at byte 12 and the changed ones at
        // byte 16, both in host byte order. Copying the bytes avoids writing a 32-bit value
        // through a pointer into a char array.
        std::memcpy(&event[12], &lit, 4);
        std::memcpy(&event[16], &changed, 4);
        qintptr result = 0;
        // Hands the event straight to the installed native filters and returns when they are done,
        // so the panel is compared right after each call without waiting.
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event.data(),
                                                                &result);
    };
    QCOMPARE(bar->panel(2)->text(), QStringLiteral("NUM"));
    notify(kEventBase, 0, kNumLock);
    QCOMPARE(bar->panel(2)->text(), QString());
    notify(kEventBase, kCapsLock, kCapsLock);  // another indicator
    QCOMPARE(bar->panel(2)->text(), QString());
    // Code 86 carries the Num Lock bit as both lit and changed, so the panel would show "NUM" if
    // the event code were not checked.
    notify(kEventBase + 1, kNumLock, kNumLock);  // another extension's event
    QCOMPARE(bar->panel(2)->text(), QString());
    // The X protocol sets the top bit of the code on events sent by a client: 85 | 0x80 is 213,
    // and masking the bit gives 85 again. The lit mask is 3, of which only bit value 2 counts for
    // the panel.
    notify(kEventBase | 0x80, kNumLock | kCapsLock, kNumLock);  // sent by a client
    QCOMPARE(bar->panel(2)->text(), QStringLiteral("NUM"));
}

void LayoutTest::clockShowsTheTime() {
    const QString shown = f->find<StatusBar>(QStringLiteral("SBar1"))->panel(3)->text();
    // Text in any other form, including an empty panel, gives an invalid time and fails with the
    // text shown.
    const QTime time = QTime::fromString(shown, QStringLiteral("HH:mm"));
    QVERIFY2(time.isValid(), qPrintable(shown));
    // The panel has no seconds, so it can lag by up to a minute even when right, and the minute
    // may turn during the test; hence two minutes of tolerance. Across midnight the difference
    // wraps: "23:59" read at 00:00:30 is 86310 seconds away, more than 86280, and passes.
    QVERIFY(qAbs(time.secsTo(QTime::currentTime())) < 120 ||
            qAbs(time.secsTo(QTime::currentTime())) > 86400 - 120);  // around midnight
    QVERIFY(!f->find<StatusBar>(QStringLiteral("SBar1"))->panel(3)->icon().isNull());
}

void LayoutTest::startHiddenAndDisabled() {
    for (const char* name : {"txt1F", "txt2F", "lblRF", "S1", "S2", "SR"})
        QVERIFY2(!f->find(QLatin1String(name))->isVisible(), name);
    // isVisible() is true only if every ancestor is shown too, so these rows also prove that the
    // window itself is on screen.
    for (const char* name : {"txt1U", "txt1D", "txt2U", "txt2D", "lblRU", "lblRD", "Line1", "Line2",
                             "Line3", "CBar1", "CBar2", "SBar1", "MOT", "LGT", "NOFT", "NOST"})
        QVERIFY2(f->find(QLatin1String(name))->isVisible(), name);
    for (const char* name : {"Cmd1_0", "Cmd1_1", "Cmd2_0", "Cmd2_1", "cmdR_0", "cmdR_1"})
        QVERIFY2(!f->find(QLatin1String(name))->isEnabled(), name);
    auto* calculate = f->find<QPushButton>(QStringLiteral("CmdCalculate"));
    QVERIFY(calculate->isEnabled());
    // As the default button it is the one Enter presses in a dialog.
    QVERIFY(calculate->isDefault());
    QVERIFY(!calculate->icon().isNull());
    QCOMPARE(calculate->iconSize(), QSize(32, 32));
    QVERIFY(!f->find<StatusBar>(QStringLiteral("SBar1"))->panel(4)->icon().isNull());
    // The timer is set up with its interval of 5000 ms but must not run until something starts it.
    QVERIFY(!f->find<QTimer>(QStringLiteral("Lint"))->isActive());
    QCOMPARE(f->find<QTimer>(QStringLiteral("Lint"))->interval(), 5000);
}

void LayoutTest::startsWithFocusInFirstNumerator() {
    NumberField* txt1U = f->field(Field::txt1U);
    QCOMPARE(QApplication::focusWidget(), txt1U);
    // The whole text is selected, the caret at its start so that the number stays in view.
    QCOMPARE(txt1U->textCursor().selectionStart(), 0);
    // txt1U starts as "0\n", so the selection runs from 0 to 2 with the caret at 0 and the anchor
    // at 2. The cast is there because QCOMPARE wants both sides of one type and size() is wider
    // than int.
    QCOMPARE(txt1U->textCursor().selectionEnd(), int(txt1U->toPlainText().size()));
    QCOMPARE(txt1U->textCursor().position(), 0);
}

// An empty menu name stands for the menu bar. mnuView has its own row and is absent from the bar's
// list. Separators have names and are listed like items, so their positions are checked as well.
void LayoutTest::menuTree_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    // Names must be separated by exactly one space, as a double space would add an empty name to
    // the expected list.
    auto list = [](const char* names) {
        return QString::fromLatin1(names).split(QLatin1Char(' '));
    };
    QTest::newRow("bar") << QString() << list("mnuMO mnuNO mnuLg");
    QTest::newRow("mnuMO") << "mnuMO" << list("mnuMOA mnuMOS mnuSerparator1 mnuMOM mnuMOD");
    QTest::newRow("mnuNO") << "mnuNO" << list("mnuNOF mnuNOS");
    QTest::newRow("mnuNOF") << "mnuNOF" << list("mnuNOFP mnuNOFN mnuSerparator2 mnuNOFF mnuNOFC");
    QTest::newRow("mnuNOS") << "mnuNOS" << list("mnuNOSP mnuNOSN mnuSerparator3 mnuNOSF mnuNOSC");
    QTest::newRow("mnuLg") << "mnuLg" << list("mnuEn mnuRu mnuLt mnuDE");
    // The list is two adjacent literals joined into one; the space ending the first keeps mnuVMOT
    // and mnuVLGT apart.
    QTest::newRow("mnuView")
        << "mnuView"
        << list(
               "mnuV mnuSerparator4 mnuVMenu mnuVSBar mnuSerparator5 mnuVMOT "
               "mnuVLGT mnuSerparator6 mnuVNOFT mnuVNOST mnuSerparator7 mnuVLg");
    QTest::newRow("mnuVLg") << "mnuVLg" << list("mnuVEn mnuVRu mnuVLt mnuVDe");
}

void LayoutTest::menuTree() {
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    // A submenu appears in its parent's actions under the name its own menu is found by: mnuNOF is
    // an item in the mnuNO row and the menu of the next one.
    const QList<QAction*> actions =
        menu.isEmpty() ? f->form.menuBar()->actions() : f->find<QMenu>(menu)->actions();
    QStringList names;
    for (const QAction* action : actions) names << action->objectName();
    QCOMPARE(names, items);
}

// The function keys follow a pattern: F1 to F4 with Ctrl set the first number's options, and with
// Shift the same options of the second.
void LayoutTest::shortcuts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    const struct {
        const char* item;
        QKeyCombination keys;
    } rows[] = {
        {"mnuMOA", Qt::CTRL | Qt::Key_A},    {"mnuMOS", Qt::CTRL | Qt::Key_S},
        {"mnuMOM", Qt::CTRL | Qt::Key_M},    {"mnuMOD", Qt::CTRL | Qt::Key_D},
        {"mnuNOFP", Qt::CTRL | Qt::Key_F1},  {"mnuNOFN", Qt::CTRL | Qt::Key_F2},
        {"mnuNOFF", Qt::CTRL | Qt::Key_F3},  {"mnuNOFC", Qt::CTRL | Qt::Key_F4},
        {"mnuNOSP", Qt::SHIFT | Qt::Key_F1}, {"mnuNOSN", Qt::SHIFT | Qt::Key_F2},
        {"mnuNOSF", Qt::SHIFT | Qt::Key_F3}, {"mnuNOSC", Qt::SHIFT | Qt::Key_F4},
        {"mnuEn", Qt::CTRL | Qt::Key_E},     {"mnuRu", Qt::CTRL | Qt::Key_R},
        {"mnuLt", Qt::CTRL | Qt::Key_L},     {"mnuDE", Qt::CTRL | Qt::Key_G},
    };
    for (const auto& row : rows)
        QTest::newRow(row.item) << QString::fromLatin1(row.item) << QKeySequence(row.keys);
    // An empty key sequence means no shortcut. mnuEn answers to Ctrl+E, while mnuVEn must have
    // none.
    for (const char* none : {"mnuV", "mnuVMenu", "mnuVEn", "mnuVDe"})
        QTest::newRow(none) << QString::fromLatin1(none) << QKeySequence();
}

void LayoutTest::shortcuts() {
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    QCOMPARE(f->action(item)->shortcut(), keys);
}

// Tab passes over hidden and disabled widgets, so each setup changes the ring by what it shows or
// enables. Ending on txt1U proves that the ring closes.
void LayoutTest::tabOrder_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("order");
    auto list = [](const char* names) {
        return QString::fromLatin1(names).split(QLatin1Char(' '));
    };
    // From txt1U, Tab by Tab, until txt1U comes round again.
    QTest::newRow("start") << "" << list("txt1D txt2D txt2U CmdCalculate txt1U");
    QTest::newRow("compound forms")
        << "compound" << list("txt1D txt2D txt2U txt2F CmdCalculate Cmd1_1 Cmd2_1 txt1F txt1U");
    // Only cmdR_0 joins the ring of the start row; the operands' buttons stay out because 1/4 has
    // nothing to reduce.
    QTest::newRow("reducible result")
        << "result" << list("txt1D txt2D txt2U cmdR_0 CmdCalculate txt1U");
}

void LayoutTest::tabOrder() {
    QFETCH(QString, setup);
    QFETCH(QStringList, order);
    // Switching both numbers brings in txt1F and txt2F as well as the two convert buttons, which
    // is why this row is the longest.
    if (setup == QLatin1String("compound")) {
        f->action(QStringLiteral("mnuNOFC"))->trigger();
        f->action(QStringLiteral("mnuNOSC"))->trigger();
    } else if (setup == QLatin1String("result")) {
        // 1/4 + 1/4 = 2/4: only the result can be reduced.
        f->type(Field::txt1U, QStringLiteral("1"));
        f->type(Field::txt1D, QStringLiteral("4"));
        f->type(Field::txt2U, QStringLiteral("1"));
        f->type(Field::txt2D, QStringLiteral("4"));
        QTest::mouseClick(f->find(QStringLiteral("CmdCalculate")), Qt::LeftButton);
    }
    NumberField* start = f->field(Field::txt1U);
    // The setup may have moved the focus, so it is put back to the start before counting.
    start->setFocus(Qt::TabFocusReason);
    QStringList seen;
    for (int i = 0; i < order.size(); ++i) {
        // Each Tab goes to whatever has the focus now, so the loop follows the real chain instead
        // of assuming it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, order);
}

// A widget without a focus policy takes no focus when clicked, so using a toolbar leaves the caret
// in the number being edited. The same policy keeps these widgets out of the Tab ring tested in
// tabOrder().
void LayoutTest::decorationsTakeNoFocus() {
    for (const char* name : {"fraAll_0", "fraAll_1", "fraAll_2", "lblRU", "lblRD", "lblRF", "S1",
                             "S2", "SR", "Line1", "Line2", "Line3", "CBar1", "CBar2", "SBar1"})
        QCOMPARE(f->find(QLatin1String(name))->focusPolicy(), Qt::NoFocus);
    for (const char* bar : {"MOT", "LGT", "NOFT", "NOST"}) {
        auto* toolbar = f->find<QToolBar>(QLatin1String(bar));
        QCOMPARE(toolbar->focusPolicy(), Qt::NoFocus);
        for (QAction* action : toolbar->actions())
            if (QWidget* button = toolbar->widgetForAction(action))
                QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

// Hidden and disabled controls are included, since they must have their names ready when they
// appear. The result labels are not here because their names are their numbers.
void LayoutTest::accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    const char* rows[][2] = {
        {"txt1U", "First number numerator"},
        {"txt1D", "First number denominator"},
        {"txt1F", "First number whole part"},
        {"txt2U", "Second number numerator"},
        {"txt2D", "Second number denominator"},
        {"txt2F", "Second number whole part"},
        {"S1", "First number minus sign"},
        {"S2", "Second number minus sign"},
        {"SR", "Result minus sign"},
        {"CmdCalculate", "Calculate"},
        {"Cmd1_0", "First number reduce"},
        {"Cmd1_1", "First number convert"},
        {"Cmd2_0", "Second number reduce"},
        {"Cmd2_1", "Second number convert"},
        {"cmdR_0", "Result reduce"},
        {"cmdR_1", "Result convert"},
    };
    for (const auto& row : rows) QTest::newRow(row[0]) << row[0] << row[1];
}

void LayoutTest::accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f->find(name));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), spoken);
}

// With the other fields at their start values this is 7/1 + 0/1 = 7/1. The 7 differs from the
// label's start text "0", so the name must follow the calculation. For these labels the number is
// the name and the role is the description.
void LayoutTest::resultLabelsSpeakTheirNumber() {
    f->type(Field::txt1U, QStringLiteral("7"));
    QTest::mouseClick(f->find(QStringLiteral("CmdCalculate")), Qt::LeftButton);
    const char* rows[][3] = {{"lblRU", "7", "Result numerator"},
                             {"lblRD", "1", "Result denominator"}};
    for (const auto& row : rows) {
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(f->find(QLatin1String(row[0])));
        QCOMPARE(iface->text(QAccessible::Name), QLatin1String(row[1]));
        QCOMPARE(iface->text(QAccessible::Description), QLatin1String(row[2]));
    }
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
