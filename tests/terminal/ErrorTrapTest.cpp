/*
 * Exercises runGuarded, which runs a task and returns true when it returns. When the task throws a
 * standard exception, runGuarded shows the message in a box captioned "error information", then
 * appends it with CR LF to a log named after the day, and returns false. The headless kit records
 * boxes instead of showing them, and each test works in a fresh directory where the log lands. An
 * exception of another kind, such as an int, passes through with no box and no log.
 */
#include "terminal/ErrorTrap.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "kit/headless/Headless.h"
#include "platform/Path.h"
#include "support/TestDirectory.h"

namespace terminal {
namespace {

using kit::headless::messageBoxes;

constexpr char MAP_ERROR[] = "The corresponding binary MapData could not be opened.";

// Builds the expected log name from local time in the same year, month and day pattern, so tests
// can predict the file or create it beforehand.
std::string todaysLogName() {
    char buffer[64] = {};
    const std::time_t now = std::time(nullptr);
    std::strftime(buffer, sizeof buffer, "%Y%m%d-system.log", std::localtime(&now));
    return buffer;
}

class ErrorTrapTest : public ::testing::Test {
protected:
    // Resets the headless kit so messageBoxes() holds only this test's boxes.
    void SetUp() override { kit::headless::reset(); }
    std::string log() const { return dir.read(platform::nativePath(systemLogFileName())); }
    testsupport::TestDirectory dir{false};
};

TEST_F(ErrorTrapTest, ATaskThatReturnsTouchesNothing) {
    bool ran = false;
    EXPECT_TRUE(runGuarded([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(messageBoxes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no log file may be made";
}

TEST_F(ErrorTrapTest, AnErrorIsShownThenLoggedWithCrLf) {
    std::string logWhileBoxShown = "(box not shown)";
    // The handler runs while the box is open, so it captures the log as it stood before the line
    // was written.
    kit::headless::onMessageBox([&](const kit::headless::MessageBoxRecord&) { logWhileBoxShown = log(); });

    EXPECT_FALSE(runGuarded([] { throw std::runtime_error(MAP_ERROR); }));

    ASSERT_EQ(1u, messageBoxes().size());
    EXPECT_EQ(L"The corresponding binary MapData could not be opened.", messageBoxes()[0].text);
    EXPECT_EQ(L"error information", messageBoxes()[0].caption);
    EXPECT_EQ(0u, messageBoxes()[0].style);
    EXPECT_EQ("", logWhileBoxShown) << "the line is written after the box is closed";
    EXPECT_EQ(std::string(MAP_ERROR) + "\r\n", log());
}

TEST_F(ErrorTrapTest, ReportsAppendToTheFileOfTheDayOfTheFirstReport) {
    const std::string name = todaysLogName();
    dir.write(name, "from an earlier run\r\n");

    EXPECT_FALSE(runGuarded([] { throw std::logic_error("first"); }));
    EXPECT_FALSE(runGuarded([] { throw std::out_of_range("second"); }));

    const std::wstring fileName = systemLogFileName();
    EXPECT_EQ(std::wstring(name.begin(), name.end()), fileName);
    EXPECT_EQ("from an earlier run\r\nfirst\r\nsecond\r\n", dir.read(name));
}

// The log takes each character as its one-byte value: é is written as the single byte 0xE9.
// Writing stops at the first character above one byte, so the rest of that message and its line
// end are lost, and "next" follows the kept blank directly.
TEST_F(ErrorTrapTest, ACharacterBeyondOneByteEndsTheLineThereButTheBoxShowsAll) {
    // U+00E9 fits in one byte; U+3042 does not.
    EXPECT_FALSE(runGuarded([] { throw std::runtime_error("caf\xC3\xA9 \xE3\x81\x82 tail"); }));
    EXPECT_FALSE(runGuarded([] { throw std::runtime_error("next"); }));

    ASSERT_EQ(2u, messageBoxes().size());
    EXPECT_EQ(L"caf\u00E9 \u3042 tail", messageBoxes()[0].text);
    EXPECT_EQ("caf\xE9 next\r\n", log());
}

// Each LF in the text becomes CR LF and a CR already in front of it is kept, so the trailing \r\n
// becomes \r\r\n before the added line end.
TEST_F(ErrorTrapTest, EveryLineEndInTheTextIsWrittenAsCrLfLikeTheLineEndAfterIt) {
    EXPECT_FALSE(runGuarded([] { throw std::runtime_error("cannot open \"a\nb.png\"\r\n"); }));
    EXPECT_EQ("cannot open \"a\r\nb.png\"\r\r\n\r\n", log());
}

// Calling an empty std::function throws std::bad_function_call, a standard exception, so it is
// trapped and its what() text is reported.
TEST_F(ErrorTrapTest, AnEmptyTaskIsReportedAsABadFunctionCall) {
    EXPECT_FALSE(runGuarded(std::function<void()>()));
    ASSERT_EQ(1u, messageBoxes().size());
    EXPECT_EQ(L"bad function call", messageBoxes()[0].text);
    EXPECT_EQ("bad function call\r\n", log());
}

TEST_F(ErrorTrapTest, AnExceptionOfAnotherKindPassesThroughUnreported) {
    EXPECT_THROW(runGuarded([] { throw 42; }), int);
    EXPECT_TRUE(messageBoxes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The box is still shown when the log cannot be opened, and the directory standing in the file's
// place is left as it was.
TEST_F(ErrorTrapTest, ALogThatCannotBeOpenedWritesNothingAndStillFails) {
    // A directory where the file should be: no one can open it for writing.
    std::filesystem::create_directory(dir.path() / todaysLogName());

    EXPECT_FALSE(runGuarded([] { throw std::runtime_error(MAP_ERROR); }));

    EXPECT_EQ(1u, messageBoxes().size());
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / todaysLogName()));
}

}  // namespace
}  // namespace terminal
