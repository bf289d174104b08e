#pragma once
// The settings file ".env" in the working directory: lines "$KEY value", read once per process.
#include <istream>
#include <map>
#include <string>

namespace terminal {

using EnvTable = std::map<std::wstring, std::wstring>;

// Reads ".env": a line that begins with "$" holds the key up to its first blank and the value after it;
// every other line is ignored; a later line of the same key wins. Empty when the file cannot be opened.
EnvTable loadEnvFile();

// The reading of loadEnvFile on a stream of the file's bytes, opened in binary mode.
EnvTable readEnvLines(std::istream& in);

// Looks the key up exactly, reading the file at the first call of the process. Found: the value is
// copied into `value` and the result is true; absent: false and `value` is left as it was.
bool findEnvValue(const wchar_t* key, std::wstring& value);

}  // namespace terminal
