#pragma once
// Listed on animation states: raises enter and exit with the state's information.
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/base/Event.h"

namespace Tarsk::Controllers {

class AnimationStateObserver : public Engine::AnimatorStateBehaviour {
public:
    AnimationStateObserver();

    Engine::Event<const Engine::AnimatorStateInfo&> enter;
    Engine::Event<const Engine::AnimatorStateInfo&> exit;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Tarsk::Controllers
