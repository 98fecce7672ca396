/*
 * Assembles a behaviour tree from chained calls. Each new node goes under the innermost open node,
 * or becomes the root when none exists, and a node that takes children stays open until its End().
 * The open stack holds plain pointers into the tree that root_ owns, which is why Build() hands
 * the root over only once the stack is empty.
 */
#include "engine/ai/BehaviourTreeBuilder.h"

#include "engine/ai/CompositeNodes.h"
#include "engine/base/Exceptions.h"

namespace Engine {

BehaviourTreeBuilder& BehaviourTreeBuilder::AddNode(std::unique_ptr<BehaviourNode> node) {
    if (!node) throw ArgumentNullException("node");
    // Taken before the move below empties node; the error text and the open stack still need it.
    BehaviourNode* raw = node.get();
    if (!open_.empty()) {
        BehaviourNode* parent = open_.back();
        // Checked on adding, so a second child is refused at the call that brings it rather than
        // at End().
        if (parent->IsDecorator() && parent->first_)
            throw InvalidOperationException("The decorator '" + parent->name() + "' already has its child");
        parent->AddChild(std::move(node));
    } else if (!root_) {
        root_ = std::move(node);
    } else {
        throw InvalidOperationException("A behaviour tree has one root; '" + raw->name() + "' would be a second");
    }
    // Leaves are not opened, so the next call adds a sibling: Sequence, Condition, Do, End gives
    // one sequence with two children.
    if (raw->TakesChildren()) open_.push_back(raw);
    return *this;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Sequence(std::string name) {
    return AddNode(std::make_unique<SequenceNode>(std::move(name)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Selector(std::string name) {
    return AddNode(std::make_unique<SelectorNode>(std::move(name)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Parallel(std::string name) {
    return AddNode(std::make_unique<ParallelNode>(std::move(name)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Condition(std::string name, std::function<bool()> test) {
    return AddNode(std::make_unique<ConditionNode>(std::move(name), std::move(test)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Do(std::string name, std::function<NodeStatus()> fn) {
    return AddNode(std::make_unique<ActionNode>(std::move(name), std::move(fn)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::WaitTime(float seconds, std::string name) {
    return AddNode(std::make_unique<WaitNode>(std::move(name), seconds));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::RandomChance(int chance, int outOf, std::string name,
                                                         std::shared_ptr<Random> random) {
    return AddNode(std::make_unique<RandomChanceNode>(std::move(name), chance, outOf, std::move(random)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::ReturnSuccess(std::string name) {
    return AddNode(std::make_unique<ReturnSuccessNode>(std::move(name)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::ReturnFailure(std::string name) {
    return AddNode(std::make_unique<ReturnFailureNode>(std::move(name)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::RepeatUntilSuccess(std::string name) {
    return AddNode(std::make_unique<RepeatUntilSuccessNode>(std::move(name)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Decorator(std::string name, DecoratorNode::Function fn) {
    return AddNode(std::make_unique<DecoratorNode>(std::move(name), std::move(fn)));
}

// Moves the subtree's root into this tree and leaves the source without one, so ticking or
// splicing the source afterwards throws. The checks come before the move, so a refused splice
// leaves both trees as they were.
BehaviourTreeBuilder& BehaviourTreeBuilder::Splice(BehaviourTree& subtree) {
    if (!subtree.root_) throw InvalidOperationException("The spliced subtree is empty");
    // Only the subtree's root moves in; its own nodes are already closed.
    BehaviourNode* parent = open_.empty() ? nullptr : open_.back();
    if (parent && parent->IsDecorator() && parent->first_)
        throw InvalidOperationException("The decorator '" + parent->name() + "' already has its child");
    if (!parent && root_) throw InvalidOperationException("A behaviour tree has one root");
    if (parent)
        parent->AddChild(std::move(subtree.root_));
    else
        root_ = std::move(subtree.root_);
    // Nothing was pushed on the open stack, so the next node becomes a sibling of the spliced
    // root, not its child.
    return *this;
}

// Other holders of the pointer keep a tree whose root() is null.
BehaviourTreeBuilder& BehaviourTreeBuilder::Splice(const std::shared_ptr<BehaviourTree>& subtree) {
    if (!subtree) throw ArgumentNullException("subtree");
    return Splice(*subtree);
}

BehaviourTreeBuilder& BehaviourTreeBuilder::End() {
    if (open_.empty()) throw InvalidOperationException("End() with no open node");
    BehaviourNode* node = open_.back();
    // A second child is already refused when it is added, so this catches a decorator closed while
    // still empty.
    if (node->IsDecorator() && node->children().size() != 1)
        throw InvalidOperationException("The decorator '" + node->name() + "' needs exactly one child");
    open_.pop_back();
    return *this;
}

std::shared_ptr<BehaviourTree> BehaviourTreeBuilder::Build() {
    // The message names the innermost open node, the one the next End() would close.
    if (!open_.empty())
        throw InvalidOperationException("Build() with the node '" + open_.back()->name() + "' still open");
    if (!root_) throw InvalidOperationException("Build() of an empty tree");
    // The root is moved but the owner is copied, so the builder is left empty: a second Build()
    // throws, while adding a new root starts another tree for the same owner. allocate_shared puts
    // the tree and its reference counts in one block from the small-block allocator.
    return std::allocate_shared<BehaviourTree>(detail::SmallBlockAllocator<BehaviourTree>{}, owner_, std::move(root_));
}

} // namespace Engine
