// The kit's editable-image operations (kit/Kit.h): decoded PNG files, their palettes and the drawable
// images cut from them.
#include <algorithm>
#include <vector>

#include "kit/Kit.h"
#include "kit/core/CoreState.h"
#include "platform/Path.h"

namespace kit {

namespace {

using core::DrawableImage;
using core::EditableImage;
using core::ImageStore;

// Out-of-range channel values saturate: 300 gives 255 and -5 gives 0.
std::uint8_t channel(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Returns the drawable table's handle, or -1 when that table has no free slot.
int addDrawable(core::Surface pixels) {
    return core::coreState().images.drawables().add(
        std::make_unique<DrawableImage>(DrawableImage::withScannedAlpha(std::move(pixels))));
}

// Whether `total` cells of width x height, `across` to a row, all lie inside the image. `down` places no
// cell: a total past across x down runs on into the rows below, which is fine while they lie inside.
bool cellsFit(const EditableImage& image, int total, int across, int down, int width, int height) {
    // Nonpositive counts or sizes fit nothing. Products are taken in long long so that large cells
    // cannot overflow. For example, 5 cells 3 across at 16x16 use 3 columns (48 pixels) and (5 +
    // 2) / 3 = 2 rows (32 pixels).
    if (total <= 0 || across <= 0 || down <= 0 || width <= 0 || height <= 0) {
        return false;
    }
    long long columnsUsed = std::min(total, across);
    long long rowsUsed = (static_cast<long long>(total) + across - 1) / across;
    return columnsUsed * width <= image.width() && rowsUsed * height <= image.height();
}

}  // namespace

int loadEditableImage(const wchar_t* path) {
    if (path == nullptr) {
        return -1;
    }
    std::optional<png::PngImage> decoded = png::readPng(platform::nativePath(path));
    if (!decoded) {
        return -1;
    }
    // Passes on add's -1 when the editable table is full, as well as the -1 for a null path or a
    // file that does not decode.
    return core::coreState().images.editables().add(std::make_unique<EditableImage>(std::move(*decoded)));
}

int setEditablePalette(int image, int index, int red, int green, int blue, int alpha) {
    EditableImage* editable = core::coreState().images.editables().find(image);
    if (editable == nullptr) {
        return -1;
    }
    // Answers -1 for an unknown handle or an index outside 0-255; an image without a palette
    // answers 0.
    return editable->setPaletteEntry(index, channel(red), channel(green), channel(blue), channel(alpha)) ? 0
                                                                                                         : -1;
}

int cutEditableImage(int image, int total, int across, int down, int width, int height, int* handles) {
    ImageStore& store = core::coreState().images;
    EditableImage* editable = store.editables().find(image);
    if (editable == nullptr || handles == nullptr ||
        !cellsFit(*editable, total, across, down, width, height)) {
        return -1;
    }
    // Room for every cell is checked first, so a cut normally either fits whole or is refused
    // before any image is made.
    if (static_cast<std::size_t>(total) > store.drawables().capacity() - store.drawables().size()) {
        return -1;
    }
    std::vector<int> made;
    made.reserve(static_cast<std::size_t>(total));
    for (int n = 0; n < total; ++n) {
        // Cells run left to right, then down: with 3 across, cell 4 is taken from (width, height).
        int handle = addDrawable(editable->copy(width * (n % across), height * (n / across), width, height));
        if (handle < 0) {
            // A failure part way removes the cells already made, so no partial cut is left in the
            // table.
            for (int undo : made) {
                store.drawables().remove(undo);
            }
            return -1;
        }
        made.push_back(handle);
    }
    // handles must have room for total ints, and it is written only after every cell succeeded.
    std::copy(made.begin(), made.end(), handles);
    return 0;
}

int makeImageFromEditable(int image) {
    EditableImage* editable = core::coreState().images.editables().find(image);
    if (editable == nullptr) {
        return -1;
    }
    // The whole image becomes one drawable, coloured through the palette as it stands now.
    return addDrawable(editable->copy(0, 0, editable->width(), editable->height()));
}

int deleteEditableImage(int image) {
    return core::coreState().images.editables().remove(image) ? 0 : -1;
}

}  // namespace kit
