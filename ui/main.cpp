#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ui/font_warmup.h"
#include "ui/form1.h"
#include "ui/image_list.h"
#include "ui/plugins_after_first_frame.h"

namespace {

// Qt's own -platform and -display options name a display as well as the environment does.
bool hasDisplay(int argc, char* argv[]) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) arg.remove_prefix(1);
        if (arg == "-platform" || arg == "-display") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Qt would abort with a long message about platform plugins; say it plainly instead.
    if (!hasDisplay(argc, argv)) {
        std::fputs("Vendilo needs a desktop: no display found.\n", stderr);
        return 1;
    }
    vendilo::ui::FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendilo"));
    QApplication::setApplicationVersion(QStringLiteral(VENDILO_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Vendilo"));
    QApplication::setDesktopFileName(QStringLiteral("org.vendilo.Vendilo"));
    QApplication::setWindowIcon(vendilo::ui::windowIcon());

    vendilo::ui::PluginsAfterFirstFrame plugins;
    fonts.wait();
    vendilo::ui::Form1 window;
    window.adjustSize();
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    plugins.restoreAfterFirstFrame(&window);
    window.show();
    return app.exec();
}
