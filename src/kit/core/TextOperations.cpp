// The kit's text operations (kit/Kit.h): the default font and strings drawn in it.
#include "kit/Kit.h"
#include "kit/core/DefaultFont.h"
#include "kit/core/ImageStore.h"

namespace kit {

int setDefaultFontSize(int size) {
    return core::DefaultFont::instance().setSize(size) ? 0 : -1;
}

int setDefaultFontThickness(int thickness) {
    return core::DefaultFont::instance().setThickness(thickness) ? 0 : -1;
}

int setDefaultFontFace(const wchar_t* face, int /*charset*/) {
    if (face == nullptr) {
        return -1;
    }
    return core::DefaultFont::instance().setFace(face) ? 0 : -1;
}

int drawString(int x, int y, const wchar_t* text, Colour colour, Colour /*edgeColour*/) {
    core::DrawableImage* target = core::ImageStore::instance().target();
    core::FontFace* face = core::DefaultFont::instance().face();
    if (text == nullptr || target == nullptr || face == nullptr) {
        return -1;
    }
    face->draw(target->pixelsToChange(), x, y, text, colour);
    return 0;
}

}  // namespace kit
