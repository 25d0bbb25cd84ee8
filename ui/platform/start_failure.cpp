/*
 * Explains in one line why no window can open, at three moments. refusalBeforeStart() looks at the
 * arguments and the environment alone, PlatformStartGuard takes over Qt's message handler while
 * QApplication is built, and refusalOfWindow() measures the finished window. The handler keeps the
 * warnings because they name the failing plugin before the fatal message arrives;
 * platformFailure() then makes the line from both. Guard and handler share the static pointer
 * gathered.
 */
#include "ui/platform/start_failure.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace vendilo::ui {

namespace {

const char* const kCannotOpen = "Vendilo cannot open a window: ";

// The value of Qt's own option (-platform, -display), which may also be spelt with two dashes.
QString option(int argc, char* argv[], std::string_view name) {
    // The last argument is not tried as a name, since no value could follow it.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) arg.remove_prefix(1);
        if (arg.substr(1) == name && arg.starts_with('-'))
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return {};
}

// The command line wins over the environment, as it does in Qt.
QString platformNamed(int argc, char* argv[]) {
    const QString named = option(argc, argv, "platform");
    return named.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : named;
}

QString xDisplay(int argc, char* argv[]) {
    const QString named = option(argc, argv, "display");
    return named.isEmpty() ? qEnvironmentVariable("DISPLAY") : named;
}

// An unset or empty name falls back to wayland-0, the client library's own default.
QString waylandDisplay() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    return name.isEmpty() ? QStringLiteral("wayland-0") : name;
}

// Where the Wayland client library looks for the display's socket; empty when it cannot tell.
QString waylandSocket() {
    // An absolute name is the socket's path itself; otherwise wayland-0 with the runtime folder
    // /run/user/1000 gives /run/user/1000/wayland-0.
    const QString name = waylandDisplay();
    if (QDir::isAbsolutePath(name)) return name;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + name;
}

// A named platform counts as a display, because one such as offscreen runs without X11 or Wayland.
bool hasDisplay(int argc, char* argv[]) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    return !option(argc, argv, "platform").isEmpty() || !option(argc, argv, "display").isEmpty();
}

// Debian's package of each platform plugin that Qt ships.
QString packageOf(const QString& platform) {
    if (platform.startsWith(QLatin1String("wayland"))) return QStringLiteral("qt6-wayland");
    static const QStringList base{"xcb",   "offscreen", "minimal", "minimalegl",
                                  "eglfs", "linuxfb",   "vnc",     "vkkhrdisplay"};
    return base.contains(platform) ? QStringLiteral("qt6-qpa-plugins") : QString();
}

// Gives the pattern's first group from the first line that matches, or an empty string when none
// does.
QString quoted(const QRegularExpression& pattern, const QStringList& lines) {
    for (const QString& line : lines)
        if (const auto m = pattern.match(line); m.hasMatch()) return m.captured(1);
    return {};
}

// Tries the reasons from the most exact to the vaguest: a plugin that was found but did not start,
// then one that was not found, then whatever Qt said last. The warnings carry the plugin's name;
// the list of available plugins is looked for in the fatal text.
QString platformFailure(const QStringList& warnings, const QString& fatal, const QString& display) {
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression failed(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\n]*)\\."));
    const QString cannot = QString::fromLatin1(kCannotOpen);

    // The xcb plugin's failure is put down to the display, so the line names the one asked for by
    // option or environment.
    if (const QString name = quoted(failed, warnings); !name.isEmpty()) {
        if (name == QLatin1String("xcb"))
            return cannot + QStringLiteral("no display at %1").arg(display);
        if (name.startsWith(QLatin1String("wayland")))
            return cannot + QStringLiteral("no Wayland display at %1").arg(waylandDisplay());
        return cannot + QStringLiteral("Qt's platform \"%1\" does not start here").arg(name);
    }
    if (const QString name = quoted(notFound, warnings); !name.isEmpty()) {
        // A plugin that Qt ships gets the package to install; for an unknown name, such as a
        // misspelt one, the line lists the plugins that Qt did find.
        if (const QString package = packageOf(name); !package.isEmpty())
            return cannot + QStringLiteral("Qt's platform plugin \"%1\" is missing (install %2)")
                                .arg(name, package);
        const QString others = available.match(fatal).captured(1);
        return cannot + QStringLiteral("Qt has no platform \"%1\" (it has: %2)")
                            .arg(name, others.isEmpty() ? QStringLiteral("none") : others);
    }
    // A fatal message of another kind keeps just its first line, so that the output stays one
    // line.
    return cannot + fatal.section(QLatin1Char('\n'), 0, 0);
}

struct Message {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What the message handler needs, kept here because a plain function pointer can carry no state of
// its own.
struct Gathered {
    QtMessageHandler previous = nullptr;
    std::vector<Message> messages;
    QString display;
};
// Set before gather() is installed and cleared after it is taken out; gather() uses it without a
// null check.
Gathered* gathered = nullptr;

// Lesser messages are stored with a copy of their category and printed nowhere yet. A fatal one
// does not return to Qt, which would abort: it ends the process here, and the stored messages are
// dropped in favour of the one line.
void gather(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        gathered->messages.push_back({type, QByteArray(context.category), message});
        return;
    }
    QStringList warnings;
    for (const Message& m : gathered->messages) warnings.append(m.text);
    const QString line = platformFailure(warnings, message, gathered->display);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // _Exit() runs no exit handlers and need not flush streams, so the line is flushed by hand.
    std::fflush(stderr);
    std::_Exit(1);  // Qt is half started: nothing of it may run any more
}

}  // namespace

// Runs without QApplication, so it reads just argv, the environment and the file system. The first
// reason found is the one returned.
std::optional<QString> refusalBeforeStart(int argc, char* argv[]) {
    if (!hasDisplay(argc, argv))
        return QStringLiteral("Vendilo needs a desktop: no display found.");
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        bool number = false;
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
        // Text that is not a number also converts to 0, but leaves number false and passes on to
        // Qt; "0" and "-1" are refused. The conversion must stand left of the test of number,
        // which it sets.
        if (scale.toDouble(&number) <= 0 && number)
            return QString::fromLatin1(kCannotOpen) +
                   QStringLiteral("the scale factor QT_SCALE_FACTOR=%1 is not above 0").arg(scale);
    }
    // The Wayland library would print its own lines before Qt gives up.
    const QString platform = platformNamed(argc, argv);
    // A list such as "wayland;xcb" is let through, because Qt may still start on its second entry.
    // With WAYLAND_SOCKET set the connection is an open descriptor that was handed over, so there
    // is no path to look for.
    if (platform.startsWith(QLatin1String("wayland")) && !platform.contains(QLatin1Char(';')) &&
        qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        const QString socket = waylandSocket();
        if (socket.isEmpty() || !QFileInfo::exists(socket))
            return QString::fromLatin1(kCannotOpen) +
                   QStringLiteral("no Wayland display at %1")
                       .arg(socket.isEmpty() ? waylandDisplay() : socket);
    }
    return std::nullopt;
}

// The window must have its final size, since the limits are checked against its frame. The order
// matters: depth first, then a scale too small, then sides too long, then too much memory, so that
// the line names the plainest cause.
std::optional<QString> refusalOfWindow(const QWidget& window) {
    const QString cannot = QString::fromLatin1(kCannotOpen);
    if (const QScreen* screen = window.screen(); screen && screen->depth() < 16)
        return cannot + QStringLiteral("the screen has %1 bits per pixel; it needs 16 or more")
                            .arg(screen->depth());
    // X11 and Qt keep a window's sides below 2^15 device pixels; its backing store is 4 bytes a
    // pixel, and the pictures drawn at that scale take as much again.
    constexpr double kLargestSide = 32767, kLargestDrawing = 256.0 * 1024 * 1024;
    // Qt's sizes are in logical pixels; the ratio turns them into the device pixels that the
    // limits count. Doubles keep the products below from overflowing an int.
    const double ratio = window.devicePixelRatioF();
    const QSize size = window.frameGeometry().size();
    const double width = size.width() * ratio, height = size.height() * ratio;
    const QString scale = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")
                              ? QStringLiteral("the screen's scale factor %1").arg(ratio)
                              : QStringLiteral("the scale factor QT_SCALE_FACTOR=%1")
                                    .arg(qEnvironmentVariable("QT_SCALE_FACTOR"));
    // Below 1 the window comes up with parts unpainted that are never painted again (tried on X11
    // at 0.5, 0.75 and 0.9); 1 and above draw right.
    if (ratio < 1)
        return cannot + scale +
               QStringLiteral(" is below 1, the smallest the window draws right at");
    if (width > kLargestSide || height > kLargestSide)
        return cannot + scale +
               QStringLiteral(" makes the window larger than the screen system allows");
    // A frame of 1000 by 800 at scale 4 takes 4000 * 3200 * 4 bytes, about 49 MB, and passes; at
    // scale 10 it takes about 305 MB and is refused, though both sides are within their limit.
    if (width * height * 4 > kLargestDrawing)
        return cannot + scale +
               QStringLiteral(" makes the window take %1 MB to draw, more than the 256 MB it may")
                   .arg(qRound(width * height * 4 / (1024 * 1024)));
    return std::nullopt;
}

// The display is worked out now, because gather() gets no argv. One guard may live at a time, as a
// second would replace the first one's record.
PlatformStartGuard::PlatformStartGuard(int argc, char* argv[]) {
    gathered = new Gathered;
    gathered->display = xDisplay(argc, argv);
    gathered->previous = qInstallMessageHandler(gather);
}

PlatformStartGuard::~PlatformStartGuard() {
    // The platform started: what Qt said meanwhile goes where it would have gone.
    qInstallMessageHandler(gathered->previous);
    // Replayed in the order they came, with their type and category; file, line and function were
    // not kept and are passed as null.
    for (const Message& m : gathered->messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        gathered->previous(m.type, context, m.text);
    }
    delete gathered;
    gathered = nullptr;
}

}  // namespace vendilo::ui
