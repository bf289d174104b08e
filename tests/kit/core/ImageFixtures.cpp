/*
 * Builds test images from character pictures and reads them back. drawableOf maps each character
 * through the legend to a pixel and registers the surface in the kit's drawables table. pictureOf
 * and pixelOf look a handle up in the same store, including the back buffer, and map colours back
 * to characters.
 */
#include "kit/core/ImageFixtures.h"

#include <memory>
#include <stdexcept>

#include "kit/Kit.h"
#include "kit/core/CoreState.h"

namespace kittest {

using kit::core::DrawableImage;
using kit::core::ImageStore;

// Every helper here reads and writes the one image store held in the kit's core state.
ImageStore& store() {
    return kit::core::coreState().images;
}

int drawableOf(const Picture& picture, const Legend& legend) {
    // Width comes from the first row and height from the row count; legend.at throws
    // std::out_of_range for a character missing from the legend, so a stray character fails the
    // test rather than giving some colour.
    kit::core::Surface pixels(static_cast<int>(picture[0].size()), static_cast<int>(picture.size()));
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            pixels.row(y)[x] = legend.at(picture[y][x]);
        }
    }
    return drawableOf(std::move(pixels));
}

int drawableOf(kit::core::Surface pixels) {
    // withScannedAlpha builds the image from the surface before it joins the drawables table, and
    // add's handle is returned unchanged.
    return store().drawables().add(
        std::make_unique<DrawableImage>(DrawableImage::withScannedAlpha(std::move(pixels))));
}

namespace {

const kit::core::Surface& surfaceOf(int handle) {
    // kit::BACK_BUFFER is checked first because the back buffer is held apart from the drawables
    // table; any other handle the table does not find throws std::invalid_argument naming that
    // handle.
    const DrawableImage* image =
        handle == kit::BACK_BUFFER ? store().backBuffer() : store().drawables().find(handle);
    if (image == nullptr) {
        throw std::invalid_argument("no image for handle " + std::to_string(handle));
    }
    return image->pixels();
}

}  // namespace

Picture pictureOf(int handle, const Legend& legend) {
    const kit::core::Surface& pixels = surfaceOf(handle);
    // Every cell starts as '?', so a colour that no legend entry matches stays '?'.
    Picture picture(static_cast<std::size_t>(pixels.height()), std::string(pixels.width(), '?'));
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            // The whole legend is scanned for each pixel and the last match in key order wins, so
            // if 'a' and 'b' share a colour the pixel reads 'b'.
            for (const auto& [character, colour] : legend) {
                if (colour == pixels.pixel(x, y)) {
                    picture[y][x] = character;
                }
            }
        }
    }
    return picture;
}

std::uint32_t pixelOf(int handle, int x, int y) {
    return surfaceOf(handle).pixel(x, y);
}

DrawableImage* backBuffer() {
    return store().backBuffer();
}

kit::png::PngImage indexedPng(const Picture& indices, std::vector<std::array<std::uint8_t, 4>> palette) {
    kit::png::PngImage image;
    image.width = static_cast<int>(indices[0].size());
    image.height = static_cast<int>(indices.size());
    image.indexed = true;
    for (const std::string& row : indices) {
        for (char index : row) {
            // Each character is a digit counted from '0', so the row "01" gives palette indices 0
            // and 1; rows are appended top to bottom.
            image.indices.push_back(static_cast<std::uint8_t>(index - '0'));
        }
    }
    image.palette = std::move(palette);
    return image;
}

}  // namespace kittest
