#pragma once
// The routine shared by tile sheets and sprite sheets: an editable image kept in memory and the
// drawable cells cut from it, so that a palette entry can be changed and the cells cut anew.
#include <cstdint>
#include <string>
#include <vector>

#include "app/raw/CutSpec.h"

namespace app::raw {

// Loads the image and cuts `request` into `cells`; `cut` takes the request only on success.
// A failed cut leaves `cells` empty, so no handle the sheet never got is ever deleted.
bool loadSheetCells(const std::wstring& path, int& image, std::vector<int>& cells, CutSpec& cut,
                    const CutSpec& request);

// Draws cell `index` at (x, y); false when there is no such cell or the kit refuses.
bool drawSheetCell(const std::vector<int>& cells, int x, int y, std::uint64_t index, bool trans);

// Sets one palette entry (red, green, blue, alpha as the kit takes them) and makes the cells anew.
bool setSheetPalette(int image, std::vector<int>& cells, const CutSpec& cut, int index, int red, int green,
                     int blue, int alpha);

// Deletes the cells in order, then the editable image; the kit's results are not looked at.
void releaseSheetCells(int image, std::vector<int>& cells);

}  // namespace app::raw
