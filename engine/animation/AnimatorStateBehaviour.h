#pragma once
// Code attached to animator states. Each animator makes its own instance of every behaviour its
// controller's states list (Animator::GetBehaviours<T>() finds them); they are run-time objects with no
// stored settings. Types are registered by name so authored controllers can list them:
//     AnimatorStateBehaviour::Register<AnimationStateObserver>("Tarsk.AI.AnimationStateObserver");
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {

class Animator;

class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }

    template <class T>
    static void Register(const std::string& name) {
        detail::RegisterStateBehaviour(name, [] { return std::make_unique<T>(); });
    }
};

} // namespace Engine
