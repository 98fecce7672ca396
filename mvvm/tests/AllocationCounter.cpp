/*
 * Replaces the program's global new and delete with versions built on malloc, aligned_alloc and
 * free, and tallies allocations while an AllocationCounter is alive. Every new ends in Allocate,
 * which adds to the tally only while the flag is set; the counter's constructor and destructor set
 * and clear that flag. The flag and tally are shared by the whole program, so counters must not
 * overlap: a second one restarts the tally of the first, and the end of either stops the counting.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// Every form of the global operator new and delete is replaced, so that nothing allocated here is
// released by the runtime's own delete (or the other way round).
namespace {
bool counting = false;
std::size_t allocations = 0;

// Returns null on failure; the throwing forms of new turn that into bad_alloc, the nothrow forms
// pass it on. The tally rises before the attempt, so a failed request counts too.
void* Allocate(std::size_t size, std::size_t alignment = 0) {
    if (counting) ++allocations;
    // operator new must give a non-null pointer even for zero bytes, while malloc(0) may return
    // null.
    if (size == 0) size = 1;
    void* p = nullptr;
    // malloc already satisfies alignments up to max_align_t, the default of 0 included. Above that
    // the size is rounded up: 40 bytes aligned to 32 become (40 + 31) / 32 * 32 = 64.
    if (alignment > alignof(std::max_align_t)) {
        // aligned_alloc wants a size that is a multiple of the alignment.
        p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    } else {
        p = std::malloc(size);
    }
    return p;
}
void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}

// free takes memory from both malloc and aligned_alloc and ignores null, so each form of delete
// can drop its size and alignment arguments.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace ZEV::MVVM::Testing {

// The tally restarts from zero, so what was allocated before this point never shows in Count.
AllocationCounter::AllocationCounter() {
    allocations = 0;
    counting = true;
}
AllocationCounter::~AllocationCounter() { counting = false; }
std::size_t AllocationCounter::Count() const { return allocations; }

} // namespace ZEV::MVVM::Testing
