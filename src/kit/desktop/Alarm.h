#pragma once
// The process's one alarm (SIGALRM), which two ends share: the quit signals' deadline and the time that
// the question whether the display still answers may take. Either may be set while the other runs (the
// display's question during a close, a quit signal during the question): the alarm comes at the earlier
// of the two, and the end of the question leaves a deadline that runs as it was. An end's handler runs
// with the quit signals blocked, so that none of them interrupts it. A forked process has no alarm:
// the ends its parent set do not run in it.
//
// A parent may pass SIGALRM on blocked in the signal mask, which would hold every alarm off for ever.
#include <cstdint>

namespace kit::desktop {

enum class AlarmEnd {
    closeDeadline,
    displayQuestion,
};

// Unblocks SIGALRM in the calling thread, so that the alarm can come to it. Not in a signal handler, whose
// mask is put back as it returns.
void unblockAlarm();

// onAlarm runs `seconds` from now, unless the other end comes first; setting an end again replaces it.
// Safe in a signal handler.
void setAlarmEnd(AlarmEnd end, unsigned seconds, void (*onAlarm)(int));
void clearAlarmEnd(AlarmEnd end);

// The clock that the ends are counted in, in nanoseconds.
std::int64_t monotonicNow();
constexpr std::int64_t NANOSECONDS_PER_SECOND = 1000000000;

}  // namespace kit::desktop
