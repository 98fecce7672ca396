/*
 * Prepares what the level-up window shows from one LevelUpInfo, and runs the claim behind its
 * button. The constructor fills all the values once; afterwards only the command does work.
 */
#include "metagame/screens/levelup/LevelUpViewModel.h"

#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/rewards/IRewardSystem.h"

namespace Tarsk::ViewModels {

LevelUpViewModel::LevelUpViewModel(std::shared_ptr<IContext> context, ::LevelUpInfo levelUpInfo)
    : TarskWindowViewModel<>(context), gameContext(context) {
    audioFacade = context->Get<Systems::IAudioFacade>();
    if (audioFacade) audioFacade->PlayUiEvent(LevelUpSound);
    // Must come before the lines below, which read the field; the parameter is moved from here.
    info = std::move(levelUpInfo);
    level = Engine::ToString(info.level());
    levelUpNext = std::make_shared<LevelUpNextViewModel>(context, info);
    // Two foreshadowed locations give "visible", none gives "hidden". The preview's view model is
    // made either way.
    nextVisibleState = info.foreshadow_locations_size() > 0 ? NextVisible : NextHidden;
    std::weak_ptr<ZEV::Base::ICommandExecutionContext> gate = std::shared_ptr<ZEV::Base::ICommandExecutionContext>(context);
    claimCommand = commands.Make<std::shared_ptr<const void>>(
        gate, this,
        [](LevelUpViewModel* self, const std::shared_ptr<const void>&) { return self->OnClaim(self->shared_from_this()); },
        true);
}

// The self argument keeps the view model alive across both awaits, even if closing the window
// releases it. A failed claim throws at the first await, so the window does not go back.
Engine::Task<> LevelUpViewModel::OnClaim(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = gameContext.lock();
    if (!context) throw Engine::NullReferenceException("LevelUpViewModel: the game context is gone");
    auto rewards = context->Get<IRewardSystem>();
    if (!rewards) throw Engine::NullReferenceException("LevelUpViewModel: there is no reward system");
    {
        Engine::Task<> claiming = rewards->ShowAndClaim(info.reward().id());
        co_await claiming;
    }
    {
        Engine::Task<> back = BackToPreviousWindow();
        co_await back;
    }
    (void)self;
}

} // namespace Tarsk::ViewModels
