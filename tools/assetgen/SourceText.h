#pragma once
// A source file read as lines, with the position of each for error messages.
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

struct SourceLine {
    int number = 0;
    std::string text;
};

// A fault in a source file: names the file and the line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SourceText {
public:
    // Reads the file; "# " at a line's start or " #" within it starts a comment; trailing blanks go.
    static SourceText read(const std::string& path);

    const std::string& path() const { return _path; }
    const std::vector<SourceLine>& lines() const { return _lines; }
    [[noreturn]] void fail(const SourceLine& line, const std::string& what) const;

private:
    std::string _path;
    std::vector<SourceLine> _lines;
};

// The blank-separated words of a line.
std::vector<std::string> wordsOf(const std::string& text);

// A whole number that must lie in [low, high].
int numberOf(const SourceText& source, const SourceLine& line, const std::string& word, int low, int high);

}  // namespace assetgen
