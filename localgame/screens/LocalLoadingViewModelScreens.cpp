// The local loading flow's last steps: the windows it opens.
#include "localgame/screens/LocalLoadingViewModel.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "game/input/InputSwitchView.h"
#include "game/input/InputSwitchViewModel.h"
#include "game/ui/IWindowSystem.h"
#include "localgame/screens/LocalMainscreenView.h"
#include "localgame/screens/LocalMainscreenViewModel.h"

namespace Tarsk::ViewModels {

// Static, with the context passed by value: the coroutine's own copy keeps the context alive
// across both awaits, and nothing of the loading view model is used once its window is replaced.
Engine::Task<> LocalLoadingViewModel::OpenScreens(std::shared_ptr<IContext> context) {
    auto windows = context->Get<Systems::IWindowSystem>();
    if (!windows) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there is no window system");
    {
        auto inputSwitch = std::make_shared<InputSwitchViewModel>(context);
        Engine::Task<Engine::Ref<Views::InputSwitchView>> change =
            windows->ChangeWindow<Views::InputSwitchView>(std::move(inputSwitch));
        // The change is finished before the overlay starts, so the main screen comes to lie over
        // the input-switch window.
        co_await change;
    }
    {
        // This constructor needs the player that the flow has just loaded.
        auto mainscreen = std::make_shared<LocalMainscreenViewModel>(context);
        Engine::Task<Engine::Ref<Views::LocalMainscreenView>> overlay =
            windows->OverlayWindow<Views::LocalMainscreenView>(std::move(mainscreen));
        co_await overlay;
    }
}

} // namespace Tarsk::ViewModels
