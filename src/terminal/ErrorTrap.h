#pragma once
// The one place where exceptions are caught: runGuarded shows a trapped error in a message box captioned
// "error information" and appends it to the dated system log.
#include <functional>
#include <string>

namespace terminal {

// True when the task returned normally; false when an exception derived from std::exception left it
// and was reported. Any other exception passes through.
bool runGuarded(std::function<void()> task);

// The system log's file name, "%Y%m%d-system.log" of the local date, made once per process.
const std::wstring& systemLogFileName();

// Narrow text in the platform's ANSI code page to wide text.
std::wstring narrowToWide(const char* text);

}  // namespace terminal
