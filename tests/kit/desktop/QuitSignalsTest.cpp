#include "kit/desktop/QuitSignals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "ChildStatus.h"
#include "kit/desktop/BoxProcess.h"

namespace kit::desktop {
namespace {

using fixture::hangAsOnAStoppedDisplay;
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

void sleepPastTheRepeatTime() {
    std::this_thread::sleep_for(std::chrono::seconds(QUIT_REPEAT_SECONDS) + std::chrono::milliseconds(100));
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

// A parent may pass its signal mask on with every signal blocked (a launcher that forgot its own).
void blockEverySignal() {
    sigset_t every;
    sigfillset(&every);
    ::pthread_sigmask(SIG_BLOCK, &every, nullptr);
}

TEST_P(QuitSignalsTest, ASignalThatTheProgramWasStartedWithBlockedComesWhereItIsListenedFor) {
    for (const bool beforeListening : {true, false}) {
        EXPECT_EXIT(
            {
                blockEverySignal();
                if (beforeListening) {
                    ::raise(GetParam());  // held by the mask until the listening unblocks it
                }
                startListeningForQuit();
                if (!beforeListening) {
                    ::raise(GetParam());
                }
                ::_exit(takeQuitSignal() ? 0 : 2);
            },
            ::testing::ExitedWithCode(0), "^$")
            << (beforeListening ? "sent before" : "sent after") << " the listening began (2: no close)";
    }
}

TEST_P(QuitSignalsTest, ASignalThatTheProgramWasStartedWithIgnoredStaysIgnored) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process whose signals are not taken yet
    for (const bool blocked : {false, true}) {
        EXPECT_EXIT(
            {
                ::signal(GetParam(), SIG_IGN);
                if (blocked) {
                    blockEverySignal();
                }
                startListeningForQuit();
                ::raise(GetParam());
                ::raise(GetParam());
                ::_exit(quitSignalPending() ? 2 : 0);
            },
            ::testing::ExitedWithCode(0), "^$")
            << (blocked ? "ignored and blocked" : "ignored");
    }
}

INSTANTIATE_TEST_SUITE_P(SigintSigtermAndSighup, QuitSignalsTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

// One request as the two signals that a terminal that closes, a logout or timeout sends, back to back or
// apart: one close, and the program goes on to it.
TEST(QuitSignalsRepeatTest, TwoSignalsOfOneRequestAreOneClose) {
    struct Case {
        int first;
        int second;
        bool apart;  // the second at least the repeat time after the first
    };
    const Case cases[] = {
        {SIGHUP, SIGHUP, false}, {SIGTERM, SIGHUP, false}, {SIGTERM, SIGTERM, false},
        {SIGINT, SIGINT, false}, {SIGTERM, SIGHUP, true},  {SIGHUP, SIGHUP, true},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                startListeningForQuit();
                ::raise(c.first);
                if (c.apart) {
                    sleepPastTheRepeatTime();
                }
                ::raise(c.second);
                if (!takeQuitSignal()) {
                    ::_exit(2);
                }
                ::_exit(takeQuitSignal() ? 3 : 0);
            },
            ::testing::ExitedWithCode(0), "^$")
            << "first " << c.first << ", then " << c.second << (c.apart ? " apart" : " at once")
            << " (2: no close, 3: two closes)";
    }
}

TEST(QuitSignalsRepeatTest, APersonsSecondQuitSignalEndsTheProgramAtOnceWithoutClosing) {
    struct Case {
        int first;
        int second;
        bool windowClosedBetween;  // the program closed its window and still runs
        const char* line;
    };
    const Case cases[] = {
        {SIGINT, SIGINT, false, "^vx-lattice: a second quit signal \\(SIGINT\\): ended without closing\n$"},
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
                sleepPastTheRepeatTime();
                ::raise(c.second);
                ::_exit(0);
            },
            ::testing::ExitedWithCode(QUIT_EXIT_BASE + c.second), c.line)
            << "first " << c.first << ", then " << c.second;
    }
}

TEST(QuitSignalsDeadlineTest, AProgramThatHangsAfterAQuitSignalEndsAtTheDeadlineWithoutClosing) {
    for (const bool secondSignal : {false, true}) {
        EXPECT_EXIT(
            {
                startListeningForQuit();
                ::raise(SIGTERM);
                if (secondSignal) {
                    ::raise(SIGHUP);  // the same request: the deadline of the first stands
                }
                hangAsOnAStoppedDisplay();
                ::_exit(2);
            },
            ::testing::ExitedWithCode(QUIT_EXIT_BASE + SIGTERM),
            "^vx-lattice: still running 3 s after SIGTERM: ended without closing\n$")
            << (secondSignal ? "SIGTERM, then SIGHUP" : "SIGTERM");
    }
}

// A parent may pass SIGALRM on blocked, or standard error as a pipe whose reader has gone; neither
// changes how the program ends.
TEST(QuitSignalsDeadlineTest, TheEndWithoutClosingHoldsWhateverTheProgramInherits) {
    struct Case {
        const char* name;
        bool alarmBlocked;
        bool standardErrorWithoutReader;
        int second;  // 0: the program hangs until the deadline
        int exitCode;
    };
    const Case cases[] = {
        {"SIGALRM blocked", true, false, 0, QUIT_EXIT_BASE + SIGTERM},
        {"no reader, the deadline", false, true, 0, QUIT_EXIT_BASE + SIGTERM},
        {"no reader, a second signal", false, true, SIGINT, QUIT_EXIT_BASE + SIGINT},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                if (c.alarmBlocked) {
                    sigset_t alarm;
                    sigemptyset(&alarm);
                    sigaddset(&alarm, SIGALRM);
                    ::pthread_sigmask(SIG_BLOCK, &alarm, nullptr);
                }
                if (c.standardErrorWithoutReader) {
                    fixture::leaveStandardErrorWithoutReader();
                }
                startListeningForQuit();
                ::raise(SIGTERM);
                if (c.second != 0) {
                    sleepPastTheRepeatTime();
                    ::raise(c.second);
                }
                hangAsOnAStoppedDisplay();
                ::_exit(2);
            },
            ::testing::ExitedWithCode(c.exitCode),
            c.standardErrorWithoutReader ? "^$" : "ended without closing")
            << c.name << " (2: the deadline never came)";
    }
}

// The deadline's line is written whole, and alone: a person's signal that comes while it is written waits
// for the end. Standard error is a full pipe, which holds the deadline's write until the test reads it.
TEST(QuitSignalsDeadlineTest, ASignalWhileTheDeadlinesLineIsWrittenWaitsForTheEnd) {
    int output[2];
    ASSERT_EQ(0, ::pipe(output));
    const pid_t program = ::fork();
    if (program == 0) {
        ::dup2(output[1], STDERR_FILENO);
        ::fcntl(STDERR_FILENO, F_SETFL, O_NONBLOCK);
        const char filler[512] = {};
        while (::write(STDERR_FILENO, filler, sizeof filler) > 0) {
        }
        ::fcntl(STDERR_FILENO, F_SETFL, 0);
        startListeningForQuit();
        ::raise(SIGTERM);
        hangAsOnAStoppedDisplay();
        ::_exit(2);
    }
    ::close(output[1]);
    const auto writing = [program] {
        std::ifstream call("/proc/" + std::to_string(program) + "/syscall");
        std::string number;
        std::string descriptor;
        return call >> number >> descriptor && number == std::to_string(SYS_write) && descriptor == "0x2";
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!writing() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(writing()) << "the deadline's line was never written";
    ::kill(program, SIGINT);  // 3 s after the first: a person's second signal
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(output[0]);
    const int status = statusOf(program);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(QUIT_EXIT_BASE + SIGTERM, WEXITSTATUS(status));
    EXPECT_EQ("vx-lattice: still running 3 s after SIGTERM: ended without closing\n",
              text.substr(text.find_first_not_of('\0')));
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
