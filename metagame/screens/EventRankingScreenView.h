#pragma once
// The event ranking window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/EventRankingScreenViewModel.h"

namespace Tarsk::Views {

class EventRankingScreenView : public TarskWindow<ViewModels::EventRankingScreenViewModel> {
public:
    ENGINE_DECLARE_FIELDS(EventRankingScreenView)
};

} // namespace Tarsk::Views
