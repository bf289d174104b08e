// Feeds arbitrary bytes to the kit as an image file and does with the image what the sheets do: load it
// (palette and tRNS kept), cut it into cells, change palette entries and cut again, and draw the cells
// onto a picture. The input's last bytes choose the cutting, the palette entries and the draws; the rest
// is the file. Besides the sanitizers, it checks what the kit promises whatever the file held: a cut
// that succeeds makes exactly its cells, a refused one makes none and leaves the handles alone, cells
// that lie inside the image are always cut, and a palette image whose 256 entries are all one colour
// shows that colour in every pixel.
#include <fuzzer/FuzzedDataProvider.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "kit/core/CoreState.h"

namespace {

constexpr std::size_t CHOICE_BYTES = 24;  // the input's tail that chooses what is done with the image
constexpr int PICTURE_SIDE = 64;
constexpr int NO_HANDLE = 0x7EADBEEF;  // what a refused cut must leave in the handles

std::string folder;

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

struct Cut {
    int total, across, down, width, height;
};

// Mostly a grid of a few cells that may or may not fit the image, sometimes any values at all.
Cut chooseCut(FuzzedDataProvider& choices) {
    if (choices.ConsumeIntegralInRange(0, 7) == 0) {
        return {choices.ConsumeIntegral<int>(), choices.ConsumeIntegral<int>(),
                choices.ConsumeIntegral<int>(), choices.ConsumeIntegral<int>(),
                choices.ConsumeIntegral<int>()};
    }
    Cut cut{};
    cut.across = choices.ConsumeIntegralInRange(1, 16);
    cut.down = choices.ConsumeIntegralInRange(1, 16);
    cut.total = choices.ConsumeIntegralInRange(1, cut.across * cut.down + 2);
    cut.width = choices.ConsumeIntegralInRange(1, 40);
    cut.height = choices.ConsumeIntegralInRange(1, 40);
    return cut;
}

// Whether every cell lies inside the image and the grid holds them all: such a cut must succeed.
bool cellsInside(const Cut& cut, int imageWidth, int imageHeight) {
    if (cut.total <= 0 || cut.across <= 0 || cut.down <= 0 || cut.width <= 0 || cut.height <= 0 ||
        static_cast<long long>(cut.total) > static_cast<long long>(cut.across) * cut.down) {
        return false;
    }
    for (long long n = 0; n < cut.total; ++n) {
        if ((n % cut.across + 1) * cut.width > imageWidth ||
            (n / cut.across + 1) * cut.height > imageHeight) {
            return false;
        }
    }
    return true;
}

// A cell outside the image: such a cut must be refused.
bool aCellOutside(const Cut& cut, int imageWidth, int imageHeight) {
    if (cut.total <= 0 || cut.across <= 0 || cut.width <= 0 || cut.height <= 0) {
        return false;
    }
    const long long columns = std::min(cut.total, cut.across);
    const long long rows = (static_cast<long long>(cut.total) + cut.across - 1) / cut.across;
    return columns * cut.width > imageWidth || rows * cut.height > imageHeight;
}

// Cuts as a sheet does and checks the answer against the cells; the handles made, if any.
std::vector<int> cutAndCheck(int image, const Cut& cut) {
    const kit::core::EditableImage& editable = *kit::core::coreState().images.editables().find(image);
    auto& drawables = kit::core::coreState().images.drawables();
    const std::size_t before = drawables.size();
    // A cut that could be granted must leave room for a sentinel past its last cell.
    const std::size_t room = cut.total > 0 && cut.total <= 1 << 12 ? static_cast<std::size_t>(cut.total) : 0;
    std::vector<int> handles(room + 1, NO_HANDLE);
    const int result = kit::cutEditableImage(image, cut.total, cut.across, cut.down, cut.width, cut.height,
                                             room > 0 ? handles.data() : nullptr);
    if (room == 0) {
        if (result != -1) {
            fail("a cut without room for its handles succeeded");
        }
        return {};
    }
    if (handles[room] != NO_HANDLE) {
        fail("a cut wrote past its cells");
    }
    if (result != 0) {
        if (cellsInside(cut, editable.width(), editable.height())) {
            fail("a cut of cells inside the image was refused");
        }
        if (drawables.size() != before || handles[0] != NO_HANDLE) {
            fail("a refused cut made images or wrote handles");
        }
        return {};
    }
    if (aCellOutside(cut, editable.width(), editable.height())) {
        fail("a cut with a cell outside the image succeeded");
    }
    if (drawables.size() != before + room) {
        fail("a cut made another number of images than its cells");
    }
    handles.pop_back();
    for (int handle : handles) {
        const kit::core::DrawableImage* cell = drawables.find(handle);
        if (cell == nullptr || cell->pixels().width() != cut.width || cell->pixels().height() != cut.height) {
            fail("a cell is missing or has another size than the cut's");
        }
    }
    return handles;
}

// Every entry one opaque colour: the whole image then shows it, whatever the indices.
void checkOneColourPalette(int image, FuzzedDataProvider& choices) {
    const kit::core::EditableImage& editable = *kit::core::coreState().images.editables().find(image);
    if (!editable.hasPalette()) {
        return;
    }
    const std::uint32_t colour = choices.ConsumeIntegral<std::uint32_t>() & 0x00FFFFFFu;
    for (int index = 0; index < 256; ++index) {
        if (kit::setEditablePalette(image, index, colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF,
                                    255) != 0) {
            fail("a palette entry 0-255 of a palette image was refused");
        }
    }
    const int whole = kit::makeImageFromEditable(image);
    const kit::core::DrawableImage* drawn = kit::core::coreState().images.drawables().find(whole);
    if (drawn == nullptr || drawn->pixels().width() != editable.width() ||
        drawn->pixels().height() != editable.height()) {
        fail("the whole image's drawable is missing or has another size");
    }
    for (std::uint32_t pixel : drawn->pixels().pixels()) {
        if (pixel != (0xFF000000u | colour)) {
            fail("a pixel of a one-colour palette shows another colour");
        }
    }
    kit::deleteImage(whole, 0);
}

void drawCells(const std::vector<int>& cells, FuzzedDataProvider& choices) {
    for (int cell : cells) {
        const int x = choices.ConsumeIntegralInRange(-PICTURE_SIDE, 2 * PICTURE_SIDE);
        const int y = choices.ConsumeIntegralInRange(-PICTURE_SIDE, 2 * PICTURE_SIDE);
        if (kit::drawImage(x, y, cell, choices.ConsumeBool() ? 1 : 0) != 0) {
            fail("a cell did not draw");
        }
    }
}

void deleteCells(const std::vector<int>& cells) {
    for (int cell : cells) {
        kit::deleteImage(cell, 0);
    }
}

void playWithImage(int image, FuzzedDataProvider& choices) {
    const int picture = kit::makeDrawableImage(PICTURE_SIDE, PICTURE_SIDE, 0);
    kit::setDrawTarget(picture);
    const Cut cut = chooseCut(choices);
    std::vector<int> cells = cutAndCheck(image, cut);
    drawCells(cells, choices);

    // Palette entries as the credits change them, each followed by a new cut as a sheet makes it.
    const int changes = choices.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < changes; ++i) {
        const int index = choices.ConsumeIntegralInRange(-2, 257);
        const int result = kit::setEditablePalette(
            image, index, choices.ConsumeIntegralInRange(-9, 300), choices.ConsumeIntegralInRange(-9, 300),
            choices.ConsumeIntegralInRange(-9, 300), choices.ConsumeIntegralInRange(-9, 300));
        if ((index < 0 || index > 255) && result != -1) {
            fail("a palette entry outside 0-255 was accepted");
        }
        deleteCells(cells);
        cells = cutAndCheck(image, cut);
        drawCells(cells, choices);
    }
    const int whole = kit::makeImageFromEditable(image);
    if (whole < 0) {
        fail("no drawable of the whole image");
    }
    kit::drawStretched(choices.ConsumeIntegralInRange(-8, 8), choices.ConsumeIntegralInRange(-8, 8),
                       choices.ConsumeIntegralInRange(-8, 80), choices.ConsumeIntegralInRange(-8, 80), whole,
                       choices.ConsumeBool() ? 1 : 0);
    if (choices.ConsumeBool()) {
        checkOneColourPalette(image, choices);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = "/tmp/vx-png-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        fail("cannot make a folder for the image file");
    }
    folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    const std::size_t fileSize = size > CHOICE_BYTES ? size - CHOICE_BYTES : 0;
    FuzzedDataProvider choices(input + fileSize, size - fileSize);
    const std::string path = folder + "/image.png";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(input), static_cast<std::streamsize>(fileSize));

    const std::wstring widePath(path.begin(), path.end());
    const int image = kit::loadEditableImage(widePath.c_str());
    if (image >= 0) {
        playWithImage(image, choices);
    }
    // Forgets every image, as the end of a run does, then the image tables that end() keeps so that no
    // handle of before names an image of after: the next input finds them as a new process does, and
    // frees nothing that this one allocated.
    kit::end();
    kit::core::coreState() = kit::core::CoreState{};
    return 0;
}
