#pragma once
// Nodes with exactly one child. Return-success keeps Continue and turns anything else into Success,
// return-failure the same into Failure; repeat-until-success answers Success when its child succeeds,
// else Continue (the child restarts at the next update). The generic decorator's function gets the
// child and decides the answer and whether the child is updated at all.
#include <functional>

#include "engine/ai/BehaviourNode.h"

namespace Engine {

class SingleChildNode : public BehaviourNode {
public:
    using BehaviourNode::BehaviourNode;

protected:
    BehaviourNode& child() const { return *firstChild(); }
    bool TakesChildren() const override { return true; }
    bool IsDecorator() const override { return true; }
};

class ReturnSuccessNode : public SingleChildNode {
public:
    using SingleChildNode::SingleChildNode;

protected:
    NodeStatus OnUpdate() override {
        return child().Update() == NodeStatus::Continue ? NodeStatus::Continue : NodeStatus::Success;
    }
};

class ReturnFailureNode : public SingleChildNode {
public:
    using SingleChildNode::SingleChildNode;

protected:
    NodeStatus OnUpdate() override {
        return child().Update() == NodeStatus::Continue ? NodeStatus::Continue : NodeStatus::Failure;
    }
};

class RepeatUntilSuccessNode : public SingleChildNode {
public:
    using SingleChildNode::SingleChildNode;

protected:
    NodeStatus OnUpdate() override {
        return child().Update() == NodeStatus::Success ? NodeStatus::Success : NodeStatus::Continue;
    }
};

class DecoratorNode : public SingleChildNode {
public:
    using Function = std::function<NodeStatus(BehaviourNode& child)>;
    DecoratorNode(std::string name, Function fn) : SingleChildNode(std::move(name)), fn_(std::move(fn)) {}

protected:
    NodeStatus OnUpdate() override { return fn_(child()); }

private:
    Function fn_;
};

} // namespace Engine
