#pragma once
#include <functional>

#include "core/base/BaseSwitchable.h"
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace Tarsk::Views {

// While on, every invocation of the event calls the callback (none: nothing). The event must outlive
// the binding, or belong to the given engine object: once that object is destroyed the event is not
// touched again.
class CustomEventBinding : public ZEV::Base::BaseSwitchable {
public:
    CustomEventBinding(Engine::Event<>& customEvent, std::function<void()> callback,
                       Engine::Ref<Engine::Object> eventOwner = {});
    ~CustomEventBinding() override;

    void Run();

protected:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

private:
    Engine::Event<>& customEvent;
    std::function<void()> callback;
    Engine::Ref<Engine::Object> eventOwner;
    bool owned;
    ZEV::MVVM::ListenerLife life;
    Engine::EventHandle handle = 0;
};

} // namespace Tarsk::Views
