/*
 * Links a button's onClick to a command for as long as the binding is on; clickHandle is nonzero
 * just while a listener is registered.
 */
#include "game/ui/TarskButtonClickBinding.h"

#include <utility>

namespace Tarsk::Views {

TarskButtonClickBinding::TarskButtonClickBinding(Engine::Ref<TarskButton> button, ZEV::Base::Boxed model,
                                                 std::shared_ptr<ZEV::Base::ICommand<>> command)
    : button(std::move(button)), model(std::move(model)), command(std::move(command)) {}

// In a destructor the call resolves to this class's OnSwitchOff, and the handle test there makes
// it harmless after an earlier switch-off.
TarskButtonClickBinding::~TarskButtonClickBinding() { OnSwitchOff(); }

void TarskButtonClickBinding::Run() {
    if (command) command->Fire(model).Forget();
}

void TarskButtonClickBinding::OnSwitchOn() {
    clickHandle = button->onClick().Add(life.Bind(this, &TarskButtonClickBinding::Run));
}

void TarskButtonClickBinding::OnSwitchOff() {
    if (!clickHandle) return;
    if (button) button->onClick().Remove(clickHandle);
    clickHandle = 0;
}

} // namespace Tarsk::Views
