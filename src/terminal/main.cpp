#include "platform/StandardStreams.h"
#include "terminal/Program.h"

// Joins the arguments into one command line and returns the program's exit code.
int main(int argc, char* argv[]) {
    platform::openClosedStandardStreams();
    return terminal::runProgram(terminal::joinCommandLine(argc, argv));
}
