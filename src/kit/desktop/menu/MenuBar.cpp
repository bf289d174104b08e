#include "kit/desktop/menu/MenuBar.h"

#include <imgui_impl_sdlrenderer.h>

#include <cfloat>
#include <cmath>

#include "kit/desktop/menu/MenuFont.h"
#include "kit/desktop/menu/MenuPainter.h"

namespace kit::desktop {

std::unique_ptr<MenuBar> MenuBar::create(SDL_Window* window, SDL_Renderer* renderer,
                                         platform::MenuHandle menu) {
    const platform::MenuTemplate* layout = platform::menuLayout(menu);
    if (layout == nullptr) {
        return nullptr;
    }
    std::unique_ptr<MenuBar> bar(new MenuBar(window, menu, menuNodesOf(layout->popups)));
    if (!bar->setUp(renderer)) {
        return nullptr;
    }
    return bar;
}

MenuBar::MenuBar(SDL_Window* window, platform::MenuHandle menu, std::vector<MenuNode> bar)
    : _window(window),
      _menu(menu),
      _bar(std::move(bar)),
      _navigation(_bar),
      _layout(_bar, [this](std::string_view text) { return measure(text); }) {
    _built.width = -1;
}

MenuBar::~MenuBar() {
    if (_rendererReady) {
        ImGui_ImplSDLRenderer_Shutdown();
    }
    if (_contextMade) {
        ImGui::DestroyContext();
    }
}

bool MenuBar::setUp(SDL_Renderer* renderer) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    _contextMade = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the bar's layout is kept between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsLight();
    _font = loadMenuFont(_bar, MenuLayout::FONT_PIXELS);
    _rendererReady = ImGui_ImplSDLRenderer_Init(renderer);
    if (!_rendererReady || !ImGui_ImplSDLRenderer_CreateFontsTexture()) {
        return false;
    }
    io.Fonts->ClearTexData();  // the renderer keeps its own copy of the glyphs
    return true;
}

int MenuBar::measure(std::string_view text) const {
    const float width =
        _font->CalcTextSizeA(MenuLayout::FONT_PIXELS, FLT_MAX, 0.0f, text.data(), text.data() + text.size())
            .x;
    return static_cast<int>(std::ceil(width));
}

bool MenuBar::openByAccessKey(char key) {
    return _navigation.openByAccessKey(key);
}

void MenuBar::keyDown(SDL_Keycode key, bool repeated) {
    using Key = MenuNavigation::Key;
    switch (key) {
        case SDLK_UP:
            _navigation.press(Key::UP);
            return;
        case SDLK_DOWN:
            _navigation.press(Key::DOWN);
            return;
        case SDLK_LEFT:
            _navigation.press(Key::LEFT);
            return;
        case SDLK_RIGHT:
            _navigation.press(Key::RIGHT);
            return;
        default:
            break;
    }
    if (repeated) {
        return;  // held down, only the arrows go on
    }
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        _navigation.press(Key::ENTER);
    } else if (key == SDLK_ESCAPE) {
        _navigation.press(Key::ESCAPE);
    } else {
        _navigation.pickByAccessKey(accessKeyOf(static_cast<wchar_t>(key)));
    }
}

void MenuBar::pointerEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
        _navigation.pointAtTitle(MenuNavigation::NONE);
        return;
    }
    const bool motion = event.type == SDL_MOUSEMOTION;
    const bool button = (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
                        event.button.button == SDL_BUTTON_LEFT;
    if (!motion && !button) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const int x = motion ? event.motion.x : event.button.x;
    const int y = motion ? event.motion.y : event.button.y;
    const MenuHit hit = _layout.hit(x, y, _navigation.state().path, width, height);
    using Kind = MenuHit::Kind;
    if (motion && hit.kind == Kind::ENTRY) {
        _navigation.pointAtEntry(hit.level, hit.index);
    } else if (motion && hit.kind != Kind::POPUP) {
        _navigation.pointAtTitle(hit.kind == Kind::TITLE ? hit.index : MenuNavigation::NONE);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && hit.kind == Kind::TITLE) {
        _navigation.pressTitle(hit.index);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && (hit.kind == Kind::BAR || hit.kind == Kind::PICTURE)) {
        _navigation.closeAll();
    } else if (event.type == SDL_MOUSEBUTTONUP && hit.kind == Kind::ENTRY) {
        _navigation.releaseOnEntry(hit.level, hit.index);
    }
}

MenuBar::Look MenuBar::look(int windowWidth, int windowHeight) const {
    Look look{_navigation.state(), {}, windowWidth, windowHeight};
    for (std::size_t level = 0; level < look.state.path.size(); ++level) {
        for (const MenuNode& node : _navigation.entriesAt(level)) {
            look.ticks.push_back(ticked(node));
        }
    }
    return look;
}

bool MenuBar::ticked(const MenuNode& node) const {
    if (!node.isItem()) {
        return false;
    }
    const unsigned state = platform::getMenuState(_menu, node.id);
    return state != platform::MENU_STATE_NOT_FOUND && (state & platform::MFS_CHECKED) != 0;
}

void MenuBar::draw(const Look& look) {
    if (look != _built) {
        build(look);
        _built = look;
    }
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void MenuBar::build(const Look& look) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(look.width), static_cast<float>(look.height));
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    MenuPainter painter(*ImGui::GetForegroundDrawList(), *_font);
    const std::vector<int>& path = look.state.path;
    painter.paintBar(_bar, _layout.titles(look.width), look.width, _layout.barHeight(look.width),
                     path.empty() ? look.state.hotTitle : path[0]);
    const std::vector<PlacedPopup>& popups = _layout.popups(path, look.width, look.height);
    auto ticks = look.ticks.cbegin();
    for (std::size_t level = 0; level < path.size(); ++level) {
        const std::vector<MenuNode>& entries = popupEntries(_bar, path, level);
        const int highlighted = level + 1 < path.size() ? path[level + 1] : look.state.highlight;
        painter.paintPopup(entries, popups[level], highlighted, ticks);
        ticks += static_cast<std::ptrdiff_t>(entries.size());
    }
    ImGui::Render();
}

}  // namespace kit::desktop
