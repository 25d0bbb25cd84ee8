// Launches the real window, a bare window of its make-up and an empty Qt window in turns, and
// compares the time from launch to the window mapped and to its first painted frame, and the peak
// resident memory of each launch.
// Usage: startup_bench REAL BARE EMPTY [LAUNCHES]
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "bench/launch.h"

using vendilo::bench::Median;

namespace {

constexpr int kTimeoutMs = 20000;
constexpr int kExitMs = 5000;

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Launch {
    double mappedMs;
    double firstFrameMs;
    double peakMiB;
    long widgets;
    bool hungAtExit;
};

// One launch; nothing when the program did not show a frame in time or failed.
std::optional<Launch> launch(const char* program) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);

    std::string text;
    long long frame = 0, mapped = 0;
    long widgets = 0;
    pollfd pfd{out[0], POLLIN, 0};
    while (frame == 0 && poll(&pfd, 1, kTimeoutMs) > 0) {
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        const auto at = text.find("first-frame ");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            std::sscanf(text.c_str() + at, "first-frame %lld %ld %lld", &frame, &widgets, &mapped);
    }
    if (frame == 0) kill(pid, SIGKILL);
    close(out[0]);

    // Qt 6.4 on Wayland now and then hangs in its exit, after the frame that was measured.
    int status = 0;
    rusage usage{};
    bool hung = false;
    for (int waited = 0; wait4(pid, &status, WNOHANG, &usage) == 0; waited += 10) {
        if (waited >= kExitMs && !hung) {
            kill(pid, SIGKILL);
            hung = true;
        }
        usleep(10000);
    }
    if (frame == 0 || (!hung && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)))
        return std::nullopt;
    if (mapped == 0) mapped = frame;
    return Launch{static_cast<double>(mapped - start) / 1e6,
                  static_cast<double>(frame - start) / 1e6,
                  static_cast<double>(usage.ru_maxrss) / 1024.0, widgets, hung};
}

// The middle half of the launches, as "(low-high)".
std::string quartiles(std::vector<double> values, int decimals) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    char text[64];
    std::snprintf(text, sizeof text, "(%.*f-%.*f)", decimals, values[n / 4], decimals,
                  values[n - 1 - n / 4]);
    return text;
}

struct Series {
    const char* name;
    const char* program;
    std::vector<double> mapped, frame, mib;
    long widgets = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_bench REAL BARE EMPTY [LAUNCHES]\n");
        return 2;
    }
    const int launches = std::max(1, argc > 4 ? std::atoi(argv[4]) : 20);
    setenv("QT_PLUGIN_PATH", STARTUP_PROBE_PLUGIN_PATH, 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "firstframe", 1);

    Series series[] = {{"vendilo", argv[1], {}, {}, {}},
                       {"bare window", argv[2], {}, {}, {}},
                       {"empty window", argv[3], {}, {}, {}}};
    constexpr int kCount = static_cast<int>(std::size(series));
    Series& real = series[0];
    Series& empty = series[2];
    int hungAtExit = 0;
    // One untimed launch each, so all start with the same warm caches.
    for (Series& s : series) {
        if (!launch(s.program)) {
            std::fprintf(stderr, "%s showed no frame: %s\n", s.name, s.program);
            return 1;
        }
    }
    for (int i = 0; i < launches; ++i) {
        // Rotate who goes first, so none always runs right after the same other.
        for (int k = 0; k < kCount; ++k) {
            Series& s = series[(i + k) % kCount];
            const auto result = launch(s.program);
            if (!result) {
                std::fprintf(stderr, "%s showed no frame in launch %d\n", s.name, i + 1);
                return 1;
            }
            s.mapped.push_back(result->mappedMs);
            s.frame.push_back(result->firstFrameMs);
            s.mib.push_back(result->peakMiB);
            s.widgets = result->widgets;
            hungAtExit += result->hungAtExit ? 1 : 0;
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    std::printf("Start-up, %d launches of each, interleaved, on %s%s\n", launches,
                platform && *platform ? platform : "X display ",
                platform && *platform ? "" : (display ? display : "(none)"));
    std::printf("medians, with the middle half of the launches in brackets\n");
    std::printf("%-13s %-22s %-22s %-23s %s\n", "", "mapped", "first frame", "peak resident",
                "widgets");
    for (const Series& s : series)
        std::printf("%-13s %5.1f ms %-13s %5.1f ms %-13s %5.1f MiB %-13s %4ld\n", s.name,
                    Median(s.mapped), quartiles(s.mapped, 1).c_str(), Median(s.frame),
                    quartiles(s.frame, 1).c_str(), Median(s.mib), quartiles(s.mib, 1).c_str(),
                    s.widgets);
    std::printf("first frame / empty window: %.2f   (goal 1.50)\n",
                Median(real.frame) / Median(empty.frame));
    std::printf("peak memory / empty window: %.2f   (goal 1.15)\n",
                Median(real.mib) / Median(empty.mib));
    if (hungAtExit > 0)
        std::printf("%d launches hung in their exit after the frame and were ended\n", hungAtExit);
    return 0;
}
