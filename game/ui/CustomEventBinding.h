#pragma once
#include <functional>
#include <memory>

#include "core/base/BaseSwitchable.h"
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace Tarsk::Views {

// While on, every invocation of the event calls the callback (none: nothing). The event is never
// reached once its owner is gone: it is given either as a pointer sharing its model's ownership (an
// aliasing shared_ptr, held weakly) or with the engine object it belongs to.
class CustomEventBinding : public ZEV::Base::BaseSwitchable {
public:
    // `customEvent` shares the ownership of the model holding it, e.g.
    // std::shared_ptr<Engine::Event<>>(viewModel, &viewModel->Show()).
    CustomEventBinding(const std::shared_ptr<Engine::Event<>>& customEvent, std::function<void()> callback);
    // An event member of an engine object.
    CustomEventBinding(Engine::Event<>& customEvent, std::function<void()> callback, Engine::Ref<Engine::Object> eventOwner);
    ~CustomEventBinding() override;

    void Run();

protected:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

private:
    // The event while its owner lives, else null.
    Engine::Event<>* Event() const;

    std::weak_ptr<Engine::Event<>> modelEvent;
    Engine::Event<>* objectEvent = nullptr;
    Engine::Ref<Engine::Object> eventOwner;
    std::function<void()> callback;
    ZEV::MVVM::ListenerLife life;
    Engine::EventHandle handle = 0;
};

} // namespace Tarsk::Views
