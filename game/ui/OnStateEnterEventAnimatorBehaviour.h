#pragma once
// A state behaviour that tells listeners when its animator enters a state: onStateEnterEvent with
// the entered state's short-name hash for every entry, and the callbacks registered for that state.
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/base/Event.h"

namespace Tarsk::Code {

class OnStateEnterEventAnimatorBehaviour : public Engine::AnimatorStateBehaviour {
public:
    using Listener = Engine::Delegate<>;

    Engine::Event<int> onStateEnterEvent;

    void SetListener(std::string_view stateName, Listener listener);
    // Removes the last equal listener of the state.
    void RemoveListener(std::string_view stateName, const Listener& listener);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    std::map<int, std::vector<Listener>> listeners;
};

} // namespace Tarsk::Code
