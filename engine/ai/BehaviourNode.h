#pragma once
// A node of a behaviour tree. Update() runs the start step when the node (re)starts, then the update
// step, and the exit step when the update returns Success or Failure. End() ends the node from outside:
// first its running descendants (innermost first, siblings in order), then its own exit step if it is
// running. A composite's own exit does not end its children; the tree's reset does.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class NodeStatus { Success, Failure, Continue };

class BehaviourNode {
public:
    explicit BehaviourNode(std::string name = {}) : name_(std::move(name)) {}
    virtual ~BehaviourNode() = default;
    BehaviourNode(const BehaviourNode&) = delete;
    BehaviourNode& operator=(const BehaviourNode&) = delete;

    const std::string& name() const { return name_; }
    bool running() const { return running_; }

    NodeStatus Update();
    void End();

    // The node's children, in order (none for a leaf).
    const std::vector<std::unique_ptr<BehaviourNode>>& children() const { return children_; }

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
    std::string name_;
    bool running_ = false;
    std::vector<std::unique_ptr<BehaviourNode>> children_;
};

} // namespace Engine
