// Feeds arbitrary bytes to the settings file's reading and compares the table with a second reading of
// the same rules, written here on its own: lines end at LF (the last one may have none); a CR right
// before an LF belongs to the line end, any other CR to the text; a line that begins with "$" holds its
// key up to the first blank and its value after it (no blank: the whole line, and an empty value); every
// byte is one character; a later line of the same key wins.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "terminal/EnvFile.h"

namespace {

using terminal::EnvTable;

std::wstring characters(const std::uint8_t* bytes, std::size_t from, std::size_t to) {
    std::wstring text;
    for (std::size_t i = from; i < to; ++i) {
        text.push_back(static_cast<wchar_t>(bytes[i]));
    }
    return text;
}

void storeLine(const std::uint8_t* bytes, std::size_t from, std::size_t to, EnvTable& table) {
    if (from == to || bytes[from] != '$') {
        return;
    }
    std::size_t blank = from;
    while (blank < to && bytes[blank] != ' ') {
        ++blank;
    }
    table[characters(bytes, from, blank)] = blank < to ? characters(bytes, blank + 1, to) : L"";
}

EnvTable expectedTable(const std::uint8_t* bytes, std::size_t size) {
    EnvTable table;
    std::size_t start = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] == '\n') {
            const std::size_t end = i > start && bytes[i - 1] == '\r' ? i - 1 : i;
            storeLine(bytes, start, end, table);
            start = i + 1;
        }
    }
    storeLine(bytes, start, size, table);
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(bytes), size));
    if (terminal::readEnvLines(file) != expectedTable(bytes, size)) {
        std::fprintf(stderr, "the settings table differs from the reading of the rules\n");
        std::abort();
    }
    return 0;
}
