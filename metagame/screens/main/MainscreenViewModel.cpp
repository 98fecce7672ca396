#include "metagame/screens/main/MainscreenViewModel.h"

#include <exception>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/tasks/Cancellation.h"
#include "game/audio/AmbientAudio.h"
#include "game/audio/IAudioSystem.h"
#include "game/context/GameSettings.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/WeaponModel.h"
#include "game/ui/MainscreenParts.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "metagame/screens/weapons/WeaponWindowView.h"
#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/main/MetagameMinigameSummaryViewModel.h"
#include "metagame/systems/AsynchronousMessageSystem.h"
#include "metagame/systems/IShopSystem.h"
#include "metagame/systems/IWeaponSystem.h"
#include "metagame/systems/MinigameLauncher.h"
#include "metagame/systems/events/EventSystem.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/shooting/InputSystem.h"

namespace Tarsk::ViewModels {

namespace {

using Project::Code::MiniGame::IMinigameLauncher;
using Project::Code::MiniGame::MinigameFlow;

std::shared_ptr<IContext> Locked(const std::weak_ptr<IContext>& context) {
    auto locked = context.lock();
    if (!locked) throw Engine::NullReferenceException("MainscreenViewModel: the game context is gone");
    return locked;
}

} // namespace

MainscreenViewModel::MainscreenViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(context), gameContext(context) {
    weaponSystem = context->Get<Systems::IWeaponSystem>();
    auto players = context->Get<Systems::IPlayerSystem>();
    player = players ? players->Player() : nullptr;
    if (!player) throw Engine::NullReferenceException("MainscreenViewModel: there is no player");
    locationSystem = context->Get<Systems::LocationSystem>();
    audioSystem = context->Get<Systems::IAudioSystem>();

    goToZombieAlbumCommand = MakeGameCommand(*this, commands, context, &MainscreenViewModel::OnGoToZombieAlbum, false);
    goToWeaponAlbumCommand = MakeGameCommand(*this, commands, context, &MainscreenViewModel::OnGoToWeaponAlbum, false);
    beginMinigameCommand = MakeGameCommand(*this, commands, context, &MainscreenViewModel::OnBeginMinigame, true);
    openEventsHubCommand = MakeGameCommand(*this, commands, context, &MainscreenViewModel::OnOpenEventsHub, false);
    openRanksWindowCommand = MakeGameCommand(*this, commands, context, &MainscreenViewModel::OnOpenRanksWindow, false);
    selectedLure = WatchEquippedLure(*this, context, *player, goToZombieAlbumCommand);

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
    weaponsVisible = Watch(
        [features](const int&) -> std::string {
            return features && features->IsFeatureUnlocked() ? WeaponsOn : WeaponsOff;
        },
        player->PlayerLevel());

    if (audioSystem) audioSystem->PlayAmbient(Code::Audio::AmbientAudio::MainScreen);
}

::MinigameResultSubmitRequest MainscreenViewModel::CreateMinigameResultSubmitRequest(const Model::MinigameModel& model) {
    return Project::Code::Systems::CreateMinigameResultSubmitRequest(model);
}

void MainscreenViewModel::OnGameScreenCoveredBySummaryScreen() {
    if (locationSystem && locationSystem->BarrierController) locationSystem->BarrierController->Reset();
}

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

void MainscreenViewModel::SetBaseMix(float transitionTime) const {
    if (!audioSystem) return;
    audioSystem->Reset();
    audioSystem->SetWeight(Systems::IAudioSystem::SnapshotName::Base, 1.0f);
    audioSystem->Transition(transitionTime);
}

Engine::Task<> MainscreenViewModel::OnEnter(Engine::CancellationToken token) {
    auto self = shared_from_this();
    {
        Engine::Task<> entering = TarskWindowViewModel<>::OnEnter(std::move(token));
        co_await entering;
    }
    {
        Engine::Task<> messages = ProcessMessages();
        co_await messages;
    }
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
    SetAiming(false);
}

Engine::Task<> MainscreenViewModel::OnResume() {
    auto self = shared_from_this();
    if (audioSystem) audioSystem->PlayAmbient(Code::Audio::AmbientAudio::MainScreen);
    {
        Engine::Task<> messages = ProcessMessages();
        co_await messages;
    }
    SetAiming(true);
    SetBaseMix(2.0f);
    Engine::Task<> resuming = TarskWindowViewModel<>::OnResume();
    resuming.Forget();
}

Engine::Task<> MainscreenViewModel::OnBeginMinigame(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = Locked(gameContext);
    auto launcher = context->Get<IMinigameLauncher>();
    if (!launcher) throw Engine::NullReferenceException("MainscreenViewModel: there is no minigame launcher");
    auto connection = context->Get<Systems::IConnectionSystem>();
    if (!connection) throw Engine::NullReferenceException("MainscreenViewModel: there is no connection system");

    std::shared_ptr<MinigameFlow> flow;
    while (true) {
        {
            // A failed launch changes nothing: the check has not been stopped yet.
            Engine::Task<std::shared_ptr<MinigameFlow>> launch = launcher->Launch();
            flow = co_await launch;
        }
        if (!flow || !flow->Model) throw Engine::NullReferenceException("MainscreenViewModel: the launcher gave no hunt");
        connection->StopConnectionCheck();
        // Not linked to the hub's token: that one is cancelled when the hub's window closes, and the
        // flow's Init replaces the hub with the hunt's window.
        auto hunt = Engine::CancellationTokenSource::CreateLinkedTokenSource({Engine::CancellationToken::None()});
        bool respawn = false;
        std::exception_ptr failure;
        try {
            {
                Engine::Task<> init = flow->Init();
                co_await init;
            }
            {
                Engine::Task<> run = flow->Run(hunt->Token());
                co_await run;
            }
            respawn = flow->Model->RadarOutcome() == Model::RadarOutcome::Respawn;
            {
                Engine::Task<> end = flow->End(respawn);
                co_await end;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        hunt->Cancel();
        if (failure) {
            // The hub comes back: no hunt left standing, the check running again.
            flow->Model->Destroy();
            connection->StartConnectionCheck();
            std::rethrow_exception(failure);
        }
        if (respawn) flow->Model->Destroy();
        connection->StartConnectionCheck();
        hunt.reset();
        if (!respawn) break;
    }

    std::shared_ptr<Model::MinigameModel> model = flow->Model;
    // The scores and prey stay readable after the hunt's scene objects went back.
    model->Destroy();
    const ::MinigameResultSubmitRequest request = CreateMinigameResultSubmitRequest(*model);
    auto settings = context->Get<Project::Settings::GameSettings>();
    const float timeout = settings ? settings->connection.timeout : Project::Settings::ConnectionSettings{}.timeout;
    // A deadline, so that a lost reply does not hold every command of the game for ever.
    auto deadline = std::make_shared<Engine::CancellationTokenSource>();
    deadline->CancelAfter(timeout);
    ::MinigameResultSubmitReply reply;
    bool timedOut = false;
    try {
        Engine::Task<::MinigameResultSubmitReply> sending =
            connection->SendRequestAsync<::MinigameResultSubmitReply>(request, deadline->Token());
        reply = co_await sending;
    } catch (const Engine::OperationCanceledException&) {
        if (!deadline->IsCancellationRequested()) throw;
        timedOut = true;
    }
    if (timedOut) {
        std::string message = "MainscreenViewModel: no reply to the hunt's result within ";
        message += Engine::ToString(timeout);
        message += " s";
        throw Engine::TimeoutException(message);
    }

    std::shared_ptr<MinigameSummaryViewModel> summary =
        std::make_shared<MetagameMinigameSummaryViewModel>(context, model, reply);
    {
        Engine::Task<Engine::Ref<Views::MinigameSummaryView>> change =
            ChangeWindow<Views::MinigameSummaryView>(std::move(summary));
        co_await change;
    }
    OnGameScreenCoveredBySummaryScreen();
    flow.reset();
    launcher.reset();
    (void)self;
}

Engine::Task<> MainscreenViewModel::OnGoToZombieAlbum(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto model = std::make_shared<ZombieAlbumViewModel>(Locked(gameContext), std::nullopt);
    Engine::Task<Engine::Ref<Views::ZombieAlbumView>> adding = AddWindow<Views::ZombieAlbumView>(std::move(model));
    co_await adding;
    (void)self;
}

Engine::Task<> MainscreenViewModel::OnGoToWeaponAlbum(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto model = std::make_shared<WeaponWindowViewModel>(Locked(gameContext));
    Engine::Task<Engine::Ref<Views::WeaponWindowView>> adding = AddWindow<Views::WeaponWindowView>(std::move(model));
    co_await adding;
    (void)self;
}

Engine::Task<> MainscreenViewModel::OnOpenEventsHub(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = Locked(gameContext);
    auto events = context->Get<Systems::EventSystem>();
    if (!events) throw Engine::NullReferenceException("MainscreenViewModel: there is no event system");
    if (events->GetUnlockedEventsCount() < 1) co_return;
    auto model = std::make_shared<EventsHubViewModel>(context);
    Engine::Task<Engine::Ref<Views::EventsHubView>> adding = AddWindow<Views::EventsHubView>(std::move(model));
    co_await adding;
    (void)self;
}

Engine::Task<> MainscreenViewModel::OnOpenRanksWindow(std::shared_ptr<TarskWindowViewModel<>> self) {
    std::optional<std::string> locationId;
    if (locationSystem && locationSystem->Current) locationId = locationSystem->Current->id;
    using Ranking = Code::Metagame::States::RankingScreen::RankingScreenViewModel;
    using RankingWindow = Code::Metagame::States::RankingScreen::RankingScreenView;
    auto model = std::make_shared<Ranking>(Locked(gameContext), locationId, std::nullopt);
    Engine::Task<Engine::Ref<RankingWindow>> adding = AddWindow<RankingWindow>(std::move(model));
    co_await adding;
    (void)self;
}

} // namespace Tarsk::ViewModels
