/*
 * Builds the main screen's child view models and ties them to the player's equipment and level.
 * The constructor makes the commands first and passes them to the children that run them. After
 * that the window's life drives it: OnEnter and OnResume deal with waiting messages before they
 * start aiming and set the sound mix, and OnExit stops aiming. The game context is held weakly, so
 * a method that needs it has to lock it and handle its absence.
 */
#include "metagame/screens/main/MainscreenViewModel.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/tasks/Cancellation.h"
#include "game/audio/AmbientAudio.h"
#include "game/audio/IAudioSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/WeaponModel.h"
#include "game/ui/MainscreenParts.h"
#include "metagame/systems/AsynchronousMessageSystem.h"
#include "metagame/systems/IShopSystem.h"
#include "metagame/systems/IWeaponSystem.h"
#include "metagame/systems/MinigameLauncher.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/shooting/InputSystem.h"

namespace Tarsk::ViewModels {

MainscreenViewModel::MainscreenViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(context), gameContext(context) {
    // A missing player throws, while the weapon, location and audio systems may be null and are
    // checked where this code uses them.
    weaponSystem = context->Get<Systems::IWeaponSystem>();
    auto players = context->Get<Systems::IPlayerSystem>();
    player = players ? players->Player() : nullptr;
    if (!player) throw Engine::NullReferenceException("MainscreenViewModel: there is no player");
    locationSystem = context->Get<Systems::LocationSystem>();
    audioSystem = context->Get<Systems::IAudioSystem>();

    // The commands must exist before the children below, which receive copies of the pointers; a
    // command made later would reach them as null.
    goToZombieAlbumCommand = MakeGameCommand(*this, commands, context, &MainscreenViewModel::OnGoToZombieAlbum, false);
    goToWeaponAlbumCommand = MakeGameCommand(*this, commands, context, &MainscreenViewModel::OnGoToWeaponAlbum, false);
    // The last argument is true for the hunt alone, the one blocking command.
    beginMinigameCommand = MakeGameCommand(*this, commands, context, &MainscreenViewModel::OnBeginMinigame, true);
    openEventsHubCommand = MakeGameCommand(*this, commands, context, &MainscreenViewModel::OnOpenEventsHub, false);
    openRanksWindowCommand = MakeGameCommand(*this, commands, context, &MainscreenViewModel::OnOpenRanksWindow, false);
    selectedLure = WatchEquippedLure(*this, context, *player, goToZombieAlbumCommand);

    // The callback holds the context weakly, so the observable does not keep it alive. No equipped
    // weapon or no context gives a null view model; otherwise the callback makes a new one for the
    // weapon.
    std::weak_ptr<IContext> weak = context;
    Command weapons = goToWeaponAlbumCommand;
    weapon = Watch(
        [weak, weapons](const std::shared_ptr<Model::WeaponModel>& equipped) -> std::shared_ptr<MainscreenWeaponViewModel> {
            auto owner = weak.lock();
            if (!equipped || !owner) return nullptr;
            return std::make_shared<MainscreenWeaponViewModel>(owner, equipped, weapons);
        },
        player->EquippedWeapon());

    huntViewModel = std::make_shared<MainscreenHuntViewModel>(context, beginMinigameCommand);
    eventsHubModel = std::make_shared<MainScreenEventsHubViewModel>(context, openEventsHubCommand);
    rankViewModel = std::make_shared<Code::States::Mainscreen::MainScreenRankViewModel>(context, openRanksWindowCommand);
    buffsViewModel = std::make_shared<MainscreenBuffViewModel>(context);
    shopViewModel = std::make_shared<MainscreenShopViewModel>(context);

    // The level is not read: the weapon system compares it with the feature's unlock level.
    std::shared_ptr<Systems::IWeaponSystem> features = weaponSystem;
    // Without a weapon system the result is "off". The system is captured and not this, so the
    // callback does not depend on this object's life.
    weaponsVisible = Watch(
        [features](const int&) -> std::string {
            return features && features->IsFeatureUnlocked() ? WeaponsOn : WeaponsOff;
        },
        player->PlayerLevel());

    // The ambience starts at construction, before OnEnter; OnResume starts it again.
    if (audioSystem) audioSystem->PlayAmbient(Code::Audio::AmbientAudio::MainScreen);
}

// For callers that cannot go on without the context; ProcessMessages and SetAiming lock it
// themselves and do nothing once it is gone.
std::shared_ptr<IContext> MainscreenViewModel::LockedContext() const {
    auto locked = gameContext.lock();
    if (!locked) throw Engine::NullReferenceException("MainscreenViewModel: the game context is gone");
    return locked;
}

::MinigameResultSubmitRequest MainscreenViewModel::CreateMinigameResultSubmitRequest(const Model::MinigameModel& model) {
    return Project::Code::Systems::CreateMinigameResultSubmitRequest(model);
}

void MainscreenViewModel::OnGameScreenCoveredBySummaryScreen() {
    if (locationSystem && locationSystem->BarrierController) locationSystem->BarrierController->Reset();
}

// Without a context or a message system the task is already complete, so callers can await it
// either way.
Engine::Task<> MainscreenViewModel::ProcessMessages() const {
    auto context = gameContext.lock();
    auto messages = context ? context->Get<System::AsynchronousMessageSystem>() : nullptr;
    if (!messages) return Engine::Task<>::CompletedTask();
    return messages->ProcessQueue();
}

void MainscreenViewModel::SetAiming(bool on) const {
    auto context = gameContext.lock();
    auto input = context ? context->Get<Systems::InputSystem>() : nullptr;
    if (!input) return;
    if (on)
        input->StartAiming();
    else
        input->StopAiming();
}

// The reset comes before the Base weight, as it would otherwise undo it. The transition time is 0
// on entering and 2 on resuming.
void MainscreenViewModel::SetBaseMix(float transitionTime) const {
    if (!audioSystem) return;
    audioSystem->Reset();
    audioSystem->SetWeight(Systems::IAudioSystem::SnapshotName::Base, 1.0f);
    audioSystem->Transition(transitionTime);
}

Engine::Task<> MainscreenViewModel::OnEnter(Engine::CancellationToken token) {
    // Held in the coroutine's frame, so the view model lives through the waits even if its other
    // owners let go.
    auto self = shared_from_this();
    {
        // The token is moved into the base call and must not be used after it. If the base fails,
        // none of the steps below run.
        Engine::Task<> entering = TarskWindowViewModel<>::OnEnter(std::move(token));
        co_await entering;
    }
    {
        Engine::Task<> messages = ProcessMessages();
        co_await messages;
    }
    // Aiming starts after the message queue is done, so this method does not turn it on while
    // messages are still being handled.
    SetAiming(true);
    SetBaseMix(0.0f);
    auto context = gameContext.lock();
    if (auto shop = context ? context->Get<Systems::IShopSystem>() : nullptr) {
        Engine::Task<std::shared_ptr<Model::ShopModel>> updating = shop->UpdateShopModel();
        updating.Forget();
    }
}

Engine::Task<> MainscreenViewModel::OnExit() {
    auto self = shared_from_this();
    {
        Engine::Task<> exiting = TarskWindowViewModel<>::OnExit();
        co_await exiting;
    }
    // Reached only once the base exit has finished without an error.
    SetAiming(false);
}

Engine::Task<> MainscreenViewModel::OnResume() {
    auto self = shared_from_this();
    // Started before the messages, so the sound does not wait for them.
    if (audioSystem) audioSystem->PlayAmbient(Code::Audio::AmbientAudio::MainScreen);
    {
        Engine::Task<> messages = ProcessMessages();
        co_await messages;
    }
    SetAiming(true);
    SetBaseMix(2.0f);
    // OnResume completes without waiting for this task.
    Engine::Task<> resuming = TarskWindowViewModel<>::OnResume();
    resuming.Forget();
}

} // namespace Tarsk::ViewModels
