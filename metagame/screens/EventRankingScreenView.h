#pragma once
// The event ranking window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/EventRankingScreenViewModel.h"

namespace Tarsk::Views {

class EventRankingScreenView : public TarskWindow<ViewModels::EventRankingScreenViewModel> {
public:
    ENGINE_DERIVED_FIELDS(EventRankingScreenView, TarskWindow<ViewModels::EventRankingScreenViewModel>)
};

} // namespace Tarsk::Views
