#pragma once
// The game kit: window, drawing, fonts, input and editable images, by role.
//
// Conventions, the same for every operation:
// - An int result is 0 on success and -1 on failure, or a handle (>= 0) / a count / a yes-no answer
//   where the comment says so. A handle that was never made or was deleted gives -1, never a crash.
// - Settings made before initialize() take effect when initialize() opens the window.
// - Drawing goes to the current draw target: a drawable image (its handle) or the back buffer (BACK_BUFFER).
//   Pixels are 32-bit 0x00RRGGBB; coordinates are in pixels of the target; rectangles run from (x1, y1)
//   up to but not including (x2, y2); everything is clipped to the target.
// - Key codes are PC set-1 scan codes with 0xE0-prefixed keys at code | 0x80, named in kit/KeyCodes.h
//   (KEY_F1, KEY_R, KEY_BACKSLASH, KEY_PAUSE, KEY_UP, ...).
#include <cstdint>

#include "kit/KeyCodes.h"
#include "platform/Window.h"

namespace kit {

constexpr int BACK_BUFFER = -2;
constexpr int XINPUT_PAD1 = 0x1001;

using Colour = std::uint32_t;

// The background colour from the start and again after end(): a slate blue, so that a picture that
// nothing has drawn on is told apart from one drawn black.
constexpr Colour INITIAL_BACKGROUND_COLOUR = 0x304070;

// The XInput-style state of a pad: one byte per bit of the XInput button word (non-zero while down),
// the two triggers 0-255, the four stick positions.
struct XInputState {
    std::uint8_t buttons[16];
    std::uint8_t leftTrigger;
    std::uint8_t rightTrigger;
    std::int16_t thumbLX;
    std::int16_t thumbLY;
    std::int16_t thumbRX;
    std::int16_t thumbRY;
};

// ---- start-up settings (before initialize) -------------------------------------------------------
// Recorded until initialize() opens the window with them; without a setting the kit's default holds.
// Only the client size and the title change an open window: the others answer -1 after initialize().
// end() puts every setting back to its default.
int setMultipleInstancesAllowed(int allowed);  // 0: initialize refuses while another copy runs; default 1
int setKitLogEnabled(int enabled);             // the kit keeps no log of its own: 0 succeeds, 1 fails
int setRunWhileInactive(int enabled);          // default 0
int setWindowMode(int windowed);               // 1: a window (the only mode this kit offers; 0 fails)
// Back buffer size (1-16384 a side) and pacing (1-1000 Hz); depth 16, 24 or 32, the back buffer keeping
// 32-bit pixels whatever the depth. Default 640 x 480, 32 bits, 60 Hz.
int setScreenMode(int width, int height, int colourBits, int refreshRate);
// The window shows the back buffer 1:1: fitting the picture to the window (1) is not offered and fails.
int setWindowResizable(int allowed, int fitPictureToWindow);
// 1-16384 a side; default 640 x 480. After initialize it resizes the window; on -1 the size stays.
int setWindowClientSize(int width, int height);
// The window shows the back buffer 1:1: the one rate offered is 1 (a vertical rate of 0 or less takes the
// horizontal one); any other fails.
int setWindowExtendRate(double horizontal, double vertical);
int setWindowPosition(int x, int y);   // the window's place on the screen; default 0, 0
int loadMenuResource(int resourceId);  // the menu registered under this id (platform/Menu.h); -1 when none
int useMenu(int enabled);              // 1: initialize attaches the loaded menu (none loaded: no menu)
// Default: the kit's own title "vx-lattice kit". After initialize it renames the window. Null fails.
int setWindowTitle(const wchar_t* title);

// ---- life --------------------------------------------------------------------------------------
// Opens the window with the settings above; -1 when refused, failed or already open. A close asked for
// before it (a quit signal while a box of the start was up) opens no window: initialize succeeds, and the
// first processMessages takes that close as the close button's.
int initialize();
int isInitialized();  // 1 or 0
int isMenuInUse();    // 1 when a loaded menu is attached to the window
// Callable whether or not initialized, also twice: closes the window, forgets every image, setting and
// accelerator, and drops a quit message that no processMessages took.
int end();
platform::WindowHandle mainWindow();               // null before initialize and once the window is gone
int getWindowClientSize(int* width, int* height);  // the client size as set; -1 for a null pointer

// ---- messages and accelerators ---------------------------------------------------------------------
// Dispatches the window's pending messages (menu choices and accelerators as WM_COMMAND, the close
// button as WM_CLOSE) through its window procedure. 0 while the window lives; -1 before initialize, and
// for good once it was closed, the quit message was posted, or the backend failed.
int processMessages();
int setAcceleratorsEnabled(int enabled);  // accelerators start switched off
// Key code 0-255, command id 0-65535, else -1. When two match the same keys, the first registered wins.
int addAccelerator(int commandId, int keyCode, int ctrl, int alt, int shift);

// ---- drawing -----------------------------------------------------------------------------------
// Images work without initialize(); the back buffer exists from initialize() to end(). Drawing with no
// target, or into an image that was deleted, gives -1. A transparent draw skips pixels of alpha 0, copies
// alpha 0xFF and blends any alpha in between over the target; an opaque draw ignores alpha. A rectangle
// with x2 <= x1 or y2 <= y1 is empty: nothing is drawn and the result is 0.
int makeDrawableImage(int width, int height, int withAlpha);  // handle; 1-16384 pixels a side
// Without alpha an image starts opaque black; with alpha it starts fully transparent, and what is drawn
// into it becomes opaque.
int setDrawTarget(int handle);  // an image handle or BACK_BUFFER; -1 leaves the target as it was
int clearDrawTarget();          // fills it with the background colour
// Presents the back buffer's top-left client-size part, paced to the refresh rate; -1 before initialize.
int flip();
int drawImage(int x, int y, int handle, int transparent);
int drawStretched(int x1, int y1, int x2, int y2, int handle, int transparent);  // nearest pixel
int drawBox(int x1, int y1, int x2, int y2, Colour colour, int filled);  // not filled: a 1-pixel outline
// (x, y) is the top-left corner of the line; '\n' starts a new line below. The default font has no
// edge: edgeColour is accepted and ignored. Pixels drawn are exactly `colour`.
int drawString(int x, int y, const wchar_t* text, Colour colour, Colour edgeColour);
Colour colourOf(int red, int green, int blue);                      // 0x00RRGGBB; each value clamped to 0-255
int setBackgroundColour(int red, int green, int blue, int unused);  // values clamped to 0-255
int deleteImage(int handle, int logOnly);                           // logOnly is accepted and ignored

// ---- default font ----------------------------------------------------------------------------------
// Until set (and again after end()): size 16, thickness 4, the system's monospace face. Glyphs are drawn
// one bit per pixel, without smoothing, so every pixel a string draws is exactly its colour.
int setDefaultFontSize(int size);            // pixel height of a line, 1-512; other values -1
int setDefaultFontThickness(int thickness);  // 0-9, other values -1; 7 and above draw bold
// The face name is matched against the installed fonts: itself or a font the system names in its place
// ("Courier New" gives Liberation Mono); a name in Japanese (or Korean) script is matched for that
// language ("ＭＳ ゴシック" gives IPAGothic); an unknown name gives the monospace font. -1 only when
// no font is installed at all; then drawString gives -1 too. The charset is accepted and ignored.
int setDefaultFontFace(const wchar_t* face, int charset);

// ---- input -------------------------------------------------------------------------------------
// Devices are read from initialize() to end(): before, reads answer -1 and no pad is counted.
// Each processMessages takes in what the keys and pads did since the one before: a key or pad button
// that went down in that time reads down until the next processMessages, even when it is up again, so
// a tap between two frames is never lost. A key that stays down reads down as ever.
int readKeyStates(std::uint8_t states[256]);  // one byte per key code, non-zero while down
int padCount();
int readXInputPad(int inputType, XInputState* state);  // XINPUT_PAD1, the first pad, is the only one read

// ---- editable images ---------------------------------------------------------------------------
// A missing, truncated or corrupt file gives -1.
int loadEditableImage(const wchar_t* path);  // a PNG file; handle. Backslashes in the path are separators
// Entry 0-255 of a palette image's palette, values clamped to 0-255. An entry past the end of the
// palette lengthens it (entries between become opaque black). An image without a palette has no entry
// to change: 0, and nothing changes. -1 for another index or an invalid handle. Images cut earlier keep
// their colours.
int setEditablePalette(int image, int index, int red, int green, int blue, int alpha);
// Cuts `total` cells, row by row from the top left (cell n in column n % across, row n / across), into
// new drawable images; -1 (and no handles made, `handles` untouched) when the image is invalid, a cell
// lies outside it or one of the five numbers is not positive. `down` limits nothing: cells past
// across * down go on in the rows below.
int cutEditableImage(int image, int total, int across, int down, int width, int height, int* handles);
int makeImageFromEditable(int image);  // one drawable image of the whole editable image; handle
int deleteEditableImage(int image);

}  // namespace kit
