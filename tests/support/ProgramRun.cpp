/*
 * Sets the headless close-after limit first, then runs the program and returns its exit code.
 */
#include "support/ProgramRun.h"

#include "kit/headless/Headless.h"
#include "terminal/Program.h"

namespace testsupport {

int runProgram(const std::wstring& commandLine, int frameLimit) {
    kit::headless::closeAfter(frameLimit);
    return terminal::runProgram(commandLine);
}

}  // namespace testsupport
