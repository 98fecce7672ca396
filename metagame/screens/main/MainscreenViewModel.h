#pragma once
// The hub of the metagame: the equipped lure and weapon, the buffs, the hunt button, the events widget,
// the rank and shop buttons, and the hunt cycle. Its commands run on the game context's gate; the
// hunt command is blocking, so while a hunt runs no other command of the game context fires (those of
// a window's own context still do).
//
// The hunt cycle: launch, stop the connection check, Init, Run (on a token linked to the window's),
// End, start the check again; a respawn relaunches at once with the same launcher; otherwise the
// hunt is destroyed, its result sent (with the connection settings' timeout as its deadline) and the
// summary replaces this window. A failure after the launch still cancels the hunt's token, destroys
// the hunt and starts the check again before the command fails with it; a reply that does not come in
// time fails the command with TimeoutException.
#include <memory>
#include <string>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "game/ui/MainscreenBuffViewModel.h"
#include "game/ui/MainscreenHuntViewModel.h"
#include "game/ui/MainscreenLureViewModel.h"
#include "game/ui/MainscreenRankView.h"
#include "game/ui/TarskWindowViewModel.h"
#include "messages/messages.pb.h"
#include "metagame/screens/main/MainScreenEventsHubViewModel.h"
#include "metagame/screens/main/MainscreenShopViewModel.h"
#include "metagame/screens/main/MainscreenWeaponViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::Model {
class IPlayerModel;
class MinigameModel;
} // namespace Tarsk::Model

namespace Tarsk::Systems {
class LocationSystem;
class IAudioSystem;
class IWeaponSystem;
} // namespace Tarsk::Systems

namespace Tarsk::ViewModels {

class MainscreenViewModel : public TarskWindowViewModel<> {
public:
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;

    static constexpr const char* WeaponsOn = "on";
    static constexpr const char* WeaponsOff = "off";

    // NullReferenceException without a player.
    explicit MainscreenViewModel(std::shared_ptr<IContext> context);

    const Command& BeginMinigameCommand() const { return beginMinigameCommand; }
    const Command& GoToZombieAlbumCommand() const { return goToZombieAlbumCommand; }
    const Command& GoToWeaponAlbumCommand() const { return goToWeaponAlbumCommand; }
    const Command& OpenEventsHubCommand() const { return openEventsHubCommand; }
    const Command& OpenRanksWindowCommand() const { return openRanksWindowCommand; }
    const Observable<std::shared_ptr<MainscreenLureViewModel>>& SelectedLure() const { return selectedLure; }
    const Observable<std::shared_ptr<MainscreenWeaponViewModel>>& Weapon() const { return weapon; }
    const std::shared_ptr<MainscreenBuffViewModel>& BuffsViewModel() const { return buffsViewModel; }
    const std::shared_ptr<MainscreenHuntViewModel>& HuntViewModel() const { return huntViewModel; }
    const std::shared_ptr<MainScreenEventsHubViewModel>& EventsHubModel() const { return eventsHubModel; }
    const std::shared_ptr<Code::States::Mainscreen::MainScreenRankViewModel>& RankViewModel() const {
        return rankViewModel;
    }
    const std::shared_ptr<MainscreenShopViewModel>& ShopViewModel() const { return shopViewModel; }
    const Observable<std::string>& WeaponsVisible() const { return weaponsVisible; }

    // The result of a finished hunt as the backend takes it (the metagame's one request builder).
    static ::MinigameResultSubmitRequest CreateMinigameResultSubmitRequest(const Model::MinigameModel& model);
    // The location's barrier stands again behind the summary.
    void OnGameScreenCoveredBySummaryScreen();

    // The waiting level-ups and rewards, then aiming and the Base mix at once; the shop is refreshed
    // without waiting.
    Engine::Task<> OnEnter(Engine::CancellationToken token) override;
    // The base exit, then aiming stops.
    Engine::Task<> OnExit() override;
    // The hub's ambience, the waiting messages, aiming, the Base mix over 2 seconds, then the base
    // resume (not awaited).
    Engine::Task<> OnResume() override;

private:
    Engine::Task<> OnBeginMinigame(std::shared_ptr<TarskWindowViewModel<>> self);
    Engine::Task<> OnGoToZombieAlbum(std::shared_ptr<TarskWindowViewModel<>> self);
    Engine::Task<> OnGoToWeaponAlbum(std::shared_ptr<TarskWindowViewModel<>> self);
    Engine::Task<> OnOpenEventsHub(std::shared_ptr<TarskWindowViewModel<>> self);
    Engine::Task<> OnOpenRanksWindow(std::shared_ptr<TarskWindowViewModel<>> self);
    // The game context, NullReferenceException once it is gone.
    std::shared_ptr<IContext> LockedContext() const;
    Engine::Task<> ProcessMessages() const;
    void SetAiming(bool on) const;
    void SetBaseMix(float transitionTime) const;

    std::weak_ptr<IContext> gameContext;
    std::shared_ptr<Systems::IWeaponSystem> weaponSystem;
    std::shared_ptr<Model::IPlayerModel> player;
    Command beginMinigameCommand;
    Command goToZombieAlbumCommand;
    Command goToWeaponAlbumCommand;
    Command openEventsHubCommand;
    Command openRanksWindowCommand;
    Observable<std::shared_ptr<MainscreenLureViewModel>> selectedLure;
    Observable<std::shared_ptr<MainscreenWeaponViewModel>> weapon;
    std::shared_ptr<MainscreenBuffViewModel> buffsViewModel;
    std::shared_ptr<MainscreenHuntViewModel> huntViewModel;
    std::shared_ptr<MainScreenEventsHubViewModel> eventsHubModel;
    std::shared_ptr<Code::States::Mainscreen::MainScreenRankViewModel> rankViewModel;
    std::shared_ptr<MainscreenShopViewModel> shopViewModel;
    Observable<std::string> weaponsVisible;
    std::shared_ptr<Systems::LocationSystem> locationSystem;
    std::shared_ptr<Systems::IAudioSystem> audioSystem;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
