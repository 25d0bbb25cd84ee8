/*
 * Turns SIGTERM, SIGINT and SIGHUP into a normal end of the event loop: the handler writes one
 * byte to a pipe, and a notifier on its read end calls quit() from the loop.
 */
#include "ui/platform/quit_on_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <csignal>

namespace vendilo::ui {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};
int wakeUp[2] = {-1, -1};  // the handler may only write to a pipe

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(wakeUp[1], &byte, 1);
}

}  // namespace

QuitOnSignal::QuitOnSignal() {
    if (pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [] {
        char bytes[16];
        // Empties the pipe, so that old bytes do not wake the notifier again; the read end does
        // not block, so the loop ends once nothing is left.
        while (read(wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) sigaction(s, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal() {
    if (!notifier_) return;
    // The default actions return before the pipe closes, so that a late signal does not write to a
    // closed descriptor.
    for (int s : kSignals) std::signal(s, SIG_DFL);
    delete notifier_;
    close(wakeUp[0]);
    close(wakeUp[1]);
    wakeUp[0] = wakeUp[1] = -1;
}

}  // namespace vendilo::ui
