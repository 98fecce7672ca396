#pragma once
// The game's behaviour-tree nodes of a prey (the small node types share this file, as the engine's
// generic nodes share theirs by kind). Timers add the frame's scaled delta at every update, the first
// included.
#include <memory>

#include "engine/ai/BehaviourNode.h"
#include "engine/ai/LeafNodes.h"
#include "engine/base/Event.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/tasks/Cancellation.h"
#include "minigame/flow/PreyModel.h"

namespace Tarsk::Controllers {
class PreyController;
}

namespace Tarsk::AI {

using Controllers::PreyController;

// Base of the game's action nodes: the prey's model and the blackboard its hunt shares.
class PreyActionBase : public Engine::BehaviourNode {
public:
    PreyActionBase(std::string name, std::shared_ptr<Model::PreyModel> model);

    std::shared_ptr<Model::PreyBlackboard> blackboard;
    std::shared_ptr<Model::PreyModel> model;
};

// Attacks the barrier until the tree ends it: each blow of the attack animation lowers the barrier's
// hit points by the prey's damage. Never finishes.
class AttackTheTargetBehaviour : public PreyActionBase {
public:
    AttackTheTargetBehaviour(std::string name, std::shared_ptr<Model::PreyModel> model, PreyController* controller);

    std::shared_ptr<Engine::CancellationTokenSource> cts;
    PreyController* controller;

protected:
    void OnStart() override;
    Engine::NodeStatus OnUpdate() override { return Engine::NodeStatus::Continue; }
    void OnExit() override;

private:
    void ApplyDamage();
    Engine::Subscription hitSubscription;
};

// One ranged shot: succeeds once the attack animation has fired it.
class StaticRangedAttackTheTargetBehaviour : public PreyActionBase {
public:
    StaticRangedAttackTheTargetBehaviour(std::string name, std::shared_ptr<Model::PreyModel> model,
                                         PreyController* controller);

    std::shared_ptr<Engine::CancellationTokenSource> cts;
    PreyController* controller;
    bool hasDeliveredAttack = false;

protected:
    void OnStart() override;
    Engine::NodeStatus OnUpdate() override;
    void OnExit() override;

private:
    Engine::Subscription firedSubscription;
};

// Walks the path for `duration` seconds; the controller moves the prey while IsMoving is set.
class FollowThePathBehaviour : public PreyActionBase {
public:
    FollowThePathBehaviour(std::string name, std::shared_ptr<Model::PreyModel> model,
                           Engine::Ref<Engine::NavigationAgent> agent, float duration = 3);

    Engine::Ref<Engine::NavigationAgent> agent;
    float timePassed = 0;
    float duration = 3;

protected:
    void OnStart() override;
    Engine::NodeStatus OnUpdate() override;
    void OnExit() override;
};

// Runs to the prey's channel with the navigation agent and turns to the channel's forward direction.
// A prey without a channel heads for where it stands and continues until the channel system gives it
// one (ChannelChanged).
class MoveToChannel : public PreyActionBase {
public:
    static constexpr float EPSILON = 0.3f;

    MoveToChannel(std::string name, std::shared_ptr<Model::PreyModel> model, Engine::Ref<Engine::NavigationAgent> agent,
                  PreyController* controller);

    Engine::Ref<Engine::NavigationAgent> agent;
    PreyController* controller;

protected:
    void OnStart() override;
    Engine::NodeStatus OnUpdate() override;
    void OnExit() override;

private:
    Engine::Vector3 ChannelPosition() const;
};

// Blends the look-at in for `duration` seconds and out again at the end.
class LookAtPlayerBehaviour : public PreyActionBase {
public:
    LookAtPlayerBehaviour(std::string name, std::shared_ptr<Model::PreyModel> model, PreyController* controller,
                          float duration = 3);

    float timePassed = 0;
    float duration = 3;
    PreyController* preyController;

protected:
    void OnStart() override;
    Engine::NodeStatus OnUpdate() override;
    void OnExit() override;
};

// Turns to the player camera over `duration` seconds and succeeds when the time is up.
class TurnToPlayerBehaviour : public PreyActionBase {
public:
    TurnToPlayerBehaviour(std::string name, std::shared_ptr<Model::PreyModel> model, PreyController* controller,
                          float duration = 3);

    float timePassed = 0;
    float duration = 3;
    PreyController* preyController;

protected:
    void OnStart() override;
    Engine::NodeStatus OnUpdate() override;
};

// A wait that plays the idle animation loop while it runs.
class IdleBehaviour : public Engine::WaitNode {
public:
    IdleBehaviour(PreyController* controller, float seconds);

    PreyController* controller;

protected:
    void OnStart() override;
    void OnExit() override;
};

// Whether the player is near enough (under 30 units) and within half the look-at angle range of the
// prey's forward direction, heights aside.
class CanLookAtPlayer : public Engine::BehaviourNode {
public:
    static constexpr float maxDistanceToLook = 30;

    CanLookAtPlayer(std::string name, PreyController* controller);

    PreyController* Controller;

    static bool Check(const PreyController& controller);

protected:
    Engine::NodeStatus OnUpdate() override;
};

} // namespace Tarsk::AI
