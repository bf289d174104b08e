#pragma once
// The map file written as text: a legend of tile characters and one 16x15 grid per screen.
//
//   tile . 0                 the character '.' stands for tile id 0 (ids 0-127)
//   screen 1 up - closed down 4 closed left - closed right 2 open
//   ................         15 lines of 16 characters follow
//
// A screen's header names its address and the address of each neighbour ("-" for none) with the
// passage to it open or closed. Records are written in the order of the screens, each with its own
// position as its record index. The map is checked before it is written: links name each other both
// ways, an open passage leads to a screen, and where a passage is open the two screens' edges agree
// (solid meets solid, ladder meets ladder, open space meets open space).
#include <vector>

#include "SourceText.h"

namespace assetgen {

class MapSource {
public:
    static std::vector<char> build(const SourceText& source);
};

}  // namespace assetgen
