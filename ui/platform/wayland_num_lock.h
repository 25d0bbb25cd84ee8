#pragma once
// Num Lock on Wayland. A Wayland client is told the keyboard's modifiers, the locks among them,
// only while one of its surfaces has the keyboard focus: a keyboard object of our own on Qt's
// seat hears them and reads the Num Lock indicator from the compositor's keymap. While the
// window does not have the focus nothing is known, and the state is Off, so that the panel stays
// blank rather than claim a state.

#include <memory>

#include "ui/platform/num_lock.h"
#include "ui/platform/wayland_calls.h"

namespace vendilo::ui {

class WaylandNumLock : public NumLockSource, private WaylandKeyboardEvents {
public:
    // None when the platform is not Wayland or the Wayland module cannot be loaded. Without a
    // seat with a keyboard it stays Off.
    static WaylandNumLock* create(QObject* parent);

    NumLock state() const override { return focused_ && on_ ? NumLock::On : NumLock::Off; }

private:
    WaylandNumLock(const WaylandCalls& calls, wl_display* display, QObject* parent);
    void numLockSeen(bool focused, bool on) override;

    bool focused_ = false;
    bool on_ = false;
    std::unique_ptr<WaylandKeyboard> keyboard_;
};

}  // namespace vendilo::ui
