#include "kit/desktop/Alarm.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace kit::desktop {

void unblockAlarm() {
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    ::pthread_sigmask(SIG_UNBLOCK, &alarm, nullptr);
}

void armAlarm(unsigned seconds, void (*onAlarm)(int)) {
    struct sigaction action {};
    action.sa_handler = onAlarm;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(seconds);
}

}  // namespace kit::desktop
