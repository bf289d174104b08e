/*
 * Runs the program once: run checks the command line and the machine, creates the engine,
 * configures and starts the kit, and loops frames until the window ends or a kit call fails. Each
 * frame processes messages, applies a deferred reset, clears the off-screen picture, lets
 * switchSequence create or drop the sequence for _mode, steps it, and stretches the picture onto
 * the back buffer. EngineLife ties the engine to run's scope, and _stepping with _resetDeferred
 * keep a reset issued during a step from deleting the sequence that is still stepping.
 */
#include "terminal/AppEngine.h"

#include <string>

#include "app/components/StepResult.h"
#include "app/sequence/DevelopSequence.h"
#include "app/sequence/MainSequence.h"
#include "app/sequence/TestSequence.h"
#include "kit/Kit.h"
#include "platform/Machine.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "terminal/EnvFile.h"
#include "terminal/ErrorTrap.h"
#include "terminal/MenuCommands.h"
#include "terminal/MenuResource.h"

namespace terminal {

AppEngine* AppEngine::_instance = nullptr;
platform::WindowHandle AppEngine::_window = nullptr;
platform::WindowProc AppEngine::_baseWindowProc = nullptr;

namespace {

using app::components::STEP_FAILED;
using app::components::STEP_FINISHED;
using app::components::STEP_PAUSED;

constexpr wchar_t DEBUG_WORD[] = L"debug";
constexpr wchar_t DEBUG_TEXT[] = L"Start in debug mode.";
constexpr wchar_t DEBUG_CAPTION[] = L"Message";
constexpr std::uint64_t MINIMUM_MEMORY = 268435456;  // 256 MiB; the machine needs more than this
constexpr unsigned MINIMUM_OS_MAJOR = 6;
constexpr unsigned MINIMUM_OS_MINOR = 1;
constexpr wchar_t FALLBACK_TITLE[] = L"vx-lattice";

bool machineCanRunTheGame() {
    const unsigned architecture = platform::nativeArchitecture();
    if (architecture != platform::ARCHITECTURE_X86 && architecture != platform::ARCHITECTURE_ARM &&
        architecture != platform::ARCHITECTURE_X64 && architecture != platform::ARCHITECTURE_ARM64) {
        return false;
    }
    if (!platform::osVersionAtLeast(MINIMUM_OS_MAJOR, MINIMUM_OS_MINOR, 0)) {
        return false;
    }
    // The check is strictly greater, so a machine with exactly 256 MiB is refused.
    return platform::totalPhysicalMemory() > MINIMUM_MEMORY;
}

// Ends the kit and deletes the engine when run's scope is left, also when an exception passes through,
// so that no window procedure can reach a deleted engine afterwards.
class EngineLife {
public:
    explicit EngineLife(bool debug) {
        // The engine exists only from here to the destructor; a check that fails before this never
        // creates it.
        AppEngine::_instance = new AppEngine();
        AppEngine::_instance->_debug = debug ? 1 : 0;
    }
    ~EngineLife() {
        // shutdown runs before the delete because it reaches the sequence through _instance.
        AppEngine::shutdown();
        delete AppEngine::_instance;
        AppEngine::_instance = nullptr;
    }
    EngineLife(const EngineLife&) = delete;
    EngineLife& operator=(const EngineLife&) = delete;
};

// The kit settings before its initialisation, in order; the first failure ends the set-up.
bool applyWindowSettings(std::int32_t scale) {
    // && stops at the first call not answering 0, so no later setting is applied after a failure;
    // with _scale 2 the client area is 512x480.
    return kit::setMultipleInstancesAllowed(0) == 0 && kit::setKitLogEnabled(0) == 0 &&
           kit::setRunWhileInactive(0) == 0 && kit::setWindowMode(1) == 0 &&
           kit::setScreenMode(1024, 960, 16, 60) == 0 && kit::setWindowResizable(1, 0) == 0 &&
           kit::setWindowClientSize(scale * AppEngine::PICTURE_WIDTH, scale * AppEngine::PICTURE_HEIGHT) ==
               0 &&
           kit::setWindowExtendRate(1.0, -1.0) == 0 && kit::setWindowPosition(10, 8) == 0 &&
           kit::loadMenuResource(MENU_RESOURCE_ID) == 0 && kit::useMenu(1) == 0;
}

void applyEnvSettings() {
    std::wstring text;
    findEnvValue(L"$WINDOW_TEXT", text);
    // An empty value leaves the title alone; a title the kit refuses is replaced by
    // FALLBACK_TITLE.
    if (!text.empty() && kit::setWindowTitle(text.c_str()) != 0) {
        kit::setWindowTitle(FALLBACK_TITLE);
    }
    text.clear();
    if (findEnvValue(L"$WINDOW_ALWAYS_RUN_ENABLED", text) && text == L"1") {
        kit::setRunWhileInactive(1);
    }
}

void registerAccelerators() {
    kit::setAcceleratorsEnabled(1);
    kit::addAccelerator(MENU_START, kit::KEY_F1, 0, 0, 0);
    kit::addAccelerator(MENU_START_DEBUG, kit::KEY_F1, 0, 0, 1);
    kit::addAccelerator(MENU_RESET, kit::KEY_R, 1, 0, 0);
}

}  // namespace

bool AppEngine::run(const wchar_t* commandLine) {
    // Only the exact word debug, case-sensitive and with nothing around it, selects debug mode; a
    // null command line compares as empty.
    const bool debug = platform::compareText(commandLine == nullptr ? L"" : commandLine, DEBUG_WORD) == 0;
    if (debug) {
        platform::messageBox(nullptr, DEBUG_TEXT, DEBUG_CAPTION, platform::MB_ICONINFORMATION);
    }
    if (!machineCanRunTheGame()) {
        return false;
    }
    const EngineLife life(debug);
    return initialize() && _instance->eventLoop();
}

bool AppEngine::initialize() {
    if (!applyWindowSettings(_instance->_scale)) {
        return false;
    }
    applyEnvSettings();
    kit::initialize();
    if (kit::isInitialized() == 0 || kit::isMenuInUse() == 0) {
        return false;
    }
    _window = kit::mainWindow();
    // Read before the replacement below, so _baseWindowProc holds the kit's own procedure, not
    // menuCommandProc.
    _baseWindowProc = platform::getWindowProc(_window);
    registerAccelerators();
    platform::setWindowProc(_window, menuCommandProc);
    _instance->_offscreen = kit::makeDrawableImage(PICTURE_WIDTH, PICTURE_HEIGHT, 0);
    return true;
}

void AppEngine::shutdown() {
    kit::end();
    if (_instance != nullptr) {
        _instance->_sequencer.reset();
    }
}

bool AppEngine::eventLoop() {
    return runGuarded(LoopBody{this});
}

void AppEngine::LoopBody::operator()() const {
    for (;;) {
        const FrameStep step = engine->stepFrame();
        if (step == FrameStep::END) {
            return;
        }
        if (step == FrameStep::PAUSED) {
            continue;  // not presented, and not paced
        }
        if (!engine->present()) {
            return;
        }
    }
}

AppEngine::FrameStep AppEngine::stepFrame() {
    if (kit::processMessages() != 0) {
        return FrameStep::END;
    }
    // Placed after the messages and before the switch, so a reset requested during the last step
    // drops the sequence now and switchSequence makes a fresh one this same frame.
    applyDeferredReset();
    if (kit::setDrawTarget(_offscreen) != 0 || kit::clearDrawTarget() != 0) {
        return FrameStep::END;
    }
    switchSequence();
    // No sequence exists when _mode is MODE_NONE or MODE_STOP; the cleared picture is still
    // presented.
    if (!_sequencer) {
        return FrameStep::PRESENT;
    }
    const std::int32_t result = stepSequence();
    if (result == STEP_FAILED || result == STEP_FINISHED) {
        _mode = MODE_STOP;
    }
    return result == STEP_PAUSED ? FrameStep::PAUSED : FrameStep::PRESENT;
}

bool AppEngine::present() const {
    // With _scale 2 the 256x240 picture is drawn as 512x480, filling the client area set by
    // applyWindowSettings.
    const int width = _scale * PICTURE_WIDTH;
    const int height = _scale * PICTURE_HEIGHT;
    return kit::setDrawTarget(kit::BACK_BUFFER) == 0 &&
           kit::drawStretched(0, 0, width, height, _offscreen, 0) == 0 && kit::flip() == 0;
}

void AppEngine::switchSequence() {
    if (_sequencer) {
        // A running sequence is only deleted here, never swapped: a changed mode takes effect once
        // MODE_STOP or a reset has removed the sequence.
        if (_mode == MODE_STOP) {
            _sequencer.reset();
            kit::setBackgroundColour(0, 0, 0, 0);
        }
        return;
    }
    switch (_mode) {
        case MODE_MAIN:
            _sequencer = std::make_unique<app::sequence::MainSequence>();
            kit::setBackgroundColour(255, 255, 255, 0);
            break;
        case MODE_TEST:
            _sequencer = std::make_unique<app::sequence::TestSequence>();
            kit::setBackgroundColour(39, 27, 143, 0);
            break;
        case MODE_DEVELOP:
            _sequencer = std::make_unique<app::sequence::DevelopSequence>();
            kit::setBackgroundColour(117, 117, 117, 0);
            break;
        default:
            break;
    }
}

void AppEngine::start(bool run, bool debug) {
    if (!run) {
        _mode = MODE_STOP;
        return;
    }
    _mode = debug ? MODE_DEVELOP : MODE_MAIN;
    std::wstring value;
    if (findEnvValue(L"$TEST_DRIVER", value) && value == L"1") {
        _mode = MODE_TEST;
    }
}

void AppEngine::reset() {
    // Deleting now would destroy the sequence whose step is still on the stack; the request is
    // marked and carried out by applyDeferredReset in the next frame.
    if (_stepping) {
        _resetDeferred = true;
        return;
    }
    _sequencer.reset();
}

std::int32_t AppEngine::stepSequence() {
    struct StepMark {
        bool& stepping;
        // The destructor clears the flag on every way out of step, including an exception, so
        // later resets are not deferred forever.
        ~StepMark() { stepping = false; }
    } mark{_stepping};
    _stepping = true;
    return _sequencer->step();
}

void AppEngine::applyDeferredReset() {
    if (_resetDeferred) {
        _resetDeferred = false;
        _sequencer.reset();
    }
}

}  // namespace terminal
