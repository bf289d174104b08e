// The kit's drawing operations (kit/Kit.h) on the image store and the renderer.
#include <algorithm>

#include "kit/Kit.h"
#include "kit/core/CoreState.h"
#include "kit/core/Renderer.h"

namespace kit {

namespace {

using core::DrawableImage;
using core::ImageStore;

constexpr std::uint32_t TRANSPARENT_BLACK = 0x00000000u;

int clampChannel(int value) {
    return std::clamp(value, 0, 255);
}

// Where a draw lands on its target: from (x1, y1) up to but not including (x2, y2).
struct Area {
    long long x1, y1, x2, y2;
};

bool missesTarget(const Area& area, const core::Surface& target) {
    return area.x2 <= 0 || area.y2 <= 0 || area.x1 >= target.width() || area.y1 >= target.height();
}

// A draw that lands wholly outside its target ends as soon as both images are found: a map draws many
// cells off the picture, and this spares them the renderer's call and clipping. Drawing an image into
// itself reads from a copy, so no pixel is read after it was overwritten.
template <typename Place, typename Draw>
int drawFrom(int handle, Place place, Draw draw) {
    ImageStore& store = core::coreState().images;
    DrawableImage* image = store.drawables().find(handle);
    DrawableImage* target = store.target();
    if (image == nullptr || target == nullptr) {
        return -1;
    }
    if (missesTarget(place(image->pixels()), target->pixels())) {
        return 0;
    }
    if (image == target) {
        DrawableImage copy(image->pixels(), image->allOpaque());
        draw(target->pixelsToChange(), copy);
    } else {
        draw(target->pixelsToChange(), *image);
    }
    return 0;
}

}  // namespace

int makeDrawableImage(int width, int height, int withAlpha) {
    if (width <= 0 || height <= 0 || width > ImageStore::MAX_IMAGE_SIDE ||
        height > ImageStore::MAX_IMAGE_SIDE) {
        return -1;
    }
    bool opaque = withAlpha == 0;
    core::Surface pixels(width, height, opaque ? core::OPAQUE_ALPHA : TRANSPARENT_BLACK);
    return core::coreState().images.drawables().add(
        std::make_unique<DrawableImage>(std::move(pixels), opaque));
}

int setDrawTarget(int handle) {
    return core::coreState().images.setTarget(handle) ? 0 : -1;
}

int clearDrawTarget() {
    ImageStore& store = core::coreState().images;
    DrawableImage* target = store.target();
    if (target == nullptr) {
        return -1;
    }
    core::fillSurface(target->pixelsToChange(), store.background());
    return 0;
}

int drawImage(int x, int y, int handle, int transparent) {
    auto place = [&](const core::Surface& image) {
        return Area{x, y, static_cast<long long>(x) + image.width(),
                    static_cast<long long>(y) + image.height()};
    };
    return drawFrom(handle, place, [&](core::Surface& target, const DrawableImage& image) {
        if (transparent != 0) {
            core::drawTransparent(target, x, y, image);
        } else {
            core::drawOpaque(target, x, y, image);
        }
    });
}

int drawStretched(int x1, int y1, int x2, int y2, int handle, int transparent) {
    auto place = [&](const core::Surface&) { return Area{x1, y1, x2, y2}; };
    return drawFrom(handle, place, [&](core::Surface& target, const DrawableImage& image) {
        core::drawStretched(target, x1, y1, x2, y2, image, transparent != 0,
                            core::coreState().stretchColumns);
    });
}

int drawBox(int x1, int y1, int x2, int y2, Colour colour, int filled) {
    DrawableImage* target = core::coreState().images.target();
    if (target == nullptr) {
        return -1;
    }
    if (filled != 0) {
        core::fillBox(target->pixelsToChange(), x1, y1, x2, y2, colour);
    } else {
        core::outlineBox(target->pixelsToChange(), x1, y1, x2, y2, colour);
    }
    return 0;
}

Colour colourOf(int red, int green, int blue) {
    return static_cast<Colour>(clampChannel(red) << 16 | clampChannel(green) << 8 | clampChannel(blue));
}

int setBackgroundColour(int red, int green, int blue, int /*unused*/) {
    core::coreState().images.setBackground(colourOf(red, green, blue));
    return 0;
}

int deleteImage(int handle, int /*logOnly*/) {
    return core::coreState().images.drawables().remove(handle) ? 0 : -1;
}

}  // namespace kit
