/*
 * Drives the platform window layer and records a message log: each test procedure appends who saw
 * which message to the shared `seen` vector, and the tests compare that log with the order they
 * expect. The tests cover a replaced procedure that passes messages on through callWindowProc to
 * the saved one, closing through that chain, how null and destroyed handles behave, a second
 * destruction started from WM_DESTROY, and the quit message that can be taken once. `seen` and
 * `savedBase` are globals that the procedures share, and the fixture resets them before each test.
 */
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::LParam;
using platform::LResult;
using platform::WindowHandle;
using platform::WindowProc;
using platform::WParam;

// One log entry. `by` points at a string literal, so the tests compare it as text, with
// EXPECT_STREQ or against a std::string, and never as a pointer.
struct Seen {
    const char* by;
    unsigned message;
    WParam wParam;
};

std::vector<Seen> seen;
// The procedure that subclassProc forwards to. Each test must set it before sending a message
// through the subclass.
WindowProc savedBase = nullptr;
// A distinct result from the base, so a test can see that an answer came back through the whole
// chain.
constexpr LResult BASE_ANSWER = 7;

LResult baseProc(WindowHandle window, unsigned message, WParam wParam, LParam) {
    seen.push_back({"base", message, wParam});
    // Only the base acts on WM_CLOSE. Its destroyWindow sends WM_DESTROY back through the current
    // procedure chain while this call is still running.
    if (message == platform::WM_CLOSE) {
        platform::destroyWindow(window);
    }
    return BASE_ANSWER;
}

// Acts on WM_COMMAND 42 and passes every message on, as the game's own procedure does.
LResult subclassProc(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    seen.push_back({"subclass", message, wParam});
    // lowWord keeps only the low 16 bits, so id 42 still matches when the high word carries a
    // notification code.
    if (message == platform::WM_COMMAND && platform::lowWord(wParam) == 42) {
        seen.push_back({"handled", message, wParam});
    }
    // Every message is forwarded, handled or not, so the base's answer is what sendMessage
    // returns.
    return platform::callWindowProc(savedBase, window, message, wParam, lParam);
}

// Destroys its window again from WM_DESTROY, which must not start a second destruction.
LResult destroyAgainProc(WindowHandle window, unsigned message, WParam wParam, LParam) {
    seen.push_back({"destroyAgain", message, wParam});
    if (message == platform::WM_DESTROY) {
        platform::destroyWindow(window);
    }
    return 0;
}

class WindowTest : public ::testing::Test {
protected:
    // The log and the saved procedure are globals, so they would otherwise carry over from the
    // previous test.
    void SetUp() override {
        seen.clear();
        savedBase = nullptr;
    }
};

TEST_F(WindowTest, ReplacedProcedurePassesMessagesOnToTheSavedBase) {
    WindowHandle window = platform::createWindow(baseProc);
    savedBase = platform::getWindowProc(window);
    ASSERT_EQ(savedBase, &baseProc);

    // setWindowProc returns the procedure it replaced, which is how a subclass learns the base to
    // chain to.
    EXPECT_EQ(platform::setWindowProc(window, subclassProc), &baseProc) << "the previous procedure";
    EXPECT_EQ(platform::getWindowProc(window), &subclassProc);

    // The high word 1 marks an accelerator command and the low word is id 42, so the value is
    // 65536 + 42 = 65578.
    const WParam fromAccelerator = (1u << 16) | 42u;
    EXPECT_EQ(platform::sendMessage(window, platform::WM_COMMAND, fromAccelerator, 0), BASE_ANSWER);
    // 43 is logged by the subclass but not handled; it still reaches the base and returns its
    // answer.
    EXPECT_EQ(platform::sendMessage(window, platform::WM_COMMAND, 43, 0), BASE_ANSWER);

    const std::vector<std::pair<std::string, WParam>> expected = {
        {"subclass", fromAccelerator},
        {"handled", fromAccelerator},
        {"base", fromAccelerator},
        {"subclass", 43},
        {"base", 43},
    };
    // This is an ASSERT so that the indexing below never reads past the end of `seen`.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].by, expected[i].first) << "call " << i;
        EXPECT_EQ(seen[i].wParam, expected[i].second) << "call " << i;
    }
}

TEST_F(WindowTest, CloseThroughTheChainDestroysTheWindowAndLeavesADeadHandle) {
    WindowHandle window = platform::createWindow(baseProc);
    savedBase = platform::setWindowProc(window, subclassProc);

    platform::sendMessage(window, platform::WM_CLOSE, 0, 0);

    EXPECT_FALSE(platform::isWindow(window));
    // Entries 0 and 1 are WM_CLOSE in the subclass and then the base. The WM_DESTROY sent from
    // inside baseProc lands at entries 2 and 3.
    ASSERT_GE(seen.size(), 4u);
    // WM_DESTROY went through the whole chain before the window went away.
    EXPECT_EQ(seen[2].message, platform::WM_DESTROY);
    EXPECT_STREQ(seen[2].by, "subclass");
    EXPECT_STREQ(seen[3].by, "base");

    seen.clear();
    // A destroyed handle answers 0 and reaches no procedure, not even the one set before
    // destruction.
    EXPECT_EQ(platform::sendMessage(window, platform::WM_COMMAND, 42, 0), 0);
    EXPECT_EQ(platform::getWindowProc(window), nullptr);
    EXPECT_EQ(platform::setWindowProc(window, baseProc), nullptr);
    platform::destroyWindow(window);
    // Neither the send, the procedure calls nor the second destroy may log anything for the dead
    // handle.
    EXPECT_TRUE(seen.empty()) << "a dead handle reaches no procedure";
}

TEST_F(WindowTest, NullAndDeadHandlesAnswerNothingAndAreNeverReused) {
    EXPECT_FALSE(platform::isWindow(nullptr));
    EXPECT_EQ(platform::sendMessage(nullptr, platform::WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(platform::getWindowProc(nullptr), nullptr);
    platform::destroyWindow(nullptr);

    WindowHandle first = platform::createWindow(baseProc);
    platform::destroyWindow(first);
    WindowHandle second = platform::createWindow(baseProc);
    // The new window gets a fresh handle, so a stale handle can never address a later window.
    EXPECT_NE(first, second);
    EXPECT_FALSE(platform::isWindow(first));
    EXPECT_TRUE(platform::isWindow(second));
    // A refused null returns nullptr and leaves the current procedure in place, as the next check
    // shows.
    EXPECT_EQ(platform::setWindowProc(second, nullptr), nullptr) << "a null procedure is refused";
    EXPECT_EQ(platform::getWindowProc(second), &baseProc);
}

TEST_F(WindowTest, DestroyingAgainFromWmDestroySendsItOnce) {
    WindowHandle window = platform::createWindow(destroyAgainProc);
    // destroyAgainProc calls destroyWindow again during WM_DESTROY. The single logged message
    // shows that the inner call sends nothing more.
    platform::destroyWindow(window);
    EXPECT_FALSE(platform::isWindow(window));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, platform::WM_DESTROY);
}

TEST_F(WindowTest, QuitMessageIsTakenOnce) {
    int code = -5;
    // With nothing pending, the call returns false and does not write the output.
    EXPECT_FALSE(platform::takeQuitMessage(&code));
    EXPECT_EQ(code, -5) << "untouched when there is no quit message";

    platform::postQuitMessage(3);
    EXPECT_TRUE(platform::takeQuitMessage(&code));
    EXPECT_EQ(code, 3);
    EXPECT_FALSE(platform::takeQuitMessage(&code));

    platform::postQuitMessage(0);
    // A null output pointer is accepted, and the pending quit is still taken, so nothing is left
    // over for later tests.
    EXPECT_TRUE(platform::takeQuitMessage(nullptr));
}

}  // namespace
