/*
 * Holds the two steps of the program's entry. joinCommandLine rebuilds one command line from argv.
 * runProgram registers the menu, runs AppEngine and maps its result to an exit code.
 */
#include "terminal/Program.h"

#include "platform/Menu.h"
#include "terminal/AppEngine.h"
#include "terminal/ErrorTrap.h"
#include "terminal/MenuResource.h"

namespace terminal {

namespace {

bool needsQuotes(const std::wstring& argument) {
    return argument.empty() || argument.find_first_of(L" \t\"") != std::wstring::npos;
}

std::wstring quoted(const std::wstring& argument) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes matter only before a quote: there, n of them become 2n+1, so each reads back
        // as one backslash and the quote as a literal. Example: a\"b is written as "a\\\"b".
        if (c == L'"') {
            out.append(backslashes * 2 + 1, L'\\');
        } else {
            out.append(backslashes, L'\\');
        }
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
}

}  // namespace

int runProgram(const std::wstring& commandLine) {
    platform::registerMenuResource(MENU_RESOURCE_ID, mainMenuResource());
    return AppEngine::run(commandLine.c_str()) ? 0 : 1;
}

std::wstring joinCommandLine(int argc, const char* const argv[]) {
    std::wstring line;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = narrowToWide(argv[i]);
        if (i > 1) {
            line += L' ';
        }
        line += needsQuotes(argument) ? quoted(argument) : argument;
    }
    return line;
}

}  // namespace terminal
