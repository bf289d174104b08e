#pragma once
// The process's one alarm (SIGALRM), which the quit signals' deadline and the question whether the
// display still answers use. A parent may pass SIGALRM on blocked in the signal mask, which would hold
// every alarm off for ever.
namespace kit::desktop {

// Unblocks SIGALRM in the calling thread, so that the alarm can come to it. Not in a signal handler, whose
// mask is put back as it returns.
void unblockAlarm();

// onAlarm runs `seconds` from now (SIG_DFL: the alarm ends the process); an alarm armed before is
// replaced. Safe in a signal handler.
void armAlarm(unsigned seconds, void (*onAlarm)(int));

}  // namespace kit::desktop
