#pragma once
// The base of the game's windows: a window of the window library showing a TarskWindowViewModel, with
// a binding generator made on first use and the standard furniture, each optional: the back button
// and the backdrop button fire the view model's Back, the top bar shows its TopBarViewModel and the
// notch adjuster follows its Notch. TarskWindow<TViewModel, TResult> also hands back the view model's
// Result when the window exits.
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/tasks/TaskCompletionSource.h"
#include "game/context/IContext.h"
#include "game/ui/BindingGenerator.h"
#include "game/ui/NotchAdjuster.h"
#include "game/ui/TarskButtonWrapper.h"
#include "game/ui/TarskWindowViewModel.h"
#include "game/ui/TopBarViewWrapper.h"
#include "ui/connector/BaseWindowMVVM.h"
#include "ui/windows/IWindow.h"

namespace Tarsk::Views {

template <class... T>
class TarskWindow;

template <class TViewModel>
class TarskWindow<TViewModel> : public ZEV::LibraryConnector::BaseWindowMVVM<std::shared_ptr<IContext>, TViewModel> {
    static_assert(std::is_base_of_v<ViewModels::TarskWindowViewModel<>, TViewModel>,
                  "a Tarsk window shows a TarskWindowViewModel");
    using Base = ZEV::LibraryConnector::BaseWindowMVVM<std::shared_ptr<IContext>, TViewModel>;

public:
    // The same generator on every read.
    BindingGenerator& Bind() {
        if (!bind) bind = std::make_unique<BindingGenerator>(*this);
        return *bind;
    }

    using Self = TarskWindow<TViewModel>;
    ENGINE_DERIVED_FIELDS(Self, Base, backButton, closeBlende, topBar, notch)

    // Serialised, each optional.
    Engine::Ref<TarskButtonWrapper> backButton;
    Engine::Ref<TarskButtonWrapper> closeBlende;
    Engine::Ref<TopBarViewWrapper> topBar;
    Engine::Ref<Code::Notch::View::NotchAdjuster> notch;

protected:
    TarskWindow() = default;

    void CreateBindings() override {
        Base::CreateBindings();
        const auto& vm = this->viewModel;
        if (backButton && backButton->View()) Bind().TarskButtonClick(backButton->View(), vm->Back());
        if (closeBlende && closeBlende->View()) Bind().TarskButtonClick(closeBlende->View(), vm->Back());
        if (topBar && topBar->View()) Bind().Setupable(topBar->View(), vm->TopBarViewModel());
        if (notch) Bind().Setupable(notch, vm->Notch());
    }

private:
    std::unique_ptr<BindingGenerator> bind;
};

// A window that hands back TViewModel's Result when it exits. WaitForResult called after the exit
// completes at once with the Result as it was at the exit.
template <class TViewModel, class TResult>
class TarskWindow<TViewModel, TResult>
    : public TarskWindow<TViewModel>,
      public virtual ZEV::WindowManager::IWindow<std::shared_ptr<TViewModel>, TResult> {
    static_assert(std::is_base_of_v<ViewModels::TarskWindowViewModel<TResult>, TViewModel>,
                  "a result window shows a TarskWindowViewModel<TResult>");

public:
    // Every call gives a task of the same source.
    Engine::Task<TResult> WaitForResult() override { return Source().Task(); }

    // The library window's exit first (the view model's exit included), then the result.
    Engine::Task<> OnExit() override {
        Engine::TaskCompletionSource<TResult> source = Source();
        std::shared_ptr<TViewModel> viewModel = this->viewModel;
        Engine::Task<> exiting = TarskWindow<TViewModel>::OnExit();
        return Finish(std::move(exiting), std::move(source), std::move(viewModel));
    }

    using Self = TarskWindow<TViewModel, TResult>;
    ENGINE_DERIVED_FIELDS(Self, TarskWindow<TViewModel>)

protected:
    TarskWindow() = default;

private:
    Engine::TaskCompletionSource<TResult>& Source() {
        if (!resultSource) resultSource.emplace();
        return *resultSource;
    }
    // Holds what it needs itself: the window may be destroyed while the exit runs.
    static Engine::Task<> Finish(Engine::Task<> exiting, Engine::TaskCompletionSource<TResult> source,
                                 std::shared_ptr<TViewModel> viewModel) {
        co_await exiting;
        source.TrySetResult(viewModel ? viewModel->Result() : TResult{});
    }

    std::optional<Engine::TaskCompletionSource<TResult>> resultSource;
};

} // namespace Tarsk::Views
