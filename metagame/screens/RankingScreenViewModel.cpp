#include "metagame/screens/RankingScreenViewModel.h"

namespace Tarsk::ViewModels {

RankingScreenViewModel::RankingScreenViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(std::move(context)) {}

} // namespace Tarsk::ViewModels
