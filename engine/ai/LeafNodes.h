#pragma once
// The generic leaves. A condition succeeds when its test holds; an action answers what its function
// returns. A wait adds the frame's scaled delta at every update, its first included, and succeeds at
// the first update whose sum reaches its seconds (0 seconds: at once). A random chance succeeds when
// random.Range(0, outOf) < chance, drawing from the generator it was given, or from Random::Global()
// (as it stands at each draw) when none was given.
#include <functional>
#include <memory>

#include "engine/ai/BehaviourNode.h"
#include "engine/math/Random.h"

namespace Engine {

class ConditionNode : public BehaviourNode {
public:
    ConditionNode(std::string name, std::function<bool()> test)
        : BehaviourNode(std::move(name)), test_(std::move(test)) {}

protected:
    NodeStatus OnUpdate() override { return test_() ? NodeStatus::Success : NodeStatus::Failure; }

private:
    std::function<bool()> test_;
};

class ActionNode : public BehaviourNode {
public:
    ActionNode(std::string name, std::function<NodeStatus()> fn) : BehaviourNode(std::move(name)), fn_(std::move(fn)) {}

protected:
    NodeStatus OnUpdate() override { return fn_(); }

private:
    std::function<NodeStatus()> fn_;
};

class WaitNode : public BehaviourNode {
public:
    WaitNode(std::string name, float seconds) : BehaviourNode(std::move(name)), seconds_(seconds) {}

protected:
    void OnStart() override { elapsed_ = 0; }
    NodeStatus OnUpdate() override;

private:
    float seconds_;
    float elapsed_ = 0;
};

class RandomChanceNode : public BehaviourNode {
public:
    RandomChanceNode(std::string name, int chance, int outOf, std::shared_ptr<Random> random = nullptr)
        : BehaviourNode(std::move(name)), chance_(chance), outOf_(outOf), random_(std::move(random)) {}

protected:
    NodeStatus OnUpdate() override;

private:
    int chance_;
    int outOf_;
    std::shared_ptr<Random> random_;
};

} // namespace Engine
