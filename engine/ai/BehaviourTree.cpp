#include "engine/ai/BehaviourTree.h"

#include "engine/base/Exceptions.h"

namespace Engine {

NodeStatus BehaviourTree::Tick() {
    if (!root_) throw InvalidOperationException("The behaviour tree has no root");
    for (std::size_t i = 0; i < pathLength_; ++i) __builtin_prefetch(path_[i]);
    NodeStatus status;
    {
        // A tree ticked from inside another's tick records its own path, and the outer one goes on
        // after, also when a node throws (the path is then left empty).
        struct Recording {
            const BehaviourNode** outer = BehaviourNode::record_;
            const BehaviourNode** outerEnd = BehaviourNode::recordEnd_;
            ~Recording() {
                BehaviourNode::record_ = outer;
                BehaviourNode::recordEnd_ = outerEnd;
            }
        } recording;
        BehaviourNode::record_ = path_.data();
        BehaviourNode::recordEnd_ = path_.data() + path_.size();
        pathLength_ = 0;
        status = root_->Update();
        pathLength_ = static_cast<std::size_t>(BehaviourNode::record_ - path_.data());
    }
    if (status != NodeStatus::Continue) Reset();
    return status;
}

void BehaviourTree::Reset() {
    if (root_) root_->End();
}

} // namespace Engine
