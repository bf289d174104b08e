#include "kit/desktop/DisplayLoss.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

// After gtest, whose names Xlib's macros (None, Bool) would take.
#include <X11/Xlib.h>

#include <cstdlib>

#include "ChildStatus.h"
#include "kit/backend/Backend.h"
#include "kit/desktop/BoxProcess.h"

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

TEST_F(DisplayLossTest, ALossOutsideABoxEndsTheProgramWithOneLineAndExitCode1) {
    EXPECT_EXIT(breakConnection(nullptr), ::testing::ExitedWithCode(1),
                "^vx-lattice: the display was lost \\(DISPLAY=/nonexistent/vx-lattice-test:0\\)\n$");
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
