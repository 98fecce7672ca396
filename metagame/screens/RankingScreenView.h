#pragma once
// The ranking screen's window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/RankingScreenViewModel.h"

namespace Tarsk::Views {

class RankingScreenView : public TarskWindow<ViewModels::RankingScreenViewModel> {
public:
    ENGINE_DERIVED_FIELDS(RankingScreenView, TarskWindow<ViewModels::RankingScreenViewModel>)
};

} // namespace Tarsk::Views
