/*
 * Turns one ranking entry into the fixed texts, sprite and state names that a leaderboard line
 * shows. The constructor fetches the player and the content system through the context, keeps the
 * player's id, and wraps each derived value once, so a later change of the player or the entry
 * does not reach a line already made. RankText and PlaceState are static and work from their
 * arguments alone.
 */
#include "metagame/screens/ranking/LeaderboardEntryViewModel.h"

#include <limits>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/content/IContentSystem.h"
#include "game/player/IPlayerSystem.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

namespace {

namespace Parts = ::Tarsk::ViewModels::Parts;

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "LeaderboardEntryViewModel", name);
}

// Two different fallbacks: an avatar id without content gives "no-icon", while a known avatar that
// has no icon gives an empty asset name.
std::string AvatarIcon(const Systems::IContentSystem& content, const std::string& avatarId) {
    const auto avatar =
        content.GetVanityItemContentModel<::Tarsk::Content::Model::Vanity::AvatarVanityItemContentModel>(avatarId);
    if (!avatar) return "no-icon";
    return avatar->icon ? avatar->icon->assetName : std::string();
}

} // namespace

LeaderboardEntryViewModel::LeaderboardEntryViewModel(std::shared_ptr<IContext> context, ::PlayerRankingEntryInfo entry)
    : TarskViewModel(context), model(std::move(entry)) {
    const auto player = Require<Systems::IPlayerSystem>(context, "IPlayerSystem")->Player();
    if (!player) throw Engine::NullReferenceException("LeaderboardEntryViewModel: there is no player");
    const auto content = Require<Systems::IContentSystem>(context, "IContentSystem");
    playerId = player->Id()->Value();
    const auto& info = model.entry();
    placeStateSwitch = Parts::Fixed(PlaceState(model, playerId));
    avatar = Parts::Fixed<SpriteSource>(
        std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(AvatarIcon(*content, info.avatar_id())));
    name = Parts::Fixed(info.name());
    level = Parts::Fixed(Engine::ToString(info.level()));
    rank = Parts::Fixed(RankText(model.rank()));
    points = Parts::Fixed(Engine::ToString(model.score()));
}

// Ranks count from zero, so rank 0 shows "1" and rank 41 shows "42". The range test comes before
// the addition, which would overflow for the largest value.
std::string LeaderboardEntryViewModel::RankText(std::int64_t rank) {
    // The largest rank marks an entry without a place; the one below it has no place to show either.
    if (rank < 0 || rank >= std::numeric_limits<std::int64_t>::max() - 1) return "--";
    return Engine::ToString(rank + 1);
}

// The player's own line is tested first and so wins over the podium states: the player at rank 1
// gives "player", another entry at rank 1 "secondPlace". A negative rank falls through to
// "normal", even for the player.
std::string LeaderboardEntryViewModel::PlaceState(const ::PlayerRankingEntryInfo& entry, std::int64_t playerId) {
    const bool isPlayer = entry.entry().player_id() == playerId;
    const std::int64_t rank = entry.rank();
    if (isPlayer && rank > 0) return "player";
    if (isPlayer && rank == 0) return "playerFirst";
    switch (rank) {
    case 0: return "firstPlace";
    case 1: return "secondPlace";
    case 2: return "thirdPlace";
    default: return "normal";
    }
}

} // namespace Tarsk::Code::Metagame::States::RankingScreen
