// Strings in the kit's default font: face matching, exact colours, clipping and failures.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "kit/Kit.h"
#include "kit/core/FontFace.h"
#include "kit/core/FontMatcher.h"
#include "kit/core/ImageFixtures.h"
#include "support/TestDirectory.h"

namespace {

// The opaque form of the background 39, 27, 143 that draw clears to: 0x27, 0x1B, 0x8F.
constexpr std::uint32_t BACKGROUND = 0xFF271B8F;

// What a string left on a cleared 64x32 target: how many pixels of its colour, how many of any colour
// other than it and the background, and the rows and columns it reached.
struct Ink {
    int coloured = 0;
    int foreign = 0;
    // top and left start at INT_MAX and bottom and right at -1, so the first coloured pixel sets
    // all four. With no coloured pixel they keep these values.
    int top = INT_MAX;
    int bottom = -1;
    int left = INT_MAX;
    int right = -1;
};

Ink inkOf(int target, std::uint32_t colour) {
    Ink ink;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint32_t pixel = kittest::pixelOf(target, x, y);
            // colour is given as 0xRRGGBB without alpha, so opaque alpha is added before
            // comparing. Any other non-background pixel, including blended edges, counts as
            // foreign.
            if (pixel == (0xFF000000 | colour)) {
                ++ink.coloured;
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            } else if (pixel != BACKGROUND) {
                ++ink.foreign;
            }
        }
    }
    return ink;
}

Ink draw(int x, int y, const wchar_t* text, std::uint32_t colour = 0xFF0000) {
    // A fresh 64x32 target for each call, so earlier strings never add to the count.
    int target = kit::makeDrawableImage(64, 32, 0);
    EXPECT_EQ(0, kit::setDrawTarget(target));
    EXPECT_EQ(0, kit::setBackgroundColour(39, 27, 143, 0));
    EXPECT_EQ(0, kit::clearDrawTarget());
    // inkOf accepts only the text colour and the background, so any pixel in the green second
    // colour counts as foreign.
    EXPECT_EQ(0, kit::drawString(x, y, text, colour, kit::colourOf(0, 255, 0)));
    return inkOf(target, colour);
}

TEST(FontTest, FaceNamesFindTheirFontsOrAMonospaceOne) {
    // Face names map to installed families; the expected family strings assume those fonts are
    // present.
    std::optional<kit::core::FontFile> courier = kit::core::matchFontFace(L"Courier New");
    ASSERT_TRUE(courier);
    EXPECT_EQ("Liberation Mono", courier->family);

    std::optional<kit::core::FontFile> gothic = kit::core::matchFontFace(L"ＭＳ ゴシック");
    ASSERT_TRUE(gothic);
    EXPECT_EQ("IPAGothic", gothic->family);

    std::optional<kit::core::FontFile> monospace = kit::core::matchFontFace(L"monospace");
    ASSERT_TRUE(monospace);
    // An unknown name and an empty name both fall back to the same file as "monospace", compared
    // by path.
    for (const wchar_t* unknown : {L"No Such Face 123", L""}) {
        std::optional<kit::core::FontFile> fallback = kit::core::matchFontFace(unknown);
        ASSERT_TRUE(fallback);
        EXPECT_EQ(monospace->path, fallback->path) << "an unknown face falls back to monospace";
    }
    std::optional<kit::core::FontFile> unknownJapanese = kit::core::matchFontFace(L"存在しない書体");
    ASSERT_TRUE(unknownJapanese);
    EXPECT_EQ("IPAGothic", unknownJapanese->family)
        << "a Japanese name keeps its language when it falls back";
}

TEST(FontTest, AGenericNameWithALanguageHintFindsAFontOfThatLanguageOrNone) {
    std::optional<kit::core::FontFile> japanese = kit::core::matchFontFace(L"sans-serif", "ja");
    ASSERT_TRUE(japanese);
    EXPECT_EQ("IPAGothic", japanese->family);
    // The optional is empty here.
    EXPECT_FALSE(kit::core::matchFontFace(L"sans-serif", "km"))
        << "no font here covers the language: a font without its glyphs is no answer";
}

TEST(FontTest, DrawsStringsInExactlyTheGivenColourInEitherFace) {
    struct Case {
        const wchar_t* face;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"Courier New", L"Keys[12] : 37"},
        {L"ＭＳ ゴシック", L"X0:01.60"},
        {L"ＭＳ ゴシック", L"ゲーム画面"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(0, kit::setDefaultFontSize(12));
        ASSERT_EQ(0, kit::setDefaultFontThickness(5));
        ASSERT_EQ(0, kit::setDefaultFontFace(c.face, -1));
        // Drawn at (2,3) in red at size 12, the glyphs must stay in rows 3..15 and at or right of
        // column 2.
        Ink ink = draw(2, 3, c.text, kit::colourOf(255, 0, 0));
        EXPECT_GT(ink.coloured, 20) << "drawn pixels of the colour";
        EXPECT_EQ(0, ink.foreign) << "pixels neither the colour nor the background (no edge, no smoothing)";
        EXPECT_GE(ink.top, 3) << "nothing above the line";
        EXPECT_LE(ink.bottom, 3 + 12) << "nothing below the line";
        EXPECT_GE(ink.left, 2);
    }
}

TEST(FontTest, SizeThicknessAndNewLinesShapeTheText) {
    ASSERT_EQ(0, kit::setDefaultFontFace(L"Courier New", -1));
    ASSERT_EQ(0, kit::setDefaultFontSize(12));
    Ink small = draw(0, 0, L"HH");
    ASSERT_EQ(0, kit::setDefaultFontSize(24));
    Ink large = draw(0, 0, L"HH");
    // Compares the inked heights of the same text at sizes 12 and 24.
    EXPECT_GT(large.bottom - large.top, small.bottom - small.top) << "a larger size draws taller glyphs";

    ASSERT_EQ(0, kit::setDefaultFontSize(12));
    ASSERT_EQ(0, kit::setDefaultFontThickness(0));
    Ink thin = draw(0, 0, L"HH");
    ASSERT_EQ(0, kit::setDefaultFontThickness(9));
    Ink bold = draw(0, 0, L"HH");
    EXPECT_GT(bold.coloured, thin.coloured) << "thickness 9 draws bold";
    ASSERT_EQ(0, kit::setDefaultFontThickness(6));
    // Thickness 6 must ink exactly as many pixels as thickness 0.
    EXPECT_EQ(thin.coloured, draw(0, 0, L"HH").coloured) << "below 7 the face stays regular";

    // Thickness is still 6, which draws like thin, so the two H glyphs give the same count as
    // thin's "HH".
    Ink twoLines = draw(0, 0, L"H\nH");
    EXPECT_EQ(thin.coloured, twoLines.coloured) << "the same two glyphs";
    EXPECT_EQ(small.top, twoLines.top);
    // The first line matches small's vertical extent, so the second line's bottom lies exactly the
    // font size, 12, lower.
    EXPECT_EQ(small.bottom + 12, twoLines.bottom) << "the second line stands 12 lower";
    EXPECT_EQ(small.left, twoLines.left) << "at the same x";
}

TEST(FontTest, EndPutsTheDefaultFontBack) {
    // Drawn with whatever font is current when the test starts, taken as the default.
    Ink initial = draw(0, 0, L"HH");
    ASSERT_EQ(0, kit::setDefaultFontSize(24));
    ASSERT_EQ(0, kit::setDefaultFontThickness(9));
    ASSERT_EQ(0, kit::setDefaultFontFace(L"ＭＳ ゴシック", -1));
    Ink changed = draw(0, 0, L"HH");
    ASSERT_NE(initial.bottom - initial.top, changed.bottom - changed.top);

    // After end, the same string must match the initial count and extent.
    ASSERT_EQ(0, kit::end());
    Ink afterEnd = draw(0, 0, L"HH");
    EXPECT_EQ(initial.coloured, afterEnd.coloured) << "expected the size, thickness and face from the start";
    EXPECT_EQ(initial.top, afterEnd.top);
    EXPECT_EQ(initial.bottom, afterEnd.bottom);
    EXPECT_EQ(initial.right, afterEnd.right);
}

TEST(FontTest, ClipsAtEveryEdgeAndTakesAnyCodePoint) {
    ASSERT_EQ(0, kit::setDefaultFontFace(L"Courier New", -1));
    ASSERT_EQ(0, kit::setDefaultFontSize(16));
    // Each position pushes part of the eight-W string off the 64x32 target. For example, x 58
    // leaves 6 columns and y 26 leaves 6 rows at size 16. The int extremes must still leave no
    // foreign pixel.
    const std::pair<int, int> positions[] = {
        {-5, 0},     {0, -7}, {58, 0}, {0, 26}, {-4000, -4000}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN},
        {INT_MIN, 0}};
    for (auto [x, y] : positions) {
        EXPECT_EQ(0, draw(x, y, L"WWWWWWWW").foreign) << "(" << x << ", " << y << ")";
    }
    // Control characters, a lone surrogate, the last code point, values past it and a negative
    // one, then 'A' and the terminator. None of these may draw a foreign pixel.
    const wchar_t odd[] = {L'\t',
                           L'\r',
                           0x7F,
                           static_cast<wchar_t>(0xD800),
                           static_cast<wchar_t>(0x10FFFF),
                           static_cast<wchar_t>(0x110000),
                           static_cast<wchar_t>(0x7FFFFFFF),
                           static_cast<wchar_t>(-1),
                           L'A',
                           0};
    EXPECT_EQ(0, draw(0, 0, odd).foreign);
    // An empty string leaves no pixel of its colour.
    EXPECT_EQ(0, draw(0, 0, L"").coloured);
}

TEST(FontTest, RefusesBadSettingsAndStringsWithoutATarget) {
    // Expects no draw target at the start of the test, so drawing is refused.
    EXPECT_EQ(-1, kit::drawString(0, 0, L"no target", 0, 0));
    int target = kit::makeDrawableImage(8, 8, 0);
    ASSERT_EQ(0, kit::setDrawTarget(target));
    EXPECT_EQ(-1, kit::drawString(0, 0, nullptr, 0, 0));
    EXPECT_EQ(0, kit::drawString(0, 0, L"x", 0, 0)) << "the initial font draws";

    // Sizes 0, -1 and 513 fall outside the accepted range, while 12, 16 and 24 are accepted
    // elsewhere.
    for (int size : {0, -1, 513}) {
        EXPECT_EQ(-1, kit::setDefaultFontSize(size)) << size;
    }
    // Thicknesses 0 and 9 are accepted elsewhere, so -1 and 10 lie just outside.
    for (int thickness : {-1, 10}) {
        EXPECT_EQ(-1, kit::setDefaultFontThickness(thickness)) << thickness;
    }
    EXPECT_EQ(-1, kit::setDefaultFontFace(nullptr, -1));
    EXPECT_EQ(0, kit::drawString(0, 0, L"x", 0, 0)) << "refused settings change nothing";

    // Deleting the current target leaves strings with nowhere to draw.
    ASSERT_EQ(0, kit::deleteImage(target, 0));
    EXPECT_EQ(-1, kit::drawString(0, 0, L"x", 0, 0));
}

TEST(FontTest, WithoutAnyFontStringsFail) {
    testsupport::TestDirectory directory(false);
    directory.write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    // This process has not asked fontconfig anything yet, so it reads this configuration: no fonts.
    ASSERT_EQ(0, setenv("FONTCONFIG_FILE", (directory.path() / "fonts.conf").c_str(), 1));
    int target = kit::makeDrawableImage(8, 8, 0);
    ASSERT_EQ(0, kit::setDrawTarget(target));
    // With no fonts configured even the monospace fallback finds nothing, so both the face change
    // and drawing fail.
    EXPECT_EQ(-1, kit::setDefaultFontFace(L"Courier New", -1));
    EXPECT_EQ(-1, kit::drawString(0, 0, L"x", 0, 0));
}

TEST(FontTest, AnUnreadableFontFileOpensNothing) {
    testsupport::TestDirectory directory(false);
    directory.write("broken.ttf", "not a font at all");
    // open returns null both for a file that is not a font and for a path that does not exist.
    EXPECT_EQ(nullptr,
              kit::core::FontFace::open({(directory.path() / "broken.ttf").string(), 0, ""}, 12, false));
    EXPECT_EQ(nullptr,
              kit::core::FontFace::open({(directory.path() / "missing.ttf").string(), 0, ""}, 12, false));
}

}  // namespace
