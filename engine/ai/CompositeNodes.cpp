/*
 * Implements the one ordered walk shared by sequences and selectors, instantiated for the two
 * statuses the header declares extern, and the parallel update.
 */
#include "engine/ai/CompositeNodes.h"

namespace Engine {

template <NodeStatus MovesOn> NodeStatus OrderedCompositeNode<MovesOn>::OnUpdate() {
    for (; current_; current_ = ChildAfter(index_++)) {
        NodeStatus status = current_->Update();
        // Leaves current_ and index_ on this child, so the next update resumes here.
        if (status != MovesOn) return status;
    }
    return MovesOn;
}

template class OrderedCompositeNode<NodeStatus::Success>;
template class OrderedCompositeNode<NodeStatus::Failure>;

// OnUpdate indexes these flags by child position, so the size must match the children.
void ParallelNode::OnStart() { succeeded_.assign(children().size(), 0); }

NodeStatus ParallelNode::OnUpdate() {
    const auto& nodes = children();
    bool failed = false, all = true;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (succeeded_[i]) continue;
        NodeStatus status = nodes[i]->Update();
        if (status == NodeStatus::Success)
            succeeded_[i] = 1;
        else
            all = false;
        if (status == NodeStatus::Failure) failed = true;
    }
    return failed ? NodeStatus::Failure : all ? NodeStatus::Success : NodeStatus::Continue;
}

} // namespace Engine
