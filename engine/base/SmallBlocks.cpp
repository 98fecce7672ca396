#include "engine/base/SmallBlocks.h"

namespace Engine::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

// Sizes are rounded up to a multiple of the grain; each multiple up to the largest has its list, and
// each list keeps blocks up to a byte budget (the rest go back to the heap): a burst of thousands of
// waits, such as a long queue's, is served from the lists the next time as well.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 128; // up to 2 KiB
constexpr std::size_t kKeptBytesPerClass = std::size_t{1} << 20;

constexpr std::size_t KeptPerClass(std::size_t c) {
    return kKeptBytesPerClass / ((c + 1) * kGrain);
}

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    FreeBlock* heads[kClasses] = {};
    std::size_t counts[kClasses] = {};
    // A thread's lists go with the thread; blocks freed later on it (by thread-locals destroyed after
    // these) go straight back to the heap.
    bool gone = false;
    ~FreeLists() {
        gone = true;
        for (FreeBlock*& head : heads)
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
    }
};

thread_local FreeLists lists;

// The list index for a size, or kClasses when the size is not recycled.
std::size_t ClassOf(std::size_t size) {
    if (!kRecycle || size == 0 || size > kGrain * kClasses) return kClasses;
    return (size - 1) / kGrain;
}

} // namespace

void* AllocateSmallBlock(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c == kClasses) return ::operator new(size);
    FreeLists& l = lists;
    if (FreeBlock* block = l.heads[c]; block && !l.gone) {
        l.heads[c] = block->next;
        --l.counts[c];
        return block;
    }
    return ::operator new((c + 1) * kGrain);
}

void FreeSmallBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    FreeLists& l = lists;
    if (c == kClasses || l.gone || l.counts[c] >= KeptPerClass(c)) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    free->next = l.heads[c];
    l.heads[c] = free;
    ++l.counts[c];
}

} // namespace Engine::detail
