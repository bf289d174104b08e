/*
 * Thin free functions over the process's one ImageStore; resetImageState also resets the default
 * font.
 */
#include "kit/core/ImageState.h"

#include "kit/core/DefaultFont.h"
#include "kit/core/ImageStore.h"

namespace kit::core {

void createBackBuffer(int width, int height) {
    ImageStore::instance().createBackBuffer(width, height);
}

bool hasBackBuffer() {
    return ImageStore::instance().backBuffer() != nullptr;
}

Surface& backBuffer() {
    // Valid only while hasBackBuffer() holds, since the pointer is not tested here.
    return ImageStore::instance().backBuffer()->pixelsToChange();
}

void resetImageState() {
    ImageStore::instance().reset();
    DefaultFont::instance().reset();
}

}  // namespace kit::core
