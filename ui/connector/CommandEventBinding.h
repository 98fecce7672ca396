#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "core/base/BaseSwitchable.h"
#include "core/base/Boxed.h"
#include "core/base/ICommand.h"
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace ZEV::LibraryConnector {

// While on, each report of the control's event fires the command with the reported value (boxed) and
// does not wait for it; the command decides itself whether it can run, and a failure of its task goes
// to the report of failures nobody awaited. A null command listens and fires nothing.
template <class TControl, class TArg, Engine::Event<TArg>& (TControl::*EventOf)()>
class CommandEventBinding : public Base::BaseSwitchable {
public:
    CommandEventBinding(Engine::Ref<TControl> control, std::shared_ptr<Base::ICommand<>> command)
        : control(std::move(control)), command(std::move(command)) {}
    ~CommandEventBinding() override { StopListening(); }
    CommandEventBinding(const CommandEventBinding&) = delete;
    CommandEventBinding& operator=(const CommandEventBinding&) = delete;

protected:
    void OnSwitchOn() override {
        BaseSwitchable::OnSwitchOn();
        handle = ((*control).*EventOf)().Add(life.Bind(this, &CommandEventBinding::Run));
    }
    void OnSwitchOff() override {
        BaseSwitchable::OnSwitchOff();
        StopListening();
    }

    const Engine::Ref<TControl> control;
    const std::shared_ptr<Base::ICommand<>> command;

private:
    void Run(TArg value) {
        if (command) command->Fire(Base::Boxed(std::remove_cvref_t<TArg>(value))).Forget();
    }

    void StopListening() {
        if (!handle) return;
        // A destroyed control has no listeners left to remove.
        if (control) ((*control).*EventOf)().Remove(handle);
        handle = 0;
    }

    MVVM::ListenerLife life;
    Engine::EventHandle handle = 0;
};

} // namespace ZEV::LibraryConnector
