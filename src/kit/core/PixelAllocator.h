#pragma once
// The allocator of Surface's pixels. A large block (the 4 MB back buffer) is asked for in huge pages
// where the system offers them: filling it then takes two page faults instead of a thousand, and a
// page fault is dear in a virtual machine. Small blocks come from the heap as usual.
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
