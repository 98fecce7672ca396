/*
 * Adds a listener to an event when switched on and removes it when switched off or destroyed. The
 * event is looked up afresh each time through Event(), which gives null once the owner is gone.
 */
#include "game/ui/CustomEventBinding.h"

#include <utility>

namespace Tarsk::Views {

CustomEventBinding::CustomEventBinding(const std::shared_ptr<Engine::Event<>>& customEvent, std::function<void()> callback)
    : modelEvent(customEvent), callback(std::move(callback)) {}

CustomEventBinding::CustomEventBinding(Engine::Event<>& customEvent, std::function<void()> callback,
                                       Engine::Ref<Engine::Object> eventOwner)
    : objectEvent(&customEvent), eventOwner(std::move(eventOwner)), callback(std::move(callback)) {}

// Done here because a base destructor could no longer reach this class's override; harmless if
// already off.
CustomEventBinding::~CustomEventBinding() { OnSwitchOff(); }

Engine::Event<>* CustomEventBinding::Event() const {
    if (objectEvent) return eventOwner ? objectEvent : nullptr;
    // Not kept past this call: the weak pointer is locked only to see that the model still lives.
    auto locked = modelEvent.lock();
    return locked.get();
}

void CustomEventBinding::Run() {
    if (callback) callback();
}

void CustomEventBinding::OnSwitchOn() {
    if (auto* event = Event()) handle = event->Add(life.Bind(this, &CustomEventBinding::Run));
}

void CustomEventBinding::OnSwitchOff() {
    if (!handle) return;
    if (auto* event = Event()) event->Remove(handle);
    // Cleared even if the event is gone, so a repeated switch-off returns early.
    handle = 0;
}

} // namespace Tarsk::Views
