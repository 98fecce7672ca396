/*
 * Subscribes Run to the tooltip's long press while the binding is switched on, and removes that
 * subscription by its handle.
 */
#include "game/ui/TooltipBinding.h"

#include <utility>

namespace Tarsk::Views {

TooltipBinding::TooltipBinding(Engine::Ref<Tooltip> tooltip, ZEV::Base::Boxed model,
                               std::shared_ptr<ZEV::Base::ICommand<>> command)
    : tooltip(std::move(tooltip)), model(std::move(model)), command(std::move(command)) {}

TooltipBinding::~TooltipBinding() { OnSwitchOff(); }

void TooltipBinding::Run() {
    if (command) command->Fire(model).Forget();
}

void TooltipBinding::OnSwitchOn() { handle = tooltip->onLongPress().Add(life.Bind(this, &TooltipBinding::Run)); }

void TooltipBinding::OnSwitchOff() {
    // Zero means not subscribed, so the destructor can repeat this after a normal switch-off.
    if (!handle) return;
    if (tooltip) tooltip->onLongPress().Remove(handle);
    handle = 0;
}

} // namespace Tarsk::Views
