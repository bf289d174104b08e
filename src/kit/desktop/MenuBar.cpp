/*
 * Draws the window's menu bar with Dear ImGui on an SDL renderer. create turns the platform layout
 * into a tree of Node values with parsed labels. setUp then makes the ImGui context, a font atlas
 * holding only the characters the labels use, and the SDL backends. Each frame, events and access
 * keys set request flags, and buildFrame lays the tree out, skipping the layout when nothing can
 * have changed. It also compares a hash of the draw data to tell whether render has something new
 * to draw. Chosen item ids wait in _chosen until takeChosen hands them out.
 */
#include "kit/desktop/MenuBar.h"

#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>

#include "kit/core/FontFace.h"
#include "kit/core/FontMatcher.h"
#include "kit/desktop/Diagnostics.h"

namespace kit::desktop {

namespace {

// These are what openMenuFace asks core::matchFontFace for.
constexpr const wchar_t* MENU_FACE = L"sans-serif";
constexpr const char* MENU_LANGUAGE = "ja";

// FNV-1a over the bytes of a buffer.
std::uint64_t hashBytes(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // Each byte is xored in, then the hash is multiplied by the 64-bit FNV prime. A size of
        // zero leaves the hash unchanged.
        hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    }
    return hash;
}

// Equal drawings draw equal pixels: the vertices, the indices and what each command draws with.
std::uint64_t hashOf(const ImDrawData& data) {
    // This is the 64-bit FNV offset basis. The display size goes in first, so a resize changes the
    // hash even when the lists are identical.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    hash = hashBytes(hash, &data.DisplaySize, sizeof data.DisplaySize);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        hash = hashBytes(hash, list.VtxBuffer.Data, list.VtxBuffer.size_in_bytes());
        hash = hashBytes(hash, list.IdxBuffer.Data, list.IdxBuffer.size_in_bytes());
        // Commands are hashed field by field, not as whole structs, so padding bytes inside
        // ImDrawCmd never reach the hash.
        for (const ImDrawCmd& command : list.CmdBuffer) {
            hash = hashBytes(hash, &command.ClipRect, sizeof command.ClipRect);
            hash = hashBytes(hash, &command.TextureId, sizeof command.TextureId);
            hash = hashBytes(hash, &command.VtxOffset, sizeof command.VtxOffset);
            hash = hashBytes(hash, &command.IdxOffset, sizeof command.IdxOffset);
            hash = hashBytes(hash, &command.ElemCount, sizeof command.ElemCount);
        }
    }
    return hash;
}

}  // namespace

std::unique_ptr<MenuBar> MenuBar::create(SDL_Window* window, SDL_Renderer* renderer,
                                         platform::MenuHandle menu) {
    // A menu without a layout gives no bar, and no ImGui state is made.
    const platform::MenuTemplate* layout = platform::menuLayout(menu);
    if (layout == nullptr) {
        return nullptr;
    }
    // The constructor is private, so new is used here, since make_unique cannot reach it.
    std::unique_ptr<MenuBar> bar(new MenuBar(menu, nodesOf(layout->popups)));
    // On failure the unique_ptr's destructor undoes whatever setUp got ready.
    if (!bar->setUp(window, renderer)) {
        return nullptr;
    }
    return bar;
}

MenuBar::MenuBar(platform::MenuHandle menu, std::vector<Node> root) : _menu(menu), _root(std::move(root)) {}

MenuBar::~MenuBar() {
    // Shutdown goes in the reverse order of setup, and each step runs only when its flag says it
    // succeeded.
    if (_rendererReady) {
        ImGui_ImplSDLRenderer_Shutdown();
    }
    if (_platformReady) {
        ImGui_ImplSDL2_Shutdown();
    }
    if (_contextMade) {
        ImGui::DestroyContext();
    }
}

std::vector<MenuBar::Node> MenuBar::nodesOf(const std::vector<platform::MenuEntry>& entries) {
    std::vector<Node> nodes;
    nodes.reserve(entries.size());
    for (const platform::MenuEntry& entry : entries) {
        // The recursion gives the Node tree the layout's shape, and each label is parsed once here
        // rather than every frame.
        nodes.push_back(Node{entry.kind, parseMenuLabel(entry.text), entry.id, nodesOf(entry.children)});
    }
    return nodes;
}

bool MenuBar::setUp(SDL_Window* window, SDL_Renderer* renderer) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // The flag is set at once, so the destructor destroys the context even if a later step fails.
    _contextMade = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the bar's layout is kept between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsLight();
    // The sizes give 14 + 2 × 3 = 20 pixels, the HEIGHT the header fixes in advance.
    ImGui::GetStyle().FramePadding.y = FRAME_PADDING_Y;  // the bar is FONT_PIXELS plus twice this
    // The font must be in the atlas before CreateFontsTexture below turns the atlas into a
    // texture.
    loadFont();
    _platformReady = ImGui_ImplSDL2_InitForSDLRenderer(window);
    // The renderer backend is set up only after the platform backend is, so _rendererReady never
    // holds without _platformReady.
    _rendererReady = _platformReady && ImGui_ImplSDLRenderer_Init(renderer);
    if (!_rendererReady || !ImGui_ImplSDLRenderer_CreateFontsTexture()) {
        return false;
    }
    io.Fonts->ClearTexData();  // the renderer keeps its own copy of the glyphs
    return true;
}

void MenuBar::loadFont() {
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    config.SizePixels = FONT_PIXELS;
    // The characters come from the labels first, so the face can be checked for every one and only
    // those glyphs are rasterised.
    const std::vector<ImWchar> characters = menuCharacters();
    std::unique_ptr<core::FontFace> face = openMenuFace(characters);
    if (!face) {
        report("no Japanese font found; the menu texts may not show");
        // The built-in font stands in, and the labels draw with whatever glyphs it has.
        io.Fonts->AddFontDefault(&config);
        return;
    }
    // The built-in font gives the atlas a font to hold the glyphs and nothing more than its space; each
    // character the menus use is rasterised from the Japanese face, which is read only as far as needed.
    static const ImWchar SPACE_ONLY[] = {0x20, 0x20, 0};
    config.GlyphRanges = SPACE_ONLY;
    ImFont* font = io.Fonts->AddFontDefault(&config);
    std::vector<std::pair<int, core::FontFace::Glyph>> glyphs;
    for (ImWchar character : characters) {
        core::FontFace::Glyph glyph = face->smoothGlyph(character);
        // The atlas takes no empty rectangle: a blank glyph gets one transparent pixel.
        const int width = std::max(glyph.width, 1);
        const int rows = std::max(glyph.rows, 1);
        // The glyph sits ascender − top pixels below the top of the line, so ascender 12 and top
        // 10 give y offset 2.
        const ImVec2 offset(static_cast<float>(glyph.left), static_cast<float>(face->ascender() - glyph.top));
        // The returned index finds this rectangle again after Build has placed it.
        const int rectangle = io.Fonts->AddCustomRectFontGlyph(font, character, width, rows,
                                                               static_cast<float>(glyph.advance), offset);
        glyphs.emplace_back(rectangle, std::move(glyph));
    }
    unsigned char* pixels = nullptr;
    int atlasWidth = 0;
    int atlasHeight = 0;
    // Build packs the custom rectangles, and their positions are known only after it, so the loop
    // below copies the pixels in afterwards.
    io.Fonts->Build();
    io.Fonts->GetTexDataAsRGBA32(&pixels, &atlasWidth, &atlasHeight);
    for (const auto& [rectangle, glyph] : glyphs) {
        const ImFontAtlasCustomRect& place = *io.Fonts->GetCustomRectByIndex(rectangle);
        // The loops cover the real glyph size, so a blank glyph's one-pixel rectangle stays as
        // Build left it.
        for (int y = 0; y < glyph.rows; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                // Each texel takes 4 bytes at (row × atlasWidth + column) × 4. With place (10, 2),
                // x 3, y 1 and width 512, that is (3 × 512 + 13) × 4 = 6196.
                const std::size_t at = (static_cast<std::size_t>(place.Y + y) * atlasWidth + place.X + x) * 4;
                // The texel is white, with the glyph's coverage as its alpha, so ImGui's vertex
                // colour sets the text colour.
                pixels[at] = pixels[at + 1] = pixels[at + 2] = 0xFF;
                pixels[at + 3] = glyph.mask[static_cast<std::size_t>(y) * glyph.width + x];
            }
        }
    }
}

std::vector<ImWchar> MenuBar::menuCharacters() const {
    ImFontGlyphRangesBuilder used;
    used.AddText(" ?");  // the space, and the character shown for one the font lacks
    // An explicit stack walks the tree without recursion. The order does not matter, since the
    // builder only marks characters.
    std::vector<const std::vector<Node>*> pending{&_root};
    while (!pending.empty()) {
        const std::vector<Node>* nodes = pending.back();
        pending.pop_back();
        for (const Node& node : *nodes) {
            used.AddText(node.label.text.c_str());
            used.AddText(node.label.shortcut.c_str());
            pending.push_back(&node.children);
        }
    }
    std::vector<ImWchar> characters;
    // The builder is a bit set over code points, so this scan gives each used character once, in
    // ascending order, however many labels share it.
    for (unsigned character = 1; character <= IM_UNICODE_CODEPOINT_MAX; ++character) {
        if (used.GetBit(character)) {
            characters.push_back(static_cast<ImWchar>(character));
        }
    }
    return characters;
}

// The menu texts are Japanese, which a generic name alone does not say; the face must have them all.
std::unique_ptr<core::FontFace> MenuBar::openMenuFace(const std::vector<ImWchar>& characters) {
    const std::optional<core::FontFile> file = core::matchFontFace(MENU_FACE, MENU_LANGUAGE);
    std::unique_ptr<core::FontFace> face =
        file ? core::FontFace::open(*file, static_cast<int>(FONT_PIXELS), false) : nullptr;
    const auto has = [&face](ImWchar character) { return face->hasGlyph(character); };
    // all_of runs only when face is non-null, since || stops at !face. A single missing character
    // rejects the face, and loadFont then falls back to the built-in font.
    if (!face || !std::all_of(characters.begin(), characters.end(), has)) {
        return nullptr;
    }
    return face;
}

void MenuBar::processEvent(const SDL_Event& event) {
    // Any event counts as input, so the next buildFrame lays the bar out again instead of trusting
    // the settled drawing.
    _input = true;
    ImGui_ImplSDL2_ProcessEvent(&event);
}

bool MenuBar::openByAccessKey(char key) {
    for (const Node& node : _root) {
        if (node.kind == platform::MenuEntry::Kind::Popup && node.label.accessKey == key) {
            // This replaces any pending requests, so Alt+letter always starts again from the bar.
            _openRequests.assign(1, &node);
            _input = true;
            // _open makes the next buildFrame lay the bar out and turn on keyboard navigation.
            _open = true;
            _deepest = &node.children;  // so that the next key picks from it, even before it is drawn
            return true;
        }
    }
    return false;
}

void MenuBar::closeAll() {
    // The next buildFrame carries out the close, once ImGui's popup stack is current.
    _closeRequest = true;
    _input = true;
}

bool MenuBar::chooseByAccessKey(char key) {
    // It is null when no popup was open in the last frame and none was requested, so the letter is
    // not the bar's.
    if (_deepest == nullptr) {
        return false;
    }
    for (const Node& node : *_deepest) {
        if (node.label.accessKey != key) {
            continue;
        }
        _input = true;
        if (node.kind == platform::MenuEntry::Kind::Popup) {
            // Appending keeps the requests outermost first, so in one frame a submenu opens inside
            // the popup requested before it.
            _openRequests.push_back(&node);
            _deepest = &node.children;
        } else if (node.kind == platform::MenuEntry::Kind::Item) {
            _chosen.push_back(node.id);
            // Choosing an item closes every popup in the next frame.
            _closeRequest = true;
        }
        return true;
    }
    return false;
}

bool MenuBar::buildFrame() {
    // With no popup open and no input since, a bar that laid out the same twice lays out the same again.
    if (!_input && !_open && _settled) {
        // Even when the layout is skipped, the answer still tells whether the last built drawing
        // has yet to be rendered.
        return !_rendered || _builtDrawing != _renderedDrawing;
    }
    _input = false;
    ImGuiIO& io = ImGui::GetIO();
    // Arrows, Return and Escape steer the bar only while a popup is open; otherwise they are the game's.
    if (_open) {
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    } else {
        io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;
    }
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Level 0 closes every open popup, and only after NewFrame, when the popup stack matches this
    // frame.
    if (_closeRequest && GImGui->OpenPopupStack.Size > 0) {
        ImGui::ClosePopupToLevel(0, true);
    }
    // drawPopup sets these again for each popup that is open in this frame's layout, so a popup
    // that closed leaves them cleared.
    _open = false;
    _deepest = nullptr;
    if (ImGui::BeginMainMenuBar()) {
        drawEntries(_root, true);
        ImGui::EndMainMenuBar();
    }
    // Requests act in this frame only, so a popup the user closes later is not opened again.
    _openRequests.clear();
    _closeRequest = false;
    ImGui::Render();
    const std::uint64_t drawing = hashOf(*ImGui::GetDrawData());
    // The bar is settled only when two builds in a row give the same hash, so an animation that
    // changes the drawing keeps the layout running.
    _settled = drawing == _builtDrawing;
    _builtDrawing = drawing;
    // True when nothing was rendered yet or when this drawing differs from the one rendered.
    return !_rendered || _builtDrawing != _renderedDrawing;
}

void MenuBar::render() {
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // Recording the hash lets later buildFrame calls report no change until the drawing differs.
    _renderedDrawing = _builtDrawing;
    _rendered = true;
}

std::vector<unsigned> MenuBar::takeChosen() {
    std::vector<unsigned> chosen;
    // The swap hands each id out once and leaves _chosen empty.
    chosen.swap(_chosen);
    return chosen;
}

void MenuBar::drawEntries(const std::vector<Node>& entries, bool inBar) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Node& node = entries[i];
        // The index as ID keeps entries with equal labels apart in ImGui's ID stack.
        ImGui::PushID(static_cast<int>(i));
        switch (node.kind) {
            case platform::MenuEntry::Kind::Separator:
                ImGui::Separator();
                break;
            case platform::MenuEntry::Kind::Popup:
                drawPopup(node, inBar);
                break;
            case platform::MenuEntry::Kind::Item:
                drawItem(node);
                break;
        }
        ImGui::PopID();
    }
}

void MenuBar::drawPopup(const Node& node, bool inBar) {
    // The draw list and cursor are taken before BeginMenu, which makes the popup current once it
    // opens, so the underline lands on the label in the parent window.
    ImDrawList* list = ImGui::GetWindowDrawList();
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    ImVec2 textPosition = ImGui::GetCursorScreenPos();
    textPosition.x +=
        inBar ? IM_FLOOR(ImGui::GetStyle().ItemSpacing.x * 0.5f) : window->DC.MenuColumns.OffsetLabel;
    textPosition.y += window->DC.CurrLineTextBaseOffset;
    if (std::find(_openRequests.begin(), _openRequests.end(), &node) != _openRequests.end()) {
        // The label is the popup's ID, so opening it here makes the BeginMenu just after it report
        // it open.
        ImGui::OpenPopup(node.label.text.c_str());
    }
    const bool open = ImGui::BeginMenu(node.label.text.c_str());
    // The underline is drawn whether or not the popup is open.
    underline(list, textPosition, node.label);
    if (open) {
        _open = true;
        // Nested popups are drawn after their parent, so _deepest ends at the innermost open one.
        _deepest = &node.children;
        drawEntries(node.children, false);
        ImGui::EndMenu();
    }
}

void MenuBar::drawItem(const Node& node) {
    ImDrawList* list = ImGui::GetWindowDrawList();
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    ImVec2 textPosition = ImGui::GetCursorScreenPos();
    textPosition.x += window->DC.MenuColumns.OffsetLabel;
    textPosition.y += window->DC.CurrLineTextBaseOffset;
    // The state is read each frame, and an id the platform does not know shows no tick.
    const unsigned state = platform::getMenuState(_menu, node.id);
    const bool ticked = state != platform::MENU_STATE_NOT_FOUND && (state & platform::MFS_CHECKED) != 0;
    const char* shortcut = node.label.shortcut.empty() ? nullptr : node.label.shortcut.c_str();
    if (ImGui::MenuItem(node.label.text.c_str(), shortcut, ticked)) {
        // A click or keyboard activation queues the id, which takeChosen hands out later.
        _chosen.push_back(node.id);
    }
    underline(list, textPosition, node.label);
}

void MenuBar::underline(ImDrawList* list, const ImVec2& textPosition, const MenuLabel& label) {
    if (label.accessKeyOffset == MenuLabel::NO_ACCESS_KEY) {
        return;
    }
    const char* text = label.text.c_str();
    const char* key = text + label.accessKeyOffset;
    // The left edge is the width of the text before the key. The right edge adds the width of the
    // key's accessKeyLength bytes, so offset 4 and length 1 underline the fifth byte's glyph.
    const float left = textPosition.x + ImGui::CalcTextSize(text, key).x;
    const float right = left + ImGui::CalcTextSize(key, key + label.accessKeyLength).x;
    // One font size below the text's top puts the line at the bottom of the text.
    const float y = textPosition.y + ImGui::GetFontSize();
    list->AddLine(ImVec2(left, y), ImVec2(right, y), ImGui::GetColorU32(ImGuiCol_Text));
}

}  // namespace kit::desktop
