#include "terminal/ErrorTrap.h"

#include <ctime>
#include <exception>
#include <fstream>
#include <mutex>

#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Text.h"

namespace terminal {

namespace {

constexpr wchar_t CAPTION[] = L"error information";
constexpr char LOG_NAME_PATTERN[] = "%Y%m%d-system.log";
// What calling a task that holds nothing reports.
constexpr char EMPTY_TASK_TEXT[] = "bad function call";
constexpr char LINE_END[] = "\r\n";

// One byte per character and every line end as CR LF, as a text-mode file of the classic locale holds
// it. A character that does not fit in one byte ends the writing of this report there.
void appendToSystemLog(const std::wstring& text) {
    std::ofstream log(platform::nativePath(systemLogFileName()), std::ios::binary | std::ios::app);
    if (!log) {
        return;
    }
    for (wchar_t c : text) {
        if (static_cast<std::uint32_t>(c) > 0xFF) {
            log.flush();
            return;
        }
        if (c == L'\n') {
            log << LINE_END;
        } else {
            log.put(static_cast<char>(static_cast<unsigned char>(c)));
        }
    }
    log << LINE_END;
    log.flush();
}

void report(const char* what) {
    platform::messageBox(nullptr, narrowToWide(what).c_str(), CAPTION, platform::MB_OK);
    appendToSystemLog(narrowToWide(what));
}

}  // namespace

bool runGuarded(std::function<void()> task) {
    // Held here so that it is destroyed before the result is returned, on both paths.
    const std::function<void()> owned = std::move(task);
    if (!owned) {
        report(EMPTY_TASK_TEXT);
        return false;
    }
    try {
        owned();
    } catch (const std::exception& error) {
        report(error.what());
        return false;
    }
    return true;
}

const std::wstring& systemLogFileName() {
    static std::once_flag once;
    static std::wstring name;
    std::call_once(once, [] {
        const std::time_t now = std::time(nullptr);
        char buffer[64] = {};
        std::strftime(buffer, sizeof buffer, LOG_NAME_PATTERN, std::localtime(&now));
        name = narrowToWide(buffer);
    });
    return name;
}

std::wstring narrowToWide(const char* text) {
    return platform::ansiToWide(text);
}

}  // namespace terminal
