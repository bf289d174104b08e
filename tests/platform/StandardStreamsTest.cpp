#include "platform/StandardStreams.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

std::string targetOf(int descriptor) {
    char target[256] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    return ::readlink(link.c_str(), target, sizeof target - 1) > 0 ? target : "closed";
}

// In a child, which closes the descriptors of the case and reports by its exit code: bit n set when
// descriptor n is not what it must be (/dev/null once closed, else what it was).
TEST(StandardStreamsTest, EachClosedStandardStreamIsOpenedOnDevNullAndAnOpenOneIsLeftAsItIs) {
    const bool casesClosed[][3] = {
        {true, true, true},  {false, true, false},  {false, false, true},
        {true, false, true}, {false, false, false},
    };
    for (const auto& closed : casesClosed) {
        const pid_t child = ::fork();
        if (child == 0) {
            std::string before[3];
            for (int descriptor = 0; descriptor < 3; ++descriptor) {
                before[descriptor] = closed[descriptor] ? "/dev/null" : targetOf(descriptor);
                if (closed[descriptor]) {
                    ::close(descriptor);
                }
            }
            platform::openClosedStandardStreams();
            int wrong = 0;
            for (int descriptor = 0; descriptor < 3; ++descriptor) {
                wrong |= targetOf(descriptor) == before[descriptor] ? 0 : 1 << descriptor;
            }
            ::_exit(wrong);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(0, WEXITSTATUS(status)) << "closed (0, 1, 2): " << int{closed[0]} << int{closed[1]}
                                          << int{closed[2]} << "; bit n set: descriptor n is wrong";
    }
}

}  // namespace
