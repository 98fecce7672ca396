#pragma once
// The prey's behaviour trees and the subtrees they splice in. Each returns its builder; the caller
// takes the builder's tree, owned by the prey's scene object. A subtree is built anew wherever it is
// spliced in, so the times drawn at build time (from the hunt's random source) are drawn separately for
// each place and fixed for the tree's life.
#include <memory>

#include "engine/ai/BehaviourTreeBuilder.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "minigame/flow/PreyModel.h"

namespace Tarsk::Controllers {
class PreyController;
}

namespace Tarsk::AI {

struct PreyBehaviour {
    using Builder = Engine::BehaviourTreeBuilder;
    using Owner = Engine::Ref<Engine::SceneObject>;
    using Agent = Engine::Ref<Engine::NavigationAgent>;
    using PreyModelPtr = std::shared_ptr<Model::PreyModel>;
    using Controller = Controllers::PreyController;

    // Patrol in the stealth phase; scream, run to a channel, wait for an attacking one and attack in
    // the rush.
    static Builder Default(const Owner& owner, const Agent& agent, const PreyModelPtr& model, Controller* controller);
    // Idle in the stealth phase; fire at the barrier in the rush.
    static Builder StaticRangedEnemy(const Owner& owner, const Agent& agent, const PreyModelPtr& model,
                                     Controller* controller);

    static Builder Patrol(const Owner& owner, const Agent& agent, const PreyModelPtr& model, Controller* controller);
    static Builder Rush(const Owner& owner, const Agent& agent, const PreyModelPtr& model, Controller* controller);
    static Builder StaticPatrol(const Owner& owner, const Agent& agent, const PreyModelPtr& model, Controller* controller);
    static Builder StaticRangedRush(const Owner& owner, const Agent& agent, const PreyModelPtr& model,
                                    Controller* controller);
    static Builder Idle(const Owner& owner, const Agent& agent, const PreyModelPtr& model, Controller* controller);
    static Builder MoveToChannel(const Owner& owner, const Agent& agent, const PreyModelPtr& model, Controller* controller);
    static Builder StaticRangedAttackTree(const Owner& owner, const Agent& agent, const PreyModelPtr& model,
                                          Controller* controller);
    static Builder WaitForTheAttackingChannel(const Owner& owner, const Agent& agent, const PreyModelPtr& model,
                                              Controller* controller);
    static Builder WaitInTheHoldingChannel(const Owner& owner, const Agent& agent, const PreyModelPtr& model,
                                           Controller* controller);
};

} // namespace Tarsk::AI
