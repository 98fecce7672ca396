#pragma once
#include <memory>

#include "core/base/BaseSwitchable.h"
#include "core/base/Boxed.h"
#include "core/base/ICommand.h"
#include "engine/ui/Button.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace ZEV::MVVM::UnityUI {

// While on, a click of the button starts the command with the model and does not wait for it; the
// command itself decides whether it can run. Off, clicks reach nothing.
class ButtonClickBinding : public Base::BaseSwitchable {
public:
    ButtonClickBinding(Engine::Ref<Engine::Button> button, Base::Boxed model, std::shared_ptr<Base::ICommand<>> command);
    ~ButtonClickBinding() override;

    void Run();

protected:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

private:
    Engine::Ref<Engine::Button> button;
    Base::Boxed model;
    std::shared_ptr<Base::ICommand<>> command;
    ListenerLife life;
    Engine::EventHandle clickHandle = 0;
};

} // namespace ZEV::MVVM::UnityUI
