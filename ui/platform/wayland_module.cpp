// The Wayland module: a keyboard of our own on the compositor's seat, and requests to the
// compositor's objects, through libwayland-client.

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstring>

#include "ui/platform/wayland_calls.h"

namespace vendilo::ui {

namespace {

// The seat is found and bound on our own registry: Qt may have none to give (a compositor
// without input, as a headless one), and its events come on the queue Qt dispatches anyway.
class SeatKeyboard : public WaylandKeyboard {
public:
    SeatKeyboard(wl_display* display, WaylandKeyboardEvents* events);
    ~SeatKeyboard() override;

    // The compositor's events, from the listeners.
    void seatAdvertised(unsigned name, unsigned version);
    void keyboardPresent(bool present);
    void keymap(int fd, unsigned size);
    void focus(bool focused);
    void modifiers(unsigned depressed, unsigned latched, unsigned locked, unsigned group);

private:
    void tell(bool focused, bool on);

    // Not owned; it must outlive this object, which calls it from the compositor's events.
    WaylandKeyboardEvents* events_;
    wl_registry* registry_;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    xkb_context* context_;
    // Null until a keymap has been read; modifiers() ignores what comes before that, as masks mean
    // nothing without one.
    xkb_keymap* keymap_ = nullptr;
    xkb_state* xkb_ = nullptr;
    bool focused_ = false;
    bool on_ = false;
};

SeatKeyboard* self(void* data) { return static_cast<SeatKeyboard*>(data); }

void onGlobal(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
    if (std::strcmp(interface, wl_seat_interface.name) == 0)
        self(data)->seatAdvertised(name, version);
}

// Empty handlers like this one must stay: libwayland aborts when an event arrives whose entry in
// the listener is null.
void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener{onGlobal, onGlobalRemove};

void onCapabilities(void* data, wl_seat*, uint32_t capabilities) {
    self(data)->keyboardPresent((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0);
}

void onSeatName(void*, wl_seat*, const char*) {}

const wl_seat_listener kSeatListener{onCapabilities, onSeatName};

// The descriptor belongs to the receiver, so it is closed here whether or not the format is one
// that can be read.
void onKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) self(data)->keymap(fd, size);
    close(fd);
}

void onEnter(void* data, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {
    self(data)->focus(true);
}

void onLeave(void* data, wl_keyboard*, uint32_t, wl_surface*) { self(data)->focus(false); }

void onKey(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}

void onModifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched,
                 uint32_t locked, uint32_t group) {
    self(data)->modifiers(depressed, latched, locked, group);
}

void onRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

// The entries follow the order of the protocol's events, up to repeat info, which came with
// version 4.
const wl_keyboard_listener kKeyboardListener{onKeymap, onEnter,     onLeave,
                                             onKey,    onModifiers, onRepeatInfo};

// Older versions have no release request; there just the client's own object is destroyed and the
// compositor is not told.
void release(wl_keyboard* keyboard) {
    if (wl_keyboard_get_version(keyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
        wl_keyboard_release(keyboard);
    else
        wl_keyboard_destroy(keyboard);
}

// Without a display there is no registry, so no event arrives and the object stays silent. Nothing
// waits for the compositor here: seat, keyboard and keymap come later, each from an event of the
// one before.
SeatKeyboard::SeatKeyboard(wl_display* display, WaylandKeyboardEvents* events)
    : events_(events),
      registry_(display ? wl_display_get_registry(display) : nullptr),
      context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
    if (registry_) wl_registry_add_listener(registry_, &kRegistryListener, this);
}

// Goes from the newest object back to the oldest: keyboard, seat, registry, then the xkb state
// before its keymap and context. The xkb calls accept null, so a keymap that never came needs no
// test.
SeatKeyboard::~SeatKeyboard() {
    if (keyboard_) release(keyboard_);
    if (seat_ && wl_seat_get_version(seat_) >= WL_SEAT_RELEASE_SINCE_VERSION)
        wl_seat_release(seat_);
    else if (seat_)
        wl_seat_destroy(seat_);
    if (registry_) wl_registry_destroy(registry_);
    xkb_state_unref(xkb_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

void SeatKeyboard::seatAdvertised(unsigned name, unsigned version) {
    if (seat_) return;  // the first seat is the one a desktop has
    // Binding above the offered version is a protocol error, and above 5 events could come that
    // the listeners have no entry for: a seat offered at 8 is bound at 5, one offered at 3 at 3.
    seat_ = static_cast<wl_seat*>(
        wl_registry_bind(registry_, name, &wl_seat_interface, std::min(version, 5u)));
    wl_seat_add_listener(seat_, &kSeatListener, this);
}

// Capabilities are sent again on each change, so a keyboard is made just when there is none yet.
// When it goes, no leave event can be counted on, and the focus is given up here.
void SeatKeyboard::keyboardPresent(bool present) {
    if (present && !keyboard_) {
        keyboard_ = wl_seat_get_keyboard(seat_);
        wl_keyboard_add_listener(keyboard_, &kKeyboardListener, this);
    } else if (!present && keyboard_) {
        release(keyboard_);
        keyboard_ = nullptr;
        focus(false);
    }
}

void SeatKeyboard::keymap(int fd, unsigned size) {
    // A size of 0 would wrap round in size - 1 below.
    if (!context_ || size == 0) return;
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text == MAP_FAILED) return;
    // The compositor's text ends with a zero byte, counted in its size.
    xkb_keymap* keymap =
        xkb_keymap_new_from_buffer(context_, static_cast<const char*>(text), size - 1,
                                   XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    // The new keymap is compiled before the old one is dropped, so text that cannot be read or
    // parsed leaves the old keymap and state in use.
    if (!keymap) return;
    xkb_state_unref(xkb_);
    xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    xkb_ = xkb_state_new(keymap_);
}

// Leaving clears on_, so on return Num Lock counts as off until modifiers are heard. If they come
// before the enter event, they set on_ to true and the enter keeps it.
void SeatKeyboard::focus(bool focused) { tell(focused, focused && on_); }

void SeatKeyboard::modifiers(unsigned depressed, unsigned latched, unsigned locked,
                             unsigned group) {
    if (!xkb_) return;
    // The compositor sends one effective group, passed as the locked layout, with the depressed
    // and latched layouts 0.
    xkb_state_update_mask(xkb_, depressed, latched, locked, 0, 0, group);
    // The call gives -1 when the keymap has no such indicator, which counts as off, like 0.
    tell(focused_, xkb_state_led_name_is_active(xkb_, XKB_LED_NAME_NUM) > 0);
}

// Stores both values before telling, and tells even when nothing changed; the listener has to
// filter repeats.
void SeatKeyboard::tell(bool focused, bool on) {
    focused_ = focused;
    on_ = on;
    events_->numLockSeen(focused, on);
}

// The caller owns the result and deletes it through the base class.
WaylandKeyboard* watchKeyboard(wl_display* display, WaylandKeyboardEvents* events) {
    return new SeatKeyboard(display, events);
}

// The null interface means that the request creates no object, and the flags 0 leave the proxy
// alive after sending.
void request(wl_proxy* object, std::uint32_t opcode) {
    wl_proxy_marshal_flags(object, opcode, nullptr, wl_proxy_get_version(object), 0);
}

constexpr WaylandCalls kCalls{watchKeyboard, request};

}  // namespace

}  // namespace vendilo::ui

// C linkage keeps the name unmangled: it must stay the same as the string in kWaylandCalls, by
// which the program looks it up. The table is static, so the pointer stays valid while the module
// is loaded.
extern "C" const vendilo::ui::WaylandCalls* vendilo_wayland_calls() { return &vendilo::ui::kCalls; }
