/*
 * Holds the two leaf updates that read engine-wide state: a wait sums frame deltas, a chance draws
 * anew at every update.
 */
#include "engine/ai/LeafNodes.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace Engine {

NodeStatus WaitNode::OnUpdate() {
    elapsed_ += Time::deltaTime();
    return elapsed_ >= seconds_ ? NodeStatus::Success : NodeStatus::Continue;
}

NodeStatus RandomChanceNode::OnUpdate() {
    Random& random = random_ ? *random_ : *Random::Global();
    return random.Range(0, outOf_) < chance_ ? NodeStatus::Success : NodeStatus::Failure;
}

} // namespace Engine
