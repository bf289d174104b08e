#pragma once
// The kit's images: the image tables, the back buffer, the draw target and the background colour.
#include <cstdint>
#include <memory>

#include "kit/Kit.h"
#include "kit/core/DrawableImage.h"
#include "kit/core/EditableImage.h"
#include "kit/core/ImageTable.h"

namespace kit::core {

class ImageStore {
public:
    static constexpr int NO_TARGET = -1;
    static constexpr int MAX_IMAGE_SIDE = 16384;

    ImageStore();
    // An empty store whose tables go on from `previous`'s, so that no handle `previous` gave out names an
    // image of the new one.
    static ImageStore after(ImageStore previous);

    ImageTable<DrawableImage>& drawables() { return _drawables; }
    ImageTable<EditableImage>& editables() { return _editables; }

    void createBackBuffer(int width, int height);
    DrawableImage* backBuffer() { return _backBuffer.get(); }

    // A drawable image's handle or BACK_BUFFER while there is one; false (target unchanged) otherwise.
    bool setTarget(int handle);
    // The current target, or null when there is none or its image was deleted. Every draw asks for it,
    // so it is looked up again only after a drawable was removed.
    DrawableImage* target() {
        if (_targetRemovals != _drawables.removals()) {
            findTarget();
        }
        return _targetImage;
    }

    std::uint32_t background() const { return _background; }
    void setBackground(std::uint32_t colour) { _background = colour; }

private:
    void findTarget();

    ImageTable<DrawableImage> _drawables;
    ImageTable<EditableImage> _editables;
    std::unique_ptr<DrawableImage> _backBuffer;
    int _target = NO_TARGET;
    DrawableImage* _targetImage = nullptr;  // _target's image as of _targetRemovals
    std::uint64_t _targetRemovals = 0;
    std::uint32_t _background;
};

}  // namespace kit::core
