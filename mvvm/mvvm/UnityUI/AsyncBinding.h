#pragma once
#include <memory>
#include <utility>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::MVVM::UnityUI {

// A binding whose work is a task: each applied value starts DoBindAsync without awaiting it. The
// token is cancelled while the binding is off (also before its first switch-on); every switch-on
// makes a fresh source, so a task started while on runs until the next switch-off.
template <class TTarget, class TValue>
class AsyncBinding : public TargetBinding<TTarget, TValue> {
public:
    AsyncBinding(TTarget target, std::shared_ptr<IObservableValue<TValue>> source)
        : TargetBinding<TTarget, TValue>(std::move(target), std::move(source)) {
        cancellationTokenSource->Cancel();
    }
    AsyncBinding(TTarget target, TValue value) : TargetBinding<TTarget, TValue>(std::move(target), std::move(value)) {
        cancellationTokenSource->Cancel();
    }

    Engine::CancellationToken CancellationToken() const { return cancellationTokenSource->Token(); }

protected:
    void OnSwitchOn() override {
        cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
        TargetBinding<TTarget, TValue>::OnSwitchOn();
    }
    void OnSwitchOff() override {
        cancellationTokenSource->Cancel();
        TargetBinding<TTarget, TValue>::OnSwitchOff();
    }

    void DoBind(const TValue& value) override { DoBindAsync(value).Forget(); }
    // The base does nothing and completes at once.
    virtual Engine::Task<> DoBindAsync(const TValue&) { return Engine::Task<>::CompletedTask(); }

private:
    std::unique_ptr<Engine::CancellationTokenSource> cancellationTokenSource =
        std::make_unique<Engine::CancellationTokenSource>();
};

} // namespace ZEV::MVVM::UnityUI
