/*
 * Turns the text map source into the binary stage map, one 256-byte record per screen, in source
 * order. MapAssembler::build reads the lines once, taking tile legend entries and screen headers
 * with their 15 grid lines. It looks up each grid character in the legend as it goes, so a
 * character needs its tile entry before a screen uses it. Only after all screens are read does
 * check() test for the address-1 start, links in both directions and matching edges across open
 * passages, because a link may name a screen given later. bytes() then lays out the records.
 */
#include "MapSource.h"

#include <array>
#include <cstdint>
#include <map>

namespace assetgen {

namespace {

// A screen is 16 by 15 tiles; after the 16-byte header, its 240 tiles fill a 256-byte record
// exactly.
constexpr int COLUMNS = 16;
constexpr int ROWS = 15;
constexpr int RECORD_SIZE = 256;
constexpr int TILE_COUNT = 128;
// Codes for a passage, written as nibbles into the link bytes by code().
constexpr std::uint8_t OPEN_CODE = 1;
constexpr std::uint8_t CLOSED_CODE = 0;

enum Side { UP, DOWN, LEFT, RIGHT };
constexpr std::array<const char*, 4> SIDE_NAMES = {"up", "down", "left", "right"};
constexpr std::array<Side, 4> OPPOSITE = {DOWN, UP, RIGHT, LEFT};

struct Link {
    int address = 0;  // 0: no screen
    bool open = false;
};

struct Screen {
    SourceLine header;
    int address = 0;
    std::array<Link, 4> links;
    std::array<std::array<std::uint8_t, COLUMNS>, ROWS> tiles{};
};

// What a tile is to the hero: the edges of two open-linked screens must agree in it.
enum class Footing { OPEN, SOLID, LADDER };

// Ids 32 to 95 are solid and 96 is a ladder; every other id, including 97 to 127, counts as open
// space.
Footing footingOf(std::uint8_t tile) {
    if (tile >= 32 && tile <= 95) {
        return Footing::SOLID;
    }
    return tile == 96 ? Footing::LADDER : Footing::OPEN;
}

class MapAssembler {
public:
    explicit MapAssembler(const SourceText& source) : _source(source) {}

    std::vector<char> build() {
        const auto& lines = _source.lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto words = wordsOf(lines[i].text);
            // Blank lines are skipped; screen() returns the index of its last grid line, so the
            // loop's increment moves past the grid.
            if (words.empty()) {
                continue;
            }
            if (words[0] == "tile") {
                legend(lines[i], words);
            } else if (words[0] == "screen") {
                i = screen(i, words);
            } else {
                _source.fail(lines[i], "unknown directive \"" + words[0] + "\"");
            }
        }
        check();
        return bytes();
    }

private:
    void legend(const SourceLine& line, const std::vector<std::string>& words) {
        // A legend line is exactly "tile", one character and an id; a character given twice is
        // rejected rather than overwritten.
        if (words.size() != 3 || words[1].size() != 1 || _legend.count(words[1][0]) != 0) {
            _source.fail(line, "expected: tile CHARACTER ID, each character once");
        }
        _legend[words[1][0]] =
            static_cast<std::uint8_t>(numberOf(_source, line, words[2], 0, TILE_COUNT - 1));
    }

    std::size_t screen(std::size_t at, const std::vector<std::string>& words) {
        const SourceLine& header = _source.lines()[at];
        // Fourteen words: "screen", the address, and then for each side its name, an address and
        // open or closed.
        if (words.size() != 14) {
            _source.fail(header, "expected: screen ADDRESS up A LINK down A LINK left A LINK right A LINK");
        }
        Screen screen;
        screen.header = header;
        screen.address = numberOf(_source, header, words[1], 1, 255);
        for (int side = UP; side <= RIGHT; ++side) {
            // Each side's three words start at 2 + 3 * side; for RIGHT, side 3, they are words 11,
            // 12 and 13.
            std::size_t k = 2 + 3 * static_cast<std::size_t>(side);
            if (words[k] != SIDE_NAMES[side] || (words[k + 2] != "open" && words[k + 2] != "closed")) {
                _source.fail(header, std::string("expected: ") + SIDE_NAMES[side] + " ADDRESS open|closed");
            }
            // "-" stores 0, the no-screen address; named addresses run from 1 to 255.
            screen.links[side].address =
                words[k + 1] == "-" ? 0 : numberOf(_source, header, words[k + 1], 1, 255);
            screen.links[side].open = words[k + 2] == "open";
        }
        for (int row = 0; row < ROWS; ++row) {
            std::size_t index = at + 1 + static_cast<std::size_t>(row);
            // Each of the 15 following lines must be exactly 16 characters long; if the file ends
            // early, the error points at the header.
            if (index >= _source.lines().size() || _source.lines()[index].text.size() != COLUMNS) {
                _source.fail(index < _source.lines().size() ? _source.lines()[index] : header,
                             "a screen needs 15 lines of 16 tile characters");
            }
            const SourceLine& line = _source.lines()[index];
            for (int column = 0; column < COLUMNS; ++column) {
                auto tile = _legend.find(line.text[column]);
                if (tile == _legend.end()) {
                    _source.fail(line, std::string("no tile for the character '") + line.text[column] + "'");
                }
                screen.tiles[row][column] = tile->second;
            }
        }
        // Duplicate addresses are rejected here, after the grid is read. Because addresses are
        // unique and run 1 to 255, there are at most 255 screens, and each record index fits in a
        // byte.
        if (_byAddress.count(screen.address) != 0) {
            _source.fail(header, "address " + words[1] + " given twice");
        }
        _byAddress[screen.address] = _screens.size();
        _screens.push_back(screen);
        // This is the grid's last line, which build() then steps past.
        return at + ROWS;
    }

    // Links are checked from both of their screens, so each pair of links is checked once from
    // each end.
    void check() const {
        if (_byAddress.count(1) == 0) {
            throw SourceError(_source.path() + ": the stage starts on address 1, and no screen has it");
        }
        for (const Screen& screen : _screens) {
            for (int side = UP; side <= RIGHT; ++side) {
                checkLink(screen, static_cast<Side>(side));
            }
        }
    }

    void checkLink(const Screen& screen, Side side) const {
        const Link& link = screen.links[side];
        // Address 0 means no neighbour: that is fine when the passage is closed and an error when
        // it is open.
        if (link.address == 0) {
            if (link.open) {
                _source.fail(screen.header,
                             std::string("the open ") + SIDE_NAMES[side] + " passage leads nowhere");
            }
            return;
        }
        auto found = _byAddress.find(link.address);
        if (found == _byAddress.end()) {
            _source.fail(screen.header, "no screen has the address " + std::to_string(link.address));
        }
        const Screen& other = _screens[found->second];
        const Link& back = other.links[OPPOSITE[side]];
        // The neighbour must link back to this screen through the opposite side, with the same
        // open state.
        if (back.address != screen.address || back.open != link.open) {
            _source.fail(screen.header, std::string("the ") + SIDE_NAMES[side] + " link and screen " +
                                            std::to_string(other.address) + "'s link back differ");
        }
        if (link.open) {
            checkEdges(screen, other, side);
        }
    }

    // Compares the two touching edges tile by tile by footing: 16 columns for UP and DOWN, 15 rows
    // for LEFT and RIGHT. For RIGHT, row k compares column 15 here with column 0 of the neighbour.
    void checkEdges(const Screen& screen, const Screen& other, Side side) const {
        bool vertical = side == UP || side == DOWN;
        int count = vertical ? COLUMNS : ROWS;
        for (int k = 0; k < count; ++k) {
            std::uint8_t mine = 0;
            std::uint8_t theirs = 0;
            switch (side) {
                case UP:
                    mine = screen.tiles[0][k], theirs = other.tiles[ROWS - 1][k];
                    break;
                case DOWN:
                    mine = screen.tiles[ROWS - 1][k], theirs = other.tiles[0][k];
                    break;
                case LEFT:
                    mine = screen.tiles[k][0], theirs = other.tiles[k][COLUMNS - 1];
                    break;
                case RIGHT:
                    mine = screen.tiles[k][COLUMNS - 1], theirs = other.tiles[k][0];
                    break;
            }
            if (footingOf(mine) != footingOf(theirs)) {
                _source.fail(screen.header, std::string("the ") + SIDE_NAMES[side] +
                                                " edge disagrees with screen " +
                                                std::to_string(other.address) + " at " +
                                                (vertical ? "column " : "row ") + std::to_string(k));
            }
        }
    }

    // Record layout: byte 2 holds the record index, byte 4 the address, and bytes 5 to 8 the
    // neighbour addresses in UP, DOWN, LEFT, RIGHT order. Byte 9 holds UP's code high and DOWN's
    // low, byte 10 LEFT's high and RIGHT's low, and bytes 16 onward hold the tiles row by row. All
    // other bytes stay 0.
    std::vector<char> bytes() const {
        std::vector<char> out;
        for (std::size_t index = 0; index < _screens.size(); ++index) {
            const Screen& screen = _screens[index];
            std::array<std::uint8_t, RECORD_SIZE> record{};
            record[2] = static_cast<std::uint8_t>(index);
            record[4] = static_cast<std::uint8_t>(screen.address);
            for (int side = UP; side <= RIGHT; ++side) {
                record[5 + side] = static_cast<std::uint8_t>(screen.links[side].address);
            }
            // For example, up open and down closed give 1 << 4 | 0 = 0x10.
            record[9] = static_cast<std::uint8_t>(code(screen.links[UP]) << 4 | code(screen.links[DOWN]));
            record[10] = static_cast<std::uint8_t>(code(screen.links[LEFT]) << 4 | code(screen.links[RIGHT]));
            for (int row = 0; row < ROWS; ++row) {
                for (int column = 0; column < COLUMNS; ++column) {
                    record[16 + COLUMNS * row + column] = screen.tiles[row][column];
                }
            }
            out.insert(out.end(), record.begin(), record.end());
        }
        return out;
    }

    static std::uint8_t code(const Link& link) { return link.open ? OPEN_CODE : CLOSED_CODE; }

    const SourceText& _source;
    std::map<char, std::uint8_t> _legend;
    std::vector<Screen> _screens;
    std::map<int, std::size_t> _byAddress;
};

}  // namespace

std::vector<char> MapSource::build(const SourceText& source) {
    return MapAssembler(source).build();
}

}  // namespace assetgen
