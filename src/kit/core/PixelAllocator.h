#pragma once
// The allocator of Surface's pixels. A large block (the 3.75 MB back buffer) starts on a huge page's
// boundary and is asked for in huge pages where the system offers them: filling its first 2 MB then takes
// one page fault instead of 512, and a page fault is dear in a virtual machine. The block is mapped at its
// own size, so its last part, short of a whole huge page, stays in small pages. Small blocks come from
// the heap as usual, and so do all blocks in a build under AddressSanitizer, which watches only the heap.
#include <cstddef>
#include <cstdint>
#include <new>

namespace kit::core {

void* allocatePixelBlock(std::size_t bytes);
void freePixelBlock(void* block, std::size_t bytes);

template <typename T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocatePixelBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { freePixelBlock(block, count * sizeof(T)); }

    template <typename U>
    bool operator==(const PixelAllocator<U>&) const {
        return true;
    }
    template <typename U>
    bool operator!=(const PixelAllocator<U>&) const {
        return false;
    }
};

}  // namespace kit::core
