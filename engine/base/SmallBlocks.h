#pragma once
// Small blocks recycled through per-thread free lists. The frames, states and waits that tasks make and
// drop every frame are taken from the blocks earlier ones gave back, so a warm frame loop that starts
// and ends tasks does not go to the heap. Under the sanitizers every block comes from the heap and goes
// back to it, so their checks still see each one.
#include <cstddef>
#include <new>

namespace Engine::detail {

// A block of at least `size` bytes, aligned for any type up to the default new alignment; `size` must
// be passed again when it is freed.
void* AllocateSmallBlock(std::size_t size);
void FreeSmallBlock(void* block, std::size_t size) noexcept;

// An allocator over the small blocks, for shared states and the short vectors they hold.
template <class T>
struct SmallBlockAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "small blocks are aligned for new only");
    using value_type = T;
    SmallBlockAllocator() noexcept = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateSmallBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeSmallBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const SmallBlockAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace Engine::detail
