/*
 * Watched updates and the switch-on both go through Bind, which either sets up the layout now or
 * leaves a flag for OnSwitchOn to pick up.
 */
#include "ui/connector/DynamicLayoutBinding.h"

namespace ZEV::LibraryConnector {

DynamicLayoutBinding::DynamicLayoutBinding(Engine::Ref<Layouts::DynamicLayout> layout,
                                           AdapterFactory createAdapter)
    : watchers(std::make_shared<Base::ComplexSwitchable>()), layout(std::move(layout)),
      createAdapter(std::move(createAdapter)) {
    watchers->On();
}

void DynamicLayoutBinding::Destroy() {
    watchers->Off();
}

void DynamicLayoutBinding::OnSwitchOn() {
    BaseSwitchable::OnSwitchOn();
    // IsOn() must already be true here: otherwise Bind would just set the flag again and the line
    // after it would lose the rebuild.
    if (bindOnSwitchOn) {
        Bind();
        bindOnSwitchOn = false;
    }
}

void DynamicLayoutBinding::OnSwitchOff() {
    BaseSwitchable::OnSwitchOff();
    // From here only updates that arrive while off count, and the flag merges them: three updates
    // give one rebuild at the next switch-on.
    bindOnSwitchOn = false;
}

void DynamicLayoutBinding::Bind() {
    if (IsOn())
        layout->Setup(createAdapter());
    else
        bindOnSwitchOn = true;
}

} // namespace ZEV::LibraryConnector
