#include "kit/desktop/QuitSignals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ChildStatus.h"
#include "kit/desktop/BoxProcess.h"

namespace kit::desktop {
namespace {

using fixture::statusOf;

// A stand-in for the process that SDL forks to show a box: it tells that it runs, then waits to be ended.
pid_t forkBox(int ready[2]) {
    const pid_t box = ::fork();
    if (box == 0) {
        const char byte = 1;
        (void)::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    return box;
}

// A quit signal that asks for a close also sets the deadline of the process it reaches, so every test
// that sends one while listening sends it in a child process of its own, which reports by its exit code
// with _exit: exit-time work (the sanitizer's leak check) on a busy machine could outlast the deadline.
class QuitSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignalsTest, WithNobodyListeningASignalHasItsDefaultAction) {
    startListeningForQuit();
    stopListeningForQuit();
    EXPECT_EXIT(::raise(GetParam()), ::testing::KilledBySignal(GetParam()), "");
}

TEST_P(QuitSignalsTest, WhileListeningASignalIsKeptUntilTakenOnce) {
    EXPECT_EXIT(
        {
            startListeningForQuit();
            ::raise(GetParam());
            if (!quitSignalPending()) {
                ::_exit(2);
            }
            if (!takeQuitSignal()) {
                ::_exit(3);
            }
            ::_exit(takeQuitSignal() ? 4 : 0);
        },
        ::testing::ExitedWithCode(0), "^$")
        << "2: not kept, 3: not taken, 4: taken twice";
}

TEST_P(QuitSignalsTest, ASignalEndsTheBoxThatShowsAsIfAnswered) {
    EXPECT_EXIT(
        {
            startListeningForQuit();
            int ready[2];
            if (::pipe(ready) != 0) {
                ::_exit(2);
            }
            beginBoxProcess(false);
            const pid_t box = forkBox(ready);
            char byte = 0;
            (void)::read(ready[0], &byte, 1);
            ::raise(GetParam());
            const int status = statusOf(box);
            if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
                ::_exit(3);
            }
            if (endBoxProcess() != BoxEnd::takenAway) {
                ::_exit(4);
            }
            ::_exit(takeQuitSignal() ? 0 : 5);  // the close still follows
        },
        ::testing::ExitedWithCode(0), "^$")
        << "3: the box's process was not killed, 4: not as if answered, 5: no close followed";
}

TEST_P(QuitSignalsTest, ASignalThatTheProgramWasStartedWithIgnoredStaysIgnored) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process whose signals are not taken yet
    EXPECT_EXIT(
        {
            ::signal(GetParam(), SIG_IGN);
            startListeningForQuit();
            ::raise(GetParam());
            ::raise(GetParam());
            ::_exit(quitSignalPending() ? 2 : 0);
        },
        ::testing::ExitedWithCode(0), "^$");
}

INSTANTIATE_TEST_SUITE_P(SigintSigtermAndSighup, QuitSignalsTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

TEST(QuitSignalsDeadlineTest, ASecondQuitSignalEndsTheProgramAtOnceWithoutClosing) {
    struct Case {
        int first;
        int second;
        bool windowClosedBetween;  // the program closed its window and still runs
        const char* line;
    };
    const Case cases[] = {
        {SIGINT, SIGINT, false, "^vx-lattice: a second quit signal \\(SIGINT\\): ended without closing\n$"},
        {SIGTERM, SIGHUP, false, "^vx-lattice: a second quit signal \\(SIGHUP\\): ended without closing\n$"},
        {SIGHUP, SIGTERM, true, "^vx-lattice: a second quit signal \\(SIGTERM\\): ended without closing\n$"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                startListeningForQuit();
                ::raise(c.first);
                takeQuitSignal();
                if (c.windowClosedBetween) {
                    stopListeningForQuit();
                }
                ::raise(c.second);
                ::_exit(0);
            },
            ::testing::ExitedWithCode(QUIT_EXIT_BASE + c.second), c.line)
            << "first " << c.first << ", then " << c.second;
    }
}

TEST(QuitSignalsDeadlineTest, AProgramThatHangsAfterAQuitSignalEndsAtTheDeadlineWithoutClosing) {
    EXPECT_EXIT(
        {
            startListeningForQuit();
            ::raise(SIGTERM);
            // A read that nothing answers, restarted after the signal as Xlib's wait on a stopped display is.
            int never[2];
            if (::pipe(never) == 0) {
                char byte = 0;
                (void)::read(never[0], &byte, 1);
            }
            ::_exit(0);
        },
        ::testing::ExitedWithCode(QUIT_EXIT_BASE + SIGTERM),
        "^vx-lattice: still running 3 s after SIGTERM: ended without closing\n$");
}

TEST(QuitSignalsBoxTest, ABoxDueAfterAQuitSignalEndsAsItsProcessStarts) {
    int ready[2];
    ASSERT_EQ(0, ::pipe(ready));
    beginBoxProcess(true);
    const pid_t box = forkBox(ready);
    ::close(ready[1]);
    char byte = 0;
    EXPECT_EQ(0, ::read(ready[0], &byte, 1)) << "the box's process ended before it ran";
    const int status = statusOf(box);
    EXPECT_EQ(BoxEnd::takenAway, endBoxProcess());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(1, WEXITSTATUS(status));
}

}  // namespace
}  // namespace kit::desktop
