// Starts the real window and an empty Qt window side by side, lets both settle, then counts how
// often each one's main thread woke (its voluntary context switches) while nobody touched them.
// Usage: idle_bench REAL EMPTY [SETTLE_SECONDS] [SECONDS]
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "bench/launch.h"

using vendilo::bench::StartQuietly;

namespace {

// The main thread's voluntary context switches: each one is a sleep that something ended.
long wakeups(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                         "/status");
    std::string key;
    long value = -1;
    while (status >> key)
        if (key == "voluntary_ctxt_switches:" && status >> value) return value;
    return -1;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: idle_bench REAL EMPTY [SETTLE_SECONDS] [SECONDS]\n");
        return 2;
    }
    const int settle = argc > 3 ? std::atoi(argv[3]) : 40;
    const int seconds = argc > 4 ? std::atoi(argv[4]) : 60;
    struct Program {
        const char* name;
        pid_t pid;
        long before = 0, after = 0;
    } programs[] = {{"vendilo", StartQuietly(argv[1])}, {"empty Qt window", StartQuietly(argv[2])}};

    // Longer than the caret takes to stop blinking (10 s) and than the first flush of Qt's pixmap
    // cache (30 s after the first drawing), which ends its timer once nothing more is drawn.
    std::this_thread::sleep_for(std::chrono::seconds(settle));
    for (Program& p : programs) p.before = wakeups(p.pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    for (Program& p : programs) p.after = wakeups(p.pid);
    for (Program& p : programs) stop(p.pid);

    bool ok = true;
    std::printf("Main-thread wakeups over %d s, after %d s to settle:\n", seconds, settle);
    std::printf("%-18s %8s %11s\n", "", "wakeups", "per minute");
    for (const Program& p : programs) {
        ok = ok && p.before >= 0 && p.after >= p.before;
        std::printf("%-18s %8ld %11.1f\n", p.name, p.after - p.before,
                    static_cast<double>(p.after - p.before) * 60.0 / seconds);
    }
    if (!ok) {
        std::fprintf(stderr, "a program ended before the count did\n");
        return 1;
    }
    const double perMinute =
        static_cast<double>(programs[0].after - programs[0].before) * 60.0 / seconds;
    std::printf("idle wakeups per minute: %.0f (goal 1)\n", perMinute);
    return 0;
}
