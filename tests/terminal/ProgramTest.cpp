/*
 * Checks that joinCommandLine rebuilds the wide command-line text from argv without the program
 * name: arguments are joined by one blank and quoted when empty or holding a blank or tab. Inner
 * quotes get a backslash, backslashes are doubled only before a closing quote, and bytes are read
 * as UTF-8.
 */
#include "terminal/Program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace terminal {
namespace {

TEST(ProgramTest, JoinsTheArgumentsAfterTheProgramNameAsTheSystemWouldHoldThem) {
    struct Case {
        std::vector<const char*> arguments;  // after the program's name
        std::wstring expected;
    };
    const std::vector<Case> cases = {
        {{}, L""},
        {{"debug"}, L"debug"},
        {{"debug", "x"}, L"debug x"},
        {{"de bug"}, L"\"de bug\""},
        {{""}, L"\"\""},
        {{"a\tb"}, L"\"a\tb\""},
        {{"say \"hi\""}, L"\"say \\\"hi\\\"\""},
        {{"dir\\"}, L"dir\\"},
        {{"my dir\\"}, L"\"my dir\\\\\""},
        {{"\xE3\x81\x82"}, L"\u3042"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"vx-lattice"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(c.expected, joinCommandLine(static_cast<int>(argv.size()), argv.data()));
    }
}

}  // namespace
}  // namespace terminal
