#pragma once
#include <exception>
#include <memory>

#include "engine/base/Exceptions.h"
#include "ui/connector/BaseViewMVVM.h"
#include "ui/connector/WindowParts.h"
#include "ui/windows/IWindow.h"

namespace ZEV::LibraryConnector {

// A window that is a view element of a window view model: each life-cycle step sets the window's
// state first and then awaits the view model's step (the close waits are released before the view
// model's exit). Setup is the view element's: it shows the view model.
template <class TContext, class TViewModel>
class BaseWindowMVVM : public BaseViewMVVM<TContext, TViewModel>,
                       public WindowParts,
                       public virtual WindowManager::IWindow<std::shared_ptr<TViewModel>> {
public:
    Engine::Task<> OnSetup() override {
        return ToViewModel([](TViewModel& vm) { return vm.OnSetup(); });
    }
    // The view model gets a token that is also cancelled when the window is destroyed, so its steps'
    // waits end when the window closes.
    Engine::Task<> OnEnter(Engine::CancellationToken cancellationToken) override {
        currentState = WindowManager::WindowState::Started;
        Engine::CancellationToken token = ClosingToken(std::move(cancellationToken));
        return ToViewModel([&](TViewModel& vm) { return vm.OnEnter(token); });
    }
    Engine::Task<> OnExit() override {
        MarkExited();
        return ToViewModel([](TViewModel& vm) { return vm.OnExit(); });
    }
    Engine::Task<> Flow() override {
        return ToViewModel([](TViewModel& vm) { return vm.Flow(); });
    }
    Engine::Task<> OnResume() override {
        currentState = WindowManager::WindowState::Resumed;
        return ToViewModel([](TViewModel& vm) { return vm.OnResume(); });
    }
    Engine::Task<> OnPause() override {
        currentState = WindowManager::WindowState::Paused;
        return ToViewModel([](TViewModel& vm) { return vm.OnPause(); });
    }

    using Self = BaseWindowMVVM<TContext, TViewModel>;
    ENGINE_DERIVED_FIELDS(Self, Engine::UIBehaviour, animations, transparency)

protected:
    // The creation step.
    void Awake() override { StartTransparency(Engine::Delegate<>(this, &BaseWindowMVVM::RaiseTransparencyChanged)); }

    virtual void SignalTransparencyChanged() { transparencyChanged.Invoke(); }

private:
    void RaiseTransparencyChanged() { SignalTransparencyChanged(); }

    // The view model's step; a failure (or a window without a view model) fails the task. A step that
    // goes on after the call holds its view model until it ends: the window, often the view model's
    // only owner, may be destroyed meanwhile.
    template <class Step>
    Engine::Task<> ToViewModel(Step step) {
        try {
            if (!this->viewModel) throw Engine::NullReferenceException("BaseWindowMVVM: the window has no view model");
            std::shared_ptr<TViewModel> viewModel = this->viewModel;
            Engine::Task<> running = step(*viewModel);
            if (running.IsCompleted()) return running;
            return Holding(std::move(viewModel), std::move(running));
        } catch (...) {
            return Engine::Task<>::FromException(std::current_exception());
        }
    }
    static Engine::Task<> Holding(std::shared_ptr<TViewModel> viewModel, Engine::Task<> running) {
        co_await running;
        viewModel.reset();
    }

    // The given token linked with the window's destruction.
    Engine::CancellationToken ClosingToken(Engine::CancellationToken given) {
        Engine::CancellationToken closing = this->DestroyCancellationToken();
        if (!given.CanBeCanceled()) return closing;
        linkedTokenSource = Engine::CancellationTokenSource::CreateLinkedTokenSource({std::move(given), closing});
        return linkedTokenSource->Token();
    }

    std::shared_ptr<Engine::CancellationTokenSource> linkedTokenSource;
};

} // namespace ZEV::LibraryConnector
