/*
 * Reads and writes PNG files through libpng. Reading gives either one-byte palette indices with an
 * RGBA palette, or 32-bit ARGB pixels after libpng converts every other colour type to 8-bit RGBA;
 * writing reverses this for an image that isWritable accepts. Reader and Writer own the libpng
 * structures and File owns the stdio handle, while the setjmp-guarded steps readHeader, readRows
 * and writeAll take only raw pointers. A libpng error, or running out of memory while reading,
 * becomes nullopt or false rather than an exception, and a failed write removes the file.
 */
#include "kit/png/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <new>

namespace kit::png {

namespace {

// Larger images are refused before anything is allocated for them: a corrupt header cannot ask for
// gigabytes.
constexpr png_uint_32 MAX_SIDE = 16384;
// 2^26 pixels, so decode allocates at most 256 MiB for RGBA bytes. This is tighter than MAX_SIDE
// squared (2^28), so a 16384 x 16384 image passes the side limit but is refused here.
constexpr std::size_t MAX_PIXELS = std::size_t{1} << 26;
// The highest zlib level: the smallest files, at the cost of the slowest writing.
constexpr int COMPRESSION_LEVEL = 9;

// libpng reports errors by longjmp to the setjmp of the function that called it. Every function below
// that calls setjmp holds no object with a destructor, so a jump skips no destructor; the objects that
// need releasing live in the callers, which the jump never leaves.

[[noreturn]] void failQuietly(png_structp png, png_const_charp) {
    // libpng needs an error handler that does not return; the jump lands back in the setjmp of
    // readHeader, readRows or writeAll, which then return false. The message is dropped.
    png_longjmp(png, 1);
}
// Warnings are not printed and do not stop the read or write.
void ignoreWarning(png_structp, png_const_charp) {}

struct File {
    std::FILE* handle = nullptr;
    // close() is idempotent, so the destructor does nothing after an explicit close.
    ~File() { close(); }
    bool close() {
        // True when nothing was open or fclose succeeded. The handle is cleared either way, so a
        // failed fclose is never retried.
        bool closed = handle == nullptr || std::fclose(handle) == 0;
        handle = nullptr;
        return closed;
    }
};

class Reader {
public:
    Reader() {
        _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
        // The info struct is only made when the read struct was, so ready() needs to check _info
        // alone.
        _info = _png != nullptr ? png_create_info_struct(_png) : nullptr;
    }
    ~Reader() { png_destroy_read_struct(&_png, &_info, nullptr); }
    bool ready() const { return _info != nullptr; }
    png_structp png() const { return _png; }
    png_infop info() const { return _info; }

private:
    png_structp _png = nullptr;
    png_infop _info = nullptr;
};

// What the header says, after the transformations are set.
struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool indexed = false;
    int paletteSize = 0;
    png_colorp palette = nullptr;
    int alphaCount = 0;
    png_bytep alphas = nullptr;
    std::size_t rowBytes = 0;
};

bool readHeader(png_structp png, png_infop info, std::FILE* file, Header* header) {
    // setjmp returns nonzero only when failQuietly jumps back here.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    // libpng raises an error for a header wider or taller than MAX_SIDE before any row memory is
    // allocated.
    png_set_user_limits(png, MAX_SIDE, MAX_SIDE);
    png_read_info(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    int colourType = png_get_color_type(png, info);
    header->indexed = colourType == PNG_COLOR_TYPE_PALETTE;
    if (header->indexed) {
        if (bitDepth < 8) {
            // Unpacks 1, 2 and 4-bit indices into one byte each, so every index row is width bytes
            // long.
            png_set_packing(png);
        }
        // A palette image without a PLTE chunk is refused.
        if (png_get_PLTE(png, info, &header->palette, &header->paletteSize) == 0) {
            return false;
        }
        png_color_16p ignored = nullptr;
        if (png_get_tRNS(png, info, &header->alphas, &header->alphaCount, &ignored) == 0) {
            // Without tRNS every entry counts as opaque, because decode fills alpha 0xFF beyond
            // alphaCount.
            header->alphaCount = 0;
        }
    } else {
        // These steps bring every non-palette type to 8-bit R, G, B, A: 16-bit samples drop to 8,
        // low-depth gray widens to 8 bits, tRNS becomes an alpha channel, gray becomes RGB, and
        // the filler adds an opaque fourth byte where there is still no alpha.
        if (bitDepth == 16) {
            png_set_strip_16(png);
        }
        if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
            png_set_expand_gray_1_2_4_to_8(png);
        }
        if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
            png_set_tRNS_to_alpha(png);
        }
        if ((colourType & PNG_COLOR_MASK_COLOR) == 0) {
            png_set_gray_to_rgb(png);
        }
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    // Has png_read_image merge the passes of an interlaced file, so every row comes out complete.
    png_set_interlace_handling(png);
    // Applies the transformations set above, so the rowbytes read next are those of the converted
    // rows.
    png_read_update_info(png, info);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    header->rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

std::optional<PngImage> decode(std::FILE* file) {
    Reader reader;
    Header header;
    if (!reader.ready() || !readHeader(reader.png(), reader.info(), file, &header)) {
        return std::nullopt;
    }
    std::size_t pixelBytes = header.indexed ? 1 : 4;
    std::size_t pixels = std::size_t{header.width} * header.height;
    // The row size check confirms the conversion gave exactly 1 or 4 bytes per pixel; a 100-pixel
    // RGBA row must be 400 bytes, and a longer one would overrun the buffer below.
    if (pixels == 0 || pixels > MAX_PIXELS || header.rowBytes != header.width * pixelBytes) {
        return std::nullopt;
    }
    std::vector<png_byte> bytes(pixels * pixelBytes);
    std::vector<png_bytep> rows(header.height);
    for (png_uint_32 y = 0; y < header.height; ++y) {
        // Every row pointer points into the one contiguous buffer, at y times rowBytes.
        rows[y] = bytes.data() + y * header.rowBytes;
    }
    // Kept in its own function so the setjmp frame holds no vectors; bytes and rows live here,
    // where the jump never reaches.
    if (!readRows(reader.png(), reader.info(), rows.data())) {
        return std::nullopt;
    }

    PngImage image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.indexed = header.indexed;
    if (header.indexed) {
        for (int i = 0; i < header.paletteSize; ++i) {
            // Entries past the tRNS count are opaque: a 4-entry palette with 2 tRNS values takes
            // alphas for entries 0 and 1, and 0xFF for 2 and 3.
            png_byte alpha = i < header.alphaCount ? header.alphas[i] : 0xFF;
            const png_color& colour = header.palette[i];
            image.palette.push_back({colour.red, colour.green, colour.blue, alpha});
        }
        image.indices = std::move(bytes);
        return image;
    }
    image.argb.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        const png_byte* p = bytes.data() + i * 4;
        // Bytes R, G, B, A become A<<24 | R<<16 | G<<8 | B; bytes 0x11, 0x22, 0x33, 0x44 give
        // 0x44112233.
        image.argb[i] = static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
                        static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    }
    return image;
}

class Writer {
public:
    Writer() {
        _png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
        _info = _png != nullptr ? png_create_info_struct(_png) : nullptr;
    }
    ~Writer() { png_destroy_write_struct(&_png, &_info); }
    bool ready() const { return _info != nullptr; }
    png_structp png() const { return _png; }
    png_infop info() const { return _info; }

private:
    png_structp _png = nullptr;
    png_infop _info = nullptr;
};

// The fewest bits per index that hold every entry of the palette.
int indexBits(std::size_t paletteSize) {
    // 3 entries need 2 bits, 16 need 4 and 17 need 8; isWritable limits the palette to 256
    // entries, so 8 bits always suffice.
    return paletteSize <= 2 ? 1 : paletteSize <= 4 ? 2 : paletteSize <= 16 ? 4 : 8;
}

bool isWritable(const PngImage& image) {
    // The sides are tested for <= 0 before the casts, so a negative side cannot turn into a huge
    // unsigned one.
    if (image.width <= 0 || image.height <= 0 || static_cast<png_uint_32>(image.width) > MAX_SIDE ||
        static_cast<png_uint_32>(image.height) > MAX_SIDE) {
        return false;
    }
    std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    if (!image.indexed) {
        return image.argb.size() == pixels;
    }
    // A palette needs 1 to 256 entries, and every index must name one of them.
    if (image.indices.size() != pixels || image.palette.empty() || image.palette.size() > 256) {
        return false;
    }
    for (std::uint8_t index : image.indices) {
        if (index >= image.palette.size()) {
            return false;
        }
    }
    return true;
}

// The data libpng is handed: a palette image's PLTE and tRNS, and one pointer per row.
struct Encoded {
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;  // up to the last entry that is not opaque; empty when all are
    std::vector<png_byte> bytes;
    std::vector<png_bytep> rows;
};

Encoded encode(const PngImage& image) {
    Encoded encoded;
    if (image.indexed) {
        for (std::size_t i = 0; i < image.palette.size(); ++i) {
            const auto& entry = image.palette[i];
            encoded.palette.push_back({entry[0], entry[1], entry[2]});
            // tRNS runs only up to the last entry that is not opaque, and the gaps are filled with
            // 0xFF: alphas 255, 128, 255, 255 give a tRNS of 255, 128.
            if (entry[3] != 0xFF) {
                encoded.alphas.resize(i + 1, 0xFF);
                encoded.alphas[i] = entry[3];
            }
        }
        encoded.bytes = image.indices;
    } else {
        encoded.bytes.reserve(image.argb.size() * 4);
        for (std::uint32_t pixel : image.argb) {
            // ARGB goes out as bytes R, G, B, A, which reverses the conversion in decode.
            encoded.bytes.push_back(static_cast<png_byte>(pixel >> 16));
            encoded.bytes.push_back(static_cast<png_byte>(pixel >> 8));
            encoded.bytes.push_back(static_cast<png_byte>(pixel));
            encoded.bytes.push_back(static_cast<png_byte>(pixel >> 24));
        }
    }
    std::size_t rowBytes = static_cast<std::size_t>(image.width) * (image.indexed ? 1 : 4);
    for (int y = 0; y < image.height; ++y) {
        // The row pointers point into encoded.bytes, so that vector must not reallocate after this
        // loop.
        encoded.rows.push_back(encoded.bytes.data() + y * rowBytes);
    }
    return encoded;
}

bool writeAll(png_structp png, png_infop info, std::FILE* file, const PngImage* image, Encoded* encoded) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, COMPRESSION_LEVEL);
    auto width = static_cast<png_uint_32>(image->width);
    auto height = static_cast<png_uint_32>(image->height);
    if (image->indexed) {
        // Palette rows are written unfiltered, while RGBA rows let libpng try every filter.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_IHDR(png, info, width, height, indexBits(encoded->palette.size()), PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, encoded->palette.data(), static_cast<int>(encoded->palette.size()));
        if (!encoded->alphas.empty()) {
            png_set_tRNS(png, info, encoded->alphas.data(), static_cast<int>(encoded->alphas.size()),
                         nullptr);
        }
    } else {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    }
    png_write_info(png, info);
    if (image->indexed) {
        // Has libpng pack each one-byte index down to the indexBits depth written in IHDR.
        png_set_packing(png);
    }
    png_write_image(png, encoded->rows.data());
    png_write_end(png, info);
    return true;
}

}  // namespace

std::optional<PngImage> readPng(const std::string& nativePath) {
    // File closes the handle on every return path, including the bad_alloc one.
    File file{std::fopen(nativePath.c_str(), "rb")};
    if (file.handle == nullptr) {
        return std::nullopt;
    }
    try {
        // decode's vectors and the PngImage it builds can throw bad_alloc, which becomes nullopt
        // here.
        return decode(file.handle);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool writePng(const std::string& nativePath, const PngImage& image) {
    if (!isWritable(image)) {
        return false;
    }
    Encoded encoded = encode(image);
    File file{std::fopen(nativePath.c_str(), "wb")};
    if (file.handle == nullptr) {
        return false;
    }
    bool written = false;
    {
        // In its own block, so the libpng write structures are destroyed before the file is
        // closed.
        Writer writer;
        written = writer.ready() && writeAll(writer.png(), writer.info(), file.handle, &image, &encoded);
    }
    // close() runs first, so the file is closed even when writing has already failed; a failed
    // final flush counts as a failed write.
    written = file.close() && written;
    if (!written) {
        // Removes the partial file, so a failed write never leaves a truncated PNG behind.
        std::remove(nativePath.c_str());
    }
    return written;
}

}  // namespace kit::png
