#pragma once
// Replaces the program's global operator new and delete with ones that count heap allocations, so a
// benchmark can report allocations per frame. Every replaceable form is replaced (plain, array, nothrow,
// aligned) so that no allocation escapes the count. Include it in exactly one source file of a program
// and read Bench::allocations around the measured work.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Bench {

inline std::size_t allocations = 0;

inline void* CountedAllocate(std::size_t size) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}

inline void* CountedAllocate(std::size_t size, std::align_val_t alignment) noexcept {
    ++allocations;
    std::size_t align = static_cast<std::size_t>(alignment);
    if (align < sizeof(void*)) align = sizeof(void*);
    // aligned_alloc wants a size that is a multiple of the alignment.
    std::size_t rounded = ((size ? size : 1) + align - 1) / align * align;
    return std::aligned_alloc(align, rounded);
}

// Out of line, so that the compiler does not pair a free here with the operator new it inlined.
[[gnu::noinline]] inline void Release(void* p) noexcept { std::free(p); }

inline void* OrThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace Bench

void* operator new(std::size_t size) { return Bench::OrThrow(Bench::CountedAllocate(size)); }
void* operator new[](std::size_t size) { return Bench::OrThrow(Bench::CountedAllocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Bench::CountedAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Bench::CountedAllocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return Bench::OrThrow(Bench::CountedAllocate(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Bench::OrThrow(Bench::CountedAllocate(size, a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Bench::CountedAllocate(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Bench::CountedAllocate(size, a);
}
void operator delete(void* p) noexcept { Bench::Release(p); }
void operator delete[](void* p) noexcept { Bench::Release(p); }
void operator delete(void* p, std::size_t) noexcept { Bench::Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Bench::Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Bench::Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Bench::Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Bench::Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Bench::Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Bench::Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Bench::Release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Bench::Release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Bench::Release(p); }
