/*
 * Records the default font's settings and drops the opened face whenever a change would alter it,
 * so that face() reopens it lazily for the next string drawn.
 */
#include "kit/core/DefaultFont.h"

namespace kit::core {

bool DefaultFont::setSize(int size) {
    if (size <= 0 || size > MAX_SIZE) {
        return false;
    }
    if (size != _size) {
        _size = size;
        _face.reset();
    }
    return true;
}

bool DefaultFont::setThickness(int thickness) {
    if (thickness < 0 || thickness > MAX_THICKNESS) {
        return false;
    }
    // Only crossing BOLD_THICKNESS changes the face: 4 to 6 keeps it, 6 to 7 reopens it bold.
    if ((thickness >= BOLD_THICKNESS) != (_thickness >= BOLD_THICKNESS)) {
        _face.reset();
    }
    _thickness = thickness;
    return true;
}

bool DefaultFont::setFace(const std::wstring& face) {
    if (face != _faceName) {
        _faceName = face;
        _face.reset();
    }
    return matchFontFace(face).has_value();
}

FontFace* DefaultFont::face() {
    if (!_face) {
        std::optional<FontFile> file = matchFontFace(_faceName);
        if (file) {
            _face = FontFace::open(*file, _size, _thickness >= BOLD_THICKNESS);
        }
    }
    return _face.get();
}

}  // namespace kit::core
