#pragma once
// The full leaderboard of one event: up to three top places and a scrolling list around the player,
// arranged by the event system; an event without a ranking in its content shows the player alone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/player/EventModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "messages/messages.pb.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/RankingArrangement.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

class EventLeaderboardViewModel;

class EventRankingScreenViewModel : public ViewModels::TarskWindowViewModel<> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    template <class T> using Modifiable = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    // None until a ranking has filled it.
    using EntryList = std::shared_ptr<const ::Tarsk::Systems::RankingRowList>;

    static constexpr std::int32_t TopMaxPlayers = 3;
    static constexpr std::int32_t ViewportMaxPlayers = 6;

    // NullReferenceException without the event system or the audio facade.
    EventRankingScreenViewModel(std::shared_ptr<IContext> context, std::string eventId);

    const std::string& EventId() const { return eventId; }
    const std::shared_ptr<::Tarsk::Systems::EventModel>& Event() const { return eventModel; }

    // Called with the index of the player's line in the list around the player (-1 when it is not
    // there). The last index is kept for a view that subscribes later.
    Engine::Event<std::int32_t> Snap;
    const std::optional<std::int32_t>& LastSnap() const { return lastSnap; }

    Observable<std::string> LeaderboardState() const { return leaderboardState; }
    const Observable<std::shared_ptr<EventLeaderboardViewModel>>& TopLeaderboard() const { return topLeaderboard; }
    const Observable<std::shared_ptr<EventLeaderboardViewModel>>& NeighborsLeaderboard() const {
        return neighborsLeaderboard;
    }

    Engine::Task<> UpdateRanks(std::string eventId);

private:
    void Fill(const ::Tarsk::Systems::EventSystem::FullEventRankingInfo& info);

    std::string eventId;
    Modifiable<std::string> leaderboardState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>("full");
    Modifiable<EntryList> topLeaders = std::make_shared<ZEV::MVVM::ModifiableValue<EntryList>>();
    Modifiable<EntryList> neighborsLeaders = std::make_shared<ZEV::MVVM::ModifiableValue<EntryList>>();
    Observable<std::shared_ptr<EventLeaderboardViewModel>> topLeaderboard;
    Observable<std::shared_ptr<EventLeaderboardViewModel>> neighborsLeaderboard;
    std::shared_ptr<::Tarsk::Systems::EventSystem> eventSystem;
    std::shared_ptr<::Tarsk::Systems::EventModel> eventModel;
    std::optional<std::int32_t> lastSnap;
    // Expires with the screen: a ranking that comes after it touches nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Tarsk::Code::Metagame::States::EventRanks
