#include "terminal/Program.h"

int main(int argc, char* argv[]) {
    return terminal::runProgram(terminal::joinCommandLine(argc, argv));
}
