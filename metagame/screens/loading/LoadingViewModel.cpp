/*
 * Runs the game's sign-in as one coroutine, each step awaited before the next because later steps
 * use what earlier ones made. The login reply names the content and texts to load, the content and
 * reply make the player model, and that model feeds the player's systems. The coroutine holds its
 * view model and the context throughout, so both outlive the loading window. Failures are thrown,
 * which ends the sequence.
 */
#include "metagame/screens/loading/LoadingViewModel.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/tasks/TaskWhen.h"
#include "game/content/IContentSystem.h"
#include "game/context/CrashReportSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/LogSystem.h"
#include "game/player/IBuffSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModel.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/systems/IAnalytics.h"
#include "metagame/systems/ILocationSystem.h"
#include "metagame/systems/ILureSystem.h"
#include "metagame/systems/events/EventSystem.h"
#include "minigame/flow/IMinigame.h"
#include "minigame/location/LocationSystem.h"

namespace Tarsk::ViewModels {

namespace {

// The name is given by hand and serves only the message, so keep it in step with T: a missing
// LogSystem gives "LoadingViewModel.OnEnter: there is no LogSystem".
template <class T> std::shared_ptr<T> Require(const IContext& context, const char* name) {
    auto found = context.Get<T>();
    if (!found) throw Engine::NullReferenceException(std::string("LoadingViewModel.OnEnter: there is no ") + name);
    return found;
}

} // namespace

// Inside the initialiser the moved config is the parameter, not the field. The context is held
// weakly, so this window does not keep it alive.
LoadingViewModel::LoadingViewModel(std::shared_ptr<IContext> context, std::shared_ptr<ConnectionConfigModel> config)
    : TarskWindowViewModel<>(context), config(std::move(config)), gameContext(context) {}

Engine::Task<> LoadingViewModel::OnEnter(Engine::CancellationToken cancellationToken) {
    // The base keeps the token; the flow does not watch it.
    Engine::Task<> entering = TarskWindowViewModel<>::OnEnter(std::move(cancellationToken));
    (void)entering;
    // Needs a view model already owned by a shared_ptr, so it cannot be called from the
    // constructor.
    return Run(std::static_pointer_cast<LoadingViewModel>(shared_from_this()));
}

// The window is dropped at the input-switch change (step 13), so the flow holds its view model.
Engine::Task<> LoadingViewModel::Run(std::shared_ptr<LoadingViewModel> self) {
    // Locked once and held to the end, so the context cannot vanish between two awaits.
    std::shared_ptr<IContext> context = self->gameContext.lock();
    if (!context) throw Engine::NullReferenceException("LoadingViewModel.OnEnter: the game context is gone");
    // A reference into self is enough, because the coroutine's own parameter keeps self alive.
    const std::shared_ptr<ConnectionConfigModel>& config = self->config;
    if (!config) throw Engine::NullReferenceException("LoadingViewModel.OnEnter: there is no configuration");

    // 1. The remote log console, when the log settings ask for one.
    Require<Systems::LogSystem>(*context, "LogSystem")->Load(config->SosHost()->Value(), config->SosPort()->Value());

    // 2. Connect and sign in.
    auto connectionSystem = Require<Systems::IConnectionSystem>(*context, "IConnectionSystem");
    ::LoginReply loginReply;
    {
        Engine::Task<::LoginReply> connecting = connectionSystem->ConnectAsync(config->Data());
        ::LoginReply received = co_await connecting;
        // Moved to the outer variable because steps 4, 5 and 6 still read the reply.
        loginReply = std::move(received);
    }

    // 3.
    auto analytics = Require<Systems::IAnalytics>(*context, "IAnalytics");

    // 4. Content and texts side by side, from the configuration made current; the first failure ends
    // the step at once (the other load is left to finish on its own).
    auto contentSystem = Require<Systems::IContentSystem>(*context, "IContentSystem");
    auto lockitSystem = Require<Systems::ILockitSystem>(*context, "ILockitSystem");
    // Read only after the connect has finished, as the null check below relies on a configuration
    // having been made current.
    const Engine::Ref<Systems::ConnectionConfig> current = connectionSystem->Current();
    if (!current) throw Engine::NullReferenceException("LoadingViewModel.OnEnter: no configuration was made current");
    const std::string httpUrl = current->httpUrl;
    {
        Engine::Task<> contentLoad =
            contentSystem->Load(httpUrl, loginReply.model_hash(), loginReply.model_patch_id());
        Engine::Task<> textsLoad = lockitSystem->Load(httpUrl, loginReply.lockit_hash());
        // Both loads are begun before this await; awaiting each where it is made would run them
        // one after the other.
        Engine::Task<> both = Engine::WhenAll(std::vector<Engine::Task<>>{contentLoad, textsLoad});
        co_await both;
    }

    // 5. The player.
    auto content = contentSystem->Content();
    // Available only after the load above. The same content serves the player here and the
    // starting location in step 9.
    if (!content) throw Engine::NullReferenceException("LoadingViewModel.OnEnter: the content is not loaded");
    auto playerModel = std::make_shared<Model::PlayerModel>();
    playerModel->SetContent(content);
    playerModel->Update(loginReply);

    // 6.
    Require<Systems::EventSystem>(*context, "EventSystem")->Load(loginReply.events());

    // 7. The systems that start from the player, in this order.
    auto lureSystem = Require<Systems::ILureSystem>(*context, "ILureSystem");
    // The lure system is looked up before this line, so if it is missing no system has received
    // the player yet. All four systems share this one model.
    Require<Systems::IPlayerSystem>(*context, "IPlayerSystem")->Load(playerModel);
    lureSystem->Load(playerModel);
    Require<Systems::ILocationSystem>(*context, "ILocationSystem")->Load(playerModel);
    Require<Systems::IBuffSystem>(*context, "IBuffSystem")->Load(playerModel);

    // 8.
    const std::int64_t playerId = playerModel->Id()->Value();
    Require<Systems::CrashReportSystem>(*context, "CrashReportSystem")->SetPlayerId(std::to_string(playerId));

    // 9. The starting location into the hunt's scene.
    {
        auto minigame = Require<Systems::IMinigame>(*context, "IMinigame");
        // Looked up in the minigame, not in the game context, and distinct from the
        // ILocationSystem loaded in step 7.
        auto location = Require<Systems::LocationSystem>(*minigame, "LocationSystem");
        if (!content->progress || !content->progress->startingLocation)
            throw Engine::KeyNotFoundException("LoadingViewModel.OnEnter: the content names no starting location");
        const std::string& startingLocation = *content->progress->startingLocation;
        // Checked before at() so that an unknown name fails with a message that includes it.
        if (!content->locations || !content->locations->contains(startingLocation))
            throw Engine::KeyNotFoundException("LoadingViewModel.OnEnter: the content has no location " +
                                               startingLocation);
        Engine::Task<> loading = location->LoadLocation(content->locations->at(startingLocation));
        co_await loading;
    }

    // 10. Re-equip the player's lure.
    {
        const Model::IPlayerModel::LurePtr equipped = playerModel->EquippedLure()->Value();
        // No equipped lure and a lure without an id both end as nullopt, so the one check below
        // covers both.
        const std::optional<std::string> lureId = equipped ? equipped->Id()->Value() : std::nullopt;
        if (!lureId) throw Engine::NullReferenceException("LoadingViewModel.OnEnter: the player has no equipped lure");
        Engine::Task<> equipping = lureSystem->Equip(*lureId);
        co_await equipping;
    }

    // 11.
    {
        Engine::Task<> initializing = analytics->Initialize(playerId);
        co_await initializing;
    }
    // Reported only once the initialization has completed, so a failed one reports no login.
    analytics->ReportLogin();

    // 12-14.
    {
        // Hands over the context already locked here, so OpenScreens need not check it again.
        Engine::Task<> screens = OpenScreens(self, context);
        co_await screens;
    }

    // 15.
    Engine::Task<> claiming = self->ClaimInitialRewards();
    // Comes last, so the main screen is already open when rewards are claimed. A failed claim
    // still fails the whole entry, though nothing here closes the windows again.
    co_await claiming;
}

} // namespace Tarsk::ViewModels
