/*
 * Turns ranking rows into line view models, each with the rewards of its place. The rows are taken
 * at construction, while the lines are built on the first call of ViewModels and then reused.
 */
#include "metagame/screens/events/EventLeaderboardViewModel.h"

#include <limits>
#include <utility>

#include "metagame/screens/lures/ViewModelParts.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

EventLeaderboardViewModel::EventLeaderboardViewModel(std::shared_ptr<IContext> context,
                                                     std::shared_ptr<const ::Tarsk::Systems::RankingRowList> entries,
                                                     std::shared_ptr<::Tarsk::Systems::EventModel> event)
    : TarskViewModel(context), eventModel(std::move(event)),
      eventsLeaderboardSystem(::Tarsk::ViewModels::Parts::Require<Events::EventsLeaderboardSystem>(
          context, "EventLeaderboardViewModel", "EventsLeaderboardSystem")) {
    // Null entries leave the rows empty, which gives an empty leaderboard.
    if (entries) models = entries->rows;
}

const std::shared_ptr<ZEV::MVVM::IObservableValue<EventLeaderboardViewModel::Lines>>&
EventLeaderboardViewModel::ViewModels() {
    if (!viewModels) {
        Lines lines;
        lines.reserve(models.size());
        for (const auto& model : models) {
            // A line without a place has no rewards.
            std::optional<RewardItemGenerator::Items> rewards;
            // Ranks count from 0 and places from 1, so rank 0 asks for the rewards of place 1. A
            // negative rank means no place, and the largest value is excluded because adding 1
            // would overflow.
            if (eventModel && model.rank() >= 0 && model.rank() < std::numeric_limits<std::int64_t>::max())
                rewards = eventsLeaderboardSystem->GetRewardsForPlace(eventModel->Id(), model.rank() + 1);
            // The lines share one event model, so they all read the same claim state.
            lines.push_back(std::make_shared<EventLeaderboardEntryViewModel>(Context(), eventModel, model, std::move(rewards)));
        }
        viewModels = std::make_shared<ZEV::MVVM::ModifiableValue<Lines>>(std::move(lines));
    }
    return viewModels;
}

} // namespace Tarsk::Code::Metagame::States::EventRanks
