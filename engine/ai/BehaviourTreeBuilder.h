#pragma once
// Builds a behaviour tree top-down. A composite or decorator opens: the nodes added after it are its
// children until End() closes it; leaves go under the open node. The first node added is the root.
// Misuse throws InvalidOperationException: End() with nothing open, closing a decorator without
// exactly one child, a second root, Build() with open nodes or an empty tree.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ai/BehaviourTree.h"
#include "engine/ai/DecoratorNodes.h"
#include "engine/ai/LeafNodes.h"

namespace Engine {

class BehaviourTreeBuilder {
public:
    explicit BehaviourTreeBuilder(Ref<SceneObject> owner) : owner_(std::move(owner)) {}

    BehaviourTreeBuilder& Sequence(std::string name = "sequence");
    BehaviourTreeBuilder& Selector(std::string name = "selector");
    BehaviourTreeBuilder& Parallel(std::string name = "parallel");
    BehaviourTreeBuilder& Condition(std::string name, std::function<bool()> test);
    BehaviourTreeBuilder& Do(std::string name, std::function<NodeStatus()> fn);
    BehaviourTreeBuilder& WaitTime(float seconds, std::string name = {});
    // Draws from `random`, or from Random::Global() when none is given.
    BehaviourTreeBuilder& RandomChance(int chance, int outOf, std::string name = {},
                                       std::shared_ptr<Random> random = nullptr);
    BehaviourTreeBuilder& ReturnSuccess(std::string name = "return success");
    BehaviourTreeBuilder& ReturnFailure(std::string name = "return failure");
    BehaviourTreeBuilder& RepeatUntilSuccess(std::string name = {});
    BehaviourTreeBuilder& Decorator(std::string name, DecoratorNode::Function fn);
    // A node of the game's own, owned by the tree; it opens like the generic nodes of its kind.
    BehaviourTreeBuilder& AddNode(std::unique_ptr<BehaviourNode> node);
    // Moves the subtree's root in under the open node; the subtree is left empty.
    BehaviourTreeBuilder& Splice(BehaviourTree& subtree);
    BehaviourTreeBuilder& Splice(const std::shared_ptr<BehaviourTree>& subtree);
    BehaviourTreeBuilder& End();
    std::shared_ptr<BehaviourTree> Build();

private:
    Ref<SceneObject> owner_;
    std::unique_ptr<BehaviourNode> root_;
    std::vector<BehaviourNode*, detail::SmallBlockAllocator<BehaviourNode*>> open_;
};

} // namespace Engine
