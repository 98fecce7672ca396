#pragma once
// Replaces the program's global operator new and delete with ones that count heap allocations, so a
// benchmark can report allocations per frame. Include it in exactly one source file of a program and
// read Bench::allocations around the measured work.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Bench {

inline std::size_t allocations = 0;

inline void* CountedAllocate(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

} // namespace Bench

void* operator new(std::size_t size) { return Bench::CountedAllocate(size); }
void* operator new[](std::size_t size) { return Bench::CountedAllocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
