/*
 * Finds which indicator bit is Num Lock over Qt's own X connection, asks the server for that bit's
 * changes, and picks them out of the native events Qt hands to the filter. create() does the
 * asking, so the object starts with a known bit and state. When the keyboard changes, reread()
 * looks both up again.
 */
#include "ui/platform/xkb_num_lock.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <cstring>

// Xlib's macros (None, Bool, Status, KeyPress ...) clash with Qt's names: include it last.
#include <X11/XKBlib.h>
#include <X11/extensions/XKBproto.h>

namespace vendilo::ui {

namespace {

// nativeEventFilter copies a raw event over this struct, which works only while it has exactly the
// wire size.
static_assert(sizeof(xkbIndicatorNotify) == sz_xkbIndicatorNotify);

Display* x11Display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Num Lock's bit among the indicators and whether it is lit, in one round trip.
bool readIndicator(Display* display, std::uint32_t& indicator, bool& on) {
    // True means look up only: a name the server has never seen gives 0, so no such indicator.
    const Atom name = XInternAtom(display, "Num Lock", True);
    int index = -1;
    Bool lit = False;
    if (name == 0 || !XkbGetNamedIndicator(display, name, &index, &lit, nullptr, nullptr) ||
        index < 0 || index >= XkbNumIndicators)
        return false;
    // The range check above keeps this shift defined; index 1 gives 0x2.
    indicator = 1u << index;
    on = lit;
    return true;
}

// Only Num Lock's changes, added to what Qt selected for its own keyboard on the same connection.
void selectIndicator(Display* display, std::uint32_t indicator) {
    // The mask covers every indicator but only this bit is set, so selecting a new bit also drops
    // the old one.
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbIndicatorStateNotify, XkbAllIndicatorsMask,
                          indicator);
    // The request has no reply to wait for and could otherwise linger in Xlib's buffer.
    XFlush(display);
}

}  // namespace

XkbNumLock* XkbNumLock::create(QObject* parent) {
    Display* display = x11Display();
    int opcode = 0, eventBase = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!display || !XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor))
        return nullptr;
    std::uint32_t indicator = 0;
    bool on = false;
    if (!readIndicator(display, indicator, on)) return nullptr;
    selectIndicator(display, indicator);
    return new XkbNumLock(eventBase, indicator, on ? NumLock::On : NumLock::Off, parent);
}

XkbNumLock::XkbNumLock(int eventBase, std::uint32_t indicator, NumLock now, QObject* parent)
    : NumLockSource(parent), eventBase_(eventBase), indicator_(indicator), state_(now) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(this);
}

XkbNumLock::~XkbNumLock() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool XkbNumLock::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || !message) return false;
    const auto* bytes = static_cast<const unsigned char*>(message);
    // The top bit marks an event sent by another client, so with base 85 both 85 and 213 match.
    // XKB's events share this one code; the next byte tells them apart.
    if ((bytes[0] & 0x7f) != eventBase_) return false;
    switch (bytes[1]) {
    case XkbIndicatorStateNotify: {
        xkbIndicatorNotify event;
        std::memcpy(&event, message, sizeof event);
        if (!(event.changed & indicator_)) break;
        state_ = event.state & indicator_ ? NumLock::On : NumLock::Off;
        emit changed(state_);
        break;
    }
    case XkbNewKeyboardNotify: reread(); break;  // another keyboard may number them otherwise
    default: break;
    }
    return false;
}

void XkbNumLock::reread() {
    Display* display = x11Display();
    std::uint32_t indicator = 0;
    bool on = false;
    // On failure the last known bit and state stay in force.
    if (!display || !readIndicator(display, indicator, on)) return;
    if (indicator != indicator_) selectIndicator(display, indicator);
    indicator_ = indicator;
    const NumLock now = on ? NumLock::On : NumLock::Off;
    if (now == state_) return;
    state_ = now;
    emit changed(state_);
}

}  // namespace vendilo::ui
