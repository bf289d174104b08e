#pragma once
// Draws the menu bar and its open popups as MenuLayout placed them, into an ImGui draw list, in the
// colours of ImGui's light style: "&" marks are not shown, the access key is underlined, a shortcut stands
// at the popup's right, a tick at the left of a ticked item and an arrow at the right of a submenu.
#include <imgui.h>

#include <vector>

#include "kit/desktop/menu/MenuLayout.h"

namespace kit::desktop {

class MenuPainter {
public:
    MenuPainter(ImDrawList& list, const ImFont& font) : _list(list), _font(font) {}

    void paintBar(const std::vector<MenuNode>& bar, const std::vector<MenuBox>& titles, int width, int height,
                  int highlighted);
    // ticks: one for each entry of the popup.
    void paintPopup(const std::vector<MenuNode>& entries, const PlacedPopup& popup, int highlighted,
                    std::vector<bool>::const_iterator ticks);

private:
    void paintEntry(const MenuNode& node, const PlacedEntry& entry, bool ticked);
    void text(float x, float y, const char* begin, const char* end);
    float widthOf(const char* begin, const char* end) const;
    // The underline of the access key, when it lies in text[begin, end) drawn at (x, y).
    void underline(const MenuLabel& label, std::size_t begin, std::size_t end, float x, float y);

    ImDrawList& _list;
    const ImFont& _font;
};

}  // namespace kit::desktop
