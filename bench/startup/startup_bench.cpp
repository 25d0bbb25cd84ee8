// Launches the real window and the bare one in turns and compares the time from launch to the
// first painted frame and the peak resident memory of each launch.
// Usage: startup_bench REAL BARE [LAUNCHES]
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

namespace {

constexpr int kTimeoutMs = 20000;

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Launch {
    double firstFrameMs;
    double peakMiB;
    long widgets;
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
    long long frame = 0;
    long widgets = 0;
    pollfd pfd{out[0], POLLIN, 0};
    while (frame == 0 && poll(&pfd, 1, kTimeoutMs) > 0) {
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        const auto at = text.find("first-frame ");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            std::sscanf(text.c_str() + at, "first-frame %lld %ld", &frame, &widgets);
    }
    if (frame == 0) kill(pid, SIGKILL);
    close(out[0]);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (frame == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return Launch{static_cast<double>(frame - start) / 1e6,
                  static_cast<double>(usage.ru_maxrss) / 1024.0, widgets};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    const char* name;
    const char* program;
    std::vector<double> ms, mib;
    long widgets = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench REAL BARE [LAUNCHES]\n");
        return 2;
    }
    const int launches = argc > 3 ? std::atoi(argv[3]) : 20;
    setenv("QT_PLUGIN_PATH", STARTUP_PROBE_PLUGIN_PATH, 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "firstframe", 1);

    Series real{"vendilo", argv[1], {}, {}};
    Series bare{"bare window", argv[2], {}, {}};
    // One untimed launch each, so both start with the same warm caches.
    for (Series* s : {&real, &bare}) {
        if (!launch(s->program)) {
            std::fprintf(stderr, "%s showed no frame: %s\n", s->name, s->program);
            return 1;
        }
    }
    for (int i = 0; i < launches; ++i) {
        // Alternate who goes first, so neither always runs right after the other.
        Series* order[2] = {&real, &bare};
        if (i % 2) std::swap(order[0], order[1]);
        for (Series* s : order) {
            const auto result = launch(s->program);
            if (!result) {
                std::fprintf(stderr, "%s showed no frame in launch %d\n", s->name, i + 1);
                return 1;
            }
            s->ms.push_back(result->firstFrameMs);
            s->mib.push_back(result->peakMiB);
            s->widgets = result->widgets;
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    std::printf("Start-up, %d launches of each, interleaved, on %s%s\n", launches,
                platform && *platform ? platform : "X display ",
                platform && *platform ? "" : (display ? display : "(none)"));
    std::printf("%-12s %22s %22s %8s\n", "", "first frame (median)", "peak resident (median)",
                "widgets");
    for (const Series* s : {&real, &bare})
        std::printf("%-12s %19.1f ms %18.1f MiB %8ld\n", s->name, median(s->ms), median(s->mib),
                    s->widgets);
    std::printf("%-12s %22.2f %22.2f   goal: both at most 1.10\n", "real/bare",
                median(real.ms) / median(bare.ms), median(real.mib) / median(bare.mib));
    return 0;
}
