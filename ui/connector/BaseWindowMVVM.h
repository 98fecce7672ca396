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
    Engine::Task<> OnEnter(Engine::CancellationToken cancellationToken) override {
        currentState = WindowManager::WindowState::Started;
        return ToViewModel([&](TViewModel& vm) { return vm.OnEnter(cancellationToken); });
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

    // The view model's step; a failure (or a window without a view model) fails the task.
    template <class Step>
    Engine::Task<> ToViewModel(Step step) {
        try {
            if (!this->viewModel) throw Engine::NullReferenceException("BaseWindowMVVM: the window has no view model");
            return step(*this->viewModel);
        } catch (...) {
            return Engine::Task<>::FromException(std::current_exception());
        }
    }
};

} // namespace ZEV::LibraryConnector
