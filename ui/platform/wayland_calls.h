#pragma once
// The window's uses of libwayland-client, in a module (modules.h) that only a Wayland session
// loads: linked into the program, the library and libffi under it would load on X11 too.

#include <cstdint>

class QString;
struct wl_display;
struct wl_proxy;

namespace vendilo::ui {

// What a keyboard of our own on the compositor's seat hears: whether a surface of the program
// has the keyboard focus, and whether the compositor's keymap shows Num Lock on.
class WaylandKeyboardEvents {
public:
    virtual void numLockSeen(bool focused, bool on) = 0;

protected:
    WaylandKeyboardEvents() = default;
    WaylandKeyboardEvents(const WaylandKeyboardEvents&) = default;
    WaylandKeyboardEvents& operator=(const WaylandKeyboardEvents&) = default;
    ~WaylandKeyboardEvents() = default;
};

// The keyboard; destroying it lets the seat go.
class WaylandKeyboard {
public:
    WaylandKeyboard() = default;
    WaylandKeyboard(const WaylandKeyboard&) = delete;
    WaylandKeyboard& operator=(const WaylandKeyboard&) = delete;
    virtual ~WaylandKeyboard() = default;
};

struct WaylandCalls {
    // A keyboard on the display's first seat, telling events each change; with no display, or
    // without a seat with a keyboard, it tells nothing.
    WaylandKeyboard* (*watchKeyboard)(wl_display* display, WaylandKeyboardEvents* events);
    // A request without arguments to an object of the compositor, by its opcode.
    void (*request)(wl_proxy* object, std::uint32_t opcode);
};

inline constexpr const char* kWaylandCalls = "vendilo_wayland_calls";

// The module's calls; none when it cannot be loaded, with the loader's reason in why.
const WaylandCalls* loadWaylandCalls(QString* why);

}  // namespace vendilo::ui
