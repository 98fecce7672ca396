// The loading flow's last steps: the windows it opens and the initial rewards.
#include "metagame/screens/loading/LoadingViewModel.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/input/InputSwitchView.h"
#include "game/input/InputSwitchViewModel.h"
#include "game/rewards/IRewardSystem.h"
#include "game/ui/IWindowSystem.h"
#include "game/ui/ToastView.h"
#include "game/ui/ToastViewModel.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/main/MainscreenViewModel.h"

namespace Tarsk::ViewModels {

// Both pointers are taken by value so that the coroutine holds them across its awaits. Each window
// is awaited before the next is opened, so a failure leaves the later ones unopened.
Engine::Task<> LoadingViewModel::OpenScreens(std::shared_ptr<LoadingViewModel> self, std::shared_ptr<IContext> context) {
    {
        auto windows = context->Get<Systems::IWindowSystem>();
        if (!windows) throw Engine::NullReferenceException("LoadingViewModel.OnEnter: there is no IWindowSystem");
        // Goes through the window system rather than self, so the loading window stays in place
        // for the next step.
        Engine::Task<Engine::Ref<Views::ToastView>> toast =
            windows->ChangeWindow<Views::ToastView>(std::make_shared<ToastViewModel>(context));
        co_await toast;
    }
    {
        // This replaces the loading window; from here the flow's own pointer keeps the view model
        // that the overlay call below still needs.
        Engine::Task<Engine::Ref<Views::InputSwitchView>> inputSwitch =
            self->ChangeWindow<Views::InputSwitchView>(std::make_shared<InputSwitchViewModel>(context));
        co_await inputSwitch;
    }
    {
        // An overlay, not a change, so the input switch stays beneath the main screen.
        Engine::Task<Engine::Ref<Views::MainscreenView>> mainscreen =
            self->OverlayWindow<Views::MainscreenView>(std::make_shared<MainscreenViewModel>(context));
        co_await mainscreen;
    }
}

Engine::Task<> LoadingViewModel::ClaimInitialRewards() {
    return ClaimAll(std::static_pointer_cast<LoadingViewModel>(shared_from_this()));
}

Engine::Task<> LoadingViewModel::ClaimAll(std::shared_ptr<LoadingViewModel> self) {
    // Locked here again, because ClaimInitialRewards is public and can be called outside the
    // sign-in flow.
    std::shared_ptr<IContext> context = self->gameContext.lock();
    if (!context) throw Engine::NullReferenceException("LoadingViewModel.ClaimInitialRewards: the game context is gone");
    auto rewardSystem = context->Get<IRewardSystem>();
    if (!rewardSystem)
        throw Engine::NullReferenceException("LoadingViewModel.ClaimInitialRewards: there is no IRewardSystem");
    // A copy: claiming may change the reward system's own list.
    const std::vector<std::shared_ptr<IRewardModel>> rewards = rewardSystem->InitialRewards();
    for (const auto& reward : rewards) {
        // A null entry is skipped, not treated as a failure: for A, null, B the claims are A, then
        // B. An empty list claims nothing and completes normally.
        if (!reward) continue;
        Engine::Task<> claim = rewardSystem->Claim(reward->Id());
        co_await claim;
    }
}

} // namespace Tarsk::ViewModels
