// Feeds arbitrary map files to the whole program: it starts the demo stage on the headless kit and plays
// a few dozen frames with keys and menu commands chosen by the input (the hero's buttons, Pause and frame
// advance, Reset, the developer overlays). The input's last bytes choose the play, and sometimes where
// the map ends; the rest is the map file. Whatever the map holds, the run must end as scripted, every error
// it meets must be trapped (a message box and the same text in the system log, nothing else in the log), and
// the shipped map must play without any error, the stage still running at the end.
#include <fuzzer/FuzzedDataProvider.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ForgetAddressIndex.h"
#include "app/raw/bg/ScreenRecord.h"
#include "kit/core/CoreState.h"
#include "kit/headless/Headless.h"
#include "platform/Path.h"
#include "terminal/AppEngine.h"
#include "terminal/ErrorTrap.h"
#include "terminal/MenuResource.h"
#include "terminal/Program.h"
#include "unity/DebuggerParams.h"

namespace {

namespace fs = std::filesystem;
namespace headless = kit::headless;
using app::raw::bg::ScreenRecord;

constexpr std::size_t PLAY_BYTES = 32;  // the input's tail that chooses the play
constexpr int STAGE_FRAMES = 36;        // the stage loads in frame 1 and runs from frame 2
constexpr int CLOSE_FRAME = STAGE_FRAMES + 1;
constexpr int LONGEST_HOLD = 12;

// up, down, left, right, then the A, B, X, Y buttons and start and back.
constexpr int HERO_KEYS[] = {kit::KEY_W, kit::KEY_S, kit::KEY_A, kit::KEY_D,      kit::KEY_M,
                             kit::KEY_N, kit::KEY_L, kit::KEY_K, kit::KEY_RETURN, kit::KEY_SPACE};
constexpr unsigned OVERLAY_COMMANDS[] = {
    terminal::MENU_POINTS_CENTER, terminal::MENU_POINTS_FRONT,  terminal::MENU_POINTS_BOTTOM,
    terminal::MENU_POINTS_TOP,    terminal::MENU_VALUES_CENTER, terminal::MENU_VALUES_FRONT,
    terminal::MENU_VALUES_BOTTOM, terminal::MENU_VALUES_TOP,    terminal::MENU_COORDS_CENTER,
    terminal::MENU_COORDS_STATIC, terminal::MENU_SPEED};

fs::path workingFolder;
fs::path mapFile;
std::string shippedMap;

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <typename T, std::size_t N>
T pick(FuzzedDataProvider& play, const T (&table)[N]) {
    return table[play.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// Puts back the process-wide state that a run leaves behind and a new process would not hold: the
// developer switches, the address index, the kit core's image tables, the headless script and record
// and the system log (the kit and the engine end with the run itself). Done before the input returns,
// so that it frees as much as it allocated: libFuzzer checks for leaks only after an input that did not.
void forgetTheRun() {
    unity::DebuggerParams& switches = unity::DebuggerParams::getInstance();
    switches.collisionPointsCenter = false;
    switches.collisionPointsFront = false;
    switches.collisionPointsBottom = false;
    switches.collisionPointsTop = false;
    switches.collisionValueMode = 0;
    switches.coordinateMode = 0;
    switches.moveSpeedMode = 0;
    forgetTheAddressIndex();
    kit::core::coreState() = kit::core::CoreState{};
    headless::reset();
    fs::remove(platform::nativePath(terminal::systemLogFileName()));
}

// The input's map; now and then it ends inside the header of one of its records, where the readers'
// bounds are closest.
std::string mapOf(const std::uint8_t* input, std::size_t size, FuzzedDataProvider& play) {
    std::string map(reinterpret_cast<const char*>(input), size);
    if (play.ConsumeIntegralInRange(0, 3) == 0) {
        const std::size_t record = play.ConsumeIntegralInRange<std::size_t>(0, size / ScreenRecord::SIZE);
        const std::size_t field = play.ConsumeIntegralInRange<std::size_t>(0, ScreenRecord::tiles);
        map.resize(std::min(size, record * ScreenRecord::SIZE + field));
    }
    return map;
}

// The start of the stage in frame 1 at the smallest scale, then the input's keys and commands.
void scriptThePlay(FuzzedDataProvider& play) {
    headless::keepPictures({});
    headless::menuCommand(1, terminal::MENU_SCALE_1X);
    headless::menuCommand(1, terminal::MENU_START_DEBUG);
    while (play.remaining_bytes() > 0) {
        const int frame = play.ConsumeIntegralInRange(1, STAGE_FRAMES);
        switch (play.ConsumeIntegralInRange(0, 5)) {
            case 0:
            case 1:
                headless::holdKey(frame, frame + play.ConsumeIntegralInRange(0, LONGEST_HOLD),
                                  pick(play, HERO_KEYS));
                break;
            case 2:
                headless::pressKey(frame, play.ConsumeBool() ? kit::KEY_PAUSE : kit::KEY_BACKSLASH);
                break;
            case 3:
                headless::holdKey(frame, frame + play.ConsumeIntegralInRange(0, 3),
                                  play.ConsumeBool() ? kit::KEY_PAUSE : kit::KEY_BACKSLASH);
                break;
            case 4:
                headless::menuCommand(frame, pick(play, OVERLAY_COMMANDS));
                break;
            default:
                headless::menuCommand(frame, terminal::MENU_RESET);
                break;
        }
    }
    headless::closeWindow(CLOSE_FRAME);
    headless::closeAfter(CLOSE_FRAME + 2);
}

// What the run's trapped errors must have left in the system log, and whether the stage still ran when
// the window was closed.
struct Outcome {
    std::string expectedLog;
    int errors = 0;
    bool stageRanToTheEnd = false;
};

void readBoxes(Outcome& outcome) {
    for (const headless::MessageBoxRecord& box : headless::messageBoxes()) {
        if (box.caption != L"error information") {
            fail("a message box other than a trapped error");
        }
        ++outcome.errors;
        for (wchar_t c : box.text) {
            outcome.expectedLog.push_back(static_cast<char>(c));
        }
        outcome.expectedLog += "\r\n";
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "vx-stage-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        fail("cannot make a working folder");
    }
    workingFolder = pattern;
    std::atexit([] { fs::remove_all(workingFolder); });
    const fs::path assets = fs::path(VX_SOURCE_DIR) / "assets";
    fs::create_directories(workingFolder / "assets" / "Mapdata");
    fs::create_directory_symlink(assets / "BG", workingFolder / "assets" / "BG");
    fs::create_directory_symlink(assets / "Sprite", workingFolder / "assets" / "Sprite");
    fs::current_path(workingFolder);
    mapFile = workingFolder / "assets" / "Mapdata" / "multiway_test.bin";
    shippedMap = readFile(assets / "Mapdata" / "multiway_test.bin");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    const std::size_t mapSize = size > PLAY_BYTES ? size - PLAY_BYTES : 0;
    FuzzedDataProvider play(input + mapSize, size - mapSize);
    const std::string map = mapOf(input, mapSize, play);
    std::ofstream(mapFile, std::ios::binary | std::ios::trunc) << map;
    scriptThePlay(play);

    Outcome outcome;
    headless::onFrame([&outcome](int frame) {
        if (frame == CLOSE_FRAME) {
            const terminal::AppEngine* engine = terminal::AppEngine::_instance;
            outcome.stageRanToTheEnd = engine != nullptr && engine->_sequencer != nullptr;
        }
    });
    const int exitCode = terminal::runProgram(L"");
    readBoxes(outcome);

    if (headless::framesRun() != CLOSE_FRAME && !(exitCode == 1 && outcome.errors > 0)) {
        fail("the run did not end at the scripted close, nor with a trapped error");
    }
    if (exitCode != 0 && outcome.errors == 0) {
        fail("the program failed without a trapped error");
    }
    if (readFile(platform::nativePath(terminal::systemLogFileName())) != outcome.expectedLog) {
        fail("the system log does not hold exactly the trapped errors");
    }
    if (map == shippedMap && (outcome.errors > 0 || !outcome.stageRanToTheEnd)) {
        fail("the shipped map did not play to the end without an error");
    }
    forgetTheRun();
    return 0;
}
