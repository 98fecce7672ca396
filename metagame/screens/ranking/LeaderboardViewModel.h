#pragma once
// One list of a leaderboard: a line per entry, in order, made on first use.
#include <memory>
#include <vector>

#include "game/ui/TarskViewModel.h"
#include "messages/messages.pb.h"
#include "metagame/systems/events/RankingArrangement.h"
#include "metagame/screens/ranking/LeaderboardEntryViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

class LeaderboardViewModel : public ViewModels::TarskViewModel {
public:
    using Lines = std::vector<std::shared_ptr<LeaderboardEntryViewModel>>;

    // No entries give an empty list.
    LeaderboardViewModel(std::shared_ptr<IContext> context, std::shared_ptr<const ::Tarsk::Systems::RankingRowList> models);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<Lines>>& ViewModels();
    const std::vector<::PlayerRankingEntryInfo>& Models() const { return models; }

private:
    std::vector<::PlayerRankingEntryInfo> models;
    std::shared_ptr<ZEV::MVVM::IObservableValue<Lines>> viewModels;
};

} // namespace Tarsk::Code::Metagame::States::RankingScreen
