#include "engine/ai/BehaviourTree.h"

#include "engine/base/Exceptions.h"

namespace Engine {

NodeStatus BehaviourTree::Tick() {
    if (!root_) throw InvalidOperationException("The behaviour tree has no root");
    NodeStatus status = root_->Update();
    if (status != NodeStatus::Continue) Reset();
    return status;
}

void BehaviourTree::Reset() {
    if (root_) root_->End();
}

} // namespace Engine
