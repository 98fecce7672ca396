#include "engine/ai/BehaviourNode.h"

#include <utility>

namespace Engine {

namespace {

// Free blocks of 64-byte multiples up to Classes lines, each list at most Capacity long, linked
// through the blocks themselves. Every block is allocated 64-aligned, so any list may free it.
constexpr std::size_t Line = 64;
constexpr std::size_t Classes = 8;
constexpr std::size_t Capacity = 4096;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Reuse = false;
#else
constexpr bool Reuse = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    FreeBlock* heads[Classes] = {};
    std::size_t counts[Classes] = {};
    ~FreeLists();
};
thread_local bool freeListsGone = false;
thread_local FreeLists freeLists;

FreeLists::~FreeLists() {
    freeListsGone = true;
    for (FreeBlock*& head : heads)
        while (head) ::operator delete(std::exchange(head, head->next), std::align_val_t(Line));
}

std::size_t LinesOf(std::size_t size) { return size == 0 ? 1 : (size + Line - 1) / Line; }

void* TakeBlock(std::size_t size) {
    const std::size_t lines = LinesOf(size);
    if (Reuse && lines <= Classes && !freeListsGone) {
        if (FreeBlock* block = freeLists.heads[lines - 1]) {
            freeLists.heads[lines - 1] = block->next;
            --freeLists.counts[lines - 1];
            return block;
        }
    }
    return ::operator new(lines * Line, std::align_val_t(Line));
}

void GiveBlock(void* block, std::size_t size) noexcept {
    const std::size_t lines = LinesOf(size);
    if (Reuse && lines <= Classes && !freeListsGone && freeLists.counts[lines - 1] < Capacity) {
        freeLists.heads[lines - 1] = new (block) FreeBlock{freeLists.heads[lines - 1]};
        ++freeLists.counts[lines - 1];
        return;
    }
    ::operator delete(block, std::align_val_t(Line));
}

} // namespace

void* BehaviourNode::operator new(std::size_t size, std::align_val_t alignment) {
    if (static_cast<std::size_t>(alignment) > Line) return ::operator new(size, alignment);
    return TakeBlock(size);
}

void BehaviourNode::operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
    if (static_cast<std::size_t>(alignment) > Line)
        ::operator delete(block, alignment);
    else
        GiveBlock(block, size);
}

void* BehaviourNode::Cold::operator new(std::size_t size) { return TakeBlock(size); }

void BehaviourNode::Cold::operator delete(void* block, std::size_t size) noexcept { GiveBlock(block, size); }

NodeStatus BehaviourNode::Update() {
    if (record_ != recordEnd_) *record_++ = this;
    touched_ = true;
    if (!running_) {
        running_ = true;
        OnStart();
    }
    NodeStatus status = OnUpdate();
    if (status != NodeStatus::Continue && running_) {
        running_ = false;
        OnExit();
    }
    return status;
}

void BehaviourNode::End() {
    // A node not updated since it was last ended has no running descendant: a tree reset walks only
    // what ran (a dead prey's tree resets every frame).
    if (!touched_) return;
    touched_ = false;
    for (const auto& child : cold_->children) child->End();
    if (running_) {
        running_ = false;
        OnExit();
    }
}

void BehaviourNode::AddChild(std::unique_ptr<BehaviourNode> child) {
    auto& list = cold_->children;
    if (list.empty()) first_ = child.get();
    list.push_back(std::move(child));
}

} // namespace Engine
