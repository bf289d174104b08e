// Reads a window's pixels from an X server, for the desktop smoke test and the screenshots in docs/:
//   vx-xshot WINDOW out.png        the window (an id as xdotool prints it, or "root") as a PNG file
//   vx-xshot WINDOW X Y            the colour of one pixel as RRGGBB
//   vx-xshot WINDOW size           the window's width and height
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Returns 2 so main can return it directly, making usage and runtime faults share one exit status.
int fail(const std::string& message) {
    std::fprintf(stderr, "vx-xshot: %s\n", message.c_str());
    return 2;
}

// The 8-bit value of one colour channel of a pixel, whatever the visual's mask.
unsigned channel(unsigned long pixel, unsigned long mask) {
    // A zero mask has no set bit, so the shift search below would never stop.
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    // Finds the mask's lowest set bit, where the channel starts.
    while (((mask >> shift) & 1) == 0) {
        ++shift;
    }
    const unsigned long maximum = mask >> shift;
    // Scales the channel's own range to 0..255. Example: a red mask of 0xF800 gives shift 11 and
    // maximum 31, so a field of 31 becomes 255 and 16 becomes 16*255/31 = 131.
    return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / maximum);
}

// Converts each pixel to 8-bit RGB through the image's masks, one row at a time. Returns false if
// the file can't be opened, libpng reports an error, or closing the file fails.
bool writePng(const std::string& path, XImage* image) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // libpng jumps back here on any later error and setjmp then returns nonzero, so this one
    // branch handles cleanup. When either struct is missing, the short-circuit skips setjmp.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, image->width, image->height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One buffer of width × 3 bytes, reused for every row.
    std::vector<png_byte> row(static_cast<std::size_t>(image->width) * 3);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            row[x * 3 + 0] = static_cast<png_byte>(channel(pixel, image->red_mask));
            row[x * 3 + 1] = static_cast<png_byte>(channel(pixel, image->green_mask));
            row[x * 3 + 2] = static_cast<png_byte>(channel(pixel, image->blue_mask));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        return fail("usage: vx-xshot WINDOW out.png | WINDOW X Y | WINDOW size");
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return fail("no X display");
    }
    const std::string name = argv[1];
    // Base 0 accepts both the hex form "0x…" and decimal ids.
    const Window window = name == "root" ? DefaultRootWindow(display) : std::strtoul(argv[1], nullptr, 0);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return fail("no window " + name);
    }
    // Answered before XGetImage, so a size query reads no pixels.
    if (argc == 3 && std::string(argv[2]) == "size") {
        std::printf("%d %d\n", attributes.width, attributes.height);
        return 0;
    }
    // ZPixmap yields packed pixel values, which XGetPixel and the masks decode.
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return fail("cannot read the pixels of window " + name);
    }
    int status = 0;
    // Four arguments mean a pixel query; three, other than "size", name a PNG path.
    if (argc == 4) {
        const int x = std::atoi(argv[2]);
        const int y = std::atoi(argv[3]);
        if (x < 0 || y < 0 || x >= image->width || y >= image->height) {
            status = fail("the pixel lies outside the window");
        } else {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Prints as six uppercase hex digits, two per channel.
            std::printf("%02X%02X%02X\n", channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                        channel(pixel, image->blue_mask));
        }
    } else if (!writePng(argv[2], image)) {
        status = fail(std::string("cannot write ") + argv[2]);
    }
    // Reached from both the pixel and the PNG branch, so the image and display are released either
    // way.
    XDestroyImage(image);
    XCloseDisplay(display);
    return status;
}
