/*
 * The nodes of the prey's behaviour tree. OnStart switches a mode on in the model or controller,
 * OnUpdate reports whether the node is finished, and OnExit switches the mode off again. The nodes
 * talk to the rest of the prey through that shared state: movement nodes set the model's pathing
 * type and moving flag, while attack nodes listen to the controller's events. A node can be
 * started more than once, so OnStart has to reset whatever a previous run left behind.
 */
#include "minigame/prey/PreyActions.h"

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "minigame/location/ChannelController.h"
#include "minigame/prey/PreyController.h"

namespace Tarsk::AI {

using Engine::NodeStatus;

PreyActionBase::PreyActionBase(std::string name, std::shared_ptr<Model::PreyModel> preyModel)
    : Engine::BehaviourNode(std::move(name)), model(std::move(preyModel)) {
    // Fetched once at construction; without a model it stays unset, which ApplyDamage checks for.
    if (model) blackboard = model->Blackboard();
}

AttackTheTargetBehaviour::AttackTheTargetBehaviour(std::string name, std::shared_ptr<Model::PreyModel> preyModel,
                                                   PreyController* c)
    : PreyActionBase(std::move(name), std::move(preyModel)), controller(c) {}

void AttackTheTargetBehaviour::OnStart() {
    // Linked to nothing: a plain source, from the recycled small blocks (an attack starts again after
    // every stun).
    cts = Engine::CancellationTokenSource::CreateLinkedTokenSource({});
    controller->ToggleAttack(true);
    // Held as a subscription: a tree torn down mid-attack never exits this node.
    hitSubscription = controller->AnimationHit.Subscribe([this] { ApplyDamage(); });
}

// Dropping the subscription here means an animation hit that arrives after the node has ended does
// no damage.
void AttackTheTargetBehaviour::OnExit() {
    if (cts) cts->Cancel();
    controller->ToggleAttack(false);
    hitSubscription.Reset();
}

// Runs once per AnimationHit event, not per tree update, so the attack animation sets the pace of
// the damage. Without a barrier on the blackboard the hit has no effect.
void AttackTheTargetBehaviour::ApplyDamage() {
    if (!blackboard || !blackboard->Barrier() || !model) return;
    const auto& barrier = blackboard->Barrier();
    barrier->SetHp(barrier->Hp() - model->Damage());
}

StaticRangedAttackTheTargetBehaviour::StaticRangedAttackTheTargetBehaviour(std::string name,
                                                                           std::shared_ptr<Model::PreyModel> preyModel,
                                                                           PreyController* c)
    : PreyActionBase(std::move(name), std::move(preyModel)), controller(c) {}

void StaticRangedAttackTheTargetBehaviour::OnStart() {
    cts = Engine::CancellationTokenSource::CreateLinkedTokenSource({}); // a plain source, as above
    controller->ToggleAttack(true);
    firedSubscription = controller->RangedAttackFired.Subscribe([this] { hasDeliveredAttack = true; });
    // Clears the result of an earlier run; left true, it would let the next attack succeed at its
    // first update without a shot.
    hasDeliveredAttack = false;
}

NodeStatus StaticRangedAttackTheTargetBehaviour::OnUpdate() {
    return hasDeliveredAttack ? NodeStatus::Success : NodeStatus::Continue;
}

void StaticRangedAttackTheTargetBehaviour::OnExit() {
    if (cts) cts->Cancel();
    controller->ToggleAttack(false);
    firedSubscription.Reset();
}

FollowThePathBehaviour::FollowThePathBehaviour(std::string name, std::shared_ptr<Model::PreyModel> preyModel,
                                               Engine::Ref<Engine::NavigationAgent> navAgent, float seconds)
    : PreyActionBase(std::move(name), std::move(preyModel)), agent(std::move(navAgent)), duration(seconds) {}

void FollowThePathBehaviour::OnStart() {
    model->SetIsMoving(true);
    model->SetPathingType(Model::PathingType::Path);
    timePassed = 0;
    // Switched off for the time on the path; MoveToChannel enables it again when it needs it.
    if (agent) agent->SetEnabled(false);
}

NodeStatus FollowThePathBehaviour::OnUpdate() {
    timePassed += Engine::Time::deltaTime();
    // The frame that reaches the duration ends the node: 2 seconds at 0.5 per frame succeed on the
    // fourth update, and a duration of 0 succeeds on the first.
    return duration <= timePassed ? NodeStatus::Success : NodeStatus::Continue;
}

void FollowThePathBehaviour::OnExit() {
    model->SetIsMoving(false);
    model->SetPathingType(Model::PathingType::None);
}

MoveToChannel::MoveToChannel(std::string name, std::shared_ptr<Model::PreyModel> preyModel,
                             Engine::Ref<Engine::NavigationAgent> navAgent, PreyController* c)
    : PreyActionBase(std::move(name), std::move(preyModel)), agent(std::move(navAgent)), controller(c) {}

// Without a channel the prey's own position is the answer, so the agent is sent to where it
// already stands.
Engine::Vector3 MoveToChannel::ChannelPosition() const {
    const auto& channel = model->Channel();
    return channel ? channel->Position() : controller->Position();
}

void MoveToChannel::OnStart() {
    if (agent) agent->SetEnabled(true);
    model->SetIsMoving(true);
    model->SetPathingType(Model::PathingType::Navigation);
    controller->Rush();
    // Cleared because the destination set just below already uses the current channel; otherwise
    // the first update would set it again.
    model->SetChannelChanged(false);
    if (agent) {
        agent->SetDestination(ChannelPosition());
        agent->SetStoppingDistance(model->StoppingDistance());
    }
}

NodeStatus MoveToChannel::OnUpdate() {
    // The channel may change while the prey is under way; the flag is consumed here so that each
    // change redirects the agent once.
    if (model->ChannelChanged()) {
        if (agent) agent->SetDestination(ChannelPosition());
        model->SetChannelChanged(false);
    }
    if (!agent) return NodeStatus::Continue;
    const float remaining = agent->remainingDistance();
    // Exactly 0 while the path is still being made.
    if (remaining == 0) return NodeStatus::Continue;
    // The comparison includes the stopping distance because the agent halts that far from the
    // channel and would never get to 0. With a distance of 2, the prey has arrived once less than
    // 2 + EPSILON remains.
    if (remaining >= model->StoppingDistance() + EPSILON) return NodeStatus::Continue;
    // Done only on arrival: the prey takes on the channel's own facing, whatever direction it came
    // from. Without a channel it keeps its rotation.
    if (const auto& channel = model->Channel())
        controller->transform()->SetRotation(Engine::Quaternion::LookRotation(channel->Forward(), Engine::Vector3::up()));
    return NodeStatus::Success;
}

// Also leaves the agent disabled, so a later run depends on OnStart enabling it before setting a
// destination.
void MoveToChannel::OnExit() {
    model->SetIsMoving(false);
    model->SetPathingType(Model::PathingType::None);
    if (agent) {
        agent->SetEnabled(false);
        agent->SetSpeed(0);
    }
}

LookAtPlayerBehaviour::LookAtPlayerBehaviour(std::string name, std::shared_ptr<Model::PreyModel> preyModel,
                                             PreyController* c, float seconds)
    : PreyActionBase(std::move(name), std::move(preyModel)), duration(seconds), preyController(c) {}

void LookAtPlayerBehaviour::OnStart() {
    preyController->LookAtPlayer(true);
    timePassed = 0;
}

NodeStatus LookAtPlayerBehaviour::OnUpdate() {
    timePassed += Engine::Time::deltaTime();
    return duration <= timePassed ? NodeStatus::Success : NodeStatus::Continue;
}

// Looking is a toggle on the controller, so it has to be taken back here or it would outlast the
// node.
void LookAtPlayerBehaviour::OnExit() { preyController->LookAtPlayer(false); }

TurnToPlayerBehaviour::TurnToPlayerBehaviour(std::string name, std::shared_ptr<Model::PreyModel> preyModel,
                                             PreyController* c, float seconds)
    : PreyActionBase(std::move(name), std::move(preyModel)), duration(seconds), preyController(c) {}

void TurnToPlayerBehaviour::OnStart() {
    // The controller gets the same duration that this node waits for, so the turn and the node are
    // timed alike. There is nothing to switch off on exit.
    preyController->TurnToPlayer(duration);
    timePassed = 0;
}

NodeStatus TurnToPlayerBehaviour::OnUpdate() {
    timePassed += Engine::Time::deltaTime();
    return duration <= timePassed ? NodeStatus::Success : NodeStatus::Continue;
}

IdleBehaviour::IdleBehaviour(PreyController* c, float seconds) : Engine::WaitNode({}, seconds), controller(c) {}

void IdleBehaviour::OnStart() {
    // The base class does the waiting, so its own start has to run as well; this override only
    // adds the idle toggle.
    Engine::WaitNode::OnStart();
    controller->ToggleIdle(true);
}

void IdleBehaviour::OnExit() { controller->ToggleIdle(false); }

CanLookAtPlayer::CanLookAtPlayer(std::string name, PreyController* c)
    : Engine::BehaviourNode(std::move(name)), Controller(c) {}

// Distance is tested first, with height included, and then the angle on the horizontal plane
// alone. A player high above can thus be too far away, but never fails for being at a steep angle.
bool CanLookAtPlayer::Check(const PreyController& controller) {
    const auto& player = controller.PlayerPlacement();
    if (!player) return false;
    Engine::Vector3 d = player->position() - controller.Position();
    // A player at exactly the maximum distance is already out of reach.
    if (d.magnitude() >= maxDistanceToLook) return false;
    d.y = 0;
    const float angle = Engine::Vector3::Angle(controller.transform()->forward(), d);
    // The field of view spans both sides of the forward direction, hence the half: with 90
    // degrees, a player 45 degrees off passes and one 50 degrees off does not.
    return angle <= controller.GetLookAtPlayerMaxAcceptableFov() / 2;
}

NodeStatus CanLookAtPlayer::OnUpdate() { return Check(*Controller) ? NodeStatus::Success : NodeStatus::Failure; }

} // namespace Tarsk::AI
