#pragma once
// The window's menu bar, from the platform menu's layout: MenuNavigation keeps which popups are open and
// what is highlighted, as keys and the pointer steer it; MenuLayout places the bar's rows and the popups in
// the window; MenuPainter draws them with Dear ImGui onto the window's renderer. Ticks are read from the
// platform item states, so what the game writes is what the bar shows. Choices are kept until the backend
// takes them, as window messages of the message processing that made them. Where the pointer is stays known,
// so that once the menu closes the bar shows the title under it at once, as before the menu opened.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "kit/desktop/menu/MenuLayout.h"
#include "kit/desktop/menu/MenuLook.h"
#include "kit/desktop/menu/MenuNavigation.h"
#include "kit/desktop/menu/MenuPainter.h"
#include "platform/Menu.h"

namespace kit::desktop {

class MenuBar {
public:
    // Null when the menu has no layout or the interface cannot be set up.
    static std::unique_ptr<MenuBar> create(SDL_Renderer* renderer, platform::MenuHandle menu);
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    int height(int windowWidth) const { return _layout.barHeight(windowWidth); }
    bool isOpen() const { return _navigation.isOpen(); }

    // A key press: true when it was the menu's (it opened, steered or closed the menu), false when it is
    // the program's. Alt+letter opens the bar's popup with that access key; while a popup is open every
    // key's press is the menu's, and of a key held down only an arrow's repeats, which go on steering.
    bool takeKey(const SDL_Keysym& key, bool repeated);
    // The pointer's motion and buttons in a window of that size, the pointer leaving the window and the
    // window losing the focus, which closes the menu with nothing chosen.
    void takeEvent(const SDL_Event& event, int windowWidth, int windowHeight);
    std::vector<unsigned> takeChosen() { return _navigation.takeChosen(); }

    // How the bar looks now: a rest of the pointer that has lasted long enough has taken effect. The
    // pointer is known to rest only until the first of the menu's events still queued, if any: a motion
    // that left the entry before the rest was long enough then ends it when it is taken.
    MenuLook look(int windowWidth, int windowHeight);
    void paint(const MenuLook& look);            // lays the look out and draws it into the painter's data
    void render() const { _painter->render(); }  // what was painted last, onto the renderer
    std::vector<PlacedPopup> openPopups(int windowWidth, int windowHeight) const {
        return _layout.place(_navigation.state().path, windowWidth, windowHeight).popups;
    }

private:
    // Where the pointer is in the window, as its last event had it, with the window's size then.
    struct Pointer {
        int x;
        int y;
        int windowWidth;
        int windowHeight;
    };

    MenuBar(platform::MenuHandle menu, std::vector<MenuNode> bar);
    bool steer(SDL_Keycode key, char accessKey, bool repeated);  // a key while a popup is open
    void takePointerEvent(const SDL_Event& event, int windowWidth, int windowHeight);
    void pointAgain();  // once the menu closed: the pointer at the title under it, as if it had just come
    bool ticked(const MenuNode& node) const;

    platform::MenuHandle _menu;
    const std::vector<MenuNode> _bar;
    MenuNavigation _navigation;
    std::unique_ptr<MenuPainter> _painter;
    MenuLayout _layout;
    std::optional<Pointer> _pointer;  // none while the pointer is out of the window
};

}  // namespace kit::desktop
