// Measures a desktop program's start-up: the time from just before it is started to its first
// presented frame (which it reports on the descriptor named by VX_FIRST_FRAME_FD), and its peak resident
// memory once it has run a while and been asked to end (SIGTERM, which the game takes as a close and
// SDL turns into a quit event in a bare window).
// The processor time used up to the first frame (10 ms steps) says the same with less noise from other
// work on the machine.
//   vx-startup-probe [--runs N] [--settle-ms M] -- PROGRAM [ARGUMENTS...]
// Prints one line per run and the medians.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int FIRST_FRAME_TIMEOUT_MS = 10000;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Processor time a process has used so far (user and system), from /proc; -1 when unreadable.
double processorMs(pid_t process) {
    FILE* file = std::fopen(("/proc/" + std::to_string(process) + "/stat").c_str(), "r");
    if (file == nullptr) {
        return -1;
    }
    char text[1024] = {};
    const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    // Fields 14 and 15 (user and system clock ticks) follow the command name in parentheses.
    const char* rest = std::strrchr(text, ')');
    unsigned long user = 0;
    unsigned long system = 0;
    if (length == 0 || rest == nullptr ||
        std::sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2) {
        return -1;
    }
    return static_cast<double>(user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Run {
    double firstFrameMs = -1;
    double firstFrameProcessorMs = -1;
    double peakRssMb = -1;
    int exitStatus = -1;
};

Run runOnce(char** command, int settleMs) {
    int channel[2];
    if (pipe(channel) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const long long start = monotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        setenv("VX_FIRST_FRAME_FD", std::to_string(channel[1]).c_str(), 1);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    close(channel[1]);
    Run run;
    pollfd waiting{channel[0], POLLIN, 0};
    char line[64] = {};
    if (poll(&waiting, 1, FIRST_FRAME_TIMEOUT_MS) == 1 && read(channel[0], line, sizeof line - 1) > 0) {
        run.firstFrameMs = static_cast<double>(std::atoll(line) - start) / 1e6;
        run.firstFrameProcessorMs = processorMs(child);
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    }
    close(channel[0]);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    int settleMs = 1000;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--settle-ms") == 0 && i + 1 < argc) {
            settleMs = std::max(0, std::atoi(argv[++i]));
        }
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr,
                     "usage: vx-startup-probe [--runs N] [--settle-ms M] -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    std::vector<double> firstFrames;
    std::vector<double> processor;
    std::vector<double> peaks;
    bool failed = false;
    for (int run = 0; run < runs; ++run) {
        const Run result = runOnce(argv + i + 1, settleMs);
        std::printf("run %d: first frame %.1f ms (processor %.0f ms), peak RSS %.1f MB, exit %d\n", run + 1,
                    result.firstFrameMs, result.firstFrameProcessorMs, result.peakRssMb, result.exitStatus);
        failed = failed || result.firstFrameMs < 0;
        firstFrames.push_back(result.firstFrameMs);
        processor.push_back(result.firstFrameProcessorMs);
        peaks.push_back(result.peakRssMb);
    }
    std::printf("median: first frame %.1f ms (processor %.0f ms), peak RSS %.1f MB\n", median(firstFrames),
                median(processor), median(peaks));
    return failed ? 1 : 0;
}
