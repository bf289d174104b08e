/*
 * Holds two handle tables, the back buffer and the draw target. The target's image is cached and
 * looked up again only when the drawable table's removal count changes.
 */
#include "kit/core/ImageStore.h"

#include <algorithm>

#include "kit/Kit.h"

namespace kit::core {

namespace {
// The two kinds put different top bits into handles, so a drawable handle finds nothing in the
// editable table, and an editable handle finds nothing in the drawable table.
constexpr int DRAWABLE_KIND = 0;
constexpr int EDITABLE_KIND = 1;
}  // namespace

ImageStore::ImageStore()
    : _drawables(DRAWABLE_KIND), _editables(EDITABLE_KIND), _background(INITIAL_BACKGROUND_COLOUR) {}

void ImageStore::createBackBuffer(int width, int height) {
    _backBuffer = std::make_unique<DrawableImage>(
        Surface(std::max(width, 0), std::max(height, 0), 0xFF000000u | _background), true);
    // A new back buffer always becomes the target, replacing any drawable target.
    _target = BACK_BUFFER;
    findTarget();
}

bool ImageStore::setTarget(int handle) {
    bool exists = handle == BACK_BUFFER ? _backBuffer != nullptr : _drawables.find(handle) != nullptr;
    if (exists) {
        _target = handle;
        findTarget();
    }
    return exists;
}

void ImageStore::findTarget() {
    if (_target == BACK_BUFFER) {
        _targetImage = _backBuffer.get();
    } else {
        _targetImage = _target == NO_TARGET ? nullptr : _drawables.find(_target);
    }
    _targetRemovals = _drawables.removals();
}

ImageStore ImageStore::after(ImageStore previous) {
    ImageStore next;
    // The tables are moved, not rebuilt, so their slot generations carry on; clearing them then
    // raises each generation, which invalidates every old handle.
    next._drawables = std::move(previous._drawables);
    next._editables = std::move(previous._editables);
    next._drawables.clear();
    next._editables.clear();
    return next;
}

}  // namespace kit::core
