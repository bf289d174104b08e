// The launch check: both glyph sheets must exist before the credits start; a missing one ends the run
// in the first frame, silently.
#include "app/components/A01/LaunchComponent.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/components/StepResult.h"
#include "app/sequence/MainSequence.h"
#include "kit/headless/Headless.h"
#include "support/TestDirectory.h"

namespace {

using app::components::STEP_CONTINUE;
using app::components::STEP_FAILED;
namespace fs = std::filesystem;

// The two glyph sheets the launch step checks. The second test shows they are looked up by these
// relative paths.
const char* const NUMBER = "assets/BG/hieroglyph/FlatNumberPack.png";
const char* const ALPHABET = "assets/BG/hieroglyph/FlatAlphabetPack.png";

enum class Entry { FILE, FOLDER, MISSING, LOOP };

// Parent folders are created for every entry, even a missing one, so only the last name is ever
// absent.
void make(const testsupport::TestDirectory& directory, const char* name, Entry entry) {
    fs::path path = directory.path() / name;
    fs::create_directories(path.parent_path());
    switch (entry) {
        case Entry::FILE:
            directory.write(name, "");
            break;  // an empty file passes: only existence counts
        case Entry::FOLDER:
            fs::create_directory(path);
            break;
        case Entry::MISSING:
            break;
        case Entry::LOOP:
            // A link that points at itself makes any existence check on it fail.
            fs::create_symlink(path, path);
            break;  // looking at it fails with an error
    }
}

// A missing sheet fails the first frame, and the check keeps failing in later frames. Folders pass
// because only existence is tested. Order matters: once the first sheet is missing, the looping
// second is never checked and raises no error.
TEST(LaunchComponentTest, TheFirstFrameChecksBothFilesInOrder) {
    struct Case {
        const char* what;
        Entry number, alphabet;
        std::int32_t frame1;
    };
    const Case cases[] = {
        {"both present", Entry::FILE, Entry::FILE, STEP_CONTINUE},
        {"folders named like the files", Entry::FOLDER, Entry::FOLDER, STEP_CONTINUE},
        {"the first missing", Entry::MISSING, Entry::FILE, STEP_FAILED},
        {"the second missing", Entry::FILE, Entry::MISSING, STEP_FAILED},
        {"the first missing, so the second is never looked at", Entry::MISSING, Entry::LOOP, STEP_FAILED},
    };
    for (const Case& c : cases) {
        kit::headless::reset();
        testsupport::TestDirectory directory(false);
        make(directory, NUMBER, c.number);
        make(directory, ALPHABET, c.alphabet);
        app::sequence::MainSequence sequence;
        EXPECT_EQ(sequence.step(), c.frame1) << c.what;
        if (c.frame1 == STEP_FAILED) {
            EXPECT_EQ(sequence.step(), STEP_FAILED) << c.what << ": a failed check stays and is tried again";
        }
        // Failures are silent: no message box is shown.
        EXPECT_TRUE(kit::headless::messageBoxes().empty()) << c.what;
    }
}

// When the second sheet is the looping link, the existence check throws filesystem_error out of
// step() instead of returning STEP_FAILED. The error names the relative path.
TEST(LaunchComponentTest, AFileSystemErrorOtherThanAMissingPathLeavesTheStep) {
    kit::headless::reset();
    testsupport::TestDirectory directory(false);
    make(directory, NUMBER, Entry::FILE);
    make(directory, ALPHABET, Entry::LOOP);
    app::sequence::MainSequence sequence;
    try {
        sequence.step();
        FAIL() << "expected a file-system error";
    } catch (const fs::filesystem_error& error) {
        EXPECT_NE(std::string(error.what()).find("exists"), std::string::npos) << error.what();
        EXPECT_EQ(error.path1(), fs::path(ALPHABET));
    }
}

TEST(LaunchComponentTest, HandsOverToTheCreditsInTheSecondFrame) {
    kit::headless::reset();
    testsupport::TestDirectory directory;
    app::sequence::MainSequence sequence;
    // The first frame passes the check, and the second hands over to the credits.
    EXPECT_EQ(sequence.step(), STEP_CONTINUE);
    EXPECT_EQ(sequence.step(), STEP_CONTINUE);
    // The credits' loader runs in the third frame: with the real glyph sheets it hands over.
    EXPECT_EQ(sequence.step(), STEP_CONTINUE);
}

}  // namespace
