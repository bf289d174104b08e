/*
 * Sets up Dear ImGui with its SDL renderer backend and the menu's font, measures text for layout,
 * and draws the bar and its open popups onto ImGui's foreground draw list as filled whole-pixel
 * rectangles, text, underlines, check marks and arrows. paint builds one frame of draw data from a
 * MenuLook and the placed boxes, ending with ImGui::Render. render then submits that data to the
 * SDL renderer. Two flags record which setup steps succeeded, so the destructor shuts down only
 * those.
 */
#include "kit/desktop/menu/MenuPainter.h"

#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "kit/desktop/menu/MenuFont.h"

namespace kit::desktop {

namespace {

constexpr float FONT_SIZE = MenuLayout::FONT_PIXELS;

ImVec2 cornerOf(int x, int y) {
    return ImVec2(static_cast<float>(x), static_cast<float>(y));
}

// Whole pixels: ImGui's lines are smoothed and would reach into the rows next to them.
void fillPixels(ImDrawList& list, int left, int top, int right, int bottom, ImGuiCol colour) {
    // The corners are integral floats, so the rectangle covers exactly the pixels from left/top up
    // to but not including right/bottom.
    list.AddRectFilled(cornerOf(left, top), cornerOf(right, bottom), ImGui::GetColorU32(colour));
}

void fillPixels(ImDrawList& list, const MenuBox& box, ImGuiCol colour) {
    fillPixels(list, box.left, box.top, box.right, box.bottom, colour);
}

void paintUnderline(ImDrawList& list, const MenuBox& underline) {
    // Nothing is drawn for a box of zero or negative width.
    if (underline.width() > 0) {
        list.AddLine(cornerOf(underline.left, underline.top), cornerOf(underline.right, underline.top),
                     ImGui::GetColorU32(ImGuiCol_Text));
    }
}

}  // namespace

std::unique_ptr<MenuPainter> MenuPainter::create(SDL_Renderer* renderer, const std::vector<MenuNode>& bar) {
    // Plain new is needed because the constructor is private.
    std::unique_ptr<MenuPainter> painter(new MenuPainter());
    if (!painter->setUp(renderer, bar)) {
        // Returning null destroys the painter, and its destructor undoes whatever setUp managed to
        // create.
        return nullptr;
    }
    return painter;
}

MenuPainter::~MenuPainter() {
    if (_rendererReady) {
        ImGui_ImplSDLRenderer_Shutdown();
    }
    if (_contextMade) {
        ImGui::DestroyContext();
    }
}

bool MenuPainter::setUp(SDL_Renderer* renderer, const std::vector<MenuNode>& bar) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Set straight after creation, so the context is destroyed even when the renderer setup below
    // fails.
    _contextMade = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the bar's layout is kept between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsLight();
    // Loaded before the font texture is created, so the texture holds this font's glyphs.
    _font = loadMenuFont(bar, MenuLayout::FONT_PIXELS);
    _rendererReady = ImGui_ImplSDLRenderer_Init(renderer);
    if (!_rendererReady || !ImGui_ImplSDLRenderer_CreateFontsTexture()) {
        return false;
    }
    io.Fonts->ClearTexData();  // the renderer keeps its own copy of the glyphs
    return true;
}

int MenuPainter::widthOf(std::string_view text) const {
    // FLT_MAX as the maximum width and 0 as the wrap width measure the text as one unwrapped line.
    const float width =
        _font->CalcTextSizeA(FONT_SIZE, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
    // Rounded up, so 37.2 pixels becomes 38 and placed text never overlaps what follows it.
    return static_cast<int>(std::ceil(width));
}

void MenuPainter::paint(const std::vector<MenuNode>& bar, const PlacedMenu& placed, const MenuLook& look) {
    ImGuiIO& io = ImGui::GetIO();
    // Taken from the look on each paint, so a resized window is drawn at its new size.
    io.DisplaySize = ImVec2(static_cast<float>(look.width), static_cast<float>(look.height));
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    // The foreground list draws without any ImGui window, so no window frame or state is involved.
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    paintBar(list, bar, placed, look.state.shownTitle());
    const std::vector<int>& path = look.state.path;
    // look.ticks holds the entries of every open popup in sequence. With popups of 5 and 3
    // entries, the second popup reads from ticks + 5.
    auto ticks = look.ticks.cbegin();
    for (std::size_t level = 0; level < path.size(); ++level) {
        const std::vector<MenuNode>& entries = popupEntries(bar, path, level);
        // placed.popups must have one box set per open level.
        paintPopup(list, entries, placed.popups[level], look.state.highlightAt(level), ticks);
        ticks += static_cast<std::ptrdiff_t>(entries.size());
    }
    // Finalizes the draw data that render() later submits.
    ImGui::Render();
}

void MenuPainter::render() const {
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void MenuPainter::paintBar(ImDrawList& list, const std::vector<MenuNode>& bar, const PlacedMenu& placed,
                           int highlighted) const {
    // The border's colour is translucent: over the bar's own, never over what the window showed before.
    const int width = placed.width;
    const int height = placed.barHeight;
    fillPixels(list, 0, 0, width, height, ImGuiCol_MenuBarBg);
    // The bar's bottom row carries its border.
    fillPixels(list, 0, height - 1, width, height, ImGuiCol_Border);
    for (std::size_t i = 0; i < bar.size(); ++i) {
        const MenuBox& box = placed.titles[i].box;
        if (bar[i].isSeparator()) {
            continue;
        }
        // highlighted is shownTitle(), and NONE (-1) never equals a title index.
        if (static_cast<int>(i) == highlighted) {
            // Clamped to height - 1 so the title highlight never covers the bar's border row.
            fillPixels(list, box.left, box.top, box.right, std::min(box.bottom, height - 1),
                       ImGuiCol_HeaderHovered);
        }
        const std::string& label = bar[i].label.text;
        paintText(list, box.left + MenuLayout::TITLE_PADDING, box.top + MenuLayout::TEXT_INSET, label, 0,
                  label.size());
        paintUnderline(list, placed.titles[i].underline);
    }
}

void MenuPainter::paintPopup(ImDrawList& list, const std::vector<MenuNode>& entries, const PlacedPopup& popup,
                             int highlighted, std::vector<bool>::const_iterator ticks) const {
    const MenuBox& box = popup.box;
    const int border = MenuLayout::BORDER;
    // The four border strips meet without overlapping, so no pixel receives the border colour
    // twice.
    fillPixels(list, box.left, box.top, box.right, box.top + border, ImGuiCol_Border);
    fillPixels(list, box.left, box.bottom - border, box.right, box.bottom, ImGuiCol_Border);
    fillPixels(list, box.left, box.top + border, box.left + border, box.bottom - border, ImGuiCol_Border);
    fillPixels(list, box.right - border, box.top + border, box.right, box.bottom - border, ImGuiCol_Border);
    // The interior fills only what lies inside the border.
    fillPixels(list, box.left + border, box.top + border, box.right - border, box.bottom - border,
               ImGuiCol_PopupBg);
    // ticks also advances past separators, so it stays aligned with the entries.
    for (std::size_t i = 0; i < entries.size(); ++i, ++ticks) {
        const PlacedEntry& entry = popup.entries[i];
        if (entries[i].isSeparator()) {
            // A separator is a one-pixel line at its box's vertical middle: top 20 and bottom 29
            // give row 24.
            const int y = (entry.box.top + entry.box.bottom) / 2;
            fillPixels(list, entry.box.left, y, entry.box.right, y + 1, ImGuiCol_Separator);
            continue;
        }
        if (static_cast<int>(i) == highlighted) {
            fillPixels(list, entry.box, ImGuiCol_HeaderHovered);
        }
        paintEntry(list, entries[i], entry, *ticks);
    }
}

void MenuPainter::paintEntry(ImDrawList& list, const MenuNode& node, const PlacedEntry& entry,
                             bool ticked) const {
    const ImU32 colour = ImGui::GetColorU32(ImGuiCol_Text);
    if (ticked) {
        // The check mark is drawn 2 pixels smaller than the font, 2 pixels into the tick column to
        // the left of the text.
        const float size = FONT_SIZE - 2;
        ImGui::RenderCheckMark(
            &list,
            ImVec2(static_cast<float>(entry.textLeft - MenuLayout::TICK_COLUMN + 2), entry.textTop + 1.0f),
            colour, size);
    }
    for (std::size_t line = 0; line < entry.lines.size(); ++line) {
        const auto [begin, end] = entry.lines[line];
        const int top = entry.textTop + static_cast<int>(line) * MenuLayout::LINE_HEIGHT;
        paintText(list, entry.textLeft, top, node.label.text, begin, end);
    }
    paintUnderline(list, entry.underline);
    const std::string& shortcut = node.label.shortcut;
    paintText(list, entry.shortcutLeft, entry.shortcutTop, shortcut, 0, shortcut.size());
    if (node.isPopup()) {
        // Offset back by FONT_PIXELS so a font-sized arrow ends at the right edge of the arrow
        // column.
        const int arrowLeft = entry.shortcutRight + MenuLayout::ARROW_COLUMN - MenuLayout::FONT_PIXELS;
        ImGui::RenderArrow(&list, cornerOf(arrowLeft, entry.textTop), colour, ImGuiDir_Right, 0.7f);
    }
}

void MenuPainter::paintText(ImDrawList& list, int x, int y, const std::string& text, std::size_t begin,
                            std::size_t end) const {
    // Draws only the bytes from begin to end of text, so one wrapped line is drawn without copying
    // the label.
    list.AddText(_font, FONT_SIZE, cornerOf(x, y), ImGui::GetColorU32(ImGuiCol_Text), text.data() + begin,
                 text.data() + end);
}

}  // namespace kit::desktop
