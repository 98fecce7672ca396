/*
 * Offers the prey nodes as static functions that can be mixed with the builder's own calls, since
 * the same builder reference goes in and comes out. The struct holds no state and merely groups
 * the functions with their shared type names.
 */
#pragma once
// Adds the game's prey nodes under a tree builder's open node; each returns the builder.
#include <memory>
#include <string>

#include "engine/ai/BehaviourTreeBuilder.h"
#include "engine/navigation/NavigationAgent.h"
#include "minigame/flow/PreyModel.h"

namespace Tarsk::Controllers {
// A declaration is enough, because the controller is only passed on as a pointer here.
class PreyController;
}

namespace Tarsk::AI {

struct BehaviorTreeBuilderExtensions {
    using Builder = Engine::BehaviourTreeBuilder;
    using PreyModelPtr = std::shared_ptr<Model::PreyModel>;
    using Controller = Controllers::PreyController;

    // The duration comes first here, whereas the other timed nodes take it after the controller.
    static Builder& FollowThePathAction(Builder& builder, float duration, const PreyModelPtr& model,
                                        const Engine::Ref<Engine::NavigationAgent>& agent, std::string name);
    // Agent before model, the reverse of FollowThePathAction.
    static Builder& MoveToChannel(Builder& builder, const Engine::Ref<Engine::NavigationAgent>& agent,
                                  const PreyModelPtr& model, Controller* controller, std::string name);
    static Builder& AttackTheTarget(Builder& builder, const PreyModelPtr& model, Controller* controller, std::string name);
    static Builder& StaticRangedAttackTheTarget(Builder& builder, const PreyModelPtr& model, Controller* controller,
                                                std::string name);
    static Builder& LookAtPlayer(Builder& builder, const PreyModelPtr& model, Controller* controller, float duration,
                                 std::string name);
    static Builder& TurnToPlayer(Builder& builder, const PreyModelPtr& model, Controller* controller, float duration,
                                 std::string name);
    // Answers within a single update with success or failure, so it can serve as a condition ahead
    // of other nodes.
    static Builder& CanLookAtPlayerCheck(Builder& builder, Controller* controller, std::string name);
    // Idle nodes stay unnamed.
    static Builder& IdleBehaviour(Builder& builder, Controller* controller, float duration);
};

} // namespace Tarsk::AI
