/*
 * Undoes maximizing and full screen on Wayland windows of fixed size. An event filter on the
 * application notices when a window gets its platform surface and connects to that window's state
 * changes; the slot sends the opposite request through the module's calls and then resets Qt's
 * state.
 */
#include "ui/platform/wayland_fixed_size.h"

#include <cstdint>
#include <cstdio>

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include "ui/platform/wayland_calls.h"

namespace vendilo::ui {

namespace {

// Requests of xdg_toplevel, by their opcodes in the stable xdg-shell protocol.
constexpr std::uint32_t kUnsetMaximized = 10;
constexpr std::uint32_t kUnsetFullscreen = 12;

void request(const WaylandCalls& calls, QWindow* window, std::uint32_t opcode) {
    auto* toplevel =
        static_cast<wl_proxy*>(QGuiApplication::platformNativeInterface()->nativeResourceForWindow(
            "xdg_toplevel", window));
    // A window without a toplevel role, such as a popup, has no such object, and nothing is sent.
    if (toplevel) calls.request(toplevel, opcode);
}

// The slot keeps a reference to calls, which stays valid because the module is not unloaded; the
// connection ends with the window.
void holdFixedSize(const WaylandCalls& calls, QWindow* window) {
    QObject::connect(window, &QWindow::windowStateChanged, window,
                     [&calls, window](Qt::WindowState state) {
                         if (state != Qt::WindowMaximized && state != Qt::WindowFullScreen) return;
                         // Equal smallest and largest sizes are what marks a window as fixed.
                         if (window->minimumSize() != window->maximumSize()) return;
                         request(calls, window,
                                 state == Qt::WindowMaximized ? kUnsetMaximized : kUnsetFullscreen);
                         // This may emit the signal again, now with neither state, and the first
                         // test above ends that call.
                         window->setWindowStates(window->windowStates() &
                                                 ~(Qt::WindowMaximized | Qt::WindowFullScreen));
                     });
}

}  // namespace

WaylandFixedSize::WaylandFixedSize() {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    QString why;
    calls_ = loadWaylandCalls(&why);
    // Without the module the program goes on and just says why; the filter is then not installed,
    // so eventFilter() can rely on calls_.
    if (calls_)
        QGuiApplication::instance()->installEventFilter(this);
    else
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
}

bool WaylandFixedSize::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated)
        if (auto* window = qobject_cast<QWindow*>(watched)) holdFixedSize(*calls_, window);
    return false;
}

}  // namespace vendilo::ui
