#include "engine/ai/BehaviourNode.h"

namespace Engine {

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
