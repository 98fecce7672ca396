/*
 * Drives the local main screen: its commands start a hunt or open the wave, weapon and settings
 * windows, and its window events switch aiming and the audio mix. A hunt is one long coroutine
 * that launches, initialises, runs and ends a flow, and repeats for as long as the outcome is a
 * respawn. Otherwise it changes to the summary window. The coroutine outlives this window, so it
 * depends on the self reference it is given.
 */
#include "localgame/screens/LocalMainscreenViewModel.h"

#include "game/audio/AudioSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/ui/MainscreenParts.h"
#include "localgame/screens/DebugChangeWeaponView.h"
#include "localgame/screens/LocalSettingsView.h"
#include "localgame/screens/PreysGroupIndexSelectorView.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/shooting/InputSystem.h"
#include "ui/windows/Intent.h"

namespace Tarsk::ViewModels {

LocalMainscreenViewModel::LocalMainscreenViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(context), gameContext(context) {
    auto players = context->Get<Systems::IPlayerSystem>();
    player = players ? players->Player() : nullptr;
    if (!player) throw Engine::NullReferenceException("LocalMainscreenViewModel: there is no player");
    // The location and audio systems are optional; the methods that use them do nothing when they
    // are absent.
    locationSystem = context->Get<Systems::LocationSystem>();
    audioSystem = context->Get<Systems::IAudioSystem>();

    beginMinigameCommand = MakeGameCommand(*this, commands, context, &LocalMainscreenViewModel::OnBeginMinigame, true);
    goToZombieAlbumCommand = MakeGameCommand(*this, commands, context, &LocalMainscreenViewModel::OnGoToZombieAlbum, false);
    goToChangeWeaponWindowCommand = MakeGameCommand(*this, commands, context, &LocalMainscreenViewModel::OnGoToChangeWeaponWindow, false);
    goToSettingsWindowCommand = MakeGameCommand(*this, commands, context, &LocalMainscreenViewModel::OnGoToSettingsWindow, false);
    // Made after goToZombieAlbumCommand, which is passed in and would still be null any earlier.
    selectedLure = WatchEquippedLure(*this, context, *player, goToZombieAlbumCommand);
    buffsViewModel = std::make_shared<MainscreenBuffViewModel>(context);
}

void LocalMainscreenViewModel::StartAiming() const {
    auto context = gameContext.lock();
    // Does nothing when the game context is gone or has no input system.
    if (auto input = context ? context->Get<Systems::InputSystem>() : nullptr) input->StartAiming();
}

void LocalMainscreenViewModel::SetBaseMix(float transitionTime) const {
    if (!audioSystem) return;
    // The former weights are cleared before Base gets weight 1, and the transition starts last,
    // once the target mix is complete.
    audioSystem->Reset();
    audioSystem->SetWeight(Systems::IAudioSystem::SnapshotName::Base, 1);
    audioSystem->Transition(transitionTime);
}

Engine::Task<> LocalMainscreenViewModel::OnEnter(Engine::CancellationToken token) {
    // Keeps the view model alive across the await, as its members are used afterwards.
    auto self = shared_from_this();
    {
        Engine::Task<> entering = TarskWindowViewModel<>::OnEnter(std::move(token));
        co_await entering;
    }
    // Aiming starts only after the base class has finished entering.
    StartAiming();
    SetBaseMix(0);
}

Engine::Task<> LocalMainscreenViewModel::OnExit() {
    auto context = gameContext.lock();
    // Aiming stops before the base exit begins, the reverse of the order in OnEnter.
    if (auto input = context ? context->Get<Systems::InputSystem>() : nullptr) input->StopAiming();
    return TarskWindowViewModel<>::OnExit();
}

Engine::Task<> LocalMainscreenViewModel::OnResume() {
    StartAiming();
    // Coming back uses a transition time of 2, where entering uses 0.
    SetBaseMix(2);
    return Engine::Task<>::CompletedTask();
}

void LocalMainscreenViewModel::OnGameScreenCoveredBySummaryScreen() {
    // The barrier controller is optional as well; without one there is nothing to reset.
    if (locationSystem && locationSystem->BarrierController) locationSystem->BarrierController->Reset();
}

// One tap can cover several hunts. If the first ends in Respawn and the second does not, there are
// two launches, End(true) and then End(false), and a single summary.
Engine::Task<> LocalMainscreenViewModel::OnBeginMinigame(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = gameContext.lock();
    if (!context) throw Engine::NullReferenceException("LocalMainscreenViewModel: the game context is gone");
    auto launcher = context->Get<Project::Code::MiniGame::IMinigameLauncher>();
    if (!launcher) throw Engine::NullReferenceException("LocalMainscreenViewModel: there is no minigame launcher");
    while (true) {
        std::shared_ptr<Project::Code::MiniGame::MinigameFlow> flow;
        {
            // Each pass launches a new flow, because the model of the former one has been
            // destroyed by then.
            Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> launch = launcher->Launch();
            flow = co_await launch;
        }
        {
            Engine::Task<> init = flow->Init();
            co_await init;
        }
        {
            // Not this window's token: the hunt's Init replaces this window by the hunt window, and
            // the destruction of this window cancels its token, which would cancel the hunt it started.
            Engine::Task<> run = flow->Run(Engine::CancellationToken::None());
            co_await run;
        }
        // Read once before End, so that End and the branch below act on the same answer.
        const bool respawn = flow->Model->RadarOutcome() == Model::RadarOutcome::Respawn;
        {
            Engine::Task<> end = flow->End(respawn);
            co_await end;
        }
        if (respawn) {
            // A new hunt of the same wave at once: new prey, new stars, another use of the buffs.
            flow->Model->Destroy();
            continue;
        }
        // The intent shares the hunt's model with the summary window under the name "summary".
        auto intent = std::make_shared<const ZEV::WindowManager::Intent<std::shared_ptr<Model::MinigameModel>>>(
            "summary", flow->Model);
        {
            Engine::Task<ZEV::WindowManager::WindowRef> change = ChangeWindow(intent);
            // The window change must be complete before the model is destroyed below, since the
            // summary reads from it.
            co_await change;
        }
        OnGameScreenCoveredBySummaryScreen();
        // The summary has what it shows; the hunt's scene objects go back now.
        flow->Model->Destroy();
        break;
    }
    (void)self;
}

// Opens the selector for the prey wave. The lure panel's view model receives this same command.
Engine::Task<> LocalMainscreenViewModel::OnGoToZombieAlbum(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = gameContext.lock();
    auto model = std::make_shared<PreysGroupIndexSelectorViewModel>(context);
    Engine::Task<Engine::Ref<Views::PreysGroupIndexSelectorView>> adding =
        AddWindow<Views::PreysGroupIndexSelectorView>(std::move(model));
    co_await adding;
    (void)self;
}

Engine::Task<> LocalMainscreenViewModel::OnGoToChangeWeaponWindow(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = gameContext.lock();
    // The constructor throws when there is no content or player, so in that case the command fails
    // before a window is added.
    auto model = std::make_shared<DebugChangeWeaponViewModel>(context);
    Engine::Task<Engine::Ref<Views::DebugChangeWeaponView>> adding =
        AddWindow<Views::DebugChangeWeaponView>(std::move(model));
    co_await adding;
    (void)self;
}

Engine::Task<> LocalMainscreenViewModel::OnGoToSettingsWindow(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = gameContext.lock();
    auto model = std::make_shared<LocalSettingsViewModel>(context);
    Engine::Task<Engine::Ref<Views::LocalSettingsView>> adding = AddWindow<Views::LocalSettingsView>(std::move(model));
    // The command's task ends once the window has been added; it does not wait for a result from
    // the settings.
    co_await adding;
    (void)self;
}

} // namespace Tarsk::ViewModels
