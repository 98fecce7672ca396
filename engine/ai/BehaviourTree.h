#pragma once
// A behaviour tree: an owner (the scene object it drives) and a root. Tick() updates the root; when the
// root answers Success or Failure the tree resets: every running node ends (innermost first, siblings
// in order) and the next tick starts afresh at the root. Nodes a guard skipped while they were running
// keep running until that reset. The tree never ticks itself; its owner's code ticks it.
#include <memory>

#include "engine/ai/BehaviourNode.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class BehaviourTree {
public:
    BehaviourTree(Ref<SceneObject> owner, std::unique_ptr<BehaviourNode> root)
        : owner_(std::move(owner)), root_(std::move(root)) {}

    Ref<SceneObject> owner() const { return owner_; }
    // None once the root was spliced into another tree.
    BehaviourNode* root() const { return root_.get(); }

    // InvalidOperationException without a root.
    NodeStatus Tick();
    // Ends the running nodes at once.
    void Reset();

private:
    friend class BehaviourTreeBuilder;
    Ref<SceneObject> owner_;
    std::unique_ptr<BehaviourNode> root_;
};

} // namespace Engine
