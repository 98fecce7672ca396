#pragma once
// The ranking screen's window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/RankingScreenViewModel.h"

namespace Tarsk::Views {

class RankingScreenView : public TarskWindow<ViewModels::RankingScreenViewModel> {
public:
    ENGINE_DECLARE_FIELDS(RankingScreenView)
};

} // namespace Tarsk::Views
