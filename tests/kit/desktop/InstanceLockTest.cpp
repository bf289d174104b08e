/*
 * Tests InstanceLock, which lets only one holder per name take the lock. The lock file sits in
 * XDG_RUNTIME_DIR, with a /tmp file named by the user id as the fallback. Each test points
 * XDG_RUNTIME_DIR at a temporary folder of its own.
 */
#include "kit/desktop/InstanceLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kit::desktop {
namespace {

// Each test gets a runtime folder of its own, so a running game never meets the test's lock.
class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes that run at the same time apart.
        _folder = std::filesystem::temp_directory_path() / ("vx-lock-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        ::setenv("XDG_RUNTIME_DIR", _folder.c_str(), 1);
    }
    // remove_all also takes away any lock files the test left behind.
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
};

TEST_F(InstanceLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    InstanceLock first;
    InstanceLock second;
    ASSERT_TRUE(first.acquire("game"));
    // pathFor builds the path as the runtime folder plus the name with ".lock".
    EXPECT_EQ((_folder / "game.lock").string(), InstanceLock::pathFor("game"));
    EXPECT_FALSE(second.acquire("game"));
    InstanceLock other;
    EXPECT_TRUE(other.acquire("another-game")) << "locks of other names are independent";
    // After release, an instance that was refused earlier can acquire the same name.
    first.release();
    EXPECT_TRUE(second.acquire("game"));
}

// Destroying the holder releases the lock, as the inner scope shows.
TEST_F(InstanceLockTest, TheLockEndsWithItsHolder) {
    {
        InstanceLock first;
        ASSERT_TRUE(first.acquire("game"));
    }
    InstanceLock second;
    EXPECT_TRUE(second.acquire("game"));
}

// A relative path and a folder that does not exist are both rejected in favour of
// /tmp/<name>-<uid>.lock.
TEST_F(InstanceLockTest, AnUnusableRuntimeFolderFallsBackToTmpWithTheUserId) {
    ::setenv("XDG_RUNTIME_DIR", "relative/path", 1);
    EXPECT_EQ("/tmp/game-" + std::to_string(::getuid()) + ".lock", InstanceLock::pathFor("game"));
    ::setenv("XDG_RUNTIME_DIR", (_folder / "missing").c_str(), 1);
    EXPECT_EQ("/tmp/game-" + std::to_string(::getuid()) + ".lock", InstanceLock::pathFor("game"));
}

TEST_F(InstanceLockTest, ALockFileThatCannotBeMadeRefusesNothing) {
    ::setenv("XDG_RUNTIME_DIR", _folder.c_str(), 1);
    // A folder at the lock's path means the file cannot be made. Both acquires then succeed, so a
    // lock that cannot be made never blocks a start.
    std::filesystem::create_directories(_folder / "locked.lock");  // a folder where the file would be
    InstanceLock first;
    InstanceLock second;
    EXPECT_TRUE(first.acquire("locked"));
    EXPECT_TRUE(second.acquire("locked"));
}

}  // namespace
}  // namespace kit::desktop
