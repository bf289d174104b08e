// Where a surface's pixels live: in the sanitizer build every block is memory that AddressSanitizer
// watches, the back buffer's too; elsewhere a block as large as the back buffer starts on a huge page.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "kit/core/Surface.h"

namespace {

using kit::core::Surface;

#ifdef VX_ADDRESS_SANITIZER

struct SurfaceSize {
    int width;
    int height;

    friend std::ostream& operator<<(std::ostream& out, const SurfaceSize& size) {
        return out << size.width << "x" << size.height;
    }
};

// Out of line and through a volatile pointer, so that no optimiser drops the write.
[[gnu::noinline]] void writeOnePixelPast(Surface& surface) {
    volatile std::uint32_t* past = surface.row(surface.height() - 1) + surface.width();
    *past = 0xFFFFFFFFu;
}

class PixelBlockOverrun : public ::testing::TestWithParam<SurfaceSize> {};

TEST_P(PixelBlockOverrun, IsReported) {
    const SurfaceSize size = GetParam();
    EXPECT_DEATH(
        {
            Surface surface(size.width, size.height);
            writeOnePixelPast(surface);
        },
        "heap-buffer-overflow");
}

// The back buffer at scale 4, and a block of about its size whose end falls inside a page.
INSTANTIATE_TEST_SUITE_P(LargeBlocks, PixelBlockOverrun,
                         ::testing::Values(SurfaceSize{1024, 960}, SurfaceSize{1023, 961}),
                         ::testing::PrintToStringParamName());

#else

TEST(PixelAllocator, StartsTheBackBufferOnAHugePage) {
    const Surface backBuffer(1024, 960);
    EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(backBuffer.pixels().data()) % (2 * 1024 * 1024));
}

#endif

}  // namespace
