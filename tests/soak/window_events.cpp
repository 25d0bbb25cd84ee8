/*
 * Plays a random user against the live window. Each call of Next() draws one kind of action by
 * weight, sends it to the widgets as key, mouse, timer or menu events, and returns a SoakEvent
 * that says what was done and which expectation failed. The action methods compare the model, the
 * focus, the recorded clicks or the popups noted by the port with what the action should have
 * caused; anything that depends on the earlier state is read before the event goes out. Menus and
 * message boxes may open inside a nested event loop, so an application-wide event filter queues an
 * answer whenever one shows. settle() then clears what is left and gives the main window its
 * activation back.
 */
#include "tests/soak/window_events.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QToolBar>
#include <array>
#include <functional>

#include "tests/support/escape.h"
#include "tests/support/window_probe.h"
#include "ui/number_field.h"
#include "ui/tape_window.h"

using namespace vendilo::ui;

using vendilo::Field;

namespace vendilo::test {

namespace {

// What a user types: digits most of all, then every character the field's parse cares about,
// blanks, tabs, letters it does not know and the keys that type a calculation.
constexpr std::array<const char*, 35> kTyped{
    "0", "1", "2", "3", "4",        "5",        "6", "7", "8", "9", "+", "-",
    ".", "e", "E", "d", "D",        "&",        "H", "O", "h", "o", " ", "\t",
    "x", "F", "b", "z", "\xD0\xB6", "\xC3\xA9", ",", "/", "*", ":", "="};

// Pasted texts that reach the corners of the parse, line breaks and overlong texts included,
// decimals that go in as the fraction they stand for, and typeset fractions.
constexpr std::array<const char*, 31> kPasted{
    "9e9",       "1e9",     "&HF",    "&O7",      "-.5",     "1d2",
    "999",       "0",       "",       "1 2",      " \t\n",   "2.9",
    "e5",        "&H",      "-0",     "0\r\n",    "1e",      "&o8",
    "5E-1",      "-9d",     "12345",  "\r\n\r\n", "7\r",     "2147483648",
    "0.333",     "3.14159", "0,1428", "999.9",    "1\u00bd", "-\u00b3\u2044\u2084",
    "1 7\u22158"};

// CmdCalculate has to stay last: pushButton() draws one index more than there are entries and
// clamps it to the last one, which is what doubles that button's share. The constructor also
// connects each name here, so a button missing from the list would never be recorded in clicked_.
constexpr const char* kButtons[] = {"Cmd1_0", "Cmd1_1", "Cmd2_0",      "Cmd2_1",
                                    "cmdR_0", "cmdR_1", "CmdCalculate"};

// The name is only for the event's description; the key and modifiers are what is sent.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Sent to whatever has the focus, with no expectation stated in editingKey(), so entries may be
// added, removed or reordered freely.
const Key kEditingKeys[] = {
    {Qt::Key_Backspace, {}, "Backspace"},
    {Qt::Key_Delete, {}, "Delete"},
    {Qt::Key_Left, {}, "Left"},
    {Qt::Key_Right, {}, "Right"},
    {Qt::Key_Home, {}, "Home"},
    {Qt::Key_End, {}, "End"},
    {Qt::Key_Up, {}, "Up"},
    {Qt::Key_Down, {}, "Down"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete"},
    {Qt::Key_Escape, {}, "Escape"},
    {Qt::Key_Space, {}, "Space"},
    {Qt::Key_Insert, {}, "Insert"},
    {Qt::Key_Menu, {}, "Menu"},
};

// The order carries meaning, because shortcutKey() derives the expected result from the index: 0
// to 3 are operations 1 to 4, 4 to 7 are languages 1 to 4, 8 to 11 are the options of the first
// number and 12 to 15 those of the second. The last two, 16 and 17, act only when no control has
// the focus. A new entry in the middle would shift every check after it.
const Key kShortcuts[] = {
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
    {Qt::Key_M, Qt::ControlModifier, "Ctrl+M"},
    {Qt::Key_D, Qt::ControlModifier, "Ctrl+D"},
    {Qt::Key_E, Qt::ControlModifier, "Ctrl+E"},
    {Qt::Key_R, Qt::ControlModifier, "Ctrl+R"},
    {Qt::Key_L, Qt::ControlModifier, "Ctrl+L"},
    {Qt::Key_G, Qt::ControlModifier, "Ctrl+G"},
    {Qt::Key_F1, Qt::ControlModifier, "Ctrl+F1"},
    {Qt::Key_F2, Qt::ControlModifier, "Ctrl+F2"},
    {Qt::Key_F3, Qt::ControlModifier, "Ctrl+F3"},
    {Qt::Key_F4, Qt::ControlModifier, "Ctrl+F4"},
    {Qt::Key_F1, Qt::ShiftModifier, "Shift+F1"},
    {Qt::Key_F2, Qt::ShiftModifier, "Shift+F2"},
    {Qt::Key_F3, Qt::ShiftModifier, "Shift+F3"},
    {Qt::Key_F4, Qt::ShiftModifier, "Shift+F4"},
    {Qt::Key_H, Qt::ControlModifier, "Ctrl+H"},
    {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+A"},
};

// Keys for the window's own table, and some it does not list.
constexpr Qt::Key kWindowKeys[] = {
    Qt::Key_Alt,    Qt::Key_F1,     Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_A,
    Qt::Key_S,      Qt::Key_M,      Qt::Key_D,  Qt::Key_E,  Qt::Key_H,  Qt::Key_L,
    Qt::Key_R,      Qt::Key_G,      Qt::Key_X,  Qt::Key_5,  Qt::Key_F5, Qt::Key_Space,
    Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab};

// Also called with key 0 to describe modifiers held during a mouse press; the text then ends in a
// plus sign, as in Alt+, which is cut to Alt. A key whose own name is the plus sign would lose it
// too, but neither caller passes one.
std::string keyName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    std::string name = QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString();
    if (!name.empty() && name.back() == '+') name.pop_back();  // modifiers alone
    return name;
}

// A reference into the model the form holds, so a caller that keeps it across an event reads the
// new state through it. Values needed from before the event must be copied out first.
const vendilo::CalculatorState& calcOf(Form1& form) { return form.model().calc; }

// What a menu command must have done once the event is over; empty for commands not followed
// here. The view toggles are read before the command runs.
std::function<std::string()> expectedEffect(Form1& form, const std::string& item) {
    // The returned checks run after this function has ended. They refer to the form's own model,
    // so they see its state at the time they run and need the form to be alive; the item name is
    // copied into them because toolButton() passes a temporary.
    const vendilo::Form1Model& m = form.model();
    static const std::pair<const char*, int> kOperations[] = {
        {"mnuMOA", 1}, {"mnuMOS", 2}, {"mnuMOM", 3}, {"mnuMOD", 4}};
    // Two menu items lead to each language, so both names map to the same number.
    static const std::pair<const char*, int> kLanguages[] = {
        {"mnuEn", 1},  {"mnuRu", 2},  {"mnuLt", 3},  {"mnuDE", 4},
        {"mnuVEn", 1}, {"mnuVRu", 2}, {"mnuVLt", 3}, {"mnuVDe", 4}};
    static const char* const kOptions[] = {"mnuNOFP", "mnuNOFN", "mnuNOFF", "mnuNOFC",
                                           "mnuNOSP", "mnuNOSN", "mnuNOSF", "mnuNOSC"};
    for (auto [name, op] : kOperations)
        if (item == name)
            return [&m, op = op, item] {
                return static_cast<int>(m.calc.Operation) == op
                           ? ""
                           : item + " did not select its operation; ";
            };
    for (auto [name, lang] : kLanguages)
        if (item == name)
            return [&m, lang = lang, item] {
                return m.calc.Lang == lang ? "" : item + " did not select its language; ";
            };
    // The eight options are two groups of four in the same order, so the index gives both the
    // number and the row. For mnuNOSF the index is 6: the second number, row 2, which holds when
    // txt2F is hidden. Reordering kOptions would silently change what each name is checked for.
    for (int i = 0; i < 8; ++i) {
        if (item != kOptions[i]) continue;
        return [&m, i, item] {
            const auto& c = m.calc;
            const bool negative = i < 4 ? c.S1_Visible : c.S2_Visible;
            const bool compound = i < 4 ? c.txt1F_Visible : c.txt2F_Visible;
            const int row = i % 4;
            const bool holds = row == 0   ? !negative
                               : row == 1 ? negative
                               : row == 2 ? !compound
                                          : compound;
            return holds ? std::string() : item + " did not set its option; ";
        };
    }
    const vendilo::WindowState& w = m.win;
    // The order of these six flags must match kViews, since the index of a command's name picks
    // the flag it should flip.
    auto parts = [&w] {
        return std::array<bool, 6>{w.mnuMO.visible,
                                   w.SBar1_Visible,
                                   w.CBar1.Item("MOT").visible,
                                   w.CBar1.Item("LGT").visible,
                                   w.CBar2.Item("NOFT").visible,
                                   w.CBar2.Item("NOST").visible};
    };
    static const char* const kViews[] = {"mnuVMenu", "mnuVSBar", "mnuVMOT",
                                         "mnuVLGT",  "mnuVNOFT", "mnuVNOST"};
    // Copied now, before the command runs; the checks below hold this copy and call parts() again
    // for the state afterwards. Building the check after the command would compare the new state
    // with itself.
    const std::array<bool, 6> before = parts();
    for (std::size_t i = 0; i < 6; ++i) {
        if (item != kViews[i]) continue;
        // Comparing all six flags, not just the one toggled, also catches a command that changes
        // another part on the side.
        return [parts, before, i, item] {
            std::array<bool, 6> want = before;
            want[i] = !want[i];
            return parts() == want ? std::string() : item + " did not toggle its part alone; ";
        };
    }
    // With at least one part shown, mnuV must hide all six; with none shown, it must show all six.
    // If only the status bar is visible, any is true and every flag must read false afterwards, so
    // a flag still equal to any is a failure.
    if (item == "mnuV") {
        const bool any = before[0] || before[1] || before[2] || before[3] || before[4] || before[5];
        return [parts, any] {
            const std::array<bool, 6> now = parts();
            for (bool shown : now)
                if (shown == any)
                    return std::string("mnuV did not ") + (any ? "hide" : "show") + " every part; ";
            return std::string();
        };
    }
    // An empty function, not one that returns an empty string: callers test it before calling it.
    return {};
}

// The menu item that a toolbar button stands for.
std::string itemOfButton(const QString& toolbar, const QString& key) {
    // A table is needed because the names differ in case for one language: the button is De and
    // the item mnuDE.
    static const std::pair<const char*, const char*> kLanguages[] = {
        {"En", "mnuEn"}, {"Ru", "mnuRu"}, {"Lt", "mnuLt"}, {"De", "mnuDE"}};
    if (toolbar == QLatin1String("MOT"))
        return "mnu" + key.mid(3).toStdString();  // tbrMOA -> mnuMOA
    if (toolbar == QLatin1String("LGT")) {
        for (auto [k, item] : kLanguages)
            if (key == QLatin1String(k)) return item;
        // An unknown key gives an empty name, which matches no command in expectedEffect(), so the
        // click is made without a check of its effect.
        return {};
    }
    // Any toolbar other than the three named in this function is treated as belonging to the
    // second number.
    const std::string number = toolbar == QLatin1String("NOFT") ? "F" : "S";
    return "mnuNO" + number + key.mid(3, 1).toStdString();  // tbrNeg -> mnuNOFN
}

// The fixed focus order; Tab moves to the next control that is shown and enabled.
constexpr const char* kFocusOrder[] = {"Cmd1_0", "Cmd1_1", "Cmd2_0",      "Cmd2_1", "txt1F",
                                       "txt1U",  "txt1D",  "txt2D",       "txt2U",  "txt2F",
                                       "cmdR_0", "cmdR_1", "CmdCalculate"};

// Walks kFocusOrder from the current control and returns the first one that can take the focus. A
// null result means that no expectation can be formed, as when the focus is nowhere or on a widget
// outside the list, and the caller then skips the comparison. Each listed name must be a child of
// the form, because the lookup is used without a test.
QWidget* nextInFocusOrder(Form1& form, const QWidget* from, bool forward) {
    const int n = static_cast<int>(std::size(kFocusOrder));
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (from && from->objectName() == QLatin1String(kFocusOrder[i])) at = i;
    if (at < 0) return nullptr;
    // Runs up to n inclusive, so the starting control is tried last and is the answer when nothing
    // else is shown and enabled.
    for (int step = 1; step <= n; ++step) {
        // The remainder of a negative number is negative in C++, hence the second addition of n.
        // Going back from Cmd1_0 at index 0 with n = 13 gives -1, then 12, which is CmdCalculate.
        const int i = ((at + (forward ? step : -step)) % n + n) % n;
        auto* w = form.findChild<QWidget*>(QLatin1String(kFocusOrder[i]));
        if (w->isVisible() && w->isEnabled()) return w;
    }
    return nullptr;
}

// A field that takes the focus from the keyboard selects its whole text.
std::string wholeTextSelected(QWidget* w) {
    // Widgets that are not number fields, and null, pass without a check. An empty field passes
    // too, because the start and the end of its selection are both 0.
    auto* field = qobject_cast<NumberField*>(w);
    if (!field) return {};
    const QTextCursor cursor = field->textCursor();
    if (cursor.selectionStart() == 0 && cursor.selectionEnd() == field->toPlainText().size())
        return {};
    return widgetName(field) + " took the focus without selecting its text; ";
}

}  // namespace

// Accepts null, so callers can pass the focus widget without a test. The name of a Qt part is
// built by recursion on its parent: a viewport called qt_scrollarea_viewport in txt1U becomes
// txt1U/scrollarea_viewport. A widget without a name falls back to its class name.
std::string widgetName(const QWidget* w) {
    if (!w) return "nothing";
    // Qt's own parts, such as a field's viewport, are named after the control they belong to.
    if (w->objectName().startsWith(QLatin1String("qt_")) && w->parentWidget())
        return widgetName(w->parentWidget()) + "/" + w->objectName().mid(3).toStdString();
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    return w->metaObject()->className();
}

// The filter goes on the application object, not the form, because menus and message boxes are
// windows of their own whose Show events the form would not see. The application object must
// therefore exist before this one.
EventSource::EventSource(Form1& form, SoakAnswers& answers, vendilo::test::Rng& rng)
    : form_(form), answering_(answers), port_(answers.port), rng_(rng) {
    qApp->installEventFilter(this);
    for (const char* name : kButtons) {
        auto* button = form.findChild<QPushButton*>(QLatin1String(name));
        // clicked_ collects names in the order the buttons fire. enter() and pushButton() clear it
        // before they act and compare the whole list afterwards, so a double click signal or a
        // wrong button shows up as well as a missing one.
        connect(button, &QPushButton::clicked, this, [this, name] { clicked_.emplace_back(name); });
    }
}

EventSource::~EventSource() { qApp->removeEventFilter(this); }

// Returns false on every path: it only watches, and the event still reaches its receiver. Other
// event types leave at once, since the filter sees every event of the application.
bool EventSource::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::Show) return false;
    // Message boxes must be tested before dialogs, because QMessageBox is a QDialog and would
    // otherwise be reported as unexpected.
    if (qobject_cast<QMenu*>(watched) || qobject_cast<QMessageBox*>(watched)) {
        answerLater();  // from inside its own loop, once that runs
    } else if (auto* dialog = qobject_cast<QDialog*>(watched);
               dialog && !qobject_cast<vendilo::ui::TapeWindow*>(dialog)) {
        // The tape is a window of its own, never modal; any other dialog is a modal thing.
        unexpected_ += "a dialog opened past the port: " + widgetName(dialog) + "; ";
        // The dialog is still being shown at this point, so its rejection is queued for the event
        // loop. The guarded pointer covers a dialog destroyed before the queued call runs.
        QPointer<QDialog> shown(dialog);
        QMetaObject::invokeMethod(
            this,
            [shown] {
                if (shown) shown->reject();
            },
            Qt::QueuedConnection);
    }
    return false;
}

// Queues one answer and queues another as long as something was found open, so a submenu or a box
// opened by the first answer is handled in turn. The chain ends by itself when answerOpen() finds
// nothing.
void EventSource::answerLater() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (answerOpen()) answerLater();  // whatever the answer opened or left open
        },
        Qt::QueuedConnection);
}

// Handles one open thing and returns true when there was one, which tells the caller to look
// again. The modal message box goes first, since it blocks input to the windows behind it. A popup
// that is not a menu is simply closed.
bool EventSource::answerOpen() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        answer(box);
        return true;
    }
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return false;
    if (auto* menu = qobject_cast<QMenu*>(popup))
        answer(menu);
    else
        popup->close();
    return true;
}

// Picks a random usable entry or dismisses the menu. answers_ is set back to zero in Next(), so
// one event gets at most 12 answered menus and any further one is closed unanswered.
void EventSource::answer(QMenu* menu) {
    if (++answers_ > 12) {  // menus that keep opening menus: give up on them
        answering_.note("closed " + widgetName(menu));
        menu->close();
        return;
    }
    std::vector<QAction*> choices;
    // An entry with an empty rectangle has no place in the menu as laid out, so a click at its
    // centre would hit nothing or something else.
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled() &&
            !menu->actionGeometry(a).isEmpty())
            choices.push_back(a);
    const std::string name = widgetName(menu);
    // About one menu in three is dismissed even though it has entries. Escape is tried first as a
    // user would do it, and close() makes sure the menu does not stay open.
    if (choices.empty() || below(3) == 0) {
        answering_.note(name + " dismissed");
        QTest::keyClick(menu, Qt::Key_Escape);
        if (menu->isVisible()) menu->close();
        return;
    }
    QAction* chosen = choices[below(static_cast<std::uint32_t>(choices.size()))];
    // Noted before the click, because the click may run a handler that deletes the menu or changes
    // the captions.
    answering_.note(
        name + ": " +
        (chosen->objectName().isEmpty() ? chosen->text() : chosen->objectName()).toStdString());
    if (QMenu* sub = chosen->menu()) {
        // A click opens a submenu only after a hover delay; the Right key opens it at once. It is
        // answered when it shows.
        menu->setActiveAction(chosen);
        if (!sub->isVisible()) QTest::keyClick(menu, Qt::Key_Right);
        return;
    }
    // The chosen command may destroy the menu during the click, so the pointer is guarded before
    // it is used again. A menu that survives and stays visible is closed, or it would keep
    // receiving the keys of the next event.
    QPointer<QMenu> guard(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    if (guard && guard->isVisible()) guard->close();
}

// Return and Escape go to the box itself and so also exercise its default and escape handling. The
// other two ways look up the OK button, so the box has to have one.
void EventSource::answer(QMessageBox* box) {
    const std::uint32_t how = below(4);
    answering_.note(std::string("box closed by ") + (how == 0   ? "Return"
                                                     : how == 1 ? "Escape"
                                                     : how == 2 ? "Space"
                                                                : "OK"));
    if (how == 0)
        QTest::keyClick(box, Qt::Key_Return);
    else if (how == 1)
        QTest::keyClick(box, Qt::Key_Escape);
    else if (how == 2)
        QTest::keyClick(box->button(QMessageBox::Ok), Qt::Key_Space);
    else
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

// Brings the window to rest before the event is judged. Each round delivers posted events and
// answers whatever is open; a round that finds nothing ends the loop, and 20 rounds are the limit
// so that windows which keep opening cannot hang the run.
void EventSource::settle() {
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::sendPostedEvents();
        // Deletions requested with deleteLater() can be left waiting by the plain call above when
        // no event loop is running, so they are sent by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!answerOpen()) break;
    }
    reactivate();
    // Giving the activation back may post events of its own, and these must be delivered before
    // the state is checked.
    QCoreApplication::sendPostedEvents();
}

// Does nothing while a popup or modal window is open, because taking the activation then would
// pull the keyboard away from it.
void EventSource::reactivate() {
    // On a desktop a popup never takes the activation from the main window; the offscreen
    // platform hands it to the popup and, once it closes, to nobody. It is given back here, and
    // with it the focus to the control that had it.
    if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget() &&
        QApplication::activeWindow() != &form_) {
        // Qt marks this call as deprecated; the warning is silenced for this one line only.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(&form_);
        QT_WARNING_POP
    }
}

// Must be asked again for every key, since the key before it may have moved the focus or opened a
// popup. With an open popup the key goes to the popup's own focus widget if it has one, else to
// the popup.
QWidget* EventSource::keyTarget() {
    reactivate();
    // Where the window system delivers a key: a grab, an open popup, the focus, else the window.
    if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return &form_;
}

void EventSource::key(Qt::Key k, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(keyTarget(), k, modifiers);
}

// Sends one event and reports it. The port's list of popups and the notes of the answers are read
// during the event but not cleared here, so both must be empty when this is called: the popup
// checks look at the whole list and would count those of an earlier event.
SoakEvent EventSource::Next() {
    SoakEvent ev;
    answers_ = 0;
    unexpected_.clear();
    reactivate();
    using Kind = bool (EventSource::*)(SoakEvent&);
    struct Weighted {
        std::uint32_t weight;
        Kind kind;
    };
    // The weights are relative and add up to 106, so typing comes up about 20 times in 106. They
    // can be changed freely, because the total is summed below.
    static const Weighted kinds[] = {
        {12, &EventSource::focusChange}, {20, &EventSource::typing},
        {7, &EventSource::editingKey},   {5, &EventSource::enter},
        {9, &EventSource::paste},        {14, &EventSource::pushButton},
        {9, &EventSource::toolButton},   {7, &EventSource::menuTrigger},
        {6, &EventSource::shortcutKey},  {5, &EventSource::windowKey},
        {8, &EventSource::mousePress},   {1, &EventSource::lintTick},
        {1, &EventSource::altKey},       {2, &EventSource::menuBarClick},
    };
    std::uint32_t total = 0;
    for (const Weighted& w : kinds) total += w.weight;
    // A kind that returns false could not act, such as a click on a hidden menu bar, and another
    // is drawn. It must decline before sending anything or writing to ev, since ev is reused for
    // the next draw and settle() runs only after a kind that acted.
    for (;;) {
        std::uint32_t pick = below(total);
        for (const Weighted& w : kinds) {
            // Each weight covers a stretch of the range. A pick of 35 passes focusChange, leaving
            // 23, then typing, leaving 3, and lands in editingKey, whose weight is 7.
            if (pick < w.weight) {
                if ((this->*w.kind)(ev)) {
                    // Comes before the two lines below, because settling may still answer popups
                    // and so add to the notes or to unexpected_.
                    settle();
                    if (!unexpected_.empty()) ev.failure = unexpected_ + ev.failure;
                    if (!answering_.notes.empty()) ev.what += " [" + answering_.notes + "]";
                    return ev;
                }
                break;
            }
            pick -= w.weight;
        }
    }
}

// At least one field must be visible, or there would be nothing to choose from. Fields hidden by
// the number options are left out because a user could not click them.
QWidget* EventSource::randomVisibleField() {
    std::vector<QWidget*> shown;
    for (int i = 0; i < vendilo::kFieldCount; ++i)
        if (QWidget* f = form_.field(static_cast<Field>(i)); f->isVisible()) shown.push_back(f);
    return shown[below(static_cast<std::uint32_t>(shown.size()))];
}

// Stays off the outermost pixels: a width of 20 gives x from 1 to 18, never 0 or 19. The lower
// bound of 1 keeps the range from being empty for a widget two pixels wide or less, where the
// result is 1.
QPoint EventSource::pointIn(const QWidget* w) {
    return QPoint(
        1 + static_cast<int>(below(static_cast<std::uint32_t>(std::max(1, w->width() - 2)))),
        1 + static_cast<int>(below(static_cast<std::uint32_t>(std::max(1, w->height() - 2)))));
}

void EventSource::clickField(QWidget* field) {
    QTest::mouseClick(field, Qt::LeftButton, {}, pointIn(field));
}

// Of seven equal draws, two click into a field, one sets the focus directly, three move it by Tab
// or Shift+Tab and one clears it.
bool EventSource::focusChange(SoakEvent& ev) {
    switch (below(7)) {
    case 0:
    case 1: {
        QWidget* f = randomVisibleField();
        ev.what = "click into " + widgetName(f);
        clickField(f);
        return true;
    }
    case 2: {
        QWidget* f = randomVisibleField();
        ev.what = "focus " + widgetName(f) + " (Tab reason)";
        // Setting the focus on a widget that already has it sends no focus event, so the selection
        // is not made anew and must not be checked.
        const bool had = f->hasFocus();
        f->setFocus(Qt::TabFocusReason);
        QCoreApplication::sendPostedEvents();  // the selection follows the focus event
        if (!had) ev.failure += wholeTextSelected(f);
        return true;
    }
    case 3:
    case 4:
    case 5: {
        const bool forward = below(2);
        QWidget* from = QApplication::focusWidget();
        ev.what = std::string(forward ? "Tab" : "Shift+Tab") + " from " + widgetName(from);
        // Worked out before the key is sent, because leaving a control can change which others are
        // shown or enabled.
        QWidget* expected = nextInFocusOrder(form_, from, forward);
        // Qt delivers Shift+Tab as the separate key Backtab with Shift held, not as Tab.
        key(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendPostedEvents();
        QWidget* to = QApplication::focusWidget();
        if (expected && to != expected)
            ev.failure +=
                "the focus went to " + widgetName(to) + ", not to " + widgetName(expected) + "; ";
        // Checked only when the focus really moved; if it stayed where it was, the user's own
        // selection is still in place.
        if (to != from) ev.failure += wholeTextSelected(to);
        return true;
    }
    default:
        ev.what = "clear the focus of " + widgetName(QApplication::focusWidget());
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        return true;
    }
}

// Types one to three characters, usually clicking into a field first if none has the focus. What
// the text must turn into is not judged here; only the event's description is filled in.
bool EventSource::typing(SoakEvent& ev) {
    const std::uint32_t count = 1 + below(3);
    std::string typed;
    // Mostly where typing makes sense, but keys also go to buttons and to the window.
    if (!qobject_cast<NumberField*>(QApplication::focusWidget()) && chance(60)) {
        QWidget* field = randomVisibleField();
        ev.what = "click into " + widgetName(field) + ", ";
        clickField(field);
    }
    ev.what += "type into " + widgetName(QApplication::focusWidget()) + ": ";
    for (std::uint32_t i = 0; i < count; ++i) {
        // Half of the draws are digits outright, and 10 of the 35 entries in kTyped are digits
        // too, so about 64 percent of all characters are digits.
        const std::string c = below(2) ? std::string(1, static_cast<char>('0' + below(10)))
                                       : kTyped[below(kTyped.size())];
        typed += c;
        const QString text = probe::q(c);
        // The simple call takes a single char, which cannot hold a character of two bytes. Those
        // are sent with their text and a key code taken from the upper-case letter. The target is
        // looked up for every press, as a typed key may move the focus.
        auto press = [&] {
            if (c.size() == 1)
                QTest::keyClick(keyTarget(), c[0]);
            else
                QTest::sendKeyEvent(QTest::Click, keyTarget(),
                                    Qt::Key(text.toUpper().at(0).unicode()), text, Qt::NoModifier);
        };
        press();
    }
    ev.what += vendilo::test::Quoted(typed);
    return true;
}

bool EventSource::editingKey(SoakEvent& ev) {
    const Key& k = kEditingKeys[below(std::size(kEditingKeys))];
    // Named before the key is sent, because the key may move the focus.
    ev.what = std::string("key ") + k.name + " to " + widgetName(QApplication::focusWidget());
    key(k.key, k.modifiers);
    return true;
}

// The focus and the empty click list are taken before the key, since the pressed button's handler
// may move the focus.
bool EventSource::enter(SoakEvent& ev) {
    const bool keypad = below(3) == 0;
    QWidget* focus = QApplication::focusWidget();
    ev.what = std::string(keypad ? "Enter" : "Return") + " to " + widgetName(focus);
    clicked_.clear();
    key(keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    // A focused push button is the default button and Enter presses it; in a field, or with no
    // control holding the focus, Enter presses CmdCalculate.
    std::string want;
    if (qobject_cast<QPushButton*>(focus))
        want = widgetName(focus);
    else if (qobject_cast<NumberField*>(focus) || (!focus && !QApplication::activePopupWidget()))
        want = "CmdCalculate";
    // Demands exactly one click of the right button. want stays empty when some other widget has
    // the focus or a popup is open, and then nothing is asserted.
    if (!want.empty() && clicked_ != std::vector<std::string>{want})
        ev.failure +=
            "Enter pressed " + std::to_string(clicked_.size()) + " buttons, not " + want + "; ";
    return true;
}

// A third of the texts come from kPasted; the others are up to six random pieces, half of them
// digits and about one in twelve a line break. An empty text is possible and is pasted like any
// other.
bool EventSource::paste(SoakEvent& ev) {
    std::string text;
    if (below(3) == 0) {
        text = kPasted[below(kPasted.size())];
    } else {
        const std::uint32_t length = below(7);
        for (std::uint32_t i = 0; i < length; ++i) {
            const std::uint32_t r = below(12);
            text += r < 6    ? std::string(1, static_cast<char>('0' + below(10)))
                    : r == 6 ? std::string(below(2) ? "\r\n" : "\n")
                             : std::string(kTyped[below(kTyped.size())]);
        }
    }
    QApplication::clipboard()->setText(probe::q(text));
    ev.what.clear();
    // Asks where a key would go, not just what has the focus, because two of the ways below send
    // keys. If that is not a field, one is clicked first so that the paste has a target.
    auto* field = qobject_cast<NumberField*>(keyTarget());
    if (!field) {
        field = static_cast<NumberField*>(randomVisibleField());
        ev.what = "click into " + widgetName(field) + ", ";
        clickField(field);
    }
    // Four equal draws for three ways: Ctrl+V takes two of them.
    const std::uint32_t way = below(4);
    ev.what += "paste " + vendilo::test::Quoted(text) +
               (way == 0   ? " by Shift+Insert"
                : way == 1 ? " by paste() of " + widgetName(field)
                           : " by Ctrl+V");
    if (way == 0)
        key(Qt::Key_Insert, Qt::ShiftModifier);
    else if (way == 1)
        field->paste();
    else
        key(Qt::Key_V, Qt::ControlModifier);
    return true;
}

// Clicks a button or presses it from the keyboard, and checks that an enabled one fires exactly
// once and a disabled one not at all.
bool EventSource::pushButton(SoakEvent& ev) {
    // CmdCalculate twice as often as each of the others.
    const std::size_t pick = below(std::size(kButtons) + 1);
    auto* button = form_.findChild<QPushButton*>(
        QLatin1String(kButtons[std::min(pick, std::size(kButtons) - 1)]));
    // Read before the click, as the handler may disable the button, and the expectation below
    // depends on what the user saw.
    const bool enabled = button->isEnabled();
    clicked_.clear();
    if (enabled && below(5) == 0) {
        const bool enter = button->objectName() == QLatin1String("CmdCalculate") && below(2);
        ev.what = "focus " + widgetName(button) + ", " + (enter ? "Return" : "Space");
        button->setFocus(Qt::TabFocusReason);
        key(enter ? Qt::Key_Return : Qt::Key_Space);
    } else {
        ev.what = "click " + widgetName(button) + (enabled ? "" : " (disabled)");
        // A click on a disabled button is still sent, and the event is marked so that any change
        // after it counts as a fault.
        ev.mustChangeNothing = !enabled;
        QTest::mouseClick(button, Qt::LeftButton, {}, pointIn(button));
    }
    const std::vector<std::string> want =
        enabled ? std::vector<std::string>{widgetName(button)} : std::vector<std::string>{};
    if (clicked_ != want)
        ev.failure +=
            widgetName(button) + " was clicked " + std::to_string(clicked_.size()) + " times; ";
    return true;
}

bool EventSource::toolButton(SoakEvent& ev) {
    std::vector<std::pair<QToolBar*, QAction*>> shown;
    for (QToolBar* bar : form_.findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (!a->isSeparator())
                if (QWidget* w = bar->widgetForAction(a); w && w->isVisible())
                    shown.emplace_back(bar, a);
    // The view commands can hide every toolbar, and then there is nothing to click.
    if (shown.empty()) return false;
    auto [bar, action] = shown[below(static_cast<std::uint32_t>(shown.size()))];
    QWidget* button = bar->widgetForAction(action);
    ev.what = "click toolbar " + widgetName(bar) + "/" + action->objectName().toStdString();
    // Built before the click because the view toggles need the earlier state, and run after it. A
    // button without a known command gives an empty function.
    const auto effect =
        expectedEffect(form_, itemOfButton(bar->objectName(), action->objectName()));
    QTest::mouseClick(button, Qt::LeftButton, {}, pointIn(button));
    if (effect) ev.failure += effect();
    return true;
}

// Triggers any action that has an item in the model, through trigger() instead of the mouse, so
// commands in hidden menus are reached as well.
bool EventSource::menuTrigger(SoakEvent& ev) {
    std::vector<QAction*> items;
    for (QAction* a : form_.findChildren<QAction*>())
        if (!a->isSeparator() && probe::modelItem(form_.model(), a->objectName()))
            items.push_back(a);
    QAction* chosen = items[below(static_cast<std::uint32_t>(items.size()))];
    ev.what = "trigger " + chosen->objectName().toStdString();
    const auto effect = expectedEffect(form_, chosen->objectName().toStdString());
    chosen->trigger();
    if (effect) ev.failure += effect();
    return true;
}

// Opens a top-level menu by its access key or by a click. It declines when the bar is hidden,
// which the view commands can bring about.
bool EventSource::menuBarClick(SoakEvent& ev) {
    QMenuBar* bar = form_.menuBar();
    if (!bar->isVisible()) return false;
    std::vector<QAction*> tops;
    for (QAction* a : bar->actions())
        if (a->isVisible()) tops.push_back(a);
    if (tops.empty()) return false;
    QAction* top = tops[below(static_cast<std::uint32_t>(tops.size()))];
    const bool byKey = below(2);
    if (byKey) {  // its access key
        const QString caption = top->text();
        // The access key is the letter after the ampersand: a caption of &View gives V and so
        // Alt+V. Qt's codes for the keys A to Z equal the upper-case letters, so the letter
        // converts directly; a caption without such a letter, as another language may have,
        // declines.
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= caption.size()) return false;
        const QChar letter = caption.at(amp + 1).toUpper();
        if (letter < QLatin1Char('A') || letter > QLatin1Char('Z')) return false;
        ev.what = "key Alt+" + QString(letter).toStdString() + " to " +
                  widgetName(QApplication::focusWidget());
        key(Qt::Key(letter.unicode()), Qt::AltModifier);
    } else {
        ev.what = "click the menu bar's " + top->objectName().toStdString();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    }
    return true;
}

bool EventSource::shortcutKey(SoakEvent& ev) {
    const std::size_t pick = below(std::size(kShortcuts));
    const Key& k = kShortcuts[pick];
    QWidget* focus = QApplication::focusWidget();
    ev.what = std::string("key ") + k.name + " to " + widgetName(focus);
    const auto& c = calcOf(form_);
    // Copied before the key, because c follows the model and would show the new values in the
    // checks for an unchanged language or operation below.
    const int lang = c.Lang, operation = static_cast<int>(c.Operation);
    key(k.key, k.modifiers);

    // A menu's shortcut acts wherever the focus is; the two keys that only the window's table
    // knows act only when no control has the focus.
    const bool window = !focus || focus == &form_ || focus == form_.clientArea();
    auto expect = [&ev](bool holds, const char* what) {
        if (!holds) ev.failure += std::string(what) + "; ";
    };
    static constexpr int kOperation[] = {1, 2, 3, 4};
    static constexpr int kLanguage[] = {1, 2, 3, 4};
    if (pick < 4)
        expect(static_cast<int>(c.Operation) == kOperation[pick],
               "the shortcut did not select its operation");
    if (pick >= 4 && pick < 8)
        expect(c.Lang == kLanguage[pick - 4], "the shortcut did not select its language");
    // Entry 14 is Shift+F3: not below 12, so the second number, and row (14 - 8) % 4 = 2, so txt2F
    // must be hidden.
    if (pick >= 8 && pick < 16) {
        const bool first = pick < 12;
        const std::size_t row = (pick - 8) % 4;
        const bool negative = first ? c.S1_Visible : c.S2_Visible;
        const bool compound = first ? c.txt1F_Visible : c.txt2F_Visible;
        expect(row == 0   ? !negative
               : row == 1 ? negative
               : row == 2 ? !compound
                          : compound,
               "the shortcut did not set its number option");
    }
    // With a control in focus the key must leave the language exactly as it was; without one it
    // must select language 2. The next check treats operation 1 the same way.
    if (pick == 16) expect(c.Lang == (window ? 2 : lang), "Ctrl+H and the language");
    if (pick == 17)
        expect(static_cast<int>(c.Operation) == (window ? 1 : operation),
               "Ctrl+Shift+A and the operation");
    expect(port_.popups.empty(), "a shortcut opened the view menu");
    return true;
}

// Clears the focus first, so that the key reaches the window itself and its own key table and not
// a field.
bool EventSource::windowKey(SoakEvent& ev) {
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    const Qt::Key pressed = kWindowKeys[below(std::size(kWindowKeys))];
    // Ctrl is listed twice and so comes up in two of seven draws, since most of the table needs
    // it.
    static const Qt::KeyboardModifiers kMods[] = {Qt::NoModifier,
                                                  Qt::ControlModifier,
                                                  Qt::ControlModifier,
                                                  Qt::ShiftModifier,
                                                  Qt::ControlModifier | Qt::ShiftModifier,
                                                  Qt::AltModifier,
                                                  Qt::ControlModifier | Qt::AltModifier};
    const Qt::KeyboardModifiers mods =
        pressed == Qt::Key_Alt ? Qt::NoModifier : kMods[below(std::size(kMods))];
    ev.what = "clear the focus, key " + keyName(pressed, mods) + " to the window";
    const bool alt = pressed == Qt::Key_Alt || (mods & Qt::AltModifier);
    key(pressed, mods);

    // The table, for keys that reach the window: Alt going down opens the view menu at the
    // client's origin; with Ctrl or Shift the listed keys run their handlers.
    if (alt && (port_.popups.empty() || port_.popups.front() != std::pair(0, 0)))
        ev.failure += "Alt to the window opened no view menu at (0, 0); ";
    if (!alt && !port_.popups.empty()) ev.failure += "a key without Alt opened the view menu; ";
    const auto& c = calcOf(form_);
    const bool ctrl = mods & Qt::ControlModifier, shift = mods & Qt::ShiftModifier;
    auto expect = [&ev](bool holds, const char* what) {
        if (!holds) ev.failure += std::string(what) + "; ";
    };
    if (pressed >= Qt::Key_F1 && pressed <= Qt::Key_F4 && (ctrl || shift)) {
        // With both Ctrl and Shift held, Ctrl wins: Ctrl+Shift+F3 acts on the first number.
        const bool first = ctrl;
        const bool negative = first ? c.S1_Visible : c.S2_Visible;
        const bool compound = first ? c.txt1F_Visible : c.txt2F_Visible;
        if (pressed == Qt::Key_F1) expect(!negative, "F1 left the number negative");
        if (pressed == Qt::Key_F2) expect(negative, "F2 left the number positive");
        if (pressed == Qt::Key_F3) expect(!compound, "F3 left the number compound");
        if (pressed == Qt::Key_F4) expect(compound, "F4 left the number in fraction form");
    }
    // Only the keys in these two lists are checked. Others that may be drawn with Ctrl, such as R
    // and G, are sent without an expectation about the language.
    if (ctrl) {
        const std::pair<Qt::Key, int> operations[] = {
            {Qt::Key_A, 1}, {Qt::Key_S, 2}, {Qt::Key_M, 3}, {Qt::Key_D, 4}};
        for (auto [k, op] : operations)
            if (pressed == k)
                expect(static_cast<int>(c.Operation) == op,
                       "the table did not select the operation");
        const std::pair<Qt::Key, int> languages[] = {
            {Qt::Key_E, 1}, {Qt::Key_H, 2}, {Qt::Key_L, 3}};
        for (auto [k, lang] : languages)
            if (pressed == k) expect(c.Lang == lang, "the table did not select the language");
    }
    return true;
}

// Presses a random button with random modifiers somewhere in the client area, then checks the view
// menu and the About count. Only presses on the client's bare surface may affect either; one that
// lands on a child must leave both alone.
bool EventSource::mousePress(SoakEvent& ev) {
    QWidget* client = form_.clientArea();
    QPoint at;
    const std::uint32_t region = below(10);
    if (region == 9) {  // a field, whose context menu the right button opens
        QWidget* field = randomVisibleField();
        at = field->mapTo(client, pointIn(field));
    } else if (region < 4) {
        // Pixels around the area that counts towards About, which is tested below in units of 15
        // to the pixel. Its inner limits are x from 67 to 466 and y from 374 down, since 373 * 15
        // = 5595 is not above 5600 but 374 * 15 = 5610 is. The range of x 60 to 475 and y 368 to
        // 394 thus falls on both sides of them.
        at = QPoint(60 + static_cast<int>(below(416)),
                    368 + static_cast<int>(below(27)));  // about the strip
    } else if (region < 8) {
        // Looks for a point that no child covers. After 40 misses the last point is used as it is;
        // the checks below go by what the press really hits.
        for (int i = 0; i < 40; ++i) {  // the window's own surface, where there is any
            at = QPoint(static_cast<int>(below(static_cast<std::uint32_t>(client->width()))),
                        static_cast<int>(below(static_cast<std::uint32_t>(client->height()))));
            if (!client->childAt(at)) break;
        }
    } else if (region == 8) {
        at = QPoint(static_cast<int>(below(static_cast<std::uint32_t>(client->width()))),
                    static_cast<int>(below(static_cast<std::uint32_t>(client->height()))));
    }
    const std::uint32_t b = below(10);
    const Qt::MouseButton button = b < 6   ? Qt::RightButton
                                   : b < 9 ? Qt::LeftButton
                                           : Qt::MiddleButton;
    Qt::KeyboardModifiers mods;
    if (chance(50)) mods |= Qt::AltModifier;
    if (chance(15)) mods |= Qt::ControlModifier;
    if (chance(15)) mods |= Qt::ShiftModifier;
    const bool twice = chance(10);

    // The event must go to the child under the point, in the child's own coordinates, as a window
    // system would deliver it. Sending it to the client would skip the child.
    QWidget* target = client->childAt(at);
    if (!target) target = client;
    const QPoint local = target->mapFrom(client, at);
    const bool surface = target == client;
    const auto& c = calcOf(form_);
    const int clicksBefore = c.AboutClicks;
    ev.what = std::string(button == Qt::RightButton  ? "right"
                          : button == Qt::LeftButton ? "left"
                                                     : "middle") +
              (twice ? " double" : "") + " press" +
              (mods ? " with " + keyName(Qt::Key(0), mods) : "") + " at (" +
              std::to_string(at.x()) + ", " + std::to_string(at.y()) + ") on " + widgetName(target);

    // A handler may destroy the pressed widget, so every later step tests this pointer first.
    QPointer<QWidget> guard(target);
    QTest::mousePress(target, button, mods, local);
    // The window system asks for a context menu when the right button goes down.
    if (button == Qt::RightButton && guard) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, local, target->mapToGlobal(local), mods);
        QApplication::sendEvent(target, &menu);
    }
    if (guard) QTest::mouseRelease(target, button, mods, local);
    // Qt reports the second press of a double click as its own event type, so the sequence is
    // press, release, double click, release. The second press must open the view menu again.
    if (twice && guard) {
        QTest::mouseEvent(QTest::MouseDClick, target, button, mods, local);
        if (guard) QTest::mouseRelease(target, button, mods, local);
    }

    const std::size_t presses = twice ? 2 : 1;
    const bool right = button == Qt::RightButton;
    const std::size_t expected = surface && right ? presses : 0;
    if (port_.popups.size() != expected)
        ev.failure += "view menu opened " + std::to_string(port_.popups.size()) +
                      " times, expected " + std::to_string(expected) + "; ";
    // The port records positions in twips, 15 to a pixel: a press at (10, 20) must be recorded as
    // (150, 300).
    for (const auto& [x, y] : port_.popups)
        if (QPoint(x, y) != at * 15)
            ev.failure += "view menu opened at (" + std::to_string(x) + ", " + std::to_string(y) +
                          ") twips; ";
    if (surface && right && (mods & Qt::AltModifier)) {
        const int x = at.x() * 15, y = at.y() * 15;
        // All three limits are exclusive. The count rises by one for each press and stops at 255,
        // so a double press at 254 gives 255 and not 256.
        const bool counted = y > 5600 && x > 1000 && x < 7000;
        const int want =
            counted ? std::min<int>(255, clicksBefore + static_cast<int>(presses)) : clicksBefore;
        if (c.AboutClicks != want)
            ev.failure += "About count " + std::to_string(c.AboutClicks) + ", expected " +
                          std::to_string(want) + "; ";
        // Required for each right press with Alt on the surface, also outside the counted area.
        if (!form_.model().win.Lint_Enabled)
            ev.failure += "Alt and right press left Lint disabled; ";
    } else if (c.AboutClicks != clicksBefore) {
        ev.failure += "the About count changed; ";
    }
    return true;
}

// Sends the timer's event directly instead of waiting for its interval, which keeps the run fast
// and the order of events repeatable. After a tick the About count must be 0 and Lint disabled.
bool EventSource::lintTick(SoakEvent& ev) {
    auto* lint = form_.findChild<QTimer*>(QStringLiteral("Lint"));
    if (!lint->isActive()) return false;  // a stopped timer does not tick
    ev.what = "tick of Lint";
    // Must carry the timer's own id, because QTimer ignores timer events with any other.
    QTimerEvent tick(lint->timerId());
    QCoreApplication::sendEvent(lint, &tick);
    if (calcOf(form_).AboutClicks != 0 || form_.model().win.Lint_Enabled)
        ev.failure += "the tick left the About count or Lint running; ";
    return true;
}

bool EventSource::altKey(SoakEvent& ev) {
    QWidget* focus = QApplication::focusWidget();
    ev.what = "key Alt to " + widgetName(focus);
    // Worked out before the key, as the popup it opens may change the focus.
    const bool window = !focus || focus == &form_ || focus == form_.clientArea();
    key(Qt::Key_Alt);
    // Fails in both directions: when Alt on the window opened no menu, and when Alt on a focused
    // control did open one.
    if (window != !port_.popups.empty())
        ev.failure +=
            "Alt opened the view menu " + std::to_string(port_.popups.size()) + " times; ";
    return true;
}

}  // namespace vendilo::test
