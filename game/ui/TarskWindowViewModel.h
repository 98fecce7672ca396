#pragma once
// The base of the game's window view models. Each wraps the context it is given in a context wrapper
// of its own, so the window has its own layer and its own command gate; view models made with
// Context() see the window's layer at once. The layer comes in through the constructor (C++ cannot
// reach a subclass's override from the base constructor) and Layer() returns it.
#include <memory>

#include "core/base/ICommand.h"
#include "engine/math/Rect.h"
#include "game/audio/IAudioFacade.h"
#include "game/context/ContextWrapper.h"
#include "game/context/IContext.h"
#include "game/context/WindowLayer.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "ui/connector/BaseWindowViewModel.h"

namespace Tarsk::ViewModels {

class TopBarViewModel;

template <class... T>
class TarskWindowViewModel;

template <>
class TarskWindowViewModel<> : public ZEV::LibraryConnector::BaseWindowViewModel<std::shared_ptr<IContext>>,
                               public std::enable_shared_from_this<TarskWindowViewModel<>> {
public:
    // The context must hold a NotchSystem (NullReferenceException otherwise) and should hold the audio
    // facade (without one, Back fails when fired). ArgumentNullException for no context.
    explicit TarskWindowViewModel(std::shared_ptr<IContext> context, WindowLayer layer = WindowLayer::Default);

    // The screen's safe area, from the notch system.
    const std::shared_ptr<ZEV::MVVM::IObservableValue<Engine::Rect>>& Notch() const { return notch; }
    // On first read, an observable holding CreateTopBar(); the same observable afterwards.
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<::Tarsk::ViewModels::TopBarViewModel>>>& TopBarViewModel();
    // Plays the close sound, then asks the layer's manager to go back (not awaited). Its argument is
    // ignored.
    const std::shared_ptr<ZEV::Base::ICommand<>>& Back() const { return back; }
    void SetBack(std::shared_ptr<ZEV::Base::ICommand<>> command) { back = std::move(command); }

    WindowLayer Layer() const { return layer; }
    // A top bar with the currency buttons on.
    virtual std::shared_ptr<::Tarsk::ViewModels::TopBarViewModel> CreateTopBar();

    // Dispatches WindowOpenedSignal with this view model, each time the window becomes active again.
    Engine::Task<> OnResume() override;

    // The wrapper, as the window's own context.
    const std::shared_ptr<IContext>& Context() const { return BaseWindowViewModel::Context(); }

protected:
    std::shared_ptr<::ZEV::WindowManager::IWindowManager> WindowManager() const override;

private:
    void OnBack(const std::shared_ptr<const void>&);

    WindowLayer layer;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    std::shared_ptr<ZEV::MVVM::IObservableValue<Engine::Rect>> notch;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<::Tarsk::ViewModels::TopBarViewModel>>> topBarViewModel;
    std::shared_ptr<ZEV::Base::ICommand<>> back;
    ZEV::MVVM::ListenerLife life;
};

// A window view model whose window hands back a result when it closes.
template <class TResult>
class TarskWindowViewModel<TResult> : public TarskWindowViewModel<> {
public:
    using TarskWindowViewModel<>::TarskWindowViewModel;

    const TResult& Result() const { return result; }
    void SetResult(TResult value) { result = std::move(value); }

private:
    TResult result{};
};

} // namespace Tarsk::ViewModels
