#include "game/ui/CustomEventBinding.h"

#include <utility>

namespace Tarsk::Views {

CustomEventBinding::CustomEventBinding(Engine::Event<>& customEvent, std::function<void()> callback,
                                       Engine::Ref<Engine::Object> eventOwner)
    : customEvent(customEvent), callback(std::move(callback)), eventOwner(std::move(eventOwner)),
      owned(this->eventOwner.alive()) {}

CustomEventBinding::~CustomEventBinding() { OnSwitchOff(); }

void CustomEventBinding::Run() {
    if (callback) callback();
}

void CustomEventBinding::OnSwitchOn() {
    if (owned && !eventOwner) return;
    handle = customEvent.Add(life.Bind(this, &CustomEventBinding::Run));
}

void CustomEventBinding::OnSwitchOff() {
    if (!handle) return;
    if (!owned || eventOwner) customEvent.Remove(handle);
    handle = 0;
}

} // namespace Tarsk::Views
