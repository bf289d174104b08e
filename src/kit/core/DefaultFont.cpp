#include "kit/core/DefaultFont.h"

namespace kit::core {

DefaultFont& DefaultFont::instance() {
    static DefaultFont font;
    return font;
}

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
    return fileOf(face).has_value();
}

FontFace* DefaultFont::face() {
    if (!_face) {
        std::optional<FontFile> file = fileOf(_faceName);
        if (file) {
            _face = FontFace::open(*file, _size, _thickness >= BOLD_THICKNESS);
        }
    }
    return _face.get();
}

void DefaultFont::reset() {
    _size = INITIAL_SIZE;
    _thickness = INITIAL_THICKNESS;
    _faceName = INITIAL_FACE;
    _face.reset();
}

std::optional<FontFile> DefaultFont::fileOf(const std::wstring& face) {
    auto found = _matches.find(face);
    if (found == _matches.end()) {
        found = _matches.emplace(face, matchFontFace(face)).first;
    }
    return found->second;
}

}  // namespace kit::core
