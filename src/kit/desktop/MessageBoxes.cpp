/*
 * Shows one blocking SDL message box for the kit's wide-text calls. It converts both texts to
 * UTF-8, maps the style's icon bits to an SDL flag, and runs the box inside the display-loss and
 * quit-signal watches so that either can end it. The answer is always IDOK, and when SDL failed to
 * show the box during an ordinary run, the caption and text go to reportMessageBox instead.
 */
#include "kit/desktop/MessageBoxes.h"

#include <string>

#include "kit/desktop/BoxProcess.h"
#include "kit/desktop/Diagnostics.h"
#include "kit/desktop/DisplayLoss.h"
#include "kit/desktop/QuitSignals.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace kit::desktop {

namespace {

// Only the icon bits count: style 0x24 masks to 0x20, a question, which shows as information. An
// unlisted icon gives no flag.
constexpr unsigned ICON_MASK = 0xF0;
constexpr unsigned ICON_ERROR = 0x10;
constexpr unsigned ICON_QUESTION = 0x20;
constexpr unsigned ICON_WARNING = 0x30;
constexpr unsigned ICON_INFORMATION = 0x40;

Uint32 flagsOf(unsigned style) {
    switch (style & ICON_MASK) {
        case ICON_ERROR:
            return SDL_MESSAGEBOX_ERROR;
        case ICON_WARNING:
            return SDL_MESSAGEBOX_WARNING;
        case ICON_QUESTION:
        case ICON_INFORMATION:
            return SDL_MESSAGEBOX_INFORMATION;
        default:
            return 0;
    }
}

struct Box {
    Uint32 flags;
    const char* caption;
    const char* text;
    SDL_Window* parent;
    int result;
};

// This runs as runUnlessDisplayLost's callback, and result keeps its starting -1 when the callback
// never ran.
void show(void* data) {
    Box& box = *static_cast<Box*>(data);
    box.result = SDL_ShowSimpleMessageBox(box.flags, box.caption, box.text, box.parent);
}

}  // namespace

int showSdlMessageBox(SDL_Window* parent, const wchar_t* text, const wchar_t* caption, unsigned style) {
    const std::string utf8Text = platform::wideToUtf8(text);
    const std::string utf8Caption = platform::wideToUtf8(caption);
    Box box{flagsOf(style), utf8Caption.c_str(), utf8Text.c_str(), parent, -1};
    // The watches start before the box process begins, and after the box they stop in the reverse
    // order.
    watchForDisplayLoss();
    startListeningForQuit();
    // beginBoxProcess learns whether a quit signal came before the box.
    beginBoxProcess(quitSignalPending());
    const bool displayKept = runUnlessDisplayLost(show, &box);
    const BoxEnd end = endBoxProcess();
    stopListeningForQuit();
    // A display lost while the box showed is noted for the rest of the program.
    if (end == BoxEnd::displayLost) {
        noteDisplayLost();
    }
    // A box taken away was seen, and the program ends soon after a quit signal or the display's end: no
    // copy here.
    if (box.result != 0 && displayKept && end == BoxEnd::byItsCall && !quitSignalPending()) {
        reportMessageBox(utf8Caption.c_str(), utf8Text.c_str());
    }
    return platform::IDOK;
}

}  // namespace kit::desktop
