/*
 * Checks the program's start-up on the headless backend: the window it opens and its idle frames,
 * the debug box chosen by the command line, the machine checks that refuse a start, the refusal of
 * a second copy, and the .env settings for the title and for running while inactive. SetUp resets
 * the headless record and fakes a machine that passes every check, so each test changes only what
 * it examines. Each run returns the exit code the process would end with, and the record is read
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/backend/WindowSettings.h"
#include "kit/headless/Headless.h"
#include "platform/Machine.h"
#include "support/ProgramRun.h"
#include "support/TestDirectory.h"

namespace {

namespace headless = kit::headless;

// 256 MiB is 256 times 1024 times 1024 bytes. The fake machine has one byte more, since exactly
// this amount fails.
constexpr std::uint64_t MIB_256 = 268435456;
const platform::MachineFacts GOOD_MACHINE = {platform::ARCHITECTURE_X64, 6, 1, 0, MIB_256 + 1};

class StartUpScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
        platform::overrideMachineFacts(GOOD_MACHINE);
    }
    testsupport::TestDirectory dir;
};

TEST_F(StartUpScenarioTest, IdleFramesShowTheInitialClearColourAtTwiceTheSize) {
    headless::closeWindow(4);

    EXPECT_EQ(0, testsupport::runProgram());

    EXPECT_EQ(1, headless::windowOpenCount());
    const headless::WindowRecord window = headless::window();
    EXPECT_EQ(512, window.settings.clientWidth);
    EXPECT_EQ(480, window.settings.clientHeight);
    EXPECT_EQ(10, window.settings.x);
    EXPECT_EQ(8, window.settings.y);
    EXPECT_TRUE(window.settings.resizable);
    EXPECT_NE(window.settings.menu, nullptr);
    EXPECT_FALSE(window.settings.runWhileInactive);
    EXPECT_TRUE(headless::messageBoxes().empty());

    ASSERT_EQ(3, headless::presentCount()) << "frames 1 to 3; the close ends frame 4";
    for (int frame = 1; frame <= 3; ++frame) {
        const headless::Picture picture = *headless::pictureOfFrame(frame);
        ASSERT_EQ(512, picture.width);
        ASSERT_EQ(480, picture.height);
        // Every pixel of every idle frame holds the initial clear colour, because nothing is drawn
        // before a run mode starts.
        for (std::uint32_t pixel : picture.pixels) {
            ASSERT_EQ(kit::INITIAL_BACKGROUND_COLOUR, pixel) << "frame " << frame;
        }
    }
}

TEST_F(StartUpScenarioTest, OnlyTheExactWordDebugShowsTheDebugBox) {
    // The match is exact: a change of case, a blank on either side, a suffix or an empty line each
    // leaves the box out.
    const std::vector<std::pair<std::wstring, bool>> cases = {
        {L"debug", true},   {L"Debug", false},  {L"debug ", false},
        {L" debug", false}, {L"debugx", false}, {L"", false},
    };
    for (const auto& [commandLine, shown] : cases) {
        // Each case resets the record and closes in frame 1, giving one short run per command line
        // with a fresh list of message boxes.
        headless::reset();
        headless::closeWindow(1);
        EXPECT_EQ(0, testsupport::runProgram(commandLine));
        if (!shown) {
            EXPECT_TRUE(headless::messageBoxes().empty())
                << "command line \"" << std::string(commandLine.begin(), commandLine.end()) << "\"";
            continue;
        }
        ASSERT_EQ(1u, headless::messageBoxes().size());
        const headless::MessageBoxRecord box = headless::messageBoxes()[0];
        EXPECT_EQ(L"Start in debug mode.", box.text);
        EXPECT_EQ(L"Message", box.caption);
        EXPECT_EQ(0x40u, box.style);
        EXPECT_EQ(0, box.frame) << "shown before the frame loop";
    }
}

TEST_F(StartUpScenarioTest, EachMachineCheckFailsAloneWithoutAWindow) {
    struct Case {
        const char* name;
        platform::MachineFacts facts;
        bool passes;
    };
    // Copies the passing machine and applies one change, so each case differs from it only in the
    // fact its name gives.
    const auto with = [](auto change) {
        platform::MachineFacts facts = GOOD_MACHINE;
        change(facts);
        return facts;
    };
    // The limits are these: version 6.1 and 10.0 pass while 6.0 and 5.2 fail. Memory must exceed
    // 256 MiB, so exactly 256 MiB fails and one byte more passes. x64, x86, ARM and ARM64 pass.
    const std::vector<Case> cases = {
        {"x86", with([](auto& f) { f.nativeArchitecture = platform::ARCHITECTURE_X86; }), true},
        {"ARM", with([](auto& f) { f.nativeArchitecture = platform::ARCHITECTURE_ARM; }), true},
        {"ARM64", with([](auto& f) { f.nativeArchitecture = platform::ARCHITECTURE_ARM64; }), true},
        {"Itanium", with([](auto& f) { f.nativeArchitecture = 6; }), false},
        {"unknown architecture", with([](auto& f) { f.nativeArchitecture = platform::ARCHITECTURE_UNKNOWN; }),
         false},
        {"version 6.0", with([](auto& f) { f.osMinor = 0; }), false},
        {"version 5.2", with([](auto& f) { f.osMajor = 5, f.osMinor = 2; }), false},
        {"version 10.0", with([](auto& f) { f.osMajor = 10, f.osMinor = 0; }), true},
        {"exactly 256 MiB", with([](auto& f) { f.totalPhysicalMemory = MIB_256; }), false},
        {"one byte more", with([](auto& f) { f.totalPhysicalMemory = MIB_256 + 1; }), true},
    };
    for (const Case& c : cases) {
        headless::reset();
        platform::overrideMachineFacts(c.facts);
        headless::closeWindow(1);

        // A failed check gives exit code 1, opens no window and shows no message box.
        EXPECT_EQ(c.passes ? 0 : 1, testsupport::runProgram()) << c.name;
        EXPECT_EQ(c.passes ? 1 : 0, headless::windowOpenCount()) << c.name;
        EXPECT_TRUE(headless::messageBoxes().empty()) << c.name;
    }
}

TEST_F(StartUpScenarioTest, TheDebugBoxComesBeforeAFailingCheck) {
    platform::MachineFacts facts = GOOD_MACHINE;
    facts.totalPhysicalMemory = MIB_256;
    platform::overrideMachineFacts(facts);

    // The debug box is still shown although the memory check then fails, so the command line is
    // looked at first. No close is scripted because no window opens.
    EXPECT_EQ(1, testsupport::runProgram(L"debug"));

    EXPECT_EQ(1u, headless::messageBoxes().size());
    EXPECT_EQ(0, headless::windowOpenCount());
}

TEST_F(StartUpScenarioTest, ASecondCopyIsRefused) {
    // With another instance reported, the program exits with 1 before it opens a window or runs a
    // frame.
    headless::setOtherInstanceRunning(true);
    EXPECT_EQ(1, testsupport::runProgram());
    EXPECT_EQ(0, headless::windowOpenCount());
    EXPECT_EQ(0, headless::framesRun());
}

// .env is read once per process: one process per file.
struct EnvCase {
    const char* name;
    const char* content;
    const wchar_t* title;  // null: the kit's own title
    bool runWhileInactive;
};

// gtest calls this to print a parameter, so failures show the case name instead of raw bytes.
void PrintTo(const EnvCase& c, std::ostream* out) {
    *out << c.name;
}

class EnvScenarioTest : public StartUpScenarioTest, public ::testing::WithParamInterface<EnvCase> {};

TEST_P(EnvScenarioTest, TitleAndRunningWhileInactiveComeFromTheSettingsFile) {
    // A null content leaves the test directory without a .env.
    if (GetParam().content != nullptr) {
        dir.write(".env", GetParam().content);
    }
    headless::closeWindow(1);

    EXPECT_EQ(0, testsupport::runProgram());

    const headless::WindowRecord window = headless::window();
    if (GetParam().title != nullptr) {
        EXPECT_EQ(GetParam().title, window.settings.title);
    } else {
        EXPECT_EQ(kit::backend::WindowSettings::DEFAULT_TITLE, window.settings.title)
            << "the kit's own title stays";
    }
    EXPECT_EQ(GetParam().runWhileInactive, window.settings.runWhileInactive);
}

// The key and its value are parted by one blank, so a second blank stays in the title, and a CR
// before the LF is not part of the value. An empty value or a lower-case key leaves the kit's
// title. Running while inactive takes only the exact value 1. The case names become the test
// names.
INSTANTIATE_TEST_SUITE_P(
    Files, EnvScenarioTest,
    ::testing::Values(EnvCase{"NoFile", nullptr, nullptr, false},
                      EnvCase{"Title", "$WINDOW_TEXT Lattice Run\n", L"Lattice Run", false},
                      EnvCase{"TitleAfterTwoBlanks", "$WINDOW_TEXT  two blanks\r\n", L" two blanks", false},
                      EnvCase{"EmptyTitle", "$WINDOW_TEXT \n", nullptr, false},
                      EnvCase{"LowerCaseKey", "$window_text x\n", nullptr, false},
                      EnvCase{"RunWhileInactive", "$WINDOW_ALWAYS_RUN_ENABLED 1\r\n", nullptr, true},
                      EnvCase{"RunWhileInactiveWithBlank", "$WINDOW_ALWAYS_RUN_ENABLED 1 \n", nullptr, false},
                      EnvCase{"RunWhileInactiveLeadingZero", "$WINDOW_ALWAYS_RUN_ENABLED 01\n", nullptr,
                              false}),
    [](const ::testing::TestParamInfo<EnvCase>& info) { return info.param.name; });

}  // namespace
