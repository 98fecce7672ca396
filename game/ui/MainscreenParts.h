#pragma once
// What the metagame's and the local game's main screens make alike: their commands, on the game
// context's gate, and the lure element that follows the equipped lure.
#include <memory>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/context/IContext.h"
#include "game/player/IPlayerModel.h"
#include "game/ui/MainscreenLureViewModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::ViewModels {

// A command running `call` on the screen, made through the screen's command life: it holds the screen
// weakly and, while the call runs, strongly. It goes through the game context's gate, not the window's,
// so a blocking command (the hunt) holds every command of the game.
template <class Screen>
std::shared_ptr<ZEV::Base::ICommand<>> MakeGameCommand(Screen& screen, ZEV::Base::CommandLife& life,
                                                     const std::shared_ptr<IContext>& context,
                                                     Engine::Task<> (Screen::*call)(std::shared_ptr<TarskWindowViewModel<>>),
                                                     bool blocking) {
    using Argument = std::shared_ptr<const void>;
    std::weak_ptr<ZEV::Base::ICommandExecutionContext> gate = std::shared_ptr<ZEV::Base::ICommandExecutionContext>(context);
    return life.Make<Argument>(
        gate, &screen,
        [call](Screen* self, const Argument&) { return (self->*call)(self->shared_from_this()); }, blocking);
}

// The screen's watcher of the player's equipped lure: a lure element clicking `clicked`, made anew for
// each lure equipped; none without a lure or once the context is gone.
template <class Screen>
std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<MainscreenLureViewModel>>>
WatchEquippedLure(Screen& screen, const std::shared_ptr<IContext>& context, Model::IPlayerModel& player,
                  std::shared_ptr<ZEV::Base::ICommand<>> clicked) {
    std::weak_ptr<IContext> weak = context;
    return screen.Watch(
        [weak, clicked](const Model::IPlayerModel::LurePtr& lure) -> std::shared_ptr<MainscreenLureViewModel> {
            auto owner = weak.lock();
            if (!lure || !owner) return nullptr;
            return std::make_shared<MainscreenLureViewModel>(owner, lure, clicked);
        },
        player.EquippedLure());
}

} // namespace Tarsk::ViewModels
