/*
 * Extends a ranking line with the rewards of its place and a claim button. The reward items are
 * held as plain data until the view first asks for their view models. The button's state is
 * computed at construction and again after a claim, from the event model that the line shares with
 * its creator.
 */
#include "metagame/screens/events/EventLeaderboardEntryViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "game/ui/IWindowSystem.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

namespace {

namespace Parts = ::Tarsk::ViewModels::Parts;

} // namespace

// Absent rewards become an empty list, so later code needs no separate case for them. The button
// is set last, as its computation reads the base line's model and the event.
EventLeaderboardEntryViewModel::EventLeaderboardEntryViewModel(std::shared_ptr<IContext> context,
                                                               std::shared_ptr<::Tarsk::Systems::EventModel> event,
                                                               ::PlayerRankingEntryInfo model,
                                                               std::optional<RewardItemGenerator::Items> rewards)
    : LeaderboardEntryViewModel(context, std::move(model)), currentEvent(std::move(event)),
      models(rewards ? std::move(*rewards) : RewardItemGenerator::Items{}), generator(context) {
    claimCommand = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        Parts::Gate(Context()), [this](std::shared_ptr<const void>) { Claim(); });
    isButtonOn->Setup(ComputeButtonOn());
}

// Builds the list on the first call and returns the same one afterwards. Null items are skipped,
// so it can be shorter than Rewards().
const std::shared_ptr<ZEV::MVVM::IObservableValue<EventLeaderboardEntryViewModel::RewardList>>&
EventLeaderboardEntryViewModel::RewardViewModels() {
    if (!rewardViewModels) {
        RewardList list;
        list.reserve(models.size());
        for (const auto& item : models)
            if (item) list.push_back(generator.Create(*item));
        rewardViewModels = std::make_shared<ZEV::MVVM::ModifiableValue<RewardList>>(std::move(list));
    }
    return rewardViewModels;
}

// The line must belong to the player, and the event must have a ranking before RankingModel is
// dereferenced; the order of the tests guards each next step.
bool EventLeaderboardEntryViewModel::ComputeButtonOn() const {
    if (Model().entry().player_id() != PlayerId() || !currentEvent || !currentEvent->HasRanking()) return false;
    const auto& ranking = currentEvent->RankingModel();
    return ranking->HasRewards && !ranking->Claimed;
}

// An event that is missing, outdated or in state None is not claimed; the screen goes back
// instead, and the button is left untouched.
void EventLeaderboardEntryViewModel::Claim() {
    using State = ::Tarsk::Systems::EventModel::StateType;
    if (!currentEvent || currentEvent->IsOutdated() || currentEvent->State() == State::None) {
        auto windows = Parts::Require<Systems::IWindowSystem>(Context(), "EventLeaderboardEntryViewModel", "IWindowSystem");
        windows->BackToPreviousWindow(::Tarsk::ViewModels::WindowLayer::Default).Forget();
        return;
    }
    Parts::Require<::Tarsk::Systems::EventSystem>(Context(), "EventLeaderboardEntryViewModel", "EventSystem")
        ->ClaimLeaderboard(currentEvent->Id());
    // Read straight after the call, so the button goes off once the ranking model shows Claimed or
    // no longer has rewards.
    isButtonOn->Setup(ComputeButtonOn());
}

} // namespace Tarsk::Code::Metagame::States::EventRanks
