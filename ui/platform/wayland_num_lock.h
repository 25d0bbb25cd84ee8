#pragma once
// Num Lock on Wayland. A Wayland client is told the keyboard's modifiers, the locks among them,
// only while one of its surfaces has the keyboard focus: a keyboard object of our own on Qt's
// seat hears them and reads the Num Lock indicator from the compositor's keymap. While the
// window does not have the focus nothing is known, and the state is Off, so that the panel stays
// blank rather than claim a state.

#include "ui/platform/num_lock.h"

struct wl_display;
struct wl_keyboard;
struct wl_registry;
struct wl_seat;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace vendilo::ui {

class WaylandNumLock : public NumLockSource {
public:
    // None when the platform is not Wayland. Without a seat with a keyboard it stays Off.
    static WaylandNumLock* create(QObject* parent);
    ~WaylandNumLock() override;

    NumLock state() const override { return focused_ && on_ ? NumLock::On : NumLock::Off; }

    // The compositor's events, from the listeners.
    void seatAdvertised(unsigned name, unsigned version);
    void keyboardPresent(bool present);
    void keymap(int fd, unsigned size);
    void focus(bool focused);
    void modifiers(unsigned depressed, unsigned latched, unsigned locked, unsigned group);

private:
    WaylandNumLock(wl_display* display, QObject* parent);
    void tell(bool focused, bool on);

    wl_registry* registry_;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    xkb_context* context_;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* xkb_ = nullptr;
    bool focused_ = false;
    bool on_ = false;
};

}  // namespace vendilo::ui
