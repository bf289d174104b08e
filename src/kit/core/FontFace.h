#pragma once
// One font face at one pixel size, rendered in one bit per pixel so that a drawn pixel is exactly the
// colour asked for. Glyphs are kept once rendered: drawing a string again allocates nothing.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kit/core/FontMatcher.h"
#include "kit/core/Surface.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace kit::core {

class FontFace {
public:
    // Null when the file cannot be read as a font or has no such size.
    static std::unique_ptr<FontFace> open(const FontFile& file, int pixelSize, bool bold);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    struct Glyph {
        int left = 0;  // from the pen position to the first column
        int top = 0;   // from the baseline up to the first row
        int width = 0;
        int rows = 0;
        int advance = 0;
        std::vector<std::uint8_t> mask;  // row by row: 1 where the glyph is drawn; or its coverage, 0-255
    };

    // (x, y) is the top-left corner of the first line; '\n' starts the next line pixelSize lower.
    void draw(Surface& target, int x, int y, std::wstring_view text, std::uint32_t pixel);

    // For text that a user interface draws itself: whether the face has the character, its glyph with
    // the coverage of each pixel (smoothed, neither hinted nor bold), and the baseline's distance from
    // the top of a line.
    bool hasGlyph(char32_t code) const;
    Glyph smoothGlyph(char32_t code) const;
    int ascender() const { return _ascender; }

private:
    FontFace(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face, int pixelSize, bool bold);
    const Glyph& glyph(char32_t code);
    Glyph render(char32_t code);
    void drawGlyph(Surface& target, long long penX, long long baseline, const Glyph& glyph,
                   std::uint32_t pixel);

    std::shared_ptr<FT_LibraryRec_> _library;  // outlives the face
    FT_FaceRec_* _face;
    int _pixelSize;
    bool _bold;
    int _ascender;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace kit::core
