#pragma once
// The window's menu bar, from the platform menu's layout: MenuNavigation keeps which popups are open and
// what is highlighted, as keys and the pointer steer it; MenuLayout places the bar's rows and the popups in
// the window; Dear ImGui only draws them (MenuPainter), onto the window's renderer. Ticks are read from the
// platform item states, so what the game writes is what the bar shows. Choices are kept until the backend
// delivers them with the next window messages.
#include <SDL.h>
#include <imgui.h>

#include <memory>
#include <vector>

#include "kit/desktop/menu/MenuLayout.h"
#include "kit/desktop/menu/MenuNavigation.h"
#include "platform/Menu.h"

namespace kit::desktop {

class MenuBar {
public:
    // What the bar's drawing depends on: equal looks draw equal pixels.
    struct Look {
        MenuNavigation::State state;
        std::vector<bool> ticks;  // of the open popups' entries, popup after popup
        int width = 0;            // of the window
        int height = 0;

        bool popupOpen() const { return !state.path.empty(); }
        bool operator==(const Look& other) const {
            return state == other.state && ticks == other.ticks && width == other.width &&
                   height == other.height;
        }
        bool operator!=(const Look& other) const { return !(*this == other); }
    };

    // Null when the menu has no layout or the interface cannot be set up.
    static std::unique_ptr<MenuBar> create(SDL_Window* window, SDL_Renderer* renderer,
                                           platform::MenuHandle menu);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    int height(int windowWidth) { return _layout.barHeight(windowWidth); }
    bool isOpen() const { return _navigation.isOpen(); }

    bool openByAccessKey(char key);                // Alt+key: the popup of the bar with that key, if any
    void keyDown(SDL_Keycode key, bool repeated);  // a key while a popup is open
    void pointerEvent(const SDL_Event& event);     // the pointer's motion and buttons, its leaving the window
    std::vector<unsigned> takeChosen() { return _navigation.takeChosen(); }

    Look look(int windowWidth, int windowHeight) const;
    // Draws the look onto the renderer; it is laid out and built again only when it differs from the last.
    void draw(const Look& look);
    const std::vector<PlacedPopup>& openPopups(int windowWidth, int windowHeight) {
        return _layout.popups(_navigation.state().path, windowWidth, windowHeight);
    }

private:
    MenuBar(SDL_Window* window, platform::MenuHandle menu, std::vector<MenuNode> bar);
    bool setUp(SDL_Renderer* renderer);
    int measure(std::string_view text) const;
    bool ticked(const MenuNode& node) const;
    void build(const Look& look);

    SDL_Window* _window;
    platform::MenuHandle _menu;
    const std::vector<MenuNode> _bar;
    MenuNavigation _navigation;
    MenuLayout _layout;
    ImFont* _font = nullptr;
    bool _contextMade = false;
    bool _rendererReady = false;
    Look _built;  // the look of the drawing ImGui holds; a width of -1 while none is built
};

}  // namespace kit::desktop
