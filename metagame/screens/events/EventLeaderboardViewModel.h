#pragma once
// One list of an event's leaderboard: a line per entry with the rewards of its place, made on first
// use.
#include <memory>
#include <vector>

#include "game/player/EventModel.h"
#include "game/ui/TarskViewModel.h"
#include "messages/messages.pb.h"
#include "metagame/systems/events/RankingArrangement.h"
#include "metagame/screens/events/EventLeaderboardEntryViewModel.h"
#include "metagame/systems/events/EventsLeaderboardSystem.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

class EventLeaderboardViewModel : public ViewModels::TarskViewModel {
public:
    using Lines = std::vector<std::shared_ptr<EventLeaderboardEntryViewModel>>;

    // No entries give an empty list. NullReferenceException without the leaderboard system.
    EventLeaderboardViewModel(std::shared_ptr<IContext> context,
                              std::shared_ptr<const ::Tarsk::Systems::RankingRowList> models,
                              std::shared_ptr<::Tarsk::Systems::EventModel> eventModel);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<Lines>>& ViewModels();
    const std::vector<::PlayerRankingEntryInfo>& Models() const { return models; }

private:
    std::vector<::PlayerRankingEntryInfo> models;
    std::shared_ptr<::Tarsk::Systems::EventModel> eventModel;
    std::shared_ptr<Events::EventsLeaderboardSystem> eventsLeaderboardSystem;
    std::shared_ptr<ZEV::MVVM::IObservableValue<Lines>> viewModels;
};

} // namespace Tarsk::Code::Metagame::States::EventRanks
