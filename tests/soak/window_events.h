#pragma once
// A seeded source of real input events for the window: key presses, pastes, focus moves, clicks
// on buttons and toolbar buttons, menu triggers and shortcut keys, keys that reach the window
// itself, mouse presses anywhere on it and ticks of its timer. Menus and message boxes that open
// while an event runs (a field's context menu, a menu of the menu bar, the view menu and the
// boxes that the window shows itself) are answered the way a user would.

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/soak/soak_answers.h"

class QMenu;
class QMessageBox;
class QWidget;

namespace vendilo::test {

struct SoakEvent {
    std::string what;
    bool mustChangeNothing = false;  // a click on a disabled button
    std::string failure;             // what the event itself expected and did not get
};

class EventSource : public QObject {
public:
    EventSource(vendilo::ui::Form1& form, SoakAnswers& answers, vendilo::test::Rng& rng);
    ~EventSource() override;

    // Performs one event, then lets the window settle: posted events delivered, menus left open
    // answered.
    SoakEvent Next();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::uint32_t below(std::uint32_t n) { return rng_.Below(n); }
    bool chance(std::uint32_t percent) { return rng_.Below(100) < percent; }

    bool focusChange(SoakEvent& ev);
    bool typing(SoakEvent& ev);
    bool editingKey(SoakEvent& ev);
    bool enter(SoakEvent& ev);
    bool paste(SoakEvent& ev);
    bool pushButton(SoakEvent& ev);
    bool toolButton(SoakEvent& ev);
    bool menuTrigger(SoakEvent& ev);
    bool shortcutKey(SoakEvent& ev);
    bool windowKey(SoakEvent& ev);
    bool mousePress(SoakEvent& ev);
    bool lintTick(SoakEvent& ev);
    bool altKey(SoakEvent& ev);
    bool menuBarClick(SoakEvent& ev);

    void settle();
    void reactivate();
    QWidget* keyTarget();
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void answerLater();
    bool answerOpen();  // answers an open message box or popup menu, if there is one
    void answer(QMenu* menu);
    void answer(QMessageBox* box);
    void clickField(QWidget* field);
    QWidget* randomVisibleField();
    QPoint pointIn(const QWidget* w);

    vendilo::ui::Form1& form_;
    SoakAnswers& answering_;
    const vendilo::test::RecordingPort& port_;
    vendilo::test::Rng& rng_;
    int answers_ = 0;                   // menus answered during the current event
    std::vector<std::string> clicked_;  // push buttons clicked, by name
    std::string unexpected_;            // what went wrong outside any one check
};

// A readable name for a widget: its object name, else its class.
std::string widgetName(const QWidget* w);

}  // namespace vendilo::test
