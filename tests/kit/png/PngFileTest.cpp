// PNG files as the kit reads and writes them: palette images exactly, every other kind as 32-bit colour.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "kit/core/ImageFixtures.h"
#include "kit/png/PngFile.h"
#include "support/TestDirectory.h"

namespace {

using kit::png::PngImage;
using kit::png::readPng;
using kit::png::writePng;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file with exactly these bytes, so an empty string leaves an empty file.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file in a layout the kit's writer does not make, written with libpng as it stands.
struct RawPng {
    int width;
    int height;
    // A libpng PNG_COLOR_TYPE_* value.
    int colourType;
    int bitDepth;
    // One vector per row, already packed the way the file stores it, since rows are written
    // unchanged.
    std::vector<std::vector<png_byte>> rows;
    // When set, key is written as a tRNS colour key; pixels equal to it read back with alpha 0, as
    // the gray key and colour key cases expect.
    bool withKey = false;
    png_color_16 key{};
    bool interlaced = false;
};

// The setjmp sits in this function, which owns no objects with destructors, so a libpng error
// jumps back here and returns false; writeRaw then still frees the structs and closes the file.
bool writeRawRows(png_structp png, png_infop info, std::FILE* file, const RawPng* raw, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, raw->width, raw->height, raw->bitDepth, raw->colourType,
                 raw->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (raw->withKey) {
        png_set_tRNS(png, info, nullptr, 0, const_cast<png_color_16p>(&raw->key));
    }
    png_set_rows(png, info, rows);
    // PNG_TRANSFORM_IDENTITY writes the rows exactly as given, so each row must already hold its
    // samples at the stated depth and colour type.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

void writeRaw(const std::filesystem::path& path, const RawPng& raw) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    // ASSERT_* returns from this void function, so a failed open stops before libpng is touched.
    ASSERT_NE(nullptr, file);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    for (const auto& row : raw.rows) {
        // These pointers point into raw.rows, which outlives the write below.
        rows.push_back(const_cast<png_bytep>(row.data()));
    }
    bool written = writeRawRows(png, info, file, &raw, rows.data());
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    // Asserted only after cleanup, so a failed write neither leaks the structs nor leaves the file
    // open.
    ASSERT_TRUE(written);
}

TEST(PngFileTest, PaletteImagesKeepIndicesPaletteAndAlphasAtEveryDepth) {
    testsupport::TestDirectory directory(false);
    struct Case {
        int paletteSize;
        int bitDepth;  // the smallest that holds the palette
    };
    // Each palette size sits at or just past the limit of a depth: 2 entries fit 1 bit, 3 and 4
    // need 2, 5 to 16 need 4, 17 to 256 need 8.
    for (Case c : {Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 4}, Case{16, 4}, Case{17, 8}, Case{256, 8}}) {
        PngImage image;
        image.width = 7;  // rows of packed bits that do not fill their last byte
        image.height = 3;
        image.indexed = true;
        for (int i = 0; i < c.paletteSize; ++i) {
            // 37 is odd, so over 256 entries i * 37 wraps in the cast to 256 distinct values.
            auto value = static_cast<std::uint8_t>(i * 37);
            // Entry 1 is half transparent; the rest are opaque, so tRNS is shorter than the palette.
            image.palette.push_back({value, static_cast<std::uint8_t>(255 - value), 9,
                                     i == 1 ? std::uint8_t{128} : std::uint8_t{255}});
        }
        for (int i = 0; i < image.width * image.height; ++i) {
            // Indices stay below paletteSize; with 2 entries they alternate 0, 1, 0 and so on.
            image.indices.push_back(static_cast<std::uint8_t>((i * 5) % c.paletteSize));
        }
        auto path = directory.path() / ("palette" + std::to_string(c.paletteSize) + ".png");
        ASSERT_TRUE(writePng(path.string(), image));
        std::string bytes = bytesOf(path);
        // The IHDR data starts at byte 16, after the 8-byte signature and the chunk length and
        // type, so byte 24 is the bit depth and byte 25 the colour type, 3 meaning palette.
        EXPECT_EQ(c.bitDepth, bytes[24]) << "bit depth for " << c.paletteSize << " entries";
        EXPECT_EQ(3, bytes[25]) << "colour type";

        std::optional<PngImage> read = readPng(path.string());
        ASSERT_TRUE(read) << c.paletteSize << " entries";
        EXPECT_TRUE(read->indexed);
        EXPECT_EQ(image.width, read->width);
        EXPECT_EQ(image.height, read->height);
        EXPECT_EQ(image.indices, read->indices) << c.paletteSize << " entries";
        // Comparing whole palettes checks that the alpha of entry 1 survives through tRNS as well
        // as the colours.
        EXPECT_EQ(image.palette, read->palette) << c.paletteSize << " entries";
    }
}

TEST(PngFileTest, WritesTheSameBytesEveryTimeWithNoTimeOrText) {
    testsupport::TestDirectory directory(false);
    PngImage opaque = kittest::indexedPng({"0110", "1001"}, {{0, 0, 0, 255}, {255, 255, 255, 255}});
    // Unlike opaque, this palette has an entry with alpha 0, so it is the one image here that
    // needs tRNS.
    PngImage translucent = kittest::indexedPng({"01"}, {{0, 0, 0, 0}, {255, 255, 255, 255}});
    PngImage colour;
    colour.width = 2;
    colour.height = 1;
    // Alpha is the top byte: 0x80FF0000 is half-transparent red.
    colour.argb = {0x80FF0000, 0xFF00FF00};
    for (const PngImage* image : {&opaque, &translucent, &colour}) {
        ASSERT_TRUE(writePng((directory.path() / "a.png").string(), *image));
        ASSERT_TRUE(writePng((directory.path() / "b.png").string(), *image));
        std::string bytes = bytesOf(directory.path() / "a.png");
        EXPECT_EQ(bytes, bytesOf(directory.path() / "b.png"));
        for (const char* chunk : {"tIME", "tEXt", "zTXt", "iTXt"}) {
            EXPECT_EQ(std::string::npos, bytes.find(chunk)) << chunk;
        }
        // Only the palette image with a non-opaque entry may carry tRNS; the colour image has none
        // even though one of its pixels is half transparent.
        bool expectTrns = image == &translucent;
        EXPECT_EQ(expectTrns, bytes.find("tRNS") != std::string::npos);
    }
}

TEST(PngFileTest, ColourImagesRoundTrip) {
    testsupport::TestDirectory directory(false);
    PngImage image;
    image.width = 3;
    image.height = 2;
    // Alphas of 0x00 and 0x01 check that the colour channels survive even where a pixel is fully
    // or almost fully transparent.
    image.argb = {0xFF000000, 0x00FFFFFF, 0x80123456, 0x01ABCDEF, 0xFEFEDCBA, 0xFF0000FF};
    auto path = (directory.path() / "colour.png").string();
    ASSERT_TRUE(writePng(path, image));
    std::optional<PngImage> read = readPng(path);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->indexed);
    EXPECT_EQ(image.argb, read->argb);
}

TEST(PngFileTest, ReadsEveryOtherKindAsColourWithAlpha) {
    testsupport::TestDirectory directory(false);
    struct Case {
        const char* name;
        RawPng raw;
        std::vector<std::uint32_t> expected;
    };
    RawPng grayKey{2, 1, PNG_COLOR_TYPE_GRAY, 8, {{0x7F, 0x10}}, true};
    grayKey.key.gray = 0x7F;
    RawPng colourKey{2, 1, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6}}, true};
    colourKey.key.red = 4;
    colourKey.key.green = 5;
    colourKey.key.blue = 6;
    // Rows are filled in below; the last true asks for Adam7 interlacing.
    RawPng interlaced{3, 3, PNG_COLOR_TYPE_RGB_ALPHA, 8, {}, false, {}, true};
    std::vector<std::uint32_t> interlacedPixels;
    for (int y = 0; y < 3; ++y) {
        interlaced.rows.emplace_back();
        for (int x = 0; x < 3; ++x) {
            auto v = static_cast<png_byte>(y * 3 + x);
            interlaced.rows.back().insert(interlaced.rows.back().end(),
                                          {v, png_byte(v + 10), png_byte(v + 20), 255});
            // v is promoted to int before shifting, so for example v = 4 gives 0xFF040E18.
            interlacedPixels.push_back(0xFF000000u | v << 16 | (v + 10) << 8 | (v + 20));
        }
    }
    // The expected values trace the widening: 1-bit 0b101 gives white, black, white; 4-bit 0xF and
    // 0x8 widen to 0xFF and 0x88; 16-bit samples keep their high byte, so 0xABCD, 0x1234, 0x5678
    // give 0xFFAB1256; gray fills all three channels.
    const Case cases[] = {
        {"gray 8", {2, 1, PNG_COLOR_TYPE_GRAY, 8, {{0x00, 0x7F}}}, {0xFF000000, 0xFF7F7F7F}},
        {"gray 1", {3, 1, PNG_COLOR_TYPE_GRAY, 1, {{0b10100000}}}, {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
        {"gray 4", {2, 1, PNG_COLOR_TYPE_GRAY, 4, {{0xF8}}}, {0xFFFFFFFF, 0xFF888888}},
        {"gray 16", {1, 1, PNG_COLOR_TYPE_GRAY, 16, {{0x12, 0x34}}}, {0xFF121212}},
        {"gray alpha", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{0x40, 0x80}}}, {0x80404040}},
        {"gray alpha 16", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {{0x40, 0, 0x80, 0}}}, {0x80404040}},
        {"colour 8", {1, 1, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3}}}, {0xFF010203}},
        {"colour 16", {1, 1, PNG_COLOR_TYPE_RGB, 16, {{0xAB, 0xCD, 0x12, 0x34, 0x56, 0x78}}}, {0xFFAB1256}},
        {"colour alpha 16", {1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {{1, 0, 2, 0, 3, 0, 4, 0}}}, {0x04010203}},
        {"gray key", grayKey, {0x007F7F7F, 0xFF101010}},
        {"colour key", colourKey, {0xFF010203, 0x00040506}},
        {"interlaced", interlaced, interlacedPixels},
    };
    for (const Case& c : cases) {
        auto path = directory.path() / "raw.png";
        writeRaw(path, c.raw);
        std::optional<PngImage> read = readPng(path.string());
        ASSERT_TRUE(read) << c.name;
        EXPECT_FALSE(read->indexed) << c.name;
        EXPECT_EQ(c.raw.width, read->width) << c.name;
        EXPECT_EQ(c.expected, read->argb) << c.name;
    }
}

// A copy of a chunk-level change with its CRC made right again, so only the change itself is wrong.
std::string withHeader(std::string bytes, std::uint32_t width, std::uint32_t height) {
    // Width and height are big-endian at bytes 16 and 20, inside the IHDR data.
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The CRC covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is stored
    // big-endian right after them at byte 29.
    auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17));
    for (int i = 0; i < 4; ++i) {
        bytes[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
    return bytes;
}

TEST(PngFileTest, MissingTruncatedOrCorruptFilesReadAsNothing) {
    testsupport::TestDirectory directory(false);
    PngImage image;
    image.width = 16;
    image.height = 16;
    for (int i = 0; i < 256; ++i) {
        // The product wraps in 32 bits and the alpha byte is then forced to 0xFF, so all 256
        // pixels are opaque with varied colours.
        image.argb.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u));
    }
    auto good = directory.path() / "good.png";
    ASSERT_TRUE(writePng(good.string(), image));
    std::string bytes = bytesOf(good);
    std::size_t idat = bytes.find("IDAT");
    ASSERT_NE(std::string::npos, idat);
    std::string flipped = bytes;
    // Flips bits 6 bytes into the IDAT data, since idat is the offset of the chunk type and its
    // data begins 4 bytes later.
    flipped[idat + 10] = static_cast<char>(flipped[idat + 10] ^ 0x55);

    struct Case {
        const char* name;
        std::string content;
    };
    // The header-only cut keeps signature plus IHDR, 8 + 25 bytes; the last cut drops the 12-byte
    // IEND chunk, which has no data.
    const Case cases[] = {
        {"empty", ""},
        {"signature only", bytes.substr(0, 8)},
        {"header only", bytes.substr(0, 33)},
        {"cut in the image data", bytes.substr(0, idat + 20)},
        {"cut before the end chunk", bytes.substr(0, bytes.size() - 12)},
        {"image data damaged", flipped},
        {"not a PNG", "GIF89a this is not an image at all"},
        {"no pixels", withHeader(bytes, 0, 16)},
        {"far too large", withHeader(bytes, 100000, 100000)},
        {"larger than its data", withHeader(bytes, 16, 64)},
    };
    for (const Case& c : cases) {
        auto path = directory.path() / "bad.png";
        writeBytes(path, c.content);
        EXPECT_FALSE(readPng(path.string())) << c.name;
    }
    EXPECT_FALSE(readPng((directory.path() / "missing.png").string()));
    EXPECT_FALSE(readPng(directory.path().string())) << "a directory";
    // Reading the untouched file confirms that each failure above comes from its change alone.
    EXPECT_TRUE(readPng(good.string())) << "the good file itself reads";
}

TEST(PngFileTest, RefusesToWriteImagesThatDoNotHoldTogether) {
    testsupport::TestDirectory directory(false);
    PngImage good = kittest::indexedPng({"01"}, {{0, 0, 0, 255}, {9, 9, 9, 255}});
    PngImage noPixels = good;
    noPixels.width = 0;
    PngImage shortIndices = good;
    shortIndices.indices.pop_back();
    PngImage indexOutside = good;
    indexOutside.indices[1] = 2;
    PngImage noPalette = good;
    noPalette.palette.clear();
    PngImage longPalette = good;
    // 257 entries is one more than a PNG palette can hold.
    longPalette.palette.resize(257);
    PngImage shortColour;
    shortColour.width = 2;
    shortColour.height = 2;
    shortColour.argb = {0, 0, 0};
    for (const PngImage* bad :
         {&noPixels, &shortIndices, &indexOutside, &noPalette, &longPalette, &shortColour}) {
        auto path = directory.path() / "bad.png";
        EXPECT_FALSE(writePng(path.string(), *bad));
        // A refused write must not leave even a partial file behind.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // A missing parent folder makes the write fail, so the writer does not create it.
    EXPECT_FALSE(writePng((directory.path() / "no" / "such" / "folder.png").string(), good));
    EXPECT_TRUE(writePng((directory.path() / "good.png").string(), good));
}

}  // namespace
