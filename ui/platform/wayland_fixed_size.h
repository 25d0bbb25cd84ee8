#pragma once
// On Wayland Qt draws the title bars itself, and their maximize button shows even on a window of
// fixed size (the main window, a message box). Pressing it sends the compositor a request to
// maximize at once; Weston then sends a maximized size, and when the window keeps its own size it
// ends the connection, and the program with it. Qt tells the window in the same call, before
// anything has gone out: there the request is taken back, by a request of our own to the
// compositor (Qt sends none, as it has not seen the state change yet), and Qt's state is put back
// to normal. A window that may change its size (the tape) is left to maximize.

#include <QObject>

namespace vendilo::ui {

struct WaylandCalls;

class WaylandFixedSize : public QObject {
public:
    WaylandFixedSize();  // after QApplication; off Wayland it does nothing

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const WaylandCalls* calls_ = nullptr;  // from the Wayland module
};

}  // namespace vendilo::ui
