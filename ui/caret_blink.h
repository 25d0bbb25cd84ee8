#pragma once
// The caret blinks while the user works and stands still after a while without a key or a
// click, as GTK's does; the next key or click makes it blink again. A window left open then
// wakes for nothing but its clock.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace vendilo::ui {

class CaretBlink : public QObject {
public:
    static constexpr int kIdleMs = 10000;

    explicit CaretBlink(QObject* parent = nullptr, int idleMs = kIdleMs);
    ~CaretBlink() override;

    bool resting() const { return resting_; }
    // The idle timer's end: rests when no input came within the idle time, else waits again.
    void idleTimeout();
    // Stops the blink until the next key or click.
    void rest();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void wake();

    int idleMs_;
    QTimer idle_;
    QElapsedTimer sinceInput_;
    bool resting_ = false;
};

}  // namespace vendilo::ui
