/*
 * Renders text with FreeType into a Surface for one face, size and weight. open loads and sizes
 * the face. draw walks a string, takes each glyph from a per-face cache that render fills on first
 * use with a one-bit mask, and drawGlyph copies the set pixels, clipped to the target. smoothGlyph
 * renders a coverage mask separately and caches nothing. All faces share one FreeType library
 * through a shared_ptr, so the library lasts until the last face is gone.
 */
#include "kit/core/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "kit/core/Renderer.h"

namespace kit::core {

namespace {

// How much bolder a bold face is: one pixel of stroke per this many pixels of size, at least one.
constexpr int BOLD_PIXELS_PER_STROKE = 12;
// A grey bitmap (a font that brings its own bitmaps) counts as drawn from this level on.
constexpr int GREY_THRESHOLD = 128;

std::shared_ptr<FT_LibraryRec_> sharedLibrary() {
    // The library is initialised once per process; if FT_Init_FreeType fails, the null pointer is
    // kept and every later open fails.
    static std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            return std::shared_ptr<FT_LibraryRec_>();
        }
        return std::shared_ptr<FT_LibraryRec_>(made, FT_Done_FreeType);
    }();
    return library;
}

bool isSet(const FT_Bitmap& bitmap, int x, int y) {
    const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        // Mono bitmaps pack eight pixels per byte, most significant bit first, so x = 10 reads bit
        // 0x20 of byte 1.
        return (row[x >> 3] & (0x80 >> (x & 7))) != 0;
    }
    return bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && row[x] >= GREY_THRESHOLD;
}

// The rendered bitmap's place and size into the glyph, and each of its pixels as valueAt reads it.
template <typename ValueAt>
void placeBitmap(const FT_GlyphSlotRec& slot, FontFace::Glyph& shape, ValueAt valueAt) {
    const FT_Bitmap& bitmap = slot.bitmap;
    shape.left = slot.bitmap_left;
    shape.top = slot.bitmap_top;
    shape.width = static_cast<int>(bitmap.width);
    shape.rows = static_cast<int>(bitmap.rows);
    shape.mask.resize(static_cast<std::size_t>(shape.width) * shape.rows);
    for (int y = 0; y < shape.rows; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            shape.mask[static_cast<std::size_t>(y) * shape.width + x] = valueAt(bitmap, x, y);
        }
    }
}

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const FontFile& file, int pixelSize, bool bold) {
    std::shared_ptr<FT_LibraryRec_> library = sharedLibrary();
    if (!library) {
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file.path.c_str(), file.index, &face) != 0) {
        return nullptr;
    }
    // A width of 0 asks FreeType to use the height's value. The face is freed here because no
    // FontFace owns it yet.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(std::move(library), face, pixelSize, bold));
}

FontFace::FontFace(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face, int pixelSize, bool bold)
    : _library(std::move(library)),
      _face(face),
      _pixelSize(pixelSize),
      _bold(bold),
      _ascender(static_cast<int>(face->size->metrics.ascender >> 6)) {}

FontFace::~FontFace() {
    FT_Done_Face(_face);
}

void FontFace::draw(Surface& target, int x, int y, std::wstring_view text, std::uint32_t pixel) {
    long long penX = x;
    // The pen is kept in long long so that long strings or far offsets cannot overflow; drawGlyph
    // clips whatever lies outside.
    long long baseline = static_cast<long long>(y) + _ascender;
    for (wchar_t c : text) {
        if (c == L'\n') {
            penX = x;
            baseline += _pixelSize;
            continue;
        }
        // Other control characters draw nothing and do not move the pen.
        if (static_cast<char32_t>(c) < 0x20) {
            continue;
        }
        const Glyph& shape = glyph(static_cast<char32_t>(c));
        drawGlyph(target, penX, baseline, shape, pixel);
        penX += shape.advance;
    }
}

const FontFace::Glyph& FontFace::glyph(char32_t code) {
    auto found = _glyphs.find(code);
    if (found == _glyphs.end()) {
        // Elements of an unordered_map keep their addresses when it rehashes, so the returned
        // reference stays valid as later glyphs are added.
        found = _glyphs.emplace(code, render(code)).first;
    }
    return found->second;
}

// A code point the face lacks (or that is no code point at all) shows the face's missing-glyph box.
FontFace::Glyph FontFace::render(char32_t code) {
    Glyph shape;
    FT_UInt index = code <= 0x10FFFF ? FT_Get_Char_Index(_face, code) : 0;
    // The outline is tried first so that bold and mono rendering apply; a face with only embedded
    // bitmaps is then loaded with bitmaps allowed. If both loads fail, the glyph stays empty with
    // no advance.
    if (FT_Load_Glyph(_face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0 &&
        FT_Load_Glyph(_face, index, FT_LOAD_TARGET_MONO) != 0) {
        return shape;
    }
    FT_GlyphSlot slot = _face->glyph;
    shape.advance = static_cast<int>(slot->advance.x >> 6);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (_bold) {
            // Strength is given in 26.6 units. At 24 pixels the stroke is 24 / 12 = 2 pixels,
            // passed as 128; sizes under 12 still get one pixel.
            FT_Outline_Embolden(&slot->outline, 64 * std::max(1, _pixelSize / BOLD_PIXELS_PER_STROKE));
        }
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
            return shape;
        }
    }
    // An embedded bitmap skips FT_Render_Glyph and is read as it comes, either mono or grey
    // against GREY_THRESHOLD.
    placeBitmap(*slot, shape,
                [](const FT_Bitmap& bitmap, int x, int y) { return isSet(bitmap, x, y) ? 1 : 0; });
    return shape;
}

bool FontFace::hasGlyph(char32_t code) const {
    return code <= 0x10FFFF && FT_Get_Char_Index(_face, code) != 0;
}

FontFace::Glyph FontFace::smoothGlyph(char32_t code) const {
    Glyph shape;
    // This loads into the face's single glyph slot, so it replaces whatever render left there;
    // cached glyphs are not affected.
    const FT_UInt index = code <= 0x10FFFF ? FT_Get_Char_Index(_face, code) : 0;
    if (FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return shape;
    }
    const FT_GlyphSlot slot = _face->glyph;
    // The advance is rounded to the nearest pixel instead of truncated: 600 units give (600 + 32)
    // >> 6 = 9.
    shape.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    placeBitmap(*slot, shape, [](const FT_Bitmap& bitmap, int x, int y) {
        return bitmap.buffer[static_cast<long>(y) * bitmap.pitch + x];
    });
    return shape;
}

void FontFace::drawGlyph(Surface& target, long long penX, long long baseline, const Glyph& shape,
                         std::uint32_t pixel) {
    long long left = penX + shape.left;
    long long top = baseline - shape.top;
    // Clips the mask to the target. With left = -3 and width 8, columns 0-2 are skipped; with a
    // target width of 100 and left = 97, only columns 0-2 are drawn.
    int firstColumn = static_cast<int>(std::clamp(-left, 0LL, static_cast<long long>(shape.width)));
    int endColumn =
        static_cast<int>(std::clamp(target.width() - left, 0LL, static_cast<long long>(shape.width)));
    int firstRow = static_cast<int>(std::clamp(-top, 0LL, static_cast<long long>(shape.rows)));
    int endRow = static_cast<int>(std::clamp(target.height() - top, 0LL, static_cast<long long>(shape.rows)));
    // Drawn pixels are made opaque whatever alpha the caller's colour has.
    std::uint32_t drawn = pixel | OPAQUE_ALPHA;
    for (int y = firstRow; y < endRow; ++y) {
        const std::uint8_t* mask = shape.mask.data() + static_cast<std::size_t>(y) * shape.width;
        std::uint32_t* row = target.row(static_cast<int>(top + y));
        for (int x = firstColumn; x < endColumn; ++x) {
            if (mask[x] != 0) {
                row[left + x] = drawn;
            }
        }
    }
}

}  // namespace kit::core
