#include "mvvm/mvvm/UnityUI/ButtonClickBinding.h"

#include <utility>

namespace ZEV::MVVM::UnityUI {

ButtonClickBinding::ButtonClickBinding(Engine::Ref<Engine::Button> button, Base::Boxed model,
                                       std::shared_ptr<Base::ICommand<>> command)
    : button(std::move(button)), model(std::move(model)), command(std::move(command)) {}

ButtonClickBinding::~ButtonClickBinding() { OnSwitchOff(); }

void ButtonClickBinding::Run() {
    // Failures of the started command go to the report of tasks nobody awaited.
    if (command) command->Fire(model).Forget();
}

void ButtonClickBinding::OnSwitchOn() { clickHandle = button->onClick().Add(life.Bind(this, &ButtonClickBinding::Run)); }

void ButtonClickBinding::OnSwitchOff() {
    if (!clickHandle) return;
    // A destroyed button has no listeners left to remove.
    if (button) button->onClick().Remove(clickHandle);
    clickHandle = 0;
}

} // namespace ZEV::MVVM::UnityUI
