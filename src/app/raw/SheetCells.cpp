/*
 * Wraps the kit's editable-image calls so that a sheet owns one editable image plus a vector of
 * cell handles cut from it. Loading cuts the cells once. A palette change deletes the cells and
 * cuts them again from the edited image. Release deletes the cells, then the image.
 */
#include "app/raw/SheetCells.h"

#include "kit/Kit.h"

namespace app::raw {

namespace {

// The value that marks a failed makeImageFromEditable.
constexpr int KIT_FAILED = -1;

void deleteCells(std::vector<int>& cells) {
    for (int handle : cells) {
        kit::deleteImage(handle, 0);
    }
}

}  // namespace

bool loadSheetCells(const std::wstring& path, int& image, std::vector<int>& cells, CutSpec& cut,
                    const CutSpec& request) {
    image = kit::loadEditableImage(path.c_str());
    if (request.total <= 0) {
        return false;
    }
    // The kit writes one handle per cell into this buffer, so it is sized to total first.
    cells.resize(static_cast<std::size_t>(request.total));
    if (kit::cutEditableImage(image, request.total, request.across, request.down, request.width,
                              request.height, cells.data()) != 0) {
        cells.clear();
        return false;
    }
    cut = request;
    return true;
}

bool drawSheetCell(const std::vector<int>& cells, int x, int y, std::uint64_t index, bool trans) {
    if (index >= cells.size()) {
        return false;
    }
    // The kit signals success with 0.
    return kit::drawImage(x, y, cells[index], trans ? 1 : 0) == 0;
}

bool setSheetPalette(int image, std::vector<int>& cells, const CutSpec& cut, int index, int red, int green,
                     int blue, int alpha) {
    if (kit::setEditablePalette(image, index, red, green, blue, alpha) != 0) {
        return false;
    }
    // The old handles are deleted before new ones are made, so none is left behind.
    deleteCells(cells);
    // A one-cell sheet shows its whole image, also when that is larger than the cell.
    if (cut.total == 1) {
        int whole = kit::makeImageFromEditable(image);
        // One handle on success, none on failure.
        cells.assign(whole == KIT_FAILED ? 0 : 1, whole);
        return whole != KIT_FAILED;
    }
    // A total of 0 or below leaves the vector empty, and the next test turns that into false.
    cells.resize(static_cast<std::size_t>(cut.total > 0 ? cut.total : 0));
    if (cells.empty() || kit::cutEditableImage(image, cut.total, cut.across, cut.down, cut.width, cut.height,
                                               cells.data()) != 0) {
        cells.clear();
        return false;
    }
    return true;
}

void releaseSheetCells(int image, std::vector<int>& cells) {
    deleteCells(cells);
    kit::deleteEditableImage(image);
    // Emptying the vector and its capacity means a second release deletes no cells.
    cells.clear();
    cells.shrink_to_fit();
}

}  // namespace app::raw
