#pragma once
// One line of a leaderboard: place marker, avatar, name, level, place and points of a ranking entry,
// fixed when the line is made. The event ranking's lines build on it.
#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/TarskViewModel.h"
#include "messages/messages.pb.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

class LeaderboardEntryViewModel : public ViewModels::TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;

    // NullReferenceException without the player (or a player model) or content system.
    LeaderboardEntryViewModel(std::shared_ptr<IContext> context, ::PlayerRankingEntryInfo model);

    const ::PlayerRankingEntryInfo& Model() const { return model; }
    const Observable<std::string>& PlaceStateSwitch() const { return placeStateSwitch; }
    const Observable<SpriteSource>& Avatar() const { return avatar; }
    const Observable<std::string>& Name() const { return name; }
    const Observable<std::string>& Level() const { return level; }
    const Observable<std::string>& Rank() const { return rank; }
    const Observable<std::string>& Points() const { return points; }

    // "--" for an entry without a place (and for a rank whose place cannot be shown), else rank + 1.
    static std::string RankText(std::int64_t rank);
    // "player", "playerFirst", "firstPlace", "secondPlace", "thirdPlace" or "normal".
    static std::string PlaceState(const ::PlayerRankingEntryInfo& entry, std::int64_t playerId);

protected:
    // The player model's id, read when the line was made.
    std::int64_t PlayerId() const { return playerId; }

private:
    ::PlayerRankingEntryInfo model;
    std::int64_t playerId = 0;
    Observable<std::string> placeStateSwitch;
    Observable<SpriteSource> avatar;
    Observable<std::string> name;
    Observable<std::string> level;
    Observable<std::string> rank;
    Observable<std::string> points;
};

} // namespace Tarsk::Code::Metagame::States::RankingScreen
