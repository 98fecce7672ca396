#pragma once
// The local main screen: the player's lure and buffs, the pickers and the begin-hunt command. The
// commands run on the game context's command gate; the hunt command is blocking, so while a hunt runs
// no other command of the context fires. A hunt ending in a respawn is followed at once by a new one;
// otherwise the summary replaces this window and the finished hunt is destroyed (its scores and prey
// stay readable for the summary).
#include <memory>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "game/audio/IAudioSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/ui/MainscreenBuffViewModel.h"
#include "game/ui/MainscreenLureViewModel.h"
#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::Systems {
class LocationSystem;
class AudioSystem;
} // namespace Tarsk::Systems

namespace Tarsk::ViewModels {

class LocalMainscreenViewModel : public TarskWindowViewModel<> {
public:
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    explicit LocalMainscreenViewModel(std::shared_ptr<IContext> context);

    const Command& BeginMinigameCommand() const { return beginMinigameCommand; }
    const Command& GoToZombieAlbumCommand() const { return goToZombieAlbumCommand; }
    const Command& GoToChangeWeaponWindowCommand() const { return goToChangeWeaponWindowCommand; }
    const Command& GoToSettingsWindowCommand() const { return goToSettingsWindowCommand; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<MainscreenLureViewModel>>>& SelectedLure() const {
        return selectedLure;
    }
    const std::shared_ptr<MainscreenBuffViewModel>& BuffsViewModel() const { return buffsViewModel; }

    // Aiming starts; the Base mix at once.
    Engine::Task<> OnEnter(Engine::CancellationToken token) override;
    // Aiming stops, then the base exit.
    Engine::Task<> OnExit() override;
    // Aiming starts; the Base mix over 2 seconds. The base resume is not run.
    Engine::Task<> OnResume() override;
    // The location's barrier is put back.
    void OnGameScreenCoveredBySummaryScreen();

private:
    Engine::Task<> OnBeginMinigame(std::shared_ptr<TarskWindowViewModel<>> self);
    Engine::Task<> OnGoToZombieAlbum(std::shared_ptr<TarskWindowViewModel<>> self);
    Engine::Task<> OnGoToChangeWeaponWindow(std::shared_ptr<TarskWindowViewModel<>> self);
    Engine::Task<> OnGoToSettingsWindow(std::shared_ptr<TarskWindowViewModel<>> self);
    void StartAiming() const;
    void SetBaseMix(float transitionTime) const;

    std::weak_ptr<IContext> gameContext;
    std::shared_ptr<Model::IPlayerModel> player;
    std::shared_ptr<Systems::LocationSystem> locationSystem;
    std::shared_ptr<Systems::IAudioSystem> audioSystem;
    Command beginMinigameCommand;
    Command goToZombieAlbumCommand;
    Command goToChangeWeaponWindowCommand;
    Command goToSettingsWindowCommand;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<MainscreenLureViewModel>>> selectedLure;
    std::shared_ptr<MainscreenBuffViewModel> buffsViewModel;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
