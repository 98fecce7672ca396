/*
 * Assembles the prey's two behaviour trees, Default and StaticRangedEnemy, from subtrees that fill
 * a builder of their own and are then spliced into a parent. Both roots try their branches in the
 * same order: a dead prey stops at the first condition, a prey without the Rush flag takes the
 * patrol branch, and otherwise the rush branch runs. Conditions read the model's flags and channel
 * when ticked, while durations are drawn during building, so the controller needs its random
 * source before a tree is built.
 */
#include "minigame/prey/PreyBehaviour.h"

#include "minigame/flow/HuntRandom.h"
#include "minigame/location/ChannelController.h"
#include "minigame/prey/BehaviorTreeBuilderExtensions.h"
#include "minigame/prey/PreyController.h"

namespace Tarsk::AI {

using Engine::NodeStatus;
using Ext = BehaviorTreeBuilderExtensions;
using Builder = PreyBehaviour::Builder;
using Model::PreyState;

namespace {
Systems::HuntRandom& Rng(PreyBehaviour::Controller* controller) {
    const auto& random = controller->Random();
    if (!random) throw Engine::InvalidOperationException("PreyBehaviour: the prey has no hunt random source");
    return *random;
}

// The hunt's generator for the random-chance nodes; it keeps the hunt's source alive with the tree.
std::shared_ptr<Engine::Random> Generator(PreyBehaviour::Controller* controller) {
    const auto& random = controller->Random();
    // The aliasing constructor points at the generator but shares ownership of the whole
    // HuntRandom.
    return std::shared_ptr<Engine::Random>(random, &random->Generator());
}

bool Has(const PreyBehaviour::PreyModelPtr& model, PreyState flag) {
    return Model::PreyStateExtensions::HasFlagFast(model->State(), flag);
}

// A prey without a channel counts as not on an attack spot, so it goes on waiting.
bool OnAttackSpot(const PreyBehaviour::PreyModelPtr& model) {
    const auto& channel = model->Channel();
    return channel && channel->IsAttackSpot();
}

Builder& IsDead(Builder& b, const PreyBehaviour::PreyModelPtr& model) {
    return b.Condition("IsDead", [model] { return model->IsDead(); });
}

// Leaves the decorator open: the caller adds one child and then calls End. The flag is read before
// every update of the child, so a patrol in progress fails at the first tick after Rush is set and
// the root selector moves on to the rush branch.
Builder& NotRush(Builder& b, const PreyBehaviour::PreyModelPtr& model) {
    return b.Decorator("NotRush", [model](Engine::BehaviourNode& child) {
        return Has(model, PreyState::Rush) ? NodeStatus::Failure : child.Update();
    });
}

Builder& ScreamAction(Builder& b, PreyBehaviour::Controller* controller) {
    return b.Do("Scream", [controller] {
        controller->Scream();
        return NodeStatus::Success;
    });
}

Builder& NotScreaming(Builder& b, const PreyBehaviour::PreyModelPtr& model) {
    return b.Condition("NotScreaming", [model] { return !Has(model, PreyState::Scream); });
}
} // namespace

Builder PreyBehaviour::Default(const Owner& owner, const Agent& agent, const PreyModelPtr& model, Controller* controller) {
    Builder b(owner);
    b.Selector("selector");
    IsDead(b, model);
    NotRush(b, model);
    b.Splice(Patrol(owner, agent, model, controller).Build());
    b.End();
    b.Splice(Rush(owner, agent, model, controller).Build());
    b.End();
    return b;
}

Builder PreyBehaviour::StaticRangedEnemy(const Owner& owner, const Agent& agent, const PreyModelPtr& model,
                                         Controller* controller) {
    Builder b(owner);
    b.Selector("selector");
    IsDead(b, model);
    NotRush(b, model);
    b.Splice(StaticPatrol(owner, agent, model, controller).Build());
    b.End();
    b.Splice(StaticRangedRush(owner, agent, model, controller).Build());
    b.End();
    return b;
}

Builder PreyBehaviour::Patrol(const Owner& owner, const Agent& agent, const PreyModelPtr& model, Controller* controller) {
    Builder b(owner);
    b.Selector("Patrol");
    b.Sequence("sequence");
    // One roll in five leads to an idle pass. A failed roll fails this sequence, and the Patrol
    // selector then falls through to the walk.
    b.RandomChance(1, 5, "RollIdle", Generator(controller));
    b.Splice(Idle(owner, agent, model, controller).Build());
    b.End();
    b.Sequence("sequence");
    b.Do({}, [controller] {
        controller->Walk();
        return NodeStatus::Success;
    });
    // The integer range leaves out its upper bound, so the walk lasts 3 or 4 seconds.
    const float walk = static_cast<float>(Rng(controller).Range(3, 5));
    Ext::FollowThePathAction(b, walk, model, agent, "FollowThePath");
    b.End();
    b.End();
    return b;
}

// The waits add up to between about 5 seconds (3 + 1 + 1, with no look at the player) and about 11
// seconds (4 + 2 + 3 + 2).
Builder PreyBehaviour::Idle(const Owner& owner, const Agent&, const PreyModelPtr& model, Controller* controller) {
    auto& random = Rng(controller);
    const float idle = static_cast<float>(random.Range(3, 5));
    const float firstWait = random.Range(1.0f, 2.0f);
    const float look = random.Range(1.5f, 3.0f);
    const float lastWait = static_cast<float>(random.Range(1, 3));
    Builder b(owner);
    b.Sequence("Idle");
    Ext::IdleBehaviour(b, controller, idle);
    b.WaitTime(firstWait);
    // Looking at the player is optional: without this wrapper a failed roll or a player out of
    // view would fail the whole idle sequence and skip the last wait.
    b.ReturnSuccess("return success");
    b.Sequence("sequence");
    b.RandomChance(2, 3, "RollLookAtPlayer", Generator(controller));
    Ext::CanLookAtPlayerCheck(b, controller, "CanLookAtPlayer");
    Ext::LookAtPlayer(b, model, controller, look, "LookingAtPlayer");
    b.End();
    b.End();
    b.WaitTime(lastWait);
    b.End();
    return b;
}

Builder PreyBehaviour::Rush(const Owner& owner, const Agent& agent, const PreyModelPtr& model, Controller* controller) {
    Builder b(owner);
    b.Sequence("Rush");
    // Without the Scream flag the first condition succeeds and the prey runs off at once. With it
    // the prey screams, turns for 0.3 seconds and waits 1.7 more, so it starts running after about
    // 2 seconds.
    b.Selector("selector");
    NotScreaming(b, model);
    b.Sequence("sequence");
    ScreamAction(b, controller);
    Ext::TurnToPlayer(b, model, controller, 0.3f, "TurningToPlayer");
    b.WaitTime(1.7f);
    b.End();
    b.End();
    b.Splice(MoveToChannel(owner, agent, model, controller).Build());
    // This node keeps returning Continue, so it has to stay last: a step placed after it would not
    // be reached.
    Ext::AttackTheTarget(b, model, controller, "AttackTheTarget");
    b.End();
    return b;
}

Builder PreyBehaviour::MoveToChannel(const Owner& owner, const Agent& agent, const PreyModelPtr& model,
                                     Controller* controller) {
    Builder b(owner);
    b.Sequence("sequence");
    Ext::MoveToChannel(b, agent, model, controller, "MoveToTarget");
    b.Splice(WaitForTheAttackingChannel(owner, agent, model, controller).Build());
    // The channel may have changed during the wait, so a second run covers the way from the
    // holding channel to the attacking one.
    Ext::MoveToChannel(b, agent, model, controller, "MoveToTarget");
    b.End();
    return b;
}

Builder PreyBehaviour::WaitForTheAttackingChannel(const Owner& owner, const Agent& agent, const PreyModelPtr& model,
                                                  Controller* controller) {
    Builder b(owner);
    b.RepeatUntilSuccess("WaitForTheAttackingChannel");
    b.Selector("selector");
    b.Condition("IsOnTheAttackingChannel", [model] { return OnAttackSpot(model); });
    // Turns the end of a holding pass into a failure, which makes the repeat test the channel
    // again. Without it one finished idle pass would end the wait on a channel that is no attack
    // spot.
    b.ReturnFailure("return failure");
    b.Sequence("sequence");
    // Tested at every tick, so a new attacking channel cuts the idle pass short. The Success given
    // here becomes a failure in the wrapper above, the repeat starts over, and
    // IsOnTheAttackingChannel then succeeds and ends the wait.
    b.Decorator("ChannelChangedDecorator", [model](Engine::BehaviourNode& child) {
        return model->ChannelChanged() && OnAttackSpot(model) ? NodeStatus::Success : child.Update();
    });
    b.Splice(WaitInTheHoldingChannel(owner, agent, model, controller).Build());
    b.End(); // decorator
    b.End(); // sequence
    b.End(); // return failure
    b.End(); // selector
    b.End(); // repeat
    return b;
}

Builder PreyBehaviour::WaitInTheHoldingChannel(const Owner& owner, const Agent& agent, const PreyModelPtr& model,
                                               Controller* controller) {
    Builder b(owner);
    b.Sequence("sequence");
    b.Splice(Idle(owner, agent, model, controller).Build());
    b.RandomChance(1, 5, "Scream", Generator(controller));
    ScreamAction(b, controller);
    b.End();
    return b;
}

Builder PreyBehaviour::StaticPatrol(const Owner& owner, const Agent&, const PreyModelPtr&, Controller* controller) {
    Builder b(owner);
    b.Selector("Patrol");
    Ext::IdleBehaviour(b, controller, 0.5f);
    b.End();
    return b;
}

// Unlike Rush, there is no turn or wait after the scream, so the shot follows directly.
Builder PreyBehaviour::StaticRangedRush(const Owner& owner, const Agent& agent, const PreyModelPtr& model,
                                        Controller* controller) {
    Builder b(owner);
    b.Parallel("parallel");
    b.Sequence("StaticRush");
    b.Selector("selector");
    NotScreaming(b, model);
    ScreamAction(b, controller);
    b.End();
    b.Splice(StaticRangedAttackTree(owner, agent, model, controller).Build());
    b.End();
    b.End();
    return b;
}

Builder PreyBehaviour::StaticRangedAttackTree(const Owner& owner, const Agent&, const PreyModelPtr& model,
                                              Controller* controller) {
    // One or two seconds of idling between shots, since the upper bound is left out.
    const float pause = static_cast<float>(Rng(controller).Range(1, 3));
    Builder b(owner);
    b.Selector("StaticRangedAttackTree");
    b.Sequence("sequence");
    Ext::StaticRangedAttackTheTarget(b, model, controller, "StaticRangedAttackTheTarget");
    Ext::IdleBehaviour(b, controller, pause);
    b.End();
    b.End();
    return b;
}

} // namespace Tarsk::AI
