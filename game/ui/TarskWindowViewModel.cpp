/*
 * Sets up what a game window needs around its own wrapped context: the Back command, the notch's
 * safe area, a top bar made on demand and the window manager of its layer. The constructor wraps
 * the context first and then fetches services, so the command and the top bar get the wrapper,
 * while the services are looked up in the context passed in. Back runs through OnBack, which
 * navigates with the manager that WindowManager picks by layer.
 */
#include "game/ui/TarskWindowViewModel.h"

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/ui/IWindowSystem.h"
#include "game/ui/NotchSystem.h"
#include "game/ui/TopBarViewModel.h"
#include "game/ui/WindowOpenedSignal.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

namespace {
std::shared_ptr<IContext> Wrapped(std::shared_ptr<IContext> context, WindowLayer layer) {
    auto wrapper = std::make_shared<ContextWrapper>(std::move(context));
    // The layer is set on the new wrapper, so the caller's context keeps its own.
    wrapper->SetLayer(layer);
    return wrapper;
}
} // namespace

// The context is copied into Wrapped, not moved, because the body still reads services from it.
TarskWindowViewModel<>::TarskWindowViewModel(std::shared_ptr<IContext> context, WindowLayer layer)
    : BaseWindowViewModel(Wrapped(context, layer)), layer(layer) {
    audioFacade = context->Get<Systems::IAudioFacade>();
    back = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        Context(), life.Bind(this, &TarskWindowViewModel::OnBack));
    auto notchSystem = context->Get<Systems::NotchSystem>();
    // Checked here since the next line uses the system at once; a missing audio facade is noticed
    // only in OnBack.
    if (!notchSystem) throw Engine::NullReferenceException("TarskWindowViewModel: the context has no NotchSystem");
    notch = notchSystem->SafeArena();
}

void TarskWindowViewModel<>::OnBack(const std::shared_ptr<const void>&) {
    if (!audioFacade) throw Engine::NullReferenceException("TarskWindowViewModel: the context has no IAudioFacade");
    audioFacade->UiElementClose();
    BackToPreviousWindow().Forget();
}

const std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<::Tarsk::ViewModels::TopBarViewModel>>>&
TarskWindowViewModel<>::TopBarViewModel() {
    // Made on first read, not in the constructor, where a virtual call would miss a subclass's
    // CreateTopBar.
    if (!topBarViewModel)
        topBarViewModel = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<::Tarsk::ViewModels::TopBarViewModel>>>(
            CreateTopBar());
    return topBarViewModel;
}

std::shared_ptr<::Tarsk::ViewModels::TopBarViewModel> TarskWindowViewModel<>::CreateTopBar() {
    return std::make_shared<::Tarsk::ViewModels::TopBarViewModel>(Context(), true);
}

Engine::Task<> TarskWindowViewModel<>::OnResume() {
    // The view model must be owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
    Context()->Signals().Get<WindowOpenedSignal>()->Dispatch(shared_from_this());
    return {};
}

std::shared_ptr<::ZEV::WindowManager::IWindowManager> TarskWindowViewModel<>::WindowManager() const {
    auto windows = Context()->Get<Systems::IWindowSystem>();
    if (!windows) return nullptr;
    return windows->GetManager(layer);
}

} // namespace Tarsk::ViewModels
