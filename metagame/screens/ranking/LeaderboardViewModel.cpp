/*
 * Holds a copy of the ranking rows and builds a line view model for each when the lines are first
 * asked for.
 */
#include "metagame/screens/ranking/LeaderboardViewModel.h"

#include <utility>

#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

LeaderboardViewModel::LeaderboardViewModel(std::shared_ptr<IContext> context,
                                           std::shared_ptr<const ::Tarsk::Systems::RankingRowList> entries)
    : TarskViewModel(std::move(context)) {
    if (entries) models = entries->rows;
}

const std::shared_ptr<ZEV::MVVM::IObservableValue<LeaderboardViewModel::Lines>>& LeaderboardViewModel::ViewModels() {
    // The lines are built once and the same observable is returned afterwards, so repeated calls
    // share the line objects. An empty row list still gives an observable, holding no lines.
    if (!viewModels) {
        Lines lines;
        lines.reserve(models.size());
        for (const auto& model : models)
            lines.push_back(std::make_shared<LeaderboardEntryViewModel>(Context(), model));
        viewModels = std::make_shared<ZEV::MVVM::ModifiableValue<Lines>>(std::move(lines));
    }
    return viewModels;
}

} // namespace Tarsk::Code::Metagame::States::RankingScreen
