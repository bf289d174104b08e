#include "kit/desktop/Alarm.h"

#include <pthread.h>
#include <signal.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "kit/desktop/QuitSignals.h"

namespace kit::desktop {

namespace {

constexpr std::int64_t NANOSECONDS_PER_MICROSECOND = 1000;
constexpr std::int64_t MICROSECONDS_PER_SECOND = 1000000;

struct End {
    std::atomic<std::int64_t> at{0};  // monotonic nanoseconds; 0 while the end is not set
    std::atomic<void (*)(int)> onAlarm{nullptr};
};
static_assert(std::atomic<std::int64_t>::is_always_lock_free &&
                  std::atomic<void (*)(int)>::is_always_lock_free,
              "read and written in signal handlers");

End g_ends[2];                  // by AlarmEnd
std::atomic<pid_t> g_owner{0};  // the process that set the ends

End& endOf(AlarmEnd end) {
    return g_ends[static_cast<int>(end)];
}

// The end that is due soonest, or null when none is set.
End* earliestEnd() {
    End* earliest = nullptr;
    for (End& end : g_ends) {
        const std::int64_t at = end.at.load();
        if (at != 0 && (earliest == nullptr || at < earliest->at.load())) {
            earliest = &end;
        }
    }
    return earliest;
}

void armForEarliestEnd() {
    itimerval timer{};
    if (const End* earliest = earliestEnd()) {
        const std::int64_t left = earliest->at.load() - monotonicNow();
        const std::int64_t microseconds =
            left > 0 ? (left + NANOSECONDS_PER_MICROSECOND - 1) / NANOSECONDS_PER_MICROSECOND : 1;
        timer.it_value.tv_sec = static_cast<time_t>(microseconds / MICROSECONDS_PER_SECOND);
        timer.it_value.tv_usec = static_cast<suseconds_t>(microseconds % MICROSECONDS_PER_SECOND);
    }
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

// An alarm armed for an end that has been cleared or set later since finds no end due and is armed
// again for the earliest one.
void onAlarmSignal(int number) {
    const int savedErrno = errno;
    End* due = earliestEnd();
    if (due != nullptr && due->at.load() <= monotonicNow()) {
        void (*const onDue)(int) = due->onAlarm.load();
        due->at.store(0);
        armForEarliestEnd();
        onDue(number);
    } else {
        armForEarliestEnd();
    }
    errno = savedErrno;
}

// Neither the alarm nor a quit signal, whose handler sets the deadline, comes to this thread while the
// ends change.
void changeEnd(AlarmEnd which, std::int64_t at, void (*onDue)(int)) {
    sigset_t held = quitSignalSet();
    sigaddset(&held, SIGALRM);
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &held, &before);
    if (g_owner.load() != ::getpid()) {
        for (End& end : g_ends) {
            end.at.store(0);
        }
        g_owner.store(::getpid());
    }
    struct sigaction action {};
    action.sa_handler = onAlarmSignal;
    action.sa_mask = quitSignalSet();
    ::sigaction(SIGALRM, &action, nullptr);
    End& end = endOf(which);
    end.onAlarm.store(onDue);
    end.at.store(at);
    armForEarliestEnd();
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace

void unblockAlarm() {
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    ::pthread_sigmask(SIG_UNBLOCK, &alarm, nullptr);
}

void setAlarmEnd(AlarmEnd end, unsigned seconds, void (*onAlarm)(int)) {
    changeEnd(end, monotonicNow() + seconds * NANOSECONDS_PER_SECOND, onAlarm);
}

void clearAlarmEnd(AlarmEnd end) {
    changeEnd(end, 0, nullptr);
}

std::int64_t monotonicNow() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * NANOSECONDS_PER_SECOND + now.tv_nsec;
}

}  // namespace kit::desktop
