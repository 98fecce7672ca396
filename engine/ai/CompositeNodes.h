#pragma once
// The composite nodes. A sequence updates its children in order from the current one: a Success moves
// on in the same update, Failure or Continue is answered at once, Success when all succeeded. A
// selector is the same with Success and Failure swapped in the moving-on rule. Both resume at the
// current child after Continue and start from the first when they (re)start. A parallel updates, in
// order, every child that has not yet succeeded since it started and answers after the last of them:
// Failure when one failed, Success when all have succeeded, else Continue. An empty sequence or
// parallel succeeds; an empty selector fails.
#include <vector>

#include "engine/ai/BehaviourNode.h"

namespace Engine {

// A sequence and a selector are one walk: a child answering `MovesOn` moves on in the same update, any
// other answer is given at once, and `MovesOn` when all children answered it.
template <NodeStatus MovesOn> class OrderedCompositeNode : public BehaviourNode {
public:
    using BehaviourNode::BehaviourNode;

protected:
    void OnStart() override {
        current_ = firstChild();
        index_ = 0;
    }
    NodeStatus OnUpdate() override;
    bool TakesChildren() const override { return true; }

private:
    // The current child and its position.
    BehaviourNode* current_ = nullptr;
    std::size_t index_ = 0;
};

extern template class OrderedCompositeNode<NodeStatus::Success>;
extern template class OrderedCompositeNode<NodeStatus::Failure>;

class SequenceNode : public OrderedCompositeNode<NodeStatus::Success> {
public:
    using OrderedCompositeNode::OrderedCompositeNode;
};

class SelectorNode : public OrderedCompositeNode<NodeStatus::Failure> {
public:
    using OrderedCompositeNode::OrderedCompositeNode;
};

class ParallelNode : public BehaviourNode {
public:
    using BehaviourNode::BehaviourNode;

protected:
    void OnStart() override;
    NodeStatus OnUpdate() override;
    bool TakesChildren() const override { return true; }

private:
    std::vector<char> succeeded_;
};

} // namespace Engine
