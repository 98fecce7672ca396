/*
 * Each function builds one node from PreyActions.h, moves the name into it and passes ownership to
 * the builder through AddNode. Nothing is kept here, so the nodes' behaviour, timing and clean-up
 * lie entirely in their own classes. The nodes call the controller without a null check, so a tree
 * that is going to run needs a real one.
 */
#include "minigame/prey/BehaviorTreeBuilderExtensions.h"

#include "minigame/prey/PreyActions.h"

namespace Tarsk::AI {

using Builder = BehaviorTreeBuilderExtensions::Builder;

Builder& BehaviorTreeBuilderExtensions::FollowThePathAction(Builder& builder, float duration, const PreyModelPtr& model,
                                                            const Engine::Ref<Engine::NavigationAgent>& agent,
                                                            std::string name) {
    return builder.AddNode(std::make_unique<FollowThePathBehaviour>(std::move(name), model, agent, duration));
}

// A null agent is accepted, but the node then keeps returning Continue and never succeeds by
// itself.
Builder& BehaviorTreeBuilderExtensions::MoveToChannel(Builder& builder, const Engine::Ref<Engine::NavigationAgent>& agent,
                                                      const PreyModelPtr& model, Controller* controller, std::string name) {
    // Inside this function the bare name means the function itself; the AI:: prefix reaches the
    // node class.
    return builder.AddNode(std::make_unique<AI::MoveToChannel>(std::move(name), model, agent, controller));
}

Builder& BehaviorTreeBuilderExtensions::AttackTheTarget(Builder& builder, const PreyModelPtr& model, Controller* controller,
                                                        std::string name) {
    return builder.AddNode(std::make_unique<AttackTheTargetBehaviour>(std::move(name), model, controller));
}

// Unlike the timed nodes, this one takes no duration: it succeeds once the controller reports that
// the ranged attack was fired.
Builder& BehaviorTreeBuilderExtensions::StaticRangedAttackTheTarget(Builder& builder, const PreyModelPtr& model,
                                                                    Controller* controller, std::string name) {
    return builder.AddNode(std::make_unique<StaticRangedAttackTheTargetBehaviour>(std::move(name), model, controller));
}

Builder& BehaviorTreeBuilderExtensions::LookAtPlayer(Builder& builder, const PreyModelPtr& model, Controller* controller,
                                                     float duration, std::string name) {
    return builder.AddNode(std::make_unique<LookAtPlayerBehaviour>(std::move(name), model, controller, duration));
}

Builder& BehaviorTreeBuilderExtensions::TurnToPlayer(Builder& builder, const PreyModelPtr& model, Controller* controller,
                                                     float duration, std::string name) {
    return builder.AddNode(std::make_unique<TurnToPlayerBehaviour>(std::move(name), model, controller, duration));
}

// Needs no model, since the check reads everything from the controller.
Builder& BehaviorTreeBuilderExtensions::CanLookAtPlayerCheck(Builder& builder, Controller* controller, std::string name) {
    return builder.AddNode(std::make_unique<CanLookAtPlayer>(std::move(name), controller));
}

Builder& BehaviorTreeBuilderExtensions::IdleBehaviour(Builder& builder, Controller* controller, float duration) {
    // Qualified for the same reason as in MoveToChannel: the function hides the class of the same
    // name.
    return builder.AddNode(std::make_unique<AI::IdleBehaviour>(controller, duration));
}

} // namespace Tarsk::AI
