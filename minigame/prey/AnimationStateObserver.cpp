/*
 * Forwards the animator's state callbacks to two events, passing on the state information and
 * dropping the animator and layer index.
 */
#include "minigame/prey/AnimationStateObserver.h"

namespace Tarsk::Controllers {

AnimationStateObserver::AnimationStateObserver() {
    // Gives each event one listener that does nothing.
    enter.Add([](const Engine::AnimatorStateInfo&) {});
    exit.Add([](const Engine::AnimatorStateInfo&) {});
}

void AnimationStateObserver::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    enter(stateInfo);
}

void AnimationStateObserver::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    exit(stateInfo);
}

} // namespace Tarsk::Controllers
