#pragma once
// Num Lock on X11: read once from the server, then kept by the indicator-state notifications
// that the server's keyboard extension (XKB) sends whenever an indicator changes.

#include <QAbstractNativeEventFilter>
#include <cstdint>

#include "ui/platform/num_lock.h"

namespace vendilo::ui {

class XkbNumLock : public NumLockSource, public QAbstractNativeEventFilter {
public:
    // Asks the X server for the indicator and its events; none without an X11 display or when
    // the keyboard has no Num Lock indicator.
    static XkbNumLock* create(QObject* parent);

    // eventBase: the extension's first event code; indicator: Num Lock's bit among the
    // keyboard's indicators.
    XkbNumLock(int eventBase, std::uint32_t indicator, NumLock now, QObject* parent);
    ~XkbNumLock() override;

    NumLock state() const override { return state_; }

    // Reads each of the connection's events as it arrives; none is taken away from Qt.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    void reread();

    int eventBase_;
    std::uint32_t indicator_;
    NumLock state_;
};

}  // namespace vendilo::ui
