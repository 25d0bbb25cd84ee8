/*
 * Starts the program and runs its event loop, whose result is the exit code. The font
 * configuration is parsed on another thread while the application object is built, and wait()
 * joins the two before the window is made. The window is then sized, checked and placed before it
 * is shown. A refusal, before the start or of the window, goes to stderr and ends with exit code
 * 1.
 */
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "ui/form1.h"
#include "ui/image_list.h"
#include "ui/platform/font_warmup.h"
#include "ui/platform/plugins_after_first_frame.h"
#include "ui/platform/quit_on_signal.h"
#include "ui/platform/start_failure.h"
#include "ui/platform/start_position.h"
#include "ui/platform/wayland_fixed_size.h"

int main(int argc, char* argv[]) {
    if (const auto refusal = vendilo::ui::refusalBeforeStart(argc, argv)) {
        std::fprintf(stderr, "%s\n", refusal->toLocal8Bit().constData());
        return 1;
    }
    vendilo::ui::FontWarmUp fonts;
    // Held by pointer so that it can end right after the QApplication constructor, not with main.
    auto guard = std::make_unique<vendilo::ui::PlatformStartGuard>(argc, argv);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Vendilo"));
    QApplication::setApplicationVersion(QStringLiteral(VENDILO_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Vendilo"));
    QApplication::setDesktopFileName(QStringLiteral("org.vendilo.Vendilo"));
    QApplication::setWindowIcon(vendilo::ui::windowIcon());
    vendilo::ui::QuitOnSignal quitOnSignal;
    vendilo::ui::WaylandFixedSize fixedSize;

    vendilo::ui::PluginsAfterFirstFrame plugins;
    // A font problem is only reported; the start goes on.
    if (const std::string& problem = fonts.wait(); !problem.empty())
        std::fprintf(stderr, "%s\n", problem.c_str());
    vendilo::ui::Form1 window;
    // Sized first, as the start position is worked out from the frame's geometry.
    window.adjustSize();
    if (const auto refusal = vendilo::ui::refusalOfWindow(window)) {
        std::fprintf(stderr, "%s\n", refusal->toLocal8Bit().constData());
        return 1;
    }
    // A Wayland compositor places the window itself and ignores this.
    if (const QScreen* screen = window.screen())
        window.move(
            vendilo::ui::startPosition(window.frameGeometry(), screen->availableGeometry()));
    plugins.restoreAfterFirstFrame(&window);
    window.show();
    return app.exec();
}
