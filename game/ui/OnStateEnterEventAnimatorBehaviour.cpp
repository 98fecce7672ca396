/*
 * Keeps callbacks in lists keyed by the hash of a state's name and runs a state's list, in the
 * order of adding, when the animator enters it.
 */
#include "game/ui/OnStateEnterEventAnimatorBehaviour.h"

#include <algorithm>
#include <utility>

namespace Tarsk::Code {

// Adds and never replaces: a listener set twice runs twice per entry and needs two removals.
void OnStateEnterEventAnimatorBehaviour::SetListener(std::string_view stateName, Listener listener) {
    listeners[Engine::Animator::StringToHash(stateName)].push_back(std::move(listener));
}

void OnStateEnterEventAnimatorBehaviour::RemoveListener(std::string_view stateName, const Listener& listener) {
    auto found = listeners.find(Engine::Animator::StringToHash(stateName));
    if (found == listeners.end()) return;
    auto& list = found->second;
    // The search runs from the back to find the latest equal listener; next(last).base() is the
    // forward iterator to that same element, which erase needs.
    auto last = std::find(list.rbegin(), list.rend(), listener);
    if (last != list.rend()) list.erase(std::next(last).base());
}

void OnStateEnterEventAnimatorBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                                      int layerIndex) {
    Engine::AnimatorStateBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    onStateEnterEvent.Invoke(stateInfo.shortNameHash);
    auto found = listeners.find(stateInfo.shortNameHash);
    if (found == listeners.end()) return;
    // A copy: a listener may add or remove listeners of the state.
    const std::vector<Listener> current = found->second;
    for (const Listener& listener : current)
        if (listener) listener();
}

} // namespace Tarsk::Code
