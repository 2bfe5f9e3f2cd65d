#include "backends/sdl/huge_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace sdl {

void* allocateHuge(std::size_t bytes) {
    constexpr std::size_t kPage = 2 << 20;
    const bool huge = bytes >= kPage;
    const std::size_t inPages = huge ? (bytes + kPage / 2) / kPage * kPage : 0;  // a last one only if it is half used
    void* block = nullptr;
    if (posix_memalign(&block, huge ? kPage : alignof(std::max_align_t), std::max(bytes, inPages)) != 0) {
        throw std::bad_alloc();
    }
    if (huge) madvise(block, inPages, MADV_HUGEPAGE);  // only advice: refused, it costs nothing
    return block;
}

}  // namespace sdl
