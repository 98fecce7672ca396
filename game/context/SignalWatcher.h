#pragma once
// Listens to a signal while switched on. View models register their watchers so that the
// subscription follows the view model's active period. A watcher switched off or destroyed removes its
// listener, and a dispatch in progress skips a listener removed so, even one listed in it: a watcher
// destroyed by an earlier callback of the same dispatch is not called. A watcher without a signal
// switches and does nothing else.
#include <memory>
#include <utility>

#include "core/base/BaseSwitchable.h"
#include "game/context/Signal.h"

namespace Tarsk::Code::Signals {

template <class... T> class SignalWatcher : public ZEV::Base::BaseSwitchable {
public:
    using Handler = typename Signal<T...>::Callback;

    SignalWatcher(Handler handler, std::shared_ptr<Signal<T...>> signal)
        : signal(std::move(signal)), handler(std::move(handler)) {}
    ~SignalWatcher() override {
        if (IsOn() && signal) signal->RemoveListener(handler);
    }
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

protected:
    void OnSwitchOn() override {
        if (signal) signal->AddListener(handler);
    }
    void OnSwitchOff() override {
        if (signal) signal->RemoveListener(handler);
    }

private:
    std::shared_ptr<Signal<T...>> signal;
    Handler handler;
};

} // namespace Tarsk::Code::Signals
