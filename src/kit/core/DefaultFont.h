#pragma once
// The kit's default font: its size, thickness and face as set, and the face opened for them when a
// string is first drawn after a change.
#include <memory>
#include <string>

#include "kit/core/FontFace.h"
#include "kit/core/FontMatcher.h"

namespace kit::core {

class DefaultFont {
public:
    static constexpr int INITIAL_SIZE = 16;
    static constexpr int INITIAL_THICKNESS = 4;
    static constexpr const wchar_t* INITIAL_FACE = L"monospace";
    static constexpr int MAX_SIZE = 512;
    static constexpr int MAX_THICKNESS = 9;
    static constexpr int BOLD_THICKNESS = 7;  // from this thickness on the face is drawn bold

    bool setSize(int size);
    bool setThickness(int thickness);
    bool setFace(const std::wstring& face);  // false when no font is installed at all

    // The face for the current settings; null when none can be opened.
    FontFace* face();

private:
    int _size = INITIAL_SIZE;
    int _thickness = INITIAL_THICKNESS;
    std::wstring _faceName = INITIAL_FACE;
    std::unique_ptr<FontFace> _face;  // null until needed after a change
};

}  // namespace kit::core
