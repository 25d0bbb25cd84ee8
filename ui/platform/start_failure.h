#pragma once
// What stops the window from opening, said in one line on stderr with exit status 1, instead of
// Qt's abort() and its long message that blames the installation.

#include <QString>
#include <optional>

class QWidget;

namespace vendilo::ui {

// What can be told before QApplication starts: no display named at all, a scale factor that
// leaves no window, a Wayland display whose socket is not there. Nothing when all is well.
std::optional<QString> refusalBeforeStart(int argc, char* argv[]);

// What the window, made but not shown, cannot be shown on: a screen of fewer than 16 bits per
// pixel, which Qt cannot paint on, a scale below 1, at which it is drawn wrongly, or one that
// makes it larger than the window system allows or its drawing larger than a few hundred MB.
// Nothing when all is well.
std::optional<QString> refusalOfWindow(const QWidget& window);

// While it lives, Qt's messages are gathered; if Qt gives up on the platform, the one line is
// written and the program exits with status 1. Made just before QApplication, ended just after.
class PlatformStartGuard {
public:
    PlatformStartGuard(int argc, char* argv[]);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace vendilo::ui
