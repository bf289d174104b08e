#pragma once
// The window's menu bar, drawn with Dear ImGui from the platform menu's layout; ticks are read from the
// platform item states every frame, so what the game writes is what the bar shows. Choices are kept
// until the backend delivers them with the next window messages. Access keys work as on a desktop:
// Alt+letter opens a popup of the bar, a letter while a popup is open picks its entry.
#include <SDL.h>
#include <imgui.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/core/FontFace.h"
#include "kit/desktop/MenuLabel.h"
#include "platform/Menu.h"

namespace kit::desktop {

class MenuBar {
public:
    static constexpr float FONT_PIXELS = 14.0f;
    static constexpr float FRAME_PADDING_Y = 3.0f;
    // Known before the bar is made, so that the window is made at its final size.
    static constexpr int HEIGHT = static_cast<int>(FONT_PIXELS + 2 * FRAME_PADDING_Y);

    // Null when the menu has no layout or the interface cannot be set up.
    static std::unique_ptr<MenuBar> create(SDL_Window* window, SDL_Renderer* renderer,
                                           platform::MenuHandle menu);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    bool isOpen() const { return _open; }  // a popup of the bar was open in the last frame

    void processEvent(const SDL_Event& event);
    bool openByAccessKey(char key);  // Alt+key: opens the popup of the bar with that key, if any
    void closeAll();
    bool chooseByAccessKey(char key);  // key while a popup is open; true when an entry has that key
    // One interface frame: takes the input, lays the bar out (not again while nothing can change it).
    // True when its drawing differs from the one rendered last.
    bool buildFrame();
    void render();  // draws the frame built last onto the renderer
    std::vector<unsigned> takeChosen();

private:
    struct Node {
        platform::MenuEntry::Kind kind;
        MenuLabel label;
        unsigned id;
        std::vector<Node> children;
    };

    MenuBar(platform::MenuHandle menu, std::vector<Node> root);
    static std::vector<Node> nodesOf(const std::vector<platform::MenuEntry>& entries);
    bool setUp(SDL_Window* window, SDL_Renderer* renderer);
    void loadFont();
    std::vector<ImWchar> menuCharacters() const;
    static std::unique_ptr<core::FontFace> openMenuFace(const std::vector<ImWchar>& characters);
    void drawEntries(const std::vector<Node>& entries, bool inBar);
    void drawPopup(const Node& node, bool inBar);
    void drawItem(const Node& node);
    static void underline(ImDrawList* list, const ImVec2& textPosition, const MenuLabel& label);

    platform::MenuHandle _menu;
    std::vector<Node> _root;
    bool _contextMade = false;
    bool _platformReady = false;
    bool _rendererReady = false;
    bool _open = false;
    const std::vector<Node>* _deepest = nullptr;  // entries of the innermost open popup, last frame
    std::vector<const Node*> _openRequests;       // popups to open in the next frame, outermost first
    bool _closeRequest = false;
    std::vector<unsigned> _chosen;
    std::uint64_t _builtDrawing = 0;  // a hash of the drawing of the frame built last
    std::uint64_t _renderedDrawing = 0;
    bool _rendered = false;
    bool _input = true;     // the bar took input since the frame built last
    bool _settled = false;  // the last two frames built drew the same
};

}  // namespace kit::desktop
