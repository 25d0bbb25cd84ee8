#pragma once
// The keyboard's Num Lock indicator, as the window system reports it: a source says what it knows
// now and tells each change as it happens, so nothing needs to ask again and again.

#include <QObject>

namespace vendilo::ui {

enum class NumLock { Unknown, Off, On };

class NumLockSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    virtual NumLock state() const = 0;

signals:
    void changed(vendilo::ui::NumLock state);
};

// The source of the window system in use (X11 or Wayland); where the state cannot be read
// (offscreen, or an X server without the indicator) one that stays Unknown.
NumLockSource* createNumLockSource(QObject* parent);

}  // namespace vendilo::ui
