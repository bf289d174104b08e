#pragma once
// What the program's entry does, kept in the game library so that tests run exactly the same.
#include <string>

namespace terminal {

// Registers the resources linked into the program (menu 101) and runs the engine with the command line.
// The process exit code: 0 when the engine ran and ended without a trapped error, 1 otherwise.
int runProgram(const std::wstring& commandLine);

// The command line as the system would hand it over: the arguments after the program's name, joined
// by single blanks. An argument that is empty or holds a blank, a tab or a double quote is written in
// double quotes, with each quote as \" and the backslashes right before a quote (or the closing quote)
// doubled, so that it splits back into the same arguments.
std::wstring joinCommandLine(int argc, const char* const argv[]);

}  // namespace terminal
