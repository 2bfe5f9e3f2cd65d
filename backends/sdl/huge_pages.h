#pragma once

#include <cstddef>
#include <cstdlib>

namespace sdl {

/// As malloc(), but it throws on failure, and asks the system to back a block of megabytes with huge pages.
void* allocateHuge(std::size_t bytes);

/// An allocator for pixels. Faulting a full-screen picture in, 4 kB at a time, can take longer than decoding it.
template <class Item>
struct HugePages {
    using value_type = Item;

    Item* allocate(std::size_t count) { return static_cast<Item*>(allocateHuge(count * sizeof(Item))); }
    void deallocate(Item* items, std::size_t) { std::free(items); }
    bool operator==(const HugePages&) const = default;
};

}  // namespace sdl
