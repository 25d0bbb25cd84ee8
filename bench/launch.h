#pragma once
// What the benchmarks that launch programs share: starting one with its output discarded, and
// the median of the samples taken.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace vendilo::bench {

// The child's pid; the child ends with status 127 when the program cannot be run.
inline pid_t StartQuietly(const char* program) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace vendilo::bench
