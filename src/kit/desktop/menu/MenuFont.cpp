/*
 * Builds the menu font in the ImGui atlas. menuCharacters collects every code point used in the
 * bar's labels and shortcuts. openMenuFace keeps the matched sans-serif face, hinted for Japanese,
 * only if it has a glyph for each of those code points. loadMenuFont then adds one custom atlas
 * rectangle per character to a built-in font that holds only the space, builds the atlas, and
 * writes each glyph's mask into the RGBA data as white with coverage as alpha. It needs a current
 * ImGui context and must run before the renderer's texture is made from the atlas.
 */
#include "kit/desktop/menu/MenuFont.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "kit/core/FontFace.h"
#include "kit/core/FontMatcher.h"
#include "kit/desktop/Diagnostics.h"

namespace kit::desktop {

namespace {

constexpr const wchar_t* MENU_FACE = L"sans-serif";
constexpr const char* MENU_LANGUAGE = "ja";

std::vector<ImWchar> menuCharacters(const std::vector<MenuNode>& bar) {
    ImFontGlyphRangesBuilder used;
    used.AddText(" ?");  // the space, and the character shown for one the font lacks
    // The tree is walked with an explicit stack; order does not matter, because only the set of
    // characters is kept.
    std::vector<const std::vector<MenuNode>*> pending{&bar};
    while (!pending.empty()) {
        const std::vector<MenuNode>* nodes = pending.back();
        pending.pop_back();
        for (const MenuNode& node : *nodes) {
            used.AddText(node.label.text.c_str());
            used.AddText(node.label.shortcut.c_str());
            pending.push_back(&node.children);
        }
    }
    std::vector<ImWchar> characters;
    // Scanning every code point ImGui supports yields the used ones in ascending order, each one
    // once.
    for (unsigned character = 1; character <= IM_UNICODE_CODEPOINT_MAX; ++character) {
        if (used.GetBit(character)) {
            characters.push_back(static_cast<ImWchar>(character));
        }
    }
    return characters;
}

std::unique_ptr<core::FontFace> openMenuFace(const std::vector<ImWchar>& characters, int pixels) {
    const std::optional<core::FontFile> file = core::matchFontFace(MENU_FACE, MENU_LANGUAGE);
    std::unique_ptr<core::FontFace> face = file ? core::FontFace::open(*file, pixels, false) : nullptr;
    // The lambda dereferences face, and all_of runs only once face is known to be non-null because
    // || short-circuits. A single missing glyph rejects the whole face.
    const auto has = [&face](ImWchar character) { return face->hasGlyph(character); };
    if (!face || !std::all_of(characters.begin(), characters.end(), has)) {
        return nullptr;
    }
    return face;
}

}  // namespace

ImFont* loadMenuFont(const std::vector<MenuNode>& bar, int pixels) {
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    config.SizePixels = static_cast<float>(pixels);
    const std::vector<ImWchar> characters = menuCharacters(bar);
    std::unique_ptr<core::FontFace> face = openMenuFace(characters, pixels);
    if (!face) {
        report("no Japanese font found; the menu texts may not show");
        return io.Fonts->AddFontDefault(&config);
    }
    // The built-in font gives the atlas a font to hold the glyphs and nothing more than its space; each
    // character the menus use is rasterised from the Japanese face, which is read only as far as needed.
    static const ImWchar SPACE_ONLY[] = {0x20, 0x20, 0};
    // A zero-terminated range list holding the space alone: 0x20 to 0x20.
    config.GlyphRanges = SPACE_ONLY;
    ImFont* font = io.Fonts->AddFontDefault(&config);
    std::vector<std::pair<int, core::FontFace::Glyph>> glyphs;
    for (ImWchar character : characters) {
        // The mask is read below as one coverage byte per pixel, row after row, glyph.width bytes
        // to a row.
        core::FontFace::Glyph glyph = face->smoothGlyph(character);
        // The atlas takes no empty rectangle: a blank glyph gets one transparent pixel.
        const int width = std::max(glyph.width, 1);
        const int rows = std::max(glyph.rows, 1);
        // The vertical offset is the ascender minus the glyph's top. With ascender 13 and top 10,
        // the bitmap starts 3 pixels below the line's top.
        const ImVec2 offset(static_cast<float>(glyph.left), static_cast<float>(face->ascender() - glyph.top));
        const int rectangle = io.Fonts->AddCustomRectFontGlyph(font, character, width, rows,
                                                               static_cast<float>(glyph.advance), offset);
        // Each rectangle's index is kept with its glyph, because the atlas decides where
        // rectangles go only at Build.
        glyphs.emplace_back(rectangle, std::move(glyph));
    }
    unsigned char* pixelData = nullptr;
    int atlasWidth = 0;
    int atlasHeight = 0;
    io.Fonts->Build();
    // The built atlas is returned as four bytes per pixel, and the glyphs are written into this
    // data, from which the texture is made later.
    io.Fonts->GetTexDataAsRGBA32(&pixelData, &atlasWidth, &atlasHeight);
    for (const auto& [rectangle, glyph] : glyphs) {
        const ImFontAtlasCustomRect& place = *io.Fonts->GetCustomRectByIndex(rectangle);
        // The loops run over the glyph's real size, so a padded blank glyph's single pixel stays
        // as it was built.
        for (int y = 0; y < glyph.rows; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                // This is the byte index of pixel (place.X + x, place.Y + y). At atlas width 512,
                // pixel (10, 2) starts at (2 × 512 + 10) × 4 = 4136.
                const std::size_t at = (static_cast<std::size_t>(place.Y + y) * atlasWidth + place.X + x) * 4;
                // White colour with the mask as alpha lets ImGui's text colour tint the glyph.
                pixelData[at] = pixelData[at + 1] = pixelData[at + 2] = 0xFF;
                pixelData[at + 3] = glyph.mask[static_cast<std::size_t>(y) * glyph.width + x];
            }
        }
    }
    return font;
}

}  // namespace kit::desktop
