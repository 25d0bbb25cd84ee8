// A Qt generic plugin that ends a program at its first painted frame: it prints the monotonic
// clock in nanoseconds and the number of widgets, as "first-frame NS WIDGETS", on standard
// output and quits. Loaded through
// QT_QPA_GENERIC_PLUGINS=firstframe, so the real window and the bare one are measured by the
// same code without either carrying any of it.
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                seen_ = true;
                // The window paints its children and flushes the frame before this runs.
                QTimer::singleShot(0, [] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("first-frame %lld %lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                                static_cast<long long>(QApplication::allWidgets().size()));
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

class FirstFramePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint_probe.json")

public:
    QObject* create(const QString&, const QString&) override { return new FirstFrameProbe; }
};

#include "first_paint_probe.moc"
