#include "kit/desktop/BoxProcess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "ChildStatus.h"

namespace kit::desktop {
namespace {

using fixture::statusOf;

pid_t readPid(int from) {
    pid_t pid = 0;
    return ::read(from, &pid, sizeof pid) == sizeof pid ? pid : 0;
}

// Runs in a child of the test that adopts the processes left behind, as init does for the program's.
// The program (a child of it) shows a box, tells the box's process id and is killed; the box's process
// must have had SIGKILL from the program's end, which a later SIGTERM of its own cannot take over.
TEST(BoxProcessTest, TheBoxsProcessEndsWithTheProgramEvenWhenTheProgramIsKilled) {
    EXPECT_EXIT(
        {
            ::prctl(PR_SET_CHILD_SUBREAPER, 1);
            int told[2];
            if (::pipe(told) != 0) {
                std::exit(2);
            }
            const pid_t program = ::fork();
            if (program == 0) {
                beginBoxProcess(false);
                const pid_t box = ::fork();
                if (box == 0) {
                    (void)::write(told[1], &box, sizeof box);  // it runs: what the fork set up is set
                    for (;;) {
                        ::pause();
                    }
                }
                (void)readPid(told[0]);
                (void)::write(told[1], &box, sizeof box);
                ::raise(SIGKILL);
            }
            statusOf(program);
            const pid_t box = readPid(told[0]);
            ::kill(box, SIGTERM);
            const int status = statusOf(box);
            std::exit(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "^$");
}

// What a box's process forks, or a box's process that was left to another parent before it knew it.
TEST(BoxProcessTest, ABoxsProcessWhoseParentIsNotTheProgramEndsAtOnce) {
    beginBoxProcess(false);
    const pid_t other = ::fork();
    if (other == 0) {
        const pid_t box = ::fork();
        if (box == 0) {
            ::_exit(4);
        }
        const int status = statusOf(box);
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 5);
    }
    const int status = statusOf(other);
    endBoxProcess();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(1, WEXITSTATUS(status)) << "4: the box's process went on";
}

bool answeringDisplay() {
    return true;
}
bool refusingDisplay() {
    return false;
}
bool hangingDisplay() {
    ::signal(SIGALRM, SIG_DFL);
    ::raise(SIGALRM);  // as the alarm ends a question that a display which hangs never answers
    return true;
}

TEST(BoxProcessTest, ABoxWhoseConnectionBrokeIsTakenAwayWhileTheDisplayAnswersElseLostWithIt) {
    struct Case {
        bool (*displayAnswers)();
        BoxEnd end;
    };
    const Case cases[] = {
        {answeringDisplay, BoxEnd::takenAway},
        {refusingDisplay, BoxEnd::displayLost},
        {hangingDisplay, BoxEnd::displayLost},
    };
    for (const Case& c : cases) {
        beginBoxProcess(false);
        const pid_t box = ::fork();
        if (box == 0) {
            leaveBrokenBox(c.displayAnswers);
        }
        statusOf(box);
        EXPECT_EQ(c.end, endBoxProcess());
    }
}

}  // namespace
}  // namespace kit::desktop
