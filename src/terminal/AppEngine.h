#pragma once
// The one engine of the process: its run mode, window scale, the sequence of the current run and the
// off-screen picture, reached through AppEngine::_instance by the window procedure.
#include <cstdint>
#include <memory>

#include "app/sequence/ISequencer.h"
#include "platform/Window.h"

namespace terminal {

constexpr std::int32_t MODE_NONE = -1;    // nothing requested yet
constexpr std::int32_t MODE_STOP = 0;     // a running sequence is deleted, none is created
constexpr std::int32_t MODE_MAIN = 1;     // launch check, then opening credits
constexpr std::int32_t MODE_DEVELOP = 2;  // the action demo stage
constexpr std::int32_t MODE_TEST = 3;     // the joypad tester

class AppEngine {
public:
    static constexpr int PICTURE_WIDTH = 256;
    static constexpr int PICTURE_HEIGHT = 240;

    // The whole life of the engine; true when the set-up succeeded and the frame loop ended without a
    // trapped error.
    static bool run(const wchar_t* commandLine);
    static bool initialize();
    // Ends the kit, then deletes the running sequence.
    static void shutdown();

    // What a frame's step leaves the loop to do.
    enum class FrameStep {
        END,      // the window ended or a kit call failed: the loop ends
        PAUSED,   // nothing to present: the loop goes on at once
        PRESENT,  // the picture is presented, which paces the loop
    };

    // The frame loop; false when an error was trapped in it.
    bool eventLoop();
    // One frame of the loop up to its present: the messages, the picture made the target and cleared,
    // the sequence switch and the sequence's step.
    FrameStep stepFrame();
    // Creates or deletes the sequence of the current run according to _mode; once per frame.
    void switchSequence();
    // Sets the run mode of the next run.
    void start(bool run, bool debug);
    // Deletes the running sequence and keeps _mode, so this frame's switch makes a fresh one. While a
    // step is under way (a trapped error's message box dispatches messages) the deletion waits for the
    // next frame's message processing: the sequence is still in use.
    void reset();

    std::int32_t _debug = 0;  // 1 when the command line was "debug"
    std::int32_t _mode = MODE_NONE;
    std::int32_t _scale = 2;  // the client area is _scale times the picture
    std::unique_ptr<app::sequence::ISequencer> _sequencer;
    std::int32_t _offscreen = 0;  // kit handle of the 256x240 picture

    static AppEngine* _instance;
    static platform::WindowHandle _window;
    static platform::WindowProc _baseWindowProc;

private:
    // The loop body handed to the error trap: holds the engine and runs frames until the window ends.
    struct LoopBody {
        AppEngine* engine;
        void operator()() const;
    };

    // The picture stretched to the window's scale onto the back buffer, then flipped; false on failure.
    bool present() const;
    std::int32_t stepSequence();
    void applyDeferredReset();

    bool _stepping = false;
    bool _resetDeferred = false;
};

}  // namespace terminal
