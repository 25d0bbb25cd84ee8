#include "ui/num_lock.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

// Xlib's macros (None, Bool, Status, KeyPress ...) clash with Qt's names: include it last.
#include <X11/XKBlib.h>

namespace vendilo::ui {

NumLock readNumLock() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return NumLock::Unknown;

    static const Atom numLock = XInternAtom(display, "Num Lock", True);
    Bool on = False;
    if (numLock != None && XkbGetNamedIndicator(display, numLock, nullptr, &on, nullptr, nullptr))
        return on ? NumLock::On : NumLock::Off;
    return NumLock::Unknown;
}

}  // namespace vendilo::ui
