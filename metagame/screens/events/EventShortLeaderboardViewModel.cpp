/*
 * Turns ranking entries into the texts, icons and states of the short leaderboard's lines, and
 * offers the command that claims the leaderboard reward. A line works out its values once, in its
 * constructor, from the entry, the event and the current player. The list keeps the raw entries
 * and makes its lines only when they are first asked for.
 */
#include "metagame/screens/events/EventShortLeaderboardViewModel.h"

#include <limits>
#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Debug.h"
#include "engine/base/Format.h"
#include "game/content/IContentSystem.h"
#include "game/content/VanityItemContentModel.h"
#include "game/player/IPlayerSystem.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/EventSystem.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::Code::Metagame::States::Events {

namespace {

// Marks an entry without a place. It is the largest value of its type, so adding 1 to it would
// overflow.
constexpr std::int64_t NoRank = std::numeric_limits<std::int64_t>::max();

std::string AvatarIcon(const std::shared_ptr<IContext>& context, const std::string& avatarId) {
    auto content = context ? context->Get<Systems::IContentSystem>() : nullptr;
    auto avatar =
        content ? content->GetVanityItemContentModel<Content::Model::Vanity::AvatarVanityItemContentModel>(avatarId) : nullptr;
    // A missing context, content system, avatar or icon, or an empty asset name, all end in the
    // same fallback icon.
    if (!avatar || !avatar->icon || avatar->icon->assetName.empty()) return ShortLeaderboardEntryViewModel::NoIcon;
    return avatar->icon->assetName;
}

// False while the player or the player's id is not available, so the line is then treated as
// someone else's.
bool IsPlayer(const std::shared_ptr<IContext>& context, const ::PlayerRankingEntryInfo& entry) {
    auto players = context ? context->Get<Systems::IPlayerSystem>() : nullptr;
    auto player = players ? players->Player() : nullptr;
    return player && player->Id() && player->Id()->Value() == entry.entry().player_id();
}

} // namespace

ShortLeaderboardEntryViewModel::ShortLeaderboardEntryViewModel(std::shared_ptr<IContext> context,
                                                               std::shared_ptr<Systems::EventModel> eventModel,
                                                               const ::PlayerRankingEntryInfo& model)
    : TarskViewModel(context) {
    const bool player = IsPlayer(context, model);
    // Ranks count from zero and places from one: rank 0 with the name "Player" gives "1. Player".
    std::string line = PlaceText(model.rank());
    line += ". ";
    line += model.entry().name();
    name = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(std::move(line));
    points = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(Engine::ToString(model.score()));
    avatar = std::make_shared<ZEV::MVVM::ModifiableValue<SpriteSource>>(
        std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(AvatarIcon(context, model.entry().avatar_id())));
    placeState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(GetPlaceState(model.rank(), player));
    const bool ended = eventModel && eventModel->HasEnded();
    // The ranking model may be absent, so it is tested before its rewards are read.
    const bool rewarded = ended && eventModel->RankingModel() && eventModel->RankingModel()->HasRewards;
    // A line is dimmed only when the event has ended, its ranking has rewards and the line is not
    // the player's own; during a running event every line is active.
    isActive = std::make_shared<ZEV::MVVM::ModifiableValue<bool>>(!rewarded || player);
}

std::string ShortLeaderboardEntryViewModel::PlaceText(std::int64_t rank) {
    // An entry without a place is an ordinary case and gives no warning, unlike the ranks refused
    // below.
    if (rank == NoRank) return NoPlace;
    // The place is rank + 1; a rank whose place would reach the no-place mark, or a negative one, is
    // not a place the backend hands out.
    if (rank < 0 || rank == NoRank - 1) {
        std::string line = "ShortLeaderboardEntryViewModel: no place to show for rank ";
        line += Engine::ToString(rank);
        Engine::Debug::LogWarning(line);
        return NoPlace;
    }
    // Cannot overflow, as the largest rank that gets here is NoRank - 2.
    return Engine::ToString(rank + 1);
}

std::string ShortLeaderboardEntryViewModel::GetPlaceState(std::int64_t rank, bool isPlayer) {
    // Tested before the places, so the player at rank 1 or 2 gets the player state instead of
    // second or third. At rank 0 the test fails and the player is shown as first. NoRank is above
    // 0 too, so a player without a place also gets the player state.
    if (isPlayer && rank > 0) return StatePlayer;
    if (rank == 0) return StateFirst;
    if (rank == 1) return StateSecond;
    if (rank == 2) return StateThird;
    return StateNormal;
}

EventShortLeaderboardViewModel::EventShortLeaderboardViewModel(std::shared_ptr<IContext> context,
                                                               std::shared_ptr<Systems::EventModel> event,
                                                               std::vector<::PlayerRankingEntryInfo> entries)
    : TarskViewModel(std::move(context)), eventModel(std::move(event)), models(std::move(entries)) {}

const std::shared_ptr<ZEV::MVVM::ModifiableValue<EventShortLeaderboardViewModel::Lines>>&
EventShortLeaderboardViewModel::ViewModels() {
    // Later calls return the same observable, so bindings made at different times share one list.
    if (!viewModels) {
        Lines lines;
        for (const auto& entry : models)
            lines.push_back(std::make_shared<ShortLeaderboardEntryViewModel>(Context(), eventModel, entry));
        viewModels = std::make_shared<ZEV::MVVM::ModifiableValue<Lines>>(std::move(lines));
    }
    return viewModels;
}

EventLeaderboardRewardViewModel::EventLeaderboardRewardViewModel(std::shared_ptr<IContext> context, std::string eventId)
    : TarskViewModel(context) {
    auto eventSystem =
        ViewModels::Parts::Require<Systems::EventSystem>(context, "EventLeaderboardRewardViewModel", "EventSystem");
    // The command holds the event system and its own copy of the id, not this view model, so its
    // action does not depend on the view model's lifetime.
    claimCommand = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        ViewModels::Parts::Gate(context),
        [eventSystem, eventId = std::move(eventId)](std::shared_ptr<const void>) { eventSystem->ClaimLeaderboard(eventId); });
}

} // namespace Tarsk::Code::Metagame::States::Events
