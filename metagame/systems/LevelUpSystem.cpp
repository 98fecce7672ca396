/*
 * Feeds the backend's level-up notices into the context's LevelUpSignal and, as a separate path,
 * shows one level-up at a time as a window. The two paths do not meet here: dispatching a notice
 * opens no window, so ShowLevelUp has to be called for that.
 */
#include "metagame/systems/LevelUpSystem.h"

#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"
#include "game/rewards/RewardModel.h"
#include "metagame/screens/levelup/LevelUpView.h"
#include "metagame/systems/LevelUpSignal.h"

namespace Tarsk::Systems {

LevelUpSystem::LevelUpSystem(std::shared_ptr<IWindowSystem> windowSystem,
                             std::shared_ptr<IConnectionSystem> connectionSystem,
                             std::shared_ptr<IRewardSystem> rewardSystem)
    : windowSystem(std::move(windowSystem)), connectionSystem(std::move(connectionSystem)),
      rewardSystem(std::move(rewardSystem)) {}

Engine::Task<> LevelUpSystem::InitImpl() {
    // The local pointer keeps the system alive while the coroutine is suspended.
    auto self = shared_from_this();
    auto baseStep = System::InitImpl();
    co_await baseStep;
    auto context = Context();
    if (!context) co_return;
    auto signal = context->Signals().Add<LevelUpSignal>(std::make_shared<LevelUpSignal>());
    if (!connectionSystem)
        throw Engine::NullReferenceException("LevelUpSystem.InitImpl: there is no connection system");
    // The signal is the context's; it outlives nothing it is handed to.
    connectionSystem->Register<::LevelUpInfo>(
        [signal](const ::LevelUpInfo& info) { signal->Dispatch(info); });
}

Engine::Task<> LevelUpSystem::ShowLevelUp(::LevelUpInfo info) {
    auto self = shared_from_this();
    // FromGranted is handed null when the notice carries no reward. If it gives back no model,
    // registration is skipped, and a missing reward system then does not matter.
    if (std::shared_ptr<IRewardModel> reward =
            RewardModel::FromGranted(info.has_reward() ? &info.reward() : nullptr)) {
        if (!rewardSystem)
            throw Engine::NullReferenceException("LevelUpSystem.ShowLevelUp: there is no reward system");
        rewardSystem->RegisterReward(std::move(reward));
    }
    if (!windowSystem)
        throw Engine::NullReferenceException("LevelUpSystem.ShowLevelUp: there is no window system");
    auto model = std::make_shared<ViewModels::LevelUpViewModel>(Context(), info);
    auto opening = windowSystem->OverlayWindow<Views::LevelUpView>(std::move(model));
    Engine::Ref<Views::LevelUpView> view = co_await opening;
    // Without a view there is no closing to wait for, so the task completes at once.
    if (!view) co_return;
    auto closing = view->WaitForClose();
    co_await closing;
}

} // namespace Tarsk::Systems
