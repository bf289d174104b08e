#include "kit/core/PixelAllocator.h"

#include <sys/mman.h>

namespace kit::core {

namespace {

constexpr std::size_t HUGE_PAGE = 2 * 1024 * 1024;
constexpr std::size_t PAGE = 4096;

// AddressSanitizer watches only the heap: a pixel written past a mapped block would go unseen.
#ifdef VX_ADDRESS_SANITIZER
constexpr bool MAP_LARGE_BLOCKS = false;
#else
constexpr bool MAP_LARGE_BLOCKS = true;
#endif

bool mapped(std::size_t bytes) {
    return MAP_LARGE_BLOCKS && bytes >= HUGE_PAGE;
}

std::size_t mappedSize(std::size_t bytes) {
    return (bytes + PAGE - 1) / PAGE * PAGE;
}

}  // namespace

void* allocatePixelBlock(std::size_t bytes) {
    if (!mapped(bytes)) {
        return ::operator new(bytes);
    }
    // Mapped with a huge page's worth to spare, then cut to start on a huge page's boundary.
    const std::size_t size = mappedSize(bytes);
    void* mapped =
        ::mmap(nullptr, size + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    if (aligned > start) {
        ::munmap(mapped, aligned - start);
    }
    const std::uintptr_t end = start + size + HUGE_PAGE;
    if (end > aligned + size) {
        ::munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
    }
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void freePixelBlock(void* block, std::size_t bytes) {
    if (!mapped(bytes)) {
        ::operator delete(block);
        return;
    }
    ::munmap(block, mappedSize(bytes));
}

}  // namespace kit::core
