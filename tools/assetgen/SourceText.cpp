/*
 * Reads a source file into numbered lines with comments and trailing blanks stripped, and supplies
 * the word splitting, number checking and error reporting that parsers use on those lines. Every
 * line is kept, blank ones included, so each keeps its file number and blank lines stay visible to
 * parsers.
 */
#include "SourceText.h"

#include <fstream>
#include <sstream>

namespace assetgen {

SourceText SourceText::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw SourceError(path + ": cannot be read");
    }
    SourceText source;
    source._path = path;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // A comment is "# ..." at the line's start or " #" within it, so that '#' can be a grid character.
        if (text == "#" || text.rfind("# ", 0) == 0) {
            text.clear();
        }
        // Cuts from the first " #" onward, so "draw 5 # body" keeps "draw 5", while a '#' with no
        // blank before it stays as text.
        auto comment = text.find(" #");
        if (comment != std::string::npos) {
            text.erase(comment);
        }
        // Dropping trailing '\r' lets files with CRLF endings parse like LF ones.
        while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t')) {
            text.pop_back();
        }
        source._lines.push_back({number, text});
    }
    return source;
}

void SourceText::fail(const SourceLine& line, const std::string& what) const {
    throw SourceError(_path + ":" + std::to_string(line.number) + ": " + what);
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

int numberOf(const SourceText& source, const SourceLine& line, const std::string& word, int low, int high) {
    std::size_t used = 0;
    long value = 0;
    try {
        // The count of characters stol uses exposes trailing junk: "12x" uses 2 of 3 and is
        // refused. A word with no digits or one out of long's range throws and is caught as zero
        // used.
        value = std::stol(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || value < low || value > high) {
        source.fail(line, "expected a number from " + std::to_string(low) + " to " + std::to_string(high) +
                              ", got \"" + word + "\"");
    }
    return static_cast<int>(value);
}

}  // namespace assetgen
