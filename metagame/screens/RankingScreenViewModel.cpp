/*
 * Holds the optional location and prey the ranking opens on; the context-only constructor leaves
 * both empty.
 */
#include "metagame/screens/RankingScreenViewModel.h"

namespace Tarsk::ViewModels {

RankingScreenViewModel::RankingScreenViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(std::move(context)) {}

// Either value may be empty, and a prey without a location is accepted.
RankingScreenViewModel::RankingScreenViewModel(std::shared_ptr<IContext> context, std::optional<std::string> locationId,
                                               std::optional<std::string> preyId)
    : TarskWindowViewModel<>(std::move(context)), locationId(std::move(locationId)), preyId(std::move(preyId)) {}

} // namespace Tarsk::ViewModels
