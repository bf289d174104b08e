// The asset generator, run as a program: it reproduces the committed assets, and it refuses broken
// sources with the file, the line and the fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestDirectory.h"

namespace {

namespace fs = std::filesystem;

// The committed source tree the generator reads; tests that need one broken file copy it first.
const fs::path SOURCES = testsupport::sourceDir() / "tools" / "assetgen" / "sources";

// Reads the whole file as bytes, with no line-end translation, so generated and committed assets
// can be compared exactly.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct GeneratorRun {
    int status;
    std::string errors;
};

// Runs the program at VX_ASSETGEN through the shell with every path quoted and standard error sent
// to errors.txt beside the output; the exit code counts only when the program exited normally,
// otherwise -1.
GeneratorRun generate(const fs::path& sources, const fs::path& output) {
    std::string command = std::string("\"") + VX_ASSETGEN + "\" \"" + sources.string() + "\" \"" +
                          output.string() + "\" 2> \"" + (output.parent_path() / "errors.txt").string() +
                          "\"";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(output.parent_path() / "errors.txt")};
}

// Every listed asset must be non-empty in the tree and equal to the freshly generated file, so
// changing a source without regenerating the assets fails here.
TEST(AssetGeneratorTest, ReproducesTheCommittedAssetsByteForByte) {
    testsupport::TestDirectory directory(false);
    GeneratorRun run = generate(SOURCES, directory.path() / "assets");
    ASSERT_EQ(run.status, 0) << run.errors;
    for (const char* asset :
         {"BG/demostage1tiles.png", "Sprite/VaklintAllSprite01.png", "BG/hieroglyph/FlatNumberPack.png",
          "BG/hieroglyph/FlatAlphabetPack.png", "Mapdata/multiway_test.bin"}) {
        std::string committed = readFile(testsupport::sourceDir() / "assets" / asset);
        std::string generated = readFile(directory.path() / "assets" / asset);
        EXPECT_FALSE(committed.empty()) << asset;
        EXPECT_TRUE(committed == generated)
            << asset << ": committed " << committed.size() << " bytes, generated " << generated.size()
            << " bytes differ; run vx-assetgen "
            << "tools/assetgen/sources assets";
    }
}

// A copy of the real sources with one file replaced.
fs::path sourcesWith(const testsupport::TestDirectory& directory, const std::string& name,
                     const std::string& content) {
    // Only the named file is replaced, so every other source stays as committed and only the fault
    // under test can make the run fail.
    fs::path copy = directory.path() / "sources";
    fs::copy(SOURCES, copy);
    directory.write("sources/" + name, content);
    return copy;
}

// Three tile characters, each with its tile number on the sheet.
const std::string LEGEND = "tile . 0\ntile = 32\ntile H 96\n";

// One screen: a header line, 14 rows of 16 '.', then the bottom row, which defaults to 16 '='
// characters.
std::string screen(const std::string& header, const std::string& bottomRow = "================") {
    std::string text = header + "\n";
    for (int row = 0; row < 14; ++row) {
        text += "................\n";
    }
    return text + bottomRow + "\n";
}

TEST(AssetGeneratorTest, RefusesABrokenMapWithTheFault) {
    struct Case {
        const char* what;
        std::string map;
        const char* message;
    };
    // Each map breaks one rule, and the error names the file and line where it can. For example,
    // multiway_test.map:4 is screen 1's header, which follows the three legend lines; its right
    // link is open to 2 while screen 2 links back closed.
    const Case cases[] = {
        {"no screen 1", LEGEND + screen("screen 2 up - closed down - closed left - closed right - closed"),
         "the stage starts on address 1"},
        {"links differ",
         LEGEND + screen("screen 1 up - closed down - closed left - closed right 2 open") +
             screen("screen 2 up - closed down - closed left - closed right - closed"),
         "multiway_test.map:4: the right link and screen 2's link back differ"},
        {"open to nowhere", LEGEND + screen("screen 1 up - open down - closed left - closed right - closed"),
         "the open up passage leads nowhere"},
        {"edges disagree",
         LEGEND + screen("screen 1 up - closed down 2 open left - closed right - closed") +
             screen("screen 2 up 1 open down - closed left - closed right - closed", "H==============="),
         "the down edge disagrees with screen 2 at column 0"},
        {"unknown tile",
         LEGEND +
             screen("screen 1 up - closed down - closed left - closed right - closed", "=====x=========="),
         "no tile for the character 'x'"},
        {"short row",
         LEGEND + screen("screen 1 up - closed down - closed left - closed right - closed", "====="),
         "a screen needs 15 lines of 16 tile characters"},
        {"tile beyond the sheet", "tile . 128\n", "expected a number from 0 to 127, got \"128\""},
    };
    // A fresh directory per case, so each run starts from a new copy of the sources.
    for (const Case& c : cases) {
        testsupport::TestDirectory directory(false);
        GeneratorRun run =
            generate(sourcesWith(directory, "multiway_test.map", c.map), directory.path() / "assets");
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.errors.find(c.message), std::string::npos)
            << c.what << ": expected \"" << c.message << "\", got \"" << run.errors << "\"";
    }
}

TEST(AssetGeneratorTest, RefusesABrokenSheetWithTheFault) {
    struct Case {
        const char* what;
        std::string sheet;
        const char* message;
    };
    const Case cases[] = {
        {"too wide", "image 16 8\ncell 8 8\ncolour . 0 0 0\ndraw 0\n.........\n",
         "FlatNumberPack.sheet:5: grid line does not fit the cell"},
        {"no colour", "image 16 8\ncell 8 8\ncolour . 0 0 0\ndraw 1\n..x\n",
         "no colour for the character 'x'"},
        {"no such cell", "image 16 8\ncell 8 8\ncolour . 0 0 0\ncopy 2 from 0\n",
         "expected a number from 0 to 1, got \"2\""},
        {"cell before image", "cell 8 8\n", "the image size must come first"},
    };
    // Each sheet must make the run exit with 1 and the error text must contain the case's message.
    for (const Case& c : cases) {
        testsupport::TestDirectory directory(false);
        GeneratorRun run =
            generate(sourcesWith(directory, "FlatNumberPack.sheet", c.sheet), directory.path() / "assets");
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.errors.find(c.message), std::string::npos)
            << c.what << ": expected \"" << c.message << "\", got \"" << run.errors << "\"";
    }
}

}  // namespace
