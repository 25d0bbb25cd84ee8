#pragma once
// The session ends a program with SIGTERM (SIGHUP when its terminal goes, SIGINT from Ctrl+C):
// each of them quits the event loop, so the window closes as if the user had closed it and the
// program ends with status 0 instead of being killed mid-way.

#include <QObject>

class QSocketNotifier;

namespace vendilo::ui {

class QuitOnSignal : public QObject {
public:
    QuitOnSignal();  // after QApplication
    ~QuitOnSignal() override;
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vendilo::ui
