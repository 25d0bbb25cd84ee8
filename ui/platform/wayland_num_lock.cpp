/*
 * Joins the module's keyboard to the NumLockSource interface: create() loads the calls and takes
 * the display connection that Qt already has, and the keyboard then reports to numLockSeen().
 */
#include "ui/platform/wayland_num_lock.h"

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>

namespace vendilo::ui {

WaylandNumLock* WaylandNumLock::create(QObject* parent) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return nullptr;
    const WaylandCalls* calls = loadWaylandCalls(nullptr);
    if (!calls) return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display =
        native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"))
               : nullptr;
    return new WaylandNumLock(*calls, display, parent);
}

WaylandNumLock::WaylandNumLock(const WaylandCalls& calls, wl_display* display, QObject* parent)
    : NumLockSource(parent), keyboard_(calls.watchKeyboard(display, this)) {}

// Compares states, not the pair: losing focus with Num Lock on goes from On to Off and emits,
// while losing it with Num Lock off stays Off and is silent.
void WaylandNumLock::numLockSeen(bool focused, bool on) {
    const NumLock before = state();
    focused_ = focused;
    on_ = on;
    if (state() != before) emit changed(state());
}

}  // namespace vendilo::ui
