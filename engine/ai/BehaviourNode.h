#pragma once
// A node of a behaviour tree. Update() runs the start step when the node (re)starts, then the update
// step, and the exit step when the update returns Success or Failure. End() ends the node from outside:
// first its running descendants (innermost first, siblings in order), then its own exit step if it is
// running. A composite's own exit does not end its children; the tree's reset does.
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/base/SmallBlocks.h"

namespace Engine {

enum class NodeStatus { Success, Failure, Continue };

// A node's update state sits in one cache line (its name and its child list are kept apart), so ticking
// many trees touches about one line per node on the running path.
class alignas(64) BehaviourNode {
public:
    explicit BehaviourNode(std::string name = {}) : cold_(std::make_unique<Cold>(std::move(name))) {}
    virtual ~BehaviourNode() = default;
    BehaviourNode(const BehaviourNode&) = delete;
    BehaviourNode& operator=(const BehaviourNode&) = delete;

    const std::string& name() const { return cold_->name; }
    bool running() const { return running_; }

    NodeStatus Update();
    void End();

    // Nodes and their cold blocks come back from per-thread free lists (not under AddressSanitizer): a
    // hunt builds a tree of about 45 nodes per prey and drops them all at its end.
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;

    // The node's children, in order (none for a leaf).
    // Grown from the small-block lists: trees are built and dropped per prey and hunt.
    using ChildList =
        std::vector<std::unique_ptr<BehaviourNode>, detail::SmallBlockAllocator<std::unique_ptr<BehaviourNode>>>;
    const ChildList& children() const { return cold_->children; }

protected:
    virtual void OnStart() {}
    virtual NodeStatus OnUpdate() = 0;
    virtual void OnExit() {}
    // Whether the builder may open this node to take children.
    virtual bool TakesChildren() const { return false; }
    // A decorator takes exactly one child.
    virtual bool IsDecorator() const { return false; }
private:
    friend class BehaviourTreeBuilder;
    template <NodeStatus> friend class OrderedCompositeNode;
    friend class ParallelNode;
    friend class SingleChildNode;
    // The first child, read by every update of a decorator and every start of a composite (the list
    // itself is read only to move on to a later child).
    BehaviourNode* firstChild() const { return first_; }
    // The child after the given position, none past the last.
    BehaviourNode* ChildAfter(std::size_t index) const {
        const auto& list = cold_->children;
        return index + 1 < list.size() ? list[index + 1].get() : nullptr;
    }
    struct Cold {
        explicit Cold(std::string n) : name(std::move(n)) {}
        static void* operator new(std::size_t size);
        static void operator delete(void* block, std::size_t size) noexcept;
        std::string name;
        ChildList children;
    };
    // Appends the child, owned by the list and linked into the chain.
    void AddChild(std::unique_ptr<BehaviourNode> child);
    friend class BehaviourTree;
    // Where a ticking tree has each updated node written down (none outside a tick).
    static inline const BehaviourNode** record_ = nullptr;
    static inline const BehaviourNode** recordEnd_ = nullptr;

    BehaviourNode* first_ = nullptr;
    std::unique_ptr<Cold> cold_;
    bool running_ = false;
    // Updated since the last End(); only such a node can have running descendants.
    bool touched_ = false;
};

} // namespace Engine
