/*
 * Builds an indexed kit::png::PngImage from a text sheet, reading directives top to bottom into
 * one image whose pixels hold palette indices. An image directive sets the size and zeroes every
 * pixel, and a cell size then splits the image into numbered cells. Colours bind single characters
 * to palette entries. Drawing and copying write through pixel() into those cells. Order matters:
 * cells need an image, draw and copy need a cell size, and grid characters and swaps need their
 * colours defined first. A pixel never drawn keeps index 0, the first colour given.
 */
#include "PixelSheet.h"

#include <array>
#include <cstdint>

namespace assetgen {

namespace {

class SheetBuilder {
public:
    explicit SheetBuilder(const SourceText& source) : _source(source) {}

    // A draw uses up the grid lines after it, so its return value skips them; without an image
    // directive there is nothing to return.
    kit::png::PngImage build() {
        const auto& lines = _source.lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto words = wordsOf(lines[i].text);
            if (words.empty()) {
                continue;
            }
            if (words[0] == "image") {
                image(lines[i], words);
            } else if (words[0] == "cell") {
                cell(lines[i], words);
            } else if (words[0] == "colour") {
                colour(lines[i], words);
            } else if (words[0] == "draw") {
                i = draw(i, words);
            } else if (words[0] == "copy") {
                copy(lines[i], words);
            } else {
                _source.fail(lines[i], "unknown directive \"" + words[0] + "\"");
            }
        }
        if (_image.width == 0) {
            throw SourceError(_source.path() + ": no image size");
        }
        return _image;
    }

private:
    // Both sides run from 1 to 4096, and every pixel starts at palette index 0.
    void image(const SourceLine& line, const std::vector<std::string>& words) {
        expectWords(line, words, 3);
        _image.width = numberOf(_source, line, words[1], 1, 4096);
        _image.height = numberOf(_source, line, words[2], 1, 4096);
        _image.indexed = true;
        _image.indices.assign(static_cast<std::size_t>(_image.width) * _image.height, 0);
    }

    void cell(const SourceLine& line, const std::vector<std::string>& words) {
        expectWords(line, words, 3);
        requireImage(line);
        // A cell may be as large as the whole image, giving a single cell.
        _cellWidth = numberOf(_source, line, words[1], 1, _image.width);
        _cellHeight = numberOf(_source, line, words[2], 1, _image.height);
    }

    void colour(const SourceLine& line, const std::vector<std::string>& words) {
        // Alpha is optional and defaults to 255, so "colour r 255 0 0" stores 255, 0, 0, 255.
        if ((words.size() != 5 && words.size() != 6) || words[1].size() != 1) {
            _source.fail(line, "expected: colour CHARACTER RED GREEN BLUE [ALPHA]");
        }
        // A colour's palette position is the index its pixels store; a palette holds at most 256
        // entries, so every index fits in a byte.
        if (_entries.count(words[1][0]) != 0 || _image.palette.size() == 256) {
            _source.fail(line, "colour \"" + words[1] + "\" given twice, or more than 256 colours");
        }
        std::array<std::uint8_t, 4> rgba{};
        for (std::size_t k = 0; k < 4; ++k) {
            rgba[k] = static_cast<std::uint8_t>(
                k + 2 < words.size() ? numberOf(_source, line, words[k + 2], 0, 255) : 255);
        }
        _entries[words[1][0]] = static_cast<std::uint8_t>(_image.palette.size());
        _image.palette.push_back(rgba);
    }

    // Returns the index of the grid's last line.
    std::size_t draw(std::size_t at, const std::vector<std::string>& words) {
        const SourceLine& line = _source.lines()[at];
        // "draw CELL" paints from the cell's top-left corner; "draw CELL at X Y" starts at offset
        // (X, Y) inside the cell.
        if (words.size() != 2 && !(words.size() == 5 && words[2] == "at")) {
            _source.fail(line, "expected: draw CELL [at X Y]");
        }
        // cellNumber rejects a missing cell size before the offsets are read, since their upper
        // bounds come from that size.
        int cellIndex = cellNumber(line, words[1]);
        int offsetX = words.size() == 5 ? numberOf(_source, line, words[3], 0, _cellWidth - 1) : 0;
        int offsetY = words.size() == 5 ? numberOf(_source, line, words[4], 0, _cellHeight - 1) : 0;
        const auto& lines = _source.lines();
        std::size_t width = 0;
        std::size_t row = 0;
        // Grid lines continue until a line that is empty, holds a space, or whose first word is a
        // directive name. The first line's width binds the rest, and every row must stay inside
        // the cell.
        for (; at + 1 + row < lines.size() && isGridLine(lines[at + 1 + row].text); ++row) {
            const SourceLine& gridLine = lines[at + 1 + row];
            if (width == 0) {
                width = gridLine.text.size();
            }
            if (gridLine.text.size() != width || offsetX + static_cast<int>(width) > _cellWidth ||
                offsetY + static_cast<int>(row) >= _cellHeight) {
                _source.fail(gridLine, "grid line does not fit the cell or differs in width from the first");
            }
            for (std::size_t column = 0; column < width; ++column) {
                pixel(cellIndex, offsetX + static_cast<int>(column), offsetY + static_cast<int>(row)) =
                    entryOf(gridLine, gridLine.text[column]);
            }
        }
        if (row == 0) {
            _source.fail(line, "draw without a grid");
        }
        // at + row is the index of the last grid line.
        return at + row;
    }

    void copy(const SourceLine& line, const std::vector<std::string>& words) {
        if (words.size() < 4 || words[2] != "from") {
            _source.fail(line, "expected: copy CELL from CELL [mirror] [flip] [swap a=b ...]");
        }
        int target = cellNumber(line, words[1]);
        int origin = cellNumber(line, words[3]);
        bool mirror = false;
        bool flip = false;
        std::map<std::uint8_t, std::uint8_t> swaps;
        // "swap" is only a marker and is skipped; a pair such as "a=b" maps a's palette entry to
        // b's, and any other word is an error.
        for (std::size_t k = 4; k < words.size(); ++k) {
            if (words[k] == "mirror") {
                mirror = true;
            } else if (words[k] == "flip") {
                flip = true;
            } else if (words[k] == "swap") {
                continue;
            } else if (words[k].size() == 3 && words[k][1] == '=') {
                swaps[entryOf(line, words[k][0])] = entryOf(line, words[k][2]);
            } else {
                _source.fail(line, "unknown copy option \"" + words[k] + "\"");
            }
        }
        // Mirror reads each row from the right, so x 0 takes origin column width - 1, and flip
        // reads rows from the bottom; a swap then replaces the entry that was read.
        for (int y = 0; y < _cellHeight; ++y) {
            for (int x = 0; x < _cellWidth; ++x) {
                std::uint8_t value =
                    pixel(origin, mirror ? _cellWidth - 1 - x : x, flip ? _cellHeight - 1 - y : y);
                auto swapped = swaps.find(value);
                pixel(target, x, y) = swapped == swaps.end() ? value : swapped->second;
            }
        }
    }

    bool isGridLine(const std::string& text) const {
        if (text.empty() || text.find(' ') != std::string::npos) {
            return false;
        }
        auto word = wordsOf(text)[0];
        return word != "draw" && word != "copy" && word != "colour" && word != "image" && word != "cell";
    }

    int cellNumber(const SourceLine& line, const std::string& word) const {
        if (_cellWidth == 0) {
            _source.fail(line, "the image and cell sizes must come first");
        }
        // Cells are numbered row by row: a 64 by 32 image of 16 by 16 cells has 4 across and 2
        // down, cells 0 to 7. Pixels past the last whole cell belong to no cell.
        int across = _image.width / _cellWidth;
        int down = _image.height / _cellHeight;
        return numberOf(_source, line, word, 0, across * down - 1);
    }

    std::uint8_t& pixel(int cellIndex, int x, int y) {
        int across = _image.width / _cellWidth;
        // In that sheet, cell 5 lies at left 16, top 16; the returned reference writes straight
        // into the image's index array.
        int left = (cellIndex % across) * _cellWidth;
        int top = (cellIndex / across) * _cellHeight;
        return _image.indices[static_cast<std::size_t>(top + y) * _image.width + left + x];
    }

    std::uint8_t entryOf(const SourceLine& line, char character) const {
        auto found = _entries.find(character);
        if (found == _entries.end()) {
            _source.fail(line, std::string("no colour for the character '") + character + "'");
        }
        return found->second;
    }

    void requireImage(const SourceLine& line) const {
        if (_image.width == 0) {
            _source.fail(line, "the image size must come first");
        }
    }

    // count includes the directive word itself, hence count - 1 in the message.
    void expectWords(const SourceLine& line, const std::vector<std::string>& words, std::size_t count) const {
        if (words.size() != count) {
            _source.fail(line,
                         "expected " + std::to_string(count - 1) + " numbers after \"" + words[0] + "\"");
        }
    }

    const SourceText& _source;
    kit::png::PngImage _image;
    std::map<char, std::uint8_t> _entries;
    int _cellWidth = 0;
    int _cellHeight = 0;
};

}  // namespace

kit::png::PngImage PixelSheet::build(const SourceText& source) {
    return SheetBuilder(source).build();
}

}  // namespace assetgen
