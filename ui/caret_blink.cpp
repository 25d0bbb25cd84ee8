#include "ui/caret_blink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace vendilo::ui {

namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::ShortcutOverride:  // a key, also one that a shortcut takes
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: return true;
    default: return false;
    }
}

}  // namespace

CaretBlink::CaretBlink(QObject* parent, int idleMs) : QObject(parent), idleMs_(idleMs) {
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &CaretBlink::idleTimeout);
    sinceInput_.start();
    idle_.start(idleMs_);
    QCoreApplication::instance()->installEventFilter(this);
}

CaretBlink::~CaretBlink() {
    QCoreApplication::instance()->removeEventFilter(this);
    if (resting_) wake();
}

void CaretBlink::idleTimeout() {
    // The timer runs from the first key of a spell of work, not from the last: restarting it on
    // every key would cost more than looking at the clock once when it runs out.
    const qint64 left = idleMs_ - sinceInput_.elapsed();
    if (left > 0) {
        idle_.start(static_cast<int>(left));
        return;
    }
    rest();
}

void CaretBlink::rest() {
    resting_ = true;
    // A flash time of 0 is Qt's "does not blink": the caret stays on and its timer stops.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretBlink::wake() {
    resting_ = false;
    QGuiApplication::styleHints()->setCursorFlashTime(-1);  // the desktop's own again
}

bool CaretBlink::eventFilter(QObject* watched, QEvent* e) {
    if (isInput(e->type())) {
        sinceInput_.restart();
        if (resting_) wake();
        if (!idle_.isActive()) idle_.start(idleMs_);
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace vendilo::ui
