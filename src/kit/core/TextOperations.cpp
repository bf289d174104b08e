// The kit's text operations (kit/Kit.h): the default font and strings drawn in it.
#include "kit/Kit.h"
#include "kit/core/CoreState.h"

namespace kit {

// Returns 0 when the font takes the size and -1 when setSize refuses it; thickness below works the
// same way.
int setDefaultFontSize(int size) {
    return core::coreState().font.setSize(size) ? 0 : -1;
}

int setDefaultFontThickness(int thickness) {
    return core::coreState().font.setThickness(thickness) ? 0 : -1;
}

// The charset is ignored, and a null face is refused before it reaches the font.
int setDefaultFontFace(const wchar_t* face, int /*charset*/) {
    if (face == nullptr) {
        return -1;
    }
    return core::coreState().font.setFace(face) ? 0 : -1;
}

// Returns -1 without drawing when the text, the target image or the font face is missing; the edge
// colour is ignored.
int drawString(int x, int y, const wchar_t* text, Colour colour, Colour /*edgeColour*/) {
    core::CoreState& state = core::coreState();
    core::DrawableImage* target = state.images.target();
    core::FontFace* face = state.font.face();
    if (text == nullptr || target == nullptr || face == nullptr) {
        return -1;
    }
    face->draw(target->pixelsToChange(), x, y, text, colour);
    return 0;
}

}  // namespace kit
