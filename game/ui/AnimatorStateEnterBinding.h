#pragma once
#include <memory>
#include <string>

#include "core/base/BaseSwitchable.h"
#include "core/base/ICommand.h"
#include "engine/animation/Animator.h"

namespace Tarsk::Code::Utils {

// While on, entering the named state of the animator (as told by its OnStateEnterEventAnimatorBehaviour
// instances) starts the command without an argument and without awaiting it.
class AnimatorStateEnterBinding : public ZEV::Base::BaseSwitchable {
public:
    AnimatorStateEnterBinding(Engine::Ref<Engine::Animator> animator, std::string stateName,
                              std::shared_ptr<ZEV::Base::ICommand<>> command);
    ~AnimatorStateEnterBinding() override;

    void Run();

protected:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

private:
    Engine::Ref<Engine::Animator> animator;
    std::string stateName;
    std::shared_ptr<ZEV::Base::ICommand<>> command;
};

} // namespace Tarsk::Code::Utils
