/*
 * Ties the platform menu to its drawn bar. create reads the menu's layout into a node tree, and
 * then makes the painter that measures and draws it. Keys go through takeKey and steer, and
 * pointer and window events go through takeEvent and takePointerEvent; each of them hit-tests the
 * current layout and drives MenuNavigation. Each frame, look samples the navigation state with the
 * items' ticks, paint lays that look out, and render draws it. The last pointer position is kept
 * in _pointer, so that pointAgain can highlight the title under it once the menu closes.
 */
#include "kit/desktop/menu/MenuBar.h"

namespace kit::desktop {

namespace {

// Only a hit on a title names one; a hit on an entry, a popup, the bar or the picture gives NONE.
int titleOf(const MenuHit& hit) {
    return hit.kind == MenuHit::Kind::TITLE ? hit.index : MenuNavigation::NONE;
}

}  // namespace

std::unique_ptr<MenuBar> MenuBar::create(SDL_Renderer* renderer, platform::MenuHandle menu) {
    const platform::MenuTemplate* layout = platform::menuLayout(menu);
    if (layout == nullptr) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<MenuBar> bar(new MenuBar(menu, menuNodesOf(layout->popups)));
    // The layout's measure lambda calls through _painter, so nothing may be laid out before this
    // assignment. The painter is given the bar's own nodes, which is why the bar is built first.
    bar->_painter = MenuPainter::create(renderer, bar->_bar);
    if (!bar->_painter) {
        return nullptr;
    }
    return bar;
}

// Members are set up in declaration order, so _bar is filled before _navigation and _layout
// receive it. The layout keeps a reference to _bar, which lives as long as this object.
MenuBar::MenuBar(platform::MenuHandle menu, std::vector<MenuNode> bar)
    : _menu(menu),
      _bar(std::move(bar)),
      _navigation(_bar),
      _layout(_bar, [this](std::string_view text) { return _painter->widthOf(text); }) {}

bool MenuBar::takeKey(const SDL_Keysym& key, bool repeated) {
    // SDL reports letter keys as lower-case symbols, which accessKeyOf folds to upper case; any
    // other key gives 0.
    const char accessKey = accessKeyOf(static_cast<wchar_t>(key.sym));
    // Alt together with Ctrl does not count here, so such chords stay the program's while the menu
    // is closed.
    const bool altOnly = (key.mod & KMOD_ALT) != 0 && (key.mod & KMOD_CTRL) == 0;
    if (altOnly && !repeated && _navigation.openByAccessKey(accessKey)) {
        return true;
    }
    // While the menu is closed, only the Alt+letter above can belong to the menu.
    if (!_navigation.isOpen()) {
        return false;
    }
    const bool steered = steer(key.sym, accessKey, repeated);
    // If this key closed the menu, the title under the pointer is highlighted again.
    if (!_navigation.isOpen()) {
        pointAgain();
    }
    return steered;
}

bool MenuBar::steer(SDL_Keycode key, char accessKey, bool repeated) {
    using Key = MenuNavigation::Key;
    switch (key) {
        case SDLK_UP:
            _navigation.press(Key::UP);
            return true;
        case SDLK_DOWN:
            _navigation.press(Key::DOWN);
            return true;
        case SDLK_LEFT:
            _navigation.press(Key::LEFT);
            return true;
        case SDLK_RIGHT:
            _navigation.press(Key::RIGHT);
            return true;
        default:
            break;
    }
    if (repeated) {
        return false;  // held down, only the arrows go on
    }
    // While the menu is open, any other new press belongs to the menu, even one whose accessKey is
    // 0.
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        _navigation.press(Key::ENTER);
    } else if (key == SDLK_ESCAPE) {
        _navigation.press(Key::ESCAPE);
    } else {
        _navigation.pickByAccessKey(accessKey);
    }
    return true;
}

void MenuBar::takeEvent(const SDL_Event& event, int windowWidth, int windowHeight) {
    // The state is compared after handling, so that whichever branch closes the menu also
    // re-points the title.
    const bool wasOpen = _navigation.isOpen();
    _navigation.passTime(event.common.timestamp);  // what the pointer finds is what showed by then
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
        // Forgetting the pointer means pointAgain finds no title until the pointer comes back.
        _pointer.reset();
        _navigation.pointAtTitle(MenuNavigation::NONE);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _navigation.closeAll();  // as a native menu does: the user went elsewhere, nothing is chosen
    } else {
        takePointerEvent(event, windowWidth, windowHeight);
    }
    if (wasOpen && !_navigation.isOpen()) {
        pointAgain();
    }
}

void MenuBar::takePointerEvent(const SDL_Event& event, int windowWidth, int windowHeight) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    const bool press = event.type == SDL_MOUSEBUTTONDOWN;
    const bool release = event.type == SDL_MOUSEBUTTONUP;
    // Wheel and all other events are ignored here.
    if (!motion && !press && !release) {
        return;
    }
    const int x = motion ? event.motion.x : event.button.x;
    const int y = motion ? event.motion.y : event.button.y;
    // Each motion or button stores the position together with the window size, so pointAgain can
    // lay out the bar as it was then.
    _pointer = Pointer{x, y, windowWidth, windowHeight};
    const bool left = !motion && event.button.button == SDL_BUTTON_LEFT;
    // The hit is tested against the popups open before this event, which is what was on screen.
    const MenuHit hit = _layout.place(_navigation.state().path, windowWidth, windowHeight).hit(x, y);
    using Kind = MenuHit::Kind;
    if (motion && hit.kind == Kind::ENTRY) {
        _navigation.pointAtEntry(hit.level, hit.index, event.motion.timestamp);
    } else if (motion) {  // a popup's frame too: off its entries, it holds what is open as they do
        _navigation.pointAtTitle(titleOf(hit));
    } else if (press && (hit.kind == Kind::BAR || hit.kind == Kind::PICTURE)) {
        _navigation.closeAll();  // with any button
    } else if (press && left && hit.kind == Kind::TITLE) {
        _navigation.pressTitle(hit.index);
    } else if (press && left && hit.kind == Kind::ENTRY) {
        _navigation.pressEntry(hit.level, hit.index);
    } else if (release && left && hit.kind == Kind::ENTRY) {
        _navigation.releaseOnEntry(hit.level, hit.index);
    }
}

void MenuBar::pointAgain() {
    int title = MenuNavigation::NONE;
    if (_pointer) {
        // An empty path lays out the bar alone, since the menu has closed.
        const PlacedMenu bar = _layout.place({}, _pointer->windowWidth, _pointer->windowHeight);
        title = titleOf(bar.hit(_pointer->x, _pointer->y));
    }
    _navigation.pointAtTitle(title);
}

MenuLook MenuBar::look(int windowWidth, int windowHeight) {
    if (_navigation.isOpen()) {
        SDL_Event next;
        // The event range from SDL_WINDOWEVENT to SDL_MOUSEWHEEL covers window, key and mouse
        // events. Time advances only up to the first such event still queued, or to the current
        // ticks when none is queued.
        const bool queued = SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_MOUSEWHEEL) == 1;
        _navigation.passTime(queued ? next.common.timestamp : SDL_GetTicks());
    }
    MenuLook look{_navigation.state(), {}, windowWidth, windowHeight};
    // One tick flag is added for each entry of each open level, outermost first; separators count
    // as unticked.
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
    // The state is read from the platform menu on every look, so a change the game makes shows up
    // at once. An id the menu does not know counts as unticked.
    const unsigned state = platform::getMenuState(_menu, node.id);
    return state != platform::MENU_STATE_NOT_FOUND && (state & platform::MFS_CHECKED) != 0;
}

void MenuBar::paint(const MenuLook& look) {
    // The layout is redone from the look's own path and size, so what is drawn matches the look
    // even if navigation has moved on.
    _painter->paint(_bar, _layout.place(look.state.path, look.width, look.height), look);
}

}  // namespace kit::desktop
