#pragma once
// The level-up window: the new level and, when locations are foreshadowed, the preview of the next
// one. Plays the level-up sound when made; its continue button shows and claims the level-up reward,
// then goes back (closing the window).
#include <memory>
#include <string>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "game/audio/IAudioFacade.h"
#include "game/ui/TarskWindowViewModel.h"
#include "messages/messages.pb.h"
#include "metagame/screens/levelup/LevelUpNextViewModel.h"

namespace Tarsk::ViewModels {

class LevelUpViewModel : public TarskWindowViewModel<> {
public:
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    static constexpr int LevelUpSound = 3;
    static constexpr const char* NextVisible = "visible";
    static constexpr const char* NextHidden = "hidden";

    LevelUpViewModel(std::shared_ptr<IContext> context, ::LevelUpInfo info);

    const Command& ClaimCommand() const { return claimCommand; }
    const std::string& Level() const { return level; }
    const std::string& NextVisibleState() const { return nextVisibleState; }
    const std::shared_ptr<LevelUpNextViewModel>& LevelUpNext() const { return levelUpNext; }
    const ::LevelUpInfo& Info() const { return info; }

private:
    Engine::Task<> OnClaim(std::shared_ptr<TarskWindowViewModel<>> self);

    Command claimCommand;
    std::string level;
    std::string nextVisibleState;
    std::shared_ptr<LevelUpNextViewModel> levelUpNext;
    ::LevelUpInfo info;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    std::weak_ptr<IContext> gameContext;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
