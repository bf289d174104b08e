#include "kit/desktop/menu/MenuPainter.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

namespace kit::desktop {

namespace {

constexpr float FONT_SIZE = MenuLayout::FONT_PIXELS;

ImVec2 cornerOf(int x, int y) {
    return ImVec2(static_cast<float>(x), static_cast<float>(y));
}

// Whole pixels: ImGui's lines are smoothed and would reach into the rows next to them.
void fillPixels(ImDrawList& list, int left, int top, int right, int bottom, ImGuiCol colour) {
    list.AddRectFilled(cornerOf(left, top), cornerOf(right, bottom), ImGui::GetColorU32(colour));
}

}  // namespace

void MenuPainter::paintBar(const std::vector<MenuNode>& bar, const std::vector<MenuBox>& titles, int width,
                           int height, int highlighted) {
    // The border's colour is translucent: over the bar's own, never over what the window showed before.
    fillPixels(_list, 0, 0, width, height, ImGuiCol_MenuBarBg);
    fillPixels(_list, 0, height - 1, width, height, ImGuiCol_Border);
    for (std::size_t i = 0; i < bar.size(); ++i) {
        const MenuBox& box = titles[i];
        if (bar[i].isSeparator()) {
            continue;
        }
        if (static_cast<int>(i) == highlighted) {
            fillPixels(_list, box.left, box.top, box.right, std::min(box.bottom, height - 1),
                       ImGuiCol_HeaderHovered);
        }
        const std::string& label = bar[i].label.text;
        const auto x = static_cast<float>(box.left + MenuLayout::TITLE_PADDING);
        const auto y = static_cast<float>(box.top + MenuLayout::TEXT_INSET);
        text(x, y, label.data(), label.data() + label.size());
        underline(bar[i].label, 0, label.size(), x, y);
    }
}

void MenuPainter::paintPopup(const std::vector<MenuNode>& entries, const PlacedPopup& popup, int highlighted,
                             std::vector<bool>::const_iterator ticks) {
    const MenuBox& box = popup.box;
    const int border = MenuLayout::BORDER;
    fillPixels(_list, box.left, box.top, box.right, box.top + border, ImGuiCol_Border);
    fillPixels(_list, box.left, box.bottom - border, box.right, box.bottom, ImGuiCol_Border);
    fillPixels(_list, box.left, box.top + border, box.left + border, box.bottom - border, ImGuiCol_Border);
    fillPixels(_list, box.right - border, box.top + border, box.right, box.bottom - border, ImGuiCol_Border);
    fillPixels(_list, box.left + border, box.top + border, box.right - border, box.bottom - border,
               ImGuiCol_PopupBg);
    for (std::size_t i = 0; i < entries.size(); ++i, ++ticks) {
        const PlacedEntry& entry = popup.entries[i];
        if (entries[i].isSeparator()) {
            const int y = (entry.box.top + entry.box.bottom) / 2;
            fillPixels(_list, entry.box.left, y, entry.box.right, y + 1, ImGuiCol_Separator);
            continue;
        }
        if (static_cast<int>(i) == highlighted) {
            fillPixels(_list, entry.box.left, entry.box.top, entry.box.right, entry.box.bottom,
                       ImGuiCol_HeaderHovered);
        }
        paintEntry(entries[i], entry, *ticks);
    }
}

void MenuPainter::paintEntry(const MenuNode& node, const PlacedEntry& entry, bool ticked) {
    const ImU32 colour = ImGui::GetColorU32(ImGuiCol_Text);
    const auto left = static_cast<float>(entry.textLeft);
    if (ticked) {
        const float size = FONT_SIZE - 2;
        ImGui::RenderCheckMark(&_list, ImVec2(left - MenuLayout::TICK_COLUMN + 2, entry.textTop + 1.0f),
                               colour, size);
    }
    const std::string& label = node.label.text;
    for (std::size_t line = 0; line < entry.lines.size(); ++line) {
        const auto [begin, end] = entry.lines[line];
        const float top =
            static_cast<float>(entry.textTop) + static_cast<float>(line * MenuLayout::LINE_HEIGHT);
        text(left, top, label.data() + begin, label.data() + end);
        underline(node.label, begin, end, left, top);
    }
    const std::string& shortcut = node.label.shortcut;
    if (!shortcut.empty()) {
        const char* end = shortcut.data() + shortcut.size();
        text(static_cast<float>(entry.shortcutRight) - widthOf(shortcut.data(), end),
             static_cast<float>(entry.shortcutTop), shortcut.data(), end);
    }
    if (node.isPopup()) {
        const int arrowLeft = entry.shortcutRight + MenuLayout::ARROW_COLUMN - MenuLayout::FONT_PIXELS;
        ImGui::RenderArrow(&_list, cornerOf(arrowLeft, entry.textTop), colour, ImGuiDir_Right, 0.7f);
    }
}

void MenuPainter::text(float x, float y, const char* begin, const char* end) {
    _list.AddText(&_font, FONT_SIZE, ImVec2(x, y), ImGui::GetColorU32(ImGuiCol_Text), begin, end);
}

float MenuPainter::widthOf(const char* begin, const char* end) const {
    return _font.CalcTextSizeA(FONT_SIZE, FLT_MAX, 0.0f, begin, end).x;
}

void MenuPainter::underline(const MenuLabel& label, std::size_t begin, std::size_t end, float x, float y) {
    const std::size_t key = label.accessKeyOffset;
    if (key == MenuLabel::NO_ACCESS_KEY || key < begin || key >= end) {
        return;
    }
    const char* text = label.text.data();
    const float left = x + widthOf(text + begin, text + key);
    const float right = left + widthOf(text + key, text + key + label.accessKeyLength);
    _list.AddLine(ImVec2(left, y + FONT_SIZE), ImVec2(right, y + FONT_SIZE),
                  ImGui::GetColorU32(ImGuiCol_Text));
}

}  // namespace kit::desktop
