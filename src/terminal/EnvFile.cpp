#include "terminal/EnvFile.h"

#include <fstream>
#include <mutex>

namespace terminal {

namespace {

constexpr char FILE_NAME[] = ".env";
constexpr wchar_t KEY_MARK = L'$';
constexpr wchar_t SEPARATOR = L' ';

// Each byte is one character of the same code: the file is not decoded.
std::wstring widenBytes(const std::string& bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        text += static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    return text;
}

// A line without a blank holds a key and no value text: it stores the key with an empty value, so that
// the last line naming a key decides, as for every other line.
void storeLine(const std::wstring& line, EnvTable& table) {
    if (line.empty() || line[0] != KEY_MARK) {
        return;
    }
    const std::size_t blank = line.find(SEPARATOR);
    if (blank == std::wstring::npos) {
        table[line] = std::wstring();
        return;
    }
    table[line.substr(0, blank)] = line.substr(blank + 1);
}

}  // namespace

EnvTable loadEnvFile() {
    std::ifstream file(FILE_NAME, std::ios::binary);
    return readEnvLines(file);
}

EnvTable readEnvLines(std::istream& in) {
    EnvTable table;
    std::string line;
    while (std::getline(in, line)) {
        // A text-mode read takes CR LF as one line end; a lone CR stays a character.
        if (!in.eof() && !line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        storeLine(widenBytes(line), table);
    }
    return table;
}

bool findEnvValue(const wchar_t* key, std::wstring& value) {
    static std::once_flag once;
    static EnvTable table;
    std::call_once(once, [] { table = loadEnvFile(); });
    if (key == nullptr) {
        return false;
    }
    const auto found = table.find(key);
    if (found == table.end()) {
        return false;
    }
    value = found->second;
    return true;
}

}  // namespace terminal
