#pragma once
// A sheet of equal cells drawn as text: a palette of characters and one grid per cell.
//
//   image 256 128            the picture's size in pixels
//   cell 16 16               the cell size; cells are numbered row by row from the top left
//   colour . 0 0 0 0         palette entries in order: character, red, green, blue and alpha (255 if left
//   out) draw 5                   the grid lines that follow draw cell 5 from its top left draw 5 at 6 1 ...
//   with the grid's top left at (6, 1) inside the cell copy 105 from 5 mirror   cell 105 is cell 5 mirrored
//   left to right ("flip": upside down) copy 9 from 8 swap g=G   cell 9 is cell 8 with every pixel of colour
//   g drawn in colour G
//
// A grid is a run of lines of palette characters, all of one width, ended by a blank line or the next
// directive. Pixels no grid sets are palette entry 0. The result is an indexed picture.
#include <map>

#include "SourceText.h"
#include "kit/png/PngFile.h"

namespace assetgen {

class PixelSheet {
public:
    static kit::png::PngImage build(const SourceText& source);
};

}  // namespace assetgen
