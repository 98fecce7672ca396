#pragma once
#include <utility>

#include "engine/tasks/Cancellation.h"
#include "ui/connector/BaseViewModel.h"
#include "ui/windows/IWindowLifecycle.h"

namespace ZEV::LibraryConnector {

// The base of window view models: the window forwards each life-cycle step here.
template <class TContext>
class BaseWindowViewModel : public BaseViewModel<TContext>, public virtual WindowManager::IWindowLifecycle {
public:
    explicit BaseWindowViewModel(TContext context) : BaseViewModel<TContext>(std::move(context)) {}

    Engine::Task<> OnSetup() override { return {}; }
    // Keeps the token for the derived view model.
    Engine::Task<> OnEnter(Engine::CancellationToken token) override {
        cancellationToken = std::move(token);
        return {};
    }
    Engine::Task<> OnExit() override { return {}; }
    Engine::Task<> Flow() override { return {}; }
    Engine::Task<> OnResume() override { return {}; }
    Engine::Task<> OnPause() override { return {}; }

protected:
    // The token of the last OnEnter; the never-cancelled token before the first.
    const Engine::CancellationToken& CancellationToken() const { return cancellationToken; }

private:
    Engine::CancellationToken cancellationToken;
};

} // namespace ZEV::LibraryConnector
