#include "kit/desktop/DisplayLoss.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// After gtest, whose names Xlib's macros (None, Bool) would take.
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "ChildStatus.h"
#include "FakeDisplay.h"
#include "kit/backend/Backend.h"
#include "kit/desktop/BoxProcess.h"
#include "kit/desktop/QuitSignals.h"

namespace kit::desktop {
namespace {

// What Xlib calls when the connection breaks: the handler that the backend installed.
XIOErrorHandler brokenConnectionHandler() {
    watchForDisplayLoss();
    const XIOErrorHandler handler = XSetIOErrorHandler(nullptr);
    XSetIOErrorHandler(handler);
    return handler;
}

void breakConnection(void*) {
    brokenConnectionHandler()(nullptr);
}

// A display that is certainly not there, also for the box's process that asks it for a new connection.
constexpr const char* NO_DISPLAY = "/nonexistent/vx-lattice-test:0";

class DisplayLossTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("DISPLAY", NO_DISPLAY, 1); }
};

// Outside a box the program asks for a new connection before it ends: refused or never answered, the
// display was lost; whether standard error has a reader or not, the exit code is 1.
TEST_F(DisplayLossTest, ALossOutsideABoxEndsTheProgramWithOneLineAndExitCode1) {
    const fixture::FakeDisplay hanging;
    ASSERT_FALSE(hanging.name().empty());
    struct Case {
        std::string display;
        bool standardErrorWithoutReader;
        std::string line;
    };
    const Case cases[] = {
        {NO_DISPLAY, false,
         "^vx-lattice: the display was lost \\(DISPLAY=/nonexistent/vx-lattice-test:0\\)\n$"},
        {hanging.name(), false, "^vx-lattice: the display was lost \\(DISPLAY=" + hanging.name() + "\\)\n$"},
        {NO_DISPLAY, true, "^$"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                ::setenv("DISPLAY", c.display.c_str(), 1);
                if (c.standardErrorWithoutReader) {
                    fixture::leaveStandardErrorWithoutReader();
                }
                breakConnection(nullptr);
            },
            ::testing::ExitedWithCode(1), c.line)
            << c.display << (c.standardErrorWithoutReader ? ", standard error without a reader" : "");
    }
}

// A server that resets as its last client leaves drops the connections that come meanwhile: the program
// asks again, for up to the question's time.
TEST_F(DisplayLossTest, ADisplayThatDropsTheNewConnectionIsAskedAgain) {
    fixture::FakeDisplay resetting;
    ASSERT_FALSE(resetting.name().empty());
    const pid_t program = ::fork();
    if (program == 0) {
        ::setenv("DISPLAY", resetting.name().c_str(), 1);
        ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
        breakConnection(nullptr);
    }
    EXPECT_GE(resetting.dropConnectionsUntilTheEndOf(program), 2);
    const int status = fixture::statusOf(program);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(1, WEXITSTATUS(status));
}

// A quit signal's deadline and the question whether the display answers share the process's one alarm:
// the earlier of the two ends comes, and a question that ends leaves the deadline running.
TEST_F(DisplayLossTest, AQuestionDuringACloseKeepsTheEarlierEndOfTheTwo) {
    const fixture::FakeDisplay hanging;
    ASSERT_FALSE(hanging.name().empty());
    const std::string deadlineLine = "vx-lattice: still running 3 s after SIGTERM: ended without closing\n";
    struct Case {
        const char* name;
        std::string display;
        int signalMilliseconds;  // from the question's start, at which SIGTERM comes
        bool exitHangs;
        int exitCode;
        std::string lines;
    };
    const Case cases[] = {
        {"the display hangs, the signal 1.5 s before the question", hanging.name(), -1500, false,
         QUIT_EXIT_BASE + SIGTERM, "^" + deadlineLine + "$"},
        {"the display hangs, the signal 0.5 s into the question", hanging.name(), 500, false, 1,
         "^vx-lattice: the display was lost \\(DISPLAY=" + hanging.name() + "\\)\n$"},
        {"the display refuses, the signal at the question, the exit hangs", NO_DISPLAY, 0, true,
         QUIT_EXIT_BASE + SIGTERM,
         "^vx-lattice: the display was lost \\(DISPLAY=/nonexistent/vx-lattice-test:0\\)\n" + deadlineLine +
             "$"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                ::setenv("DISPLAY", c.display.c_str(), 1);
                startListeningForQuit();
                if (c.signalMilliseconds <= 0) {
                    ::raise(SIGTERM);
                    std::this_thread::sleep_for(std::chrono::milliseconds(-c.signalMilliseconds));
                } else if (::fork() == 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(c.signalMilliseconds));
                    ::kill(::getppid(), SIGTERM);
                    ::_exit(0);
                }
                if (c.exitHangs) {
                    std::atexit(fixture::hangAsOnAStoppedDisplay);
                }
                breakConnection(nullptr);
            },
            ::testing::ExitedWithCode(c.exitCode), c.lines)
            << c.name;
    }
}

// Xlib may write on a connection that the server closed before it reads that it broke (the display's end
// in the middle of a frame): the write fails, and the handler, not SIGPIPE, ends the program.
TEST_F(DisplayLossTest, AWriteOnAConnectionThatTheServerClosedLeavesTheEndToTheHandler) {
    const pid_t child = ::fork();
    if (child == 0) {
        watchForDisplayLoss();
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
            ::_exit(2);
        }
        ::close(ends[1]);
        const char request = 0;
        ::_exit(::write(ends[0], &request, 1) < 0 && errno == EPIPE ? 0 : 3);
    }
    const int status = fixture::statusOf(child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(0, WEXITSTATUS(status));
}

TEST_F(DisplayLossTest, ALossDuringABoxEndsTheBoxAndTheProgramEndsAtTheBackendsNextCall) {
    EXPECT_EXIT(
        {
            if (runUnlessDisplayLost(breakConnection, nullptr)) {
                std::exit(3);  // the box was not ended
            }
            std::fputs("the trapped error's log line\n", stderr);
            backend::pumpEvents();
            std::exit(4);  // the backend went on
        },
        ::testing::ExitedWithCode(1), "^the trapped error's log line\nvx-lattice: the display was lost");
}

TEST_F(DisplayLossTest, TheBoxsOwnProcessFindsTheDisplayGoneAndReportsTheLossToTheProgramWithoutALine) {
    const XIOErrorHandler handler = brokenConnectionHandler();
    int output[2];
    ASSERT_EQ(0, ::pipe(output));
    beginBoxProcess(false);
    const pid_t box = ::fork();
    if (box == 0) {
        ::dup2(output[1], STDERR_FILENO);
        handler(nullptr);
        ::_exit(0);
    }
    ::close(output[1]);
    const int status = fixture::statusOf(box);
    EXPECT_EQ(BoxEnd::displayLost, endBoxProcess()) << "the loss is the program's to report";
    char byte = 0;
    EXPECT_EQ(0, ::read(output[0], &byte, 1)) << "the box's process wrote to standard error";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(1, WEXITSTATUS(status));
}

TEST_F(DisplayLossTest, AProcessForkedOnceTheBoxHasGoneIsNoBox) {
    beginBoxProcess(false);
    endBoxProcess();
    const pid_t other = ::fork();
    if (other == 0) {
        ::_exit(inBoxProcess() ? 2 : 0);
    }
    const int status = fixture::statusOf(other);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

}  // namespace
}  // namespace kit::desktop
