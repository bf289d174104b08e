#include "kit/core/Renderer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kit::core {

namespace {

// Where a run of `size` pixels placed at `position` lands in a target of `limit` pixels.
struct ClippedSpan {
    int target = 0;  // first target pixel
    int source = 0;  // first source pixel
    int length = 0;  // 0 when nothing is visible
};

ClippedSpan clip(long long position, long long size, long long limit) {
    long long first = std::max(position, 0LL);
    long long last = std::min(position + size, limit);
    if (last <= first) {
        return {};
    }
    return {static_cast<int>(first), static_cast<int>(first - position), static_cast<int>(last - first)};
}

template <int PIXELS>
void copyBlock(std::uint32_t* target, const std::uint32_t* source) {
    std::memcpy(target, source, PIXELS * sizeof(std::uint32_t));
}

// Runs of a sprite's row are short and of every length, and a call of memcpy costs more than copying
// them. Copies of a fixed size compile to a few vector moves, so a length between two sizes is copied
// as two blocks that overlap where they must.
[[gnu::always_inline]] inline void copyPixels(std::uint32_t* target, const std::uint32_t* source,
                                              int length) {
    if (length >= 64) {
        std::memcpy(target, source, static_cast<std::size_t>(length) * sizeof(std::uint32_t));
    } else if (length >= 32) {
        copyBlock<32>(target, source);
        copyBlock<32>(target + length - 32, source + length - 32);
    } else if (length >= 16) {
        // The rest after the first 16 pixels from the end, in the smallest block that covers it.
        copyBlock<16>(target, source);
        if (length > 24) {
            copyBlock<16>(target + length - 16, source + length - 16);
        } else if (length > 16) {
            copyBlock<8>(target + length - 8, source + length - 8);
        }
    } else if (length >= 4) {
        if (length >= 8) {
            copyBlock<8>(target, source);
            copyBlock<8>(target + length - 8, source + length - 8);
        } else {
            copyBlock<4>(target, source);
            copyBlock<4>(target + length - 4, source + length - 4);
        }
    } else if (length > 0) {
        target[0] = source[0];
        target[length / 2] = source[length / 2];
        target[length - 1] = source[length - 1];
    }
}

// std::fill of 4-byte pixels compiles to one scalar store per pixel. The first pixels are written in
// blocks of a fixed-size copy, a few vector stores each; the rest is copied from what is already filled,
// doubling each time, by memcpy, which uses the widest stores the processor has.
void fillPixels(std::uint32_t* target, std::size_t length, std::uint32_t pixel) {
    constexpr std::size_t BLOCK = 16;
    constexpr std::size_t SEED = 4 * BLOCK;
    std::uint32_t block[BLOCK];
    std::fill_n(block, BLOCK, pixel);
    const std::size_t seeded = std::min(length, SEED);
    std::size_t done = 0;
    for (; done + BLOCK <= seeded; done += BLOCK) {
        std::memcpy(target + done, block, sizeof block);
    }
    std::fill(target + done, target + seeded, pixel);
    for (done = seeded; done < length;) {
        const std::size_t copied = std::min(done, length - done);
        std::memcpy(target + done, target, copied * sizeof(std::uint32_t));
        done += copied;
    }
}

void copyForcingAlpha(std::uint32_t* __restrict target, const std::uint32_t* __restrict source, int length) {
    for (int i = 0; i < length; ++i) {
        target[i] = source[i] | OPAQUE_ALPHA;
    }
}

// Rows of the sheets' usual cell widths: the width known when compiling makes each row a few moves.
template <int WIDTH>
void copyRowsOf(std::uint32_t* target, std::size_t targetStride, const std::uint32_t* source,
                std::size_t sourceStride, int rows) {
    for (int i = 0; i < rows; ++i, target += targetStride, source += sourceStride) {
        std::memcpy(target, source, WIDTH * sizeof(std::uint32_t));
    }
}

void blendRow(std::uint32_t* target, const std::uint32_t* source, int length) {
    for (int i = 0; i < length; ++i) {
        target[i] = blendPixel(source[i], target[i]);
    }
}

void drawPixel(std::uint32_t& target, std::uint32_t source) {
    std::uint32_t alpha = source >> 24;
    if (alpha == 0xFF) {
        target = source;
    } else if (alpha != 0) {
        target = blendPixel(source, target);
    }
}

// x * y / 255, rounded, for x and y in 0..255.
std::uint32_t scale255(std::uint32_t value) {
    return (value + 128 + ((value + 128) >> 8)) >> 8;
}

// Which source pixel each target pixel of a stretched span shows: the one under its centre.
int sourceOf(long long offset, long long sourceSize, long long targetSize) {
    return static_cast<int>((2 * offset + 1) * sourceSize / (2 * targetSize));
}

// A row stretched by a whole factor: each source pixel becomes `factor` target pixels, with no map to
// read. first is the source column of the row's first target pixel.
template <int FACTOR>
void widenRow(std::uint32_t* target, const std::uint32_t* source, int first, int length,
              std::uint32_t alphaBits) {
    const int whole = length / FACTOR;
    for (int s = 0; s < whole; ++s) {
        const std::uint32_t pixel = source[first + s] | alphaBits;
        for (int r = 0; r < FACTOR; ++r) {
            target[s * FACTOR + r] = pixel;
        }
    }
    for (int t = whole * FACTOR; t < length; ++t) {
        target[t] = source[first + t / FACTOR] | alphaBits;
    }
}

// Whole factors that the scaled views of a game use; 0 for any other stretch.
int wholeFactorOf(long long targetSize, int sourceSize, int firstColumn) {
    for (int factor : {2, 3, 4}) {
        if (targetSize == static_cast<long long>(factor) * sourceSize && firstColumn % factor == 0) {
            return factor;
        }
    }
    return 0;
}

void stretchRow(std::uint32_t* target, const std::uint32_t* source, const int* map, int factor, int first,
                int length, std::uint32_t alphaBits) {
    switch (factor) {
        case 2:
            widenRow<2>(target, source, first, length, alphaBits);
            return;
        case 3:
            widenRow<3>(target, source, first, length, alphaBits);
            return;
        case 4:
            widenRow<4>(target, source, first, length, alphaBits);
            return;
        default:
            for (int c = 0; c < length; ++c) {
                target[c] = source[map[c]] | alphaBits;
            }
    }
}

}  // namespace

std::uint32_t blendPixel(std::uint32_t source, std::uint32_t target) {
    std::uint32_t alpha = source >> 24;
    std::uint32_t inverse = 255 - alpha;
    std::uint32_t result = OPAQUE_ALPHA;
    for (int shift = 0; shift <= 16; shift += 8) {
        std::uint32_t s = (source >> shift) & 0xFF;
        std::uint32_t t = (target >> shift) & 0xFF;
        result |= scale255(s * alpha + t * inverse) << shift;
    }
    return result;
}

void fillSurface(Surface& target, std::uint32_t pixel) {
    fillPixels(target.pixels().data(), target.pixels().size(), pixel | OPAQUE_ALPHA);
}

void fillBox(Surface& target, long long x1, long long y1, long long x2, long long y2, std::uint32_t pixel) {
    ClippedSpan columns = clip(x1, x2 - x1, target.width());
    ClippedSpan rows = clip(y1, y2 - y1, target.height());
    if (columns.length == 0 || rows.length == 0) {
        return;
    }
    for (int y = rows.target; y < rows.target + rows.length; ++y) {
        fillPixels(target.row(y) + columns.target, static_cast<std::size_t>(columns.length),
                   pixel | OPAQUE_ALPHA);
    }
}

void outlineBox(Surface& target, long long x1, long long y1, long long x2, long long y2,
                std::uint32_t pixel) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    fillBox(target, x1, y1, x2, y1 + 1, pixel);
    fillBox(target, x1, y2 - 1, x2, y2, pixel);
    fillBox(target, x1, y1 + 1, x1 + 1, y2 - 1, pixel);
    fillBox(target, x2 - 1, y1 + 1, x2, y2 - 1, pixel);
}

void drawOpaque(Surface& target, int x, int y, const DrawableImage& image) {
    const Surface& source = image.pixels();
    ClippedSpan columns = clip(x, source.width(), target.width());
    ClippedSpan rows = clip(y, source.height(), target.height());
    if (columns.length == 0 || rows.length == 0) {
        return;
    }
    // Row starts and strides in locals: the copies cannot be taken to change them, so nothing is reloaded.
    std::uint32_t* to = target.row(rows.target) + columns.target;
    const std::uint32_t* from = source.row(rows.source) + columns.source;
    std::size_t targetStride = static_cast<std::size_t>(target.width());
    std::size_t sourceStride = static_cast<std::size_t>(source.width());
    if (!image.allOpaque()) {
        for (int i = 0; i < rows.length; ++i, to += targetStride, from += sourceStride) {
            copyForcingAlpha(to, from, columns.length);
        }
        return;
    }
    switch (columns.length) {
        case 8:
            copyRowsOf<8>(to, targetStride, from, sourceStride, rows.length);
            break;
        case 16:
            copyRowsOf<16>(to, targetStride, from, sourceStride, rows.length);
            break;
        case 32:
            copyRowsOf<32>(to, targetStride, from, sourceStride, rows.length);
            break;
        default:
            for (int i = 0; i < rows.length; ++i, to += targetStride, from += sourceStride) {
                copyPixels(to, from, columns.length);
            }
    }
}

// The runs of the visible rows; only when the image is cut at the left or right edge (CLIPPED) does
// each run need cutting to the visible columns.
template <bool CLIPPED>
void drawRuns(const TransparencyRuns& runs, std::uint32_t* to, std::size_t targetStride,
              const std::uint32_t* from, std::size_t sourceStride, int firstRow, int endRow, int visibleFirst,
              int visibleEnd) {
    // Everything the loop reads in locals: the copies cannot be taken to change them, so nothing is reloaded.
    const TransparencyRuns::Run* const all = runs.runs();
    const std::size_t* const rowStarts = runs.rowStarts();
    for (int y = firstRow; y < endRow; ++y, to += targetStride, from += sourceStride) {
        const TransparencyRuns::Run* const last = all + rowStarts[y + 1];
        for (const TransparencyRuns::Run* run = all + rowStarts[y]; run != last; ++run) {
            int first = run->x;
            int end = run->x + run->length;
            if (CLIPPED) {
                first = std::max(first, visibleFirst);
                end = std::min(end, visibleEnd);
                if (end <= first) {
                    continue;
                }
            }
            if (run->opaque) {
                copyPixels(to + (first - visibleFirst), from + first, end - first);
            } else {
                blendRow(to + (first - visibleFirst), from + first, end - first);
            }
        }
    }
}

void drawTransparent(Surface& target, int x, int y, const DrawableImage& image) {
    const Surface& source = image.pixels();
    ClippedSpan columns = clip(x, source.width(), target.width());
    ClippedSpan rows = clip(y, source.height(), target.height());
    if (columns.length == 0 || rows.length == 0) {
        return;
    }
    std::uint32_t* to = target.row(rows.target) + columns.target;
    const std::uint32_t* from = source.row(rows.source);
    auto targetStride = static_cast<std::size_t>(target.width());
    auto sourceStride = static_cast<std::size_t>(source.width());
    int endRow = rows.source + rows.length;
    int visibleEnd = columns.source + columns.length;
    if (columns.length == source.width()) {
        drawRuns<false>(image.runs(), to, targetStride, from, sourceStride, rows.source, endRow, 0,
                        visibleEnd);
    } else {
        drawRuns<true>(image.runs(), to, targetStride, from, sourceStride, rows.source, endRow,
                       columns.source, visibleEnd);
    }
}

void drawStretched(Surface& target, int x1, int y1, int x2, int y2, const DrawableImage& image,
                   bool transparent, std::vector<int>& sourceColumns) {
    const Surface& source = image.pixels();
    long long width = static_cast<long long>(x2) - x1;
    long long height = static_cast<long long>(y2) - y1;
    if (width <= 0 || height <= 0 || source.width() == 0 || source.height() == 0) {
        return;
    }
    ClippedSpan columns = clip(x1, width, target.width());
    ClippedSpan rows = clip(y1, height, target.height());
    if (columns.length == 0 || rows.length == 0) {
        return;
    }
    sourceColumns.resize(static_cast<std::size_t>(columns.length));
    for (int i = 0; i < columns.length; ++i) {
        sourceColumns[i] = sourceOf(columns.source + i, source.width(), width);
    }
    const int* map = sourceColumns.data();
    const int factor = wholeFactorOf(width, source.width(), columns.source);
    const int firstColumn = factor > 0 ? columns.source / factor : 0;
    std::uint32_t alphaBits = image.allOpaque() ? 0 : OPAQUE_ALPHA;
    int previousSourceY = -1;
    const std::uint32_t* previousRow = nullptr;
    for (int i = 0; i < rows.length; ++i) {
        int sourceY = sourceOf(rows.source + i, source.height(), height);
        std::uint32_t* targetRow = target.row(rows.target + i) + columns.target;
        const std::uint32_t* sourceRow = source.row(sourceY);
        if (transparent) {
            for (int c = 0; c < columns.length; ++c) {
                drawPixel(targetRow[c], sourceRow[map[c]]);
            }
            continue;
        }
        if (sourceY == previousSourceY) {
            std::memcpy(targetRow, previousRow, static_cast<std::size_t>(columns.length) * 4);
            continue;
        }
        stretchRow(targetRow, sourceRow, map, factor, firstColumn, columns.length, alphaBits);
        previousSourceY = sourceY;
        previousRow = targetRow;
    }
}

}  // namespace kit::core
