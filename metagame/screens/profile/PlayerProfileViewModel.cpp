/*
 * Assembles the view models of the window's four panels from the player model and refreshes the
 * best record on entry. The constructor shows what the model already holds; OnEnter then asks the
 * backend and hands a record that names a prey to UpdateCrossPreyRecord. The best-score panel is
 * derived from CrossPreyRecord, so OnEnter does not touch the panel itself.
 */
#include "metagame/screens/profile/PlayerProfileViewModel.h"

#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "game/audio/IAudioFacade.h"
#include "game/player/IPlayerSystem.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/profile/AvatarsViewModel.h"
#include "metagame/screens/profile/BestScoreViewModel.h"
#include "metagame/screens/profile/PlayerDetailsViewModel.h"
#include "metagame/screens/profile/PlayerProfileMenuViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

namespace {

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "PlayerProfileViewModel", name);
}

} // namespace

PlayerProfileViewModel::PlayerProfileViewModel(std::shared_ptr<IContext> context, bool fromMainScreen)
    : TarskWindowViewModel<>(context), isFromMainScreen(fromMainScreen),
      player(Require<Systems::IPlayerSystem>(context, "IPlayerSystem")->Player()) {
    if (!player) throw Engine::NullReferenceException("PlayerProfileViewModel: there is no player");
    if (isFromMainScreen) Require<Systems::IAudioFacade>(context, "IAudioFacade")->WindowInvoked();

    bestScore = Watch(
        [this](const Model::IPlayerModel::RecordPtr& record) -> BestScorePtr {
            // The type is qualified because inside this class the bare name BestScoreViewModel
            // means the accessor method; the same holds for the other panel types below.
            return record ? ViewModels::BestScoreViewModel::Create(Context(), *record) : nullptr;
        },
        player->CrossPreyRecord());
    details = Parts::Fixed(std::make_shared<ViewModels::PlayerDetailsViewModel>(Context()));
    // Starts with the avatar worn at opening, or an empty string for none, as a value separate
    // from the player model's.
    auto worn = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(player->Avatar()->Value().value_or(""));
    avatars = Parts::Fixed(
        std::make_shared<ViewModels::AvatarsViewModel>(Context(), player->GetAvatarVanityItemIds(), std::move(worn)));
    menu = Parts::Fixed(std::make_shared<ViewModels::PlayerProfileMenuViewModel>(Context()));
}

Engine::Task<> PlayerProfileViewModel::OnEnter(Engine::CancellationToken cancellationToken) {
    // Keeps this view model alive across the waits, as player is used after the last of them.
    auto self = shared_from_this();
    Engine::Task<> entering = TarskWindowViewModel<>::OnEnter(cancellationToken);
    co_await entering;
    // Looked up only after the base step, so a missing connection system fails the entry and not
    // the construction.
    auto connection = Require<Systems::IConnectionSystem>(Context(), "IConnectionSystem");
    ::GetPlayerProfileStatsRequest request;
    request.set_player_id(player->Id()->Value());
    // The request and the task are locals of the coroutine, so both outlive the wait for the
    // reply.
    auto asking = connection->SendRequestAsync<::GetPlayerProfileStatsReply>(request, cancellationToken);
    const ::GetPlayerProfileStatsReply reply = co_await asking;
    // A record without a prey would name no panel: the one shown stays.
    if (reply.has_best_prey_info() && !reply.best_prey_info().prey_id().empty())
        player->UpdateCrossPreyRecord(reply.best_prey_info());
}

} // namespace Tarsk::ViewModels
