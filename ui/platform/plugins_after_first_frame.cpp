#include "ui/platform/plugins_after_first_frame.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QWidget>

namespace vendilo::ui {

namespace {

QString qtPluginFolder() { return QDir::cleanPath(QLibraryInfo::path(QLibraryInfo::PluginsPath)); }

bool userNamed(const QString& folder) {
    const QString named = qEnvironmentVariable("QT_PLUGIN_PATH");
    for (const QString& entry : named.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        if (QDir::cleanPath(entry) == folder) return true;
    return false;
}

// The libraries mapped at the first frame with and without the folder left out differ only in
// the image-format plugins on these.
bool loadsNothingLate(const QString& platform) {
    return platform == QLatin1String("xcb") || platform == QLatin1String("offscreen");
}

}  // namespace

PluginsAfterFirstFrame::PluginsAfterFirstFrame() {
    if (!loadsNothingLate(QGuiApplication::platformName())) return;
    const QString folder = qtPluginFolder();
    const QStringList paths = QCoreApplication::libraryPaths();
    QStringList kept;
    for (const QString& path : paths)
        if (QDir::cleanPath(path) != folder) kept.append(path);
    if (kept.size() == paths.size() || userNamed(folder)) return;
    saved_ = paths;
    QCoreApplication::setLibraryPaths(kept);
}

void PluginsAfterFirstFrame::restoreAfterFirstFrame(QWidget* window) {
    if (!saved_.isEmpty()) window->installEventFilter(this);
}

bool PluginsAfterFirstFrame::eventFilter(QObject* watched, QEvent* e) {
    // The frame is flushed when the window's paint event has returned.
    if (e->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { restore(); });
    }
    return false;
}

void PluginsAfterFirstFrame::restore() {
    if (saved_.isEmpty()) return;
    QCoreApplication::setLibraryPaths(saved_);
    saved_.clear();
}

}  // namespace vendilo::ui
