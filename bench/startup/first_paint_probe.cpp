// A Qt generic plugin that ends a program at its first painted frame: it prints the monotonic
// clock in nanoseconds at that frame, the number of widgets and the clock when the window was
// first exposed (mapped), as "first-frame NS WIDGETS MAPPED_NS", on standard output and quits.
// Loaded through
// QT_QPA_GENERIC_PLUGINS=firstframe, so the real window and the bare one are measured by the
// same code without either carrying any of it.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// With FIRST_FRAME_SMAPS=FILE, the memory map at the first frame goes to FILE, for the profile.
void saveMemoryMap() {
    const char* path = std::getenv("FIRST_FRAME_SMAPS");
    if (!path || !*path) return;
    QFile map(QStringLiteral("/proc/self/smaps"));
    QFile copy(QString::fromLocal8Bit(path));
    if (map.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly)) copy.write(map.readAll());
}

class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (mapped_ == 0 && event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched))
            mapped_ = monotonicNs();
        if (!seen_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                seen_ = true;
                // The window paints its children and flushes the frame before this runs.
                QTimer::singleShot(0, [this] {
                    std::printf("first-frame %lld %lld %lld\n", monotonicNs(),
                                static_cast<long long>(QApplication::allWidgets().size()), mapped_);
                    std::fflush(stdout);
                    saveMemoryMap();
                    QCoreApplication::quit();
                });
            }
        }
        return false;
    }

private:
    bool seen_ = false;
    long long mapped_ = 0;
};

}  // namespace

class FirstFramePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint_probe.json")

public:
    QObject* create(const QString&, const QString&) override { return new FirstFrameProbe; }
};

#include "first_paint_probe.moc"
