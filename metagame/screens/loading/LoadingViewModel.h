#pragma once
// The loading screen: its entry is the sign-in of the game. It connects with one configuration, loads
// the content and the texts the sign-in reply names, builds the player, loads the systems that start
// from the player and the starting location, re-equips the lure, starts analytics, opens the toast
// and input-switch windows, lays the main screen over them and claims the initial rewards. Nothing
// is caught: the first failure ends the entry and no later step runs.
#include <memory>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/ui/TarskWindowViewModel.h"
#include "metagame/screens/server/ConnectionConfigModel.h"

namespace Tarsk::ViewModels {

class LoadingViewModel : public TarskWindowViewModel<> {
public:
    LoadingViewModel(std::shared_ptr<IContext> context, std::shared_ptr<ConnectionConfigModel> config);

    const std::shared_ptr<ConnectionConfigModel>& Config() const { return config; }

    // The sign-in flow; the token does not stop it. A missing system fails it with
    // NullReferenceException naming the system.
    Engine::Task<> OnEnter(Engine::CancellationToken cancellationToken) override;
    // Claims the reward system's initial rewards one after another, over a copy of the list; the
    // first failed claim ends it.
    Engine::Task<> ClaimInitialRewards();

private:
    static Engine::Task<> Run(std::shared_ptr<LoadingViewModel> self);
    static Engine::Task<> ClaimAll(std::shared_ptr<LoadingViewModel> self);
    // Steps 12 to 14: the toast host, the input switch in this window's place, the main screen over it.
    static Engine::Task<> OpenScreens(std::shared_ptr<LoadingViewModel> self, std::shared_ptr<IContext> context);

    std::shared_ptr<ConnectionConfigModel> config;
    // The game context itself (Context() is the window's wrapper): the windows the flow opens are made
    // with it, as their own openers would make them.
    std::weak_ptr<IContext> gameContext;
};

} // namespace Tarsk::ViewModels
