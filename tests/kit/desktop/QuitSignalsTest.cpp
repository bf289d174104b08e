#include "kit/desktop/QuitSignals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/desktop/BoxProcess.h"

namespace kit::desktop {
namespace {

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

int statusOf(pid_t box) {
    int status = 0;
    ::waitpid(box, &status, 0);
    return status;
}

class QuitSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignalsTest, WithNobodyListeningASignalHasItsDefaultAction) {
    startListeningForQuit();
    stopListeningForQuit();
    EXPECT_EXIT(::raise(GetParam()), ::testing::KilledBySignal(GetParam()), "");
}

TEST_P(QuitSignalsTest, WhileListeningASignalIsKeptUntilTakenOnce) {
    startListeningForQuit();
    ::raise(GetParam());
    ::raise(GetParam());
    EXPECT_TRUE(quitSignalPending());
    EXPECT_TRUE(takeQuitSignal());
    EXPECT_FALSE(takeQuitSignal()) << "two signals before a take are one close";
    stopListeningForQuit();
}

TEST_P(QuitSignalsTest, ASignalEndsTheBoxThatShows) {
    startListeningForQuit();
    int ready[2];
    ASSERT_EQ(0, ::pipe(ready));
    beginBoxProcess(false);
    const pid_t box = forkBox(ready);
    char byte = 0;
    ASSERT_EQ(1, ::read(ready[0], &byte, 1));
    ::raise(GetParam());
    const int status = statusOf(box);
    endBoxProcess();
    stopListeningForQuit();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(SIGKILL, WTERMSIG(status));
    EXPECT_TRUE(takeQuitSignal()) << "the close still follows";
}

INSTANTIATE_TEST_SUITE_P(SigintAndSigterm, QuitSignalsTest, ::testing::Values(SIGINT, SIGTERM));

TEST(QuitSignalsBoxTest, ABoxDueAfterAQuitSignalEndsAsItsProcessStarts) {
    int ready[2];
    ASSERT_EQ(0, ::pipe(ready));
    beginBoxProcess(true);
    const pid_t box = forkBox(ready);
    ::close(ready[1]);
    char byte = 0;
    EXPECT_EQ(0, ::read(ready[0], &byte, 1)) << "the box's process ended before it ran";
    const int status = statusOf(box);
    endBoxProcess();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(1, WEXITSTATUS(status));
}

}  // namespace
}  // namespace kit::desktop
