#pragma once
// Dear ImGui's part of the menu bar: its context on the window's renderer, the menu's font, the one
// measurement of text, and the drawing of the bar and its open popups as MenuLayout placed them, in the
// colours of ImGui's light style: "&" marks are not shown, the access key is underlined, a shortcut stands
// at the popup's right, a tick at the left of a ticked item and an arrow at the right of a submenu. ImGui
// only draws: what is open and highlighted is the backend's own state.
#include <SDL.h>

#include <memory>
#include <string_view>
#include <vector>

#include "kit/desktop/menu/MenuLayout.h"
#include "kit/desktop/menu/MenuLook.h"

struct ImDrawList;
struct ImFont;

namespace kit::desktop {

class MenuPainter {
public:
    // Null when ImGui cannot be set up on the renderer. The font holds the characters of the bar's texts.
    static std::unique_ptr<MenuPainter> create(SDL_Renderer* renderer, const std::vector<MenuNode>& bar);
    ~MenuPainter();
    MenuPainter(const MenuPainter&) = delete;
    MenuPainter& operator=(const MenuPainter&) = delete;

    // The width of a text in the menu's font, in whole pixels as placing needs them (rounded up).
    int widthOf(std::string_view text) const;
    // Draws the look, placed, into ImGui's draw data, which render() sends to the renderer until the next.
    void paint(const std::vector<MenuNode>& bar, const PlacedMenu& placed, const MenuLook& look);
    void render() const;

private:
    MenuPainter() = default;
    bool setUp(SDL_Renderer* renderer, const std::vector<MenuNode>& bar);
    void paintBar(ImDrawList& list, const std::vector<MenuNode>& bar, const PlacedMenu& placed,
                  int highlighted) const;
    // ticks: one for each entry of the popup.
    void paintPopup(ImDrawList& list, const std::vector<MenuNode>& entries, const PlacedPopup& popup,
                    int highlighted, std::vector<bool>::const_iterator ticks) const;
    void paintEntry(ImDrawList& list, const MenuNode& node, const PlacedEntry& entry, bool ticked) const;
    void paintText(ImDrawList& list, int x, int y, const std::string& text, std::size_t begin,
                   std::size_t end) const;

    ImFont* _font = nullptr;
    bool _contextMade = false;
    bool _rendererReady = false;
};

}  // namespace kit::desktop
