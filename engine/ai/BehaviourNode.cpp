#include "engine/ai/BehaviourNode.h"

namespace Engine {

NodeStatus BehaviourNode::Update() {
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
    for (const auto& child : children_) child->End();
    if (running_) {
        running_ = false;
        OnExit();
    }
}

} // namespace Engine
