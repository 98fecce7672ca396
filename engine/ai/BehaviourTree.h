#pragma once
// A behaviour tree: an owner (the scene object it drives) and a root. Tick() updates the root; when the
// root answers Success or Failure the tree resets: every running node ends (innermost first, siblings
// in order) and the next tick starts afresh at the root. Nodes a guard skipped while they were running
// keep running until that reset. The tree never ticks itself; its owner's code ticks it.
#include <array>
#include <cstddef>
#include <memory>

#include "engine/ai/BehaviourNode.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class BehaviourTree {
public:
    BehaviourTree(Ref<SceneObject> owner, std::unique_ptr<BehaviourNode> root)
        : root_(std::move(root)), owner_(std::move(owner)) {}

    Ref<SceneObject> owner() const { return owner_; }
    // None once the root was spliced into another tree.
    BehaviourNode* root() const { return root_.get(); }

    // InvalidOperationException without a root.
    NodeStatus Tick();
    // Ends the running nodes at once.
    void Reset();

private:
    friend class BehaviourTreeBuilder;
    // The nodes the last tick updated, in order (the first ones when there were more): the next tick
    // asks for all their lines at once rather than meeting them one by one down the tree.
    static constexpr std::size_t kPathCapacity = 12;
    std::unique_ptr<BehaviourNode> root_;
    std::array<const BehaviourNode*, kPathCapacity> path_{};
    std::size_t pathLength_ = 0;
    Ref<SceneObject> owner_;
};

} // namespace Engine
