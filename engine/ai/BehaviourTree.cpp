#include "engine/ai/BehaviourTree.h"

#include "engine/base/Exceptions.h"

namespace Engine {

NodeStatus BehaviourTree::Tick() {
    if (!root_) throw InvalidOperationException("The behaviour tree has no root");
    for (std::size_t i = 0; i < pathLength_; ++i) __builtin_prefetch(path_[i]);
    // A tree ticked from inside another's tick records its own path, and the outer one goes on after.
    const BehaviourNode** outer = BehaviourNode::record_;
    const BehaviourNode** outerEnd = BehaviourNode::recordEnd_;
    BehaviourNode::record_ = path_.data();
    BehaviourNode::recordEnd_ = path_.data() + path_.size();
    NodeStatus status;
    try {
        status = root_->Update();
    } catch (...) {
        pathLength_ = 0;
        BehaviourNode::record_ = outer;
        BehaviourNode::recordEnd_ = outerEnd;
        throw;
    }
    pathLength_ = static_cast<std::size_t>(BehaviourNode::record_ - path_.data());
    BehaviourNode::record_ = outer;
    BehaviourNode::recordEnd_ = outerEnd;
    if (status != NodeStatus::Continue) Reset();
    return status;
}

void BehaviourTree::Reset() {
    if (root_) root_->End();
}

} // namespace Engine
