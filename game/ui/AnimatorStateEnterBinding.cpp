/*
 * Links animator states to a command by listening on the animator's state behaviours between
 * switch-on and switch-off.
 */
#include "game/ui/AnimatorStateEnterBinding.h"

#include <utility>

#include "game/ui/OnStateEnterEventAnimatorBehaviour.h"

namespace Tarsk::Code::Utils {

AnimatorStateEnterBinding::AnimatorStateEnterBinding(Engine::Ref<Engine::Animator> animator, std::string stateName,
                                                     std::shared_ptr<ZEV::Base::ICommand<>> command)
    : animator(std::move(animator)), stateName(std::move(stateName)), command(std::move(command)) {}

AnimatorStateEnterBinding::~AnimatorStateEnterBinding() {
    // The listeners hold a plain pointer to this object, so they must be gone before it is. The
    // base destructor could not do this, as this class's override is no longer reachable from
    // there.
    if (IsOn()) OnSwitchOff();
}

void AnimatorStateEnterBinding::Run() {
    if (command) command->Fire(ZEV::Base::Boxed()).Forget();
}

void AnimatorStateEnterBinding::OnSwitchOn() {
    for (auto* behaviour : animator->GetBehaviours<OnStateEnterEventAnimatorBehaviour>())
        behaviour->SetListener(stateName, {this, &AnimatorStateEnterBinding::Run});
}

void AnimatorStateEnterBinding::OnSwitchOff() {
    // The behaviours live as long as their animator.
    if (!animator) return;
    // Removal passes the same state name and method as SetListener did, to name the same listener.
    for (auto* behaviour : animator->GetBehaviours<OnStateEnterEventAnimatorBehaviour>())
        behaviour->RemoveListener(stateName, {this, &AnimatorStateEnterBinding::Run});
}

} // namespace Tarsk::Code::Utils
