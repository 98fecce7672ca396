#pragma once
// One line of an event's leaderboard: the ranking line with the rewards of its place and, on the
// player's own line of an event whose ranking rewards are unclaimed, the claim button.
#include <memory>
#include <optional>
#include <vector>

#include "core/base/ICommand.h"
#include "game/player/EventModel.h"
#include "game/rewards/RewardItemGenerator.h"
#include "game/rewards/RewardItemViewModelGenerator.h"
#include "messages/messages.pb.h"
#include "metagame/screens/ranking/LeaderboardEntryViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

class EventLeaderboardEntryViewModel : public RankingScreen::LeaderboardEntryViewModel {
public:
    using RewardList = std::vector<std::shared_ptr<RewardItemViewModel>>;

    // `models`: the reward items of the line's place, none for no rewards. NullReferenceException
    // without the event system, or as the base line.
    EventLeaderboardEntryViewModel(std::shared_ptr<IContext> context, std::shared_ptr<::Tarsk::Systems::EventModel> currentEvent,
                                   ::PlayerRankingEntryInfo model, std::optional<RewardItemGenerator::Items> models);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<RewardList>>& RewardViewModels();
    const RewardItemGenerator::Items& Rewards() const { return models; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& ClaimCommand() const { return claimCommand; }
    std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> IsButtonOn() const { return isButtonOn; }

    // Claims the ranking reward, or leaves the screen for an event that is over or gone.
    void Claim();
    bool ComputeButtonOn() const;

private:
    std::shared_ptr<::Tarsk::Systems::EventModel> currentEvent;
    RewardItemGenerator::Items models;
    std::shared_ptr<ZEV::MVVM::IObservableValue<RewardList>> rewardViewModels;
    RewardItemViewModelGenerator generator;
    std::shared_ptr<ZEV::Base::ICommand<>> claimCommand;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<bool>> isButtonOn = std::make_shared<ZEV::MVVM::ModifiableValue<bool>>();
};

} // namespace Tarsk::Code::Metagame::States::EventRanks
