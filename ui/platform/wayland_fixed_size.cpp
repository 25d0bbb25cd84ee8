#include "ui/platform/wayland_fixed_size.h"

#include <wayland-client.h>

#include <cstdint>

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace vendilo::ui {

namespace {

// Requests of xdg_toplevel, by their opcodes in the stable xdg-shell protocol.
constexpr std::uint32_t kUnsetMaximized = 10;
constexpr std::uint32_t kUnsetFullscreen = 12;

void request(QWindow* window, std::uint32_t opcode) {
    auto* toplevel =
        static_cast<wl_proxy*>(QGuiApplication::platformNativeInterface()->nativeResourceForWindow(
            "xdg_toplevel", window));
    if (toplevel)
        wl_proxy_marshal_flags(toplevel, opcode, nullptr, wl_proxy_get_version(toplevel), 0);
}

void holdFixedSize(QWindow* window) {
    QObject::connect(window, &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
        if (state != Qt::WindowMaximized && state != Qt::WindowFullScreen) return;
        if (window->minimumSize() != window->maximumSize()) return;
        request(window, state == Qt::WindowMaximized ? kUnsetMaximized : kUnsetFullscreen);
        window->setWindowStates(window->windowStates() &
                                ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    });
}

}  // namespace

WaylandFixedSize::WaylandFixedSize() {
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        QGuiApplication::instance()->installEventFilter(this);
}

bool WaylandFixedSize::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated)
        if (auto* window = qobject_cast<QWindow*>(watched)) holdFixedSize(window);
    return false;
}

}  // namespace vendilo::ui
