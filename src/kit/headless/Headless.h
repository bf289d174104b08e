#pragma once
// The headless backend's controls for tests: a script of what happens before each frame, and a record
// of what the program presented and asked. A "frame" is one call of kit::processMessages while the window
// is open, counted from 1 after every reset() (a call that answers -1 at once, before initialize or after
// the window's end, is not one); what is scripted for frame n is delivered during that call, in script
// order.
// Scripting for a frame that has begun already (frame 0 is "before the first"): a change of keys or pad
// happens at once; a key press, menu command or close is delivered in the next frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "kit/backend/WindowSettings.h"

namespace kit::headless {

struct Picture {
    int frame = 0;  // the frame in which it was presented
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row; empty when not kept
    std::uint32_t at(int x,
                     int y) const;  // throws std::out_of_range outside it or when its pixels were not kept
    // An opaque colour PNG at this native path; false when its pixels were not kept or the file cannot
    // be written.
    bool savePng(const std::string& path) const;
};

struct MessageBoxRecord {
    std::wstring text;
    std::wstring caption;
    unsigned style = 0;
    int frame = 0;  // the frame during which it was shown (0 before the first)
};

// The last window opened: the settings it was opened with, as resizes and titles changed them since.
struct WindowRecord {
    bool open = false;
    backend::WindowSettings settings;  // a menu bar when settings.menu is not null
};

// Forgets the script and the records and starts counting frames from 1 again.
void reset();

// ---- the script --------------------------------------------------------------------------------------
// A key or pad button that goes down reads down for the rest of that frame, also when it goes up again
// in the same frame: keyDown and keyUp for one frame are a quick tap between two frames.
void keyDown(int frame, int keyCode);  // the key reads down from this frame on
void keyUp(int frame, int keyCode);
void holdKey(int fromFrame, int toFrame, int keyCode);  // down from fromFrame, up again at toFrame + 1
// A key press as the window sees it: goes through the accelerators, and Alt+F4 that no accelerator takes
// is the close button; the key, with the left Ctrl (KEY_LEFT_CTRL), Alt (KEY_LEFT_ALT) and Shift
// (KEY_LEFT_SHIFT) keys of its modifiers, reads down for this frame only.
void pressKey(int frame, int keyCode, bool ctrl = false, bool alt = false, bool shift = false);
void menuCommand(int frame, int commandId);
void closeWindow(int frame);  // the close button
// A safety net: the close button in frame frames + 1; a program that goes on regardless gets a failing
// kit::processMessages from the frame after, so a test never hangs.
void closeAfter(int frames);
void connectPad(int frame, bool connected);  // no pad until connected
void setPadState(int frame, const XInputState& state);
void failKeyRead(int frame);                 // kit::readKeyStates answers -1 during that frame
void failPadRead(int frame);                 // kit::readXInputPad answers -1 during that frame
void failClientResize(bool fail);            // kit::setWindowClientSize after initialize answers -1
void setOtherInstanceRunning(bool running);  // initialize refuses when multiple instances are refused
// Run by every message box before it answers, as a user acting on the window while the box is shown
// would (a hook may deliver menu commands through kit::core::deliverMenuCommand). Empty: none.
void onMessageBox(std::function<void(const MessageBoxRecord&)> hook);
// Run at the start of every frame, before the frame's script is delivered, with the frame's number: a
// test may look at the program's state as the previous frame left it. Empty: none.
void onFrame(std::function<void(int frame)> hook);

// ---- the record ----------------------------------------------------------------------------------
int framesRun();
int presentCount();
// Pixels are kept for the pictures of the frames asked for with keepPictures, from the call on; when never
// asked, for the last PictureRecorder::RECENT_KEPT (64) pictures. The last picture always keeps its pixels.
void keepPictures(const std::vector<int>& frames);
const std::vector<Picture>& pictures();            // every presented picture, in order; pixels as kept above
std::optional<Picture> pictureOfFrame(int frame);  // the last one presented in that frame
const Picture& lastPicture();  // always kept with its pixels; an empty picture of frame 0 before the first
const std::vector<MessageBoxRecord>& messageBoxes();
WindowRecord window();
int windowOpenCount();  // how many times a window was opened since reset (a refused open does not count)
// For a long run: forgets the message boxes and pictures recorded so far and frees their memory, so that
// presentCount() counts from 0 and lastPicture() is empty until the next present. The frame count, the
// script, the devices, the window, the hooks and the frames asked for with keepPictures stay.
void forgetRecords();

}  // namespace kit::headless
