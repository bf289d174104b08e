// The map file reader: every byte arrives unchanged, a second file goes in front, and a file that
// cannot be opened is reported through the error trap.
#include "app/raw/bg/MapStruct.h"

#include <gtest/gtest.h>

#include "kit/headless/Headless.h"
#include "support/TestDirectory.h"
#include "terminal/ErrorTrap.h"

namespace {

using app::raw::bg::MapStruct;

// Copies the bytes into a string for comparison and readable failure output.
std::string asText(const std::vector<char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class MapStructTest : public ::testing::Test {
protected:
    void SetUp() override { kit::headless::reset(); }
    testsupport::TestDirectory directory{false};
};

TEST_F(MapStructTest, KeepsEveryByteOfTheFileInOrder) {
    struct Case {
        const char* what;
        std::string file;
    };
    std::string everyValue;
    for (int value = 0; value < 256; ++value) {
        everyValue += static_cast<char>(value);
    }
    // The cases include a carriage return, a line feed, 0x1A and a zero byte, each of which must
    // come back unchanged. The empty file loads as no bytes.
    const Case cases[] = {
        {"white space and control bytes", std::string("\x09\x0A\x0D\x1A\x20\x00\xFF", 7)},
        {"every byte value", everyValue},
        {"empty", ""},
        {"three records", std::string(768, '\x0A')},
        {"eight records", std::string(2048, '\x20')},
    };
    for (const Case& c : cases) {
        directory.write("map.bin", c.file);
        MapStruct map;
        // The second argument is a screen count. It is 6 here, although the files hold from 0 to 8
        // records.
        ASSERT_TRUE(map.load(L"map.bin", 6)) << c.what;
        EXPECT_EQ(asText(map.bytes()), c.file) << c.what;
    }
    EXPECT_TRUE(kit::headless::messageBoxes().empty());
}

TEST_F(MapStructTest, TheScreenCountReservesRoomAndLimitsNothing) {
    directory.write("map.bin", std::string(768, 'a'));
    MapStruct map;
    ASSERT_TRUE(map.load(L"map.bin", 6));
    EXPECT_EQ(map.bytes().size(), 768u);
    // 1536 is 6 screens of 256 bytes: that much room is reserved, while the 768-byte file is
    // neither cut nor padded to it.
    EXPECT_GE(map.bytes().capacity(), 1536u);
}

TEST_F(MapStructTest, ASecondFileGoesInFrontOfTheFirst) {
    directory.write("first.bin", "first");
    directory.write("second.bin", "second");
    MapStruct map;
    ASSERT_TRUE(map.load(L"first.bin", 6));
    ASSERT_TRUE(map.load(L"second.bin", 6));
    // Each load puts its file in front of the bytes already held.
    EXPECT_EQ(asText(map.bytes()), "secondfirst");
}

TEST_F(MapStructTest, BackslashesInThePathAreFolders) {
    directory.write("assets/Mapdata/map.bin", "abc");
    MapStruct map;
    ASSERT_TRUE(map.load(L"assets\\Mapdata\\map.bin", 6));
    EXPECT_EQ(asText(map.bytes()), "abc");
}

TEST_F(MapStructTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    directory.write("map.bin", "kept");
    // A folder with a map file's name exists, but it cannot be read as a file.
    std::filesystem::create_directory(directory.path() / "folder.bin");
    for (const wchar_t* path : {L"missing.bin", L"folder.bin"}) {
        kit::headless::reset();
        MapStruct map;
        ASSERT_TRUE(map.load(L"map.bin", 6));
        EXPECT_FALSE(map.load(path, 6));
        // The failed load keeps the bytes of the earlier one.
        EXPECT_EQ(asText(map.bytes()), "kept");
        ASSERT_EQ(kit::headless::messageBoxes().size(), 1u);
        EXPECT_EQ(kit::headless::messageBoxes()[0].text,
                  L"The corresponding binary MapData could not be opened.");
        EXPECT_EQ(kit::headless::messageBoxes()[0].caption, L"error information");
    }
    // Each failure also writes its text, ending in CR LF, to the system log. The two failures
    // therefore give two lines, since resetting the headless kit clears the message boxes but not
    // the log.
    std::string log = directory.read(
        std::string(terminal::systemLogFileName().begin(), terminal::systemLogFileName().end()));
    EXPECT_EQ(log,
              "The corresponding binary MapData could not be opened.\r\n"
              "The corresponding binary MapData could not be opened.\r\n");
}

TEST_F(MapStructTest, AScreenCountTooLargeToReserveIsTrappedAndChangesNothing) {
    directory.write("map.bin", "abc");
    MapStruct map;
    // Reserving room for the largest 64-bit number of screens fails. The failure is caught and
    // reported in one message box, and nothing is read.
    EXPECT_FALSE(map.load(L"map.bin", ~0ull));
    EXPECT_TRUE(map.bytes().empty());
    EXPECT_EQ(kit::headless::messageBoxes().size(), 1u);
}

}  // namespace
