#pragma once
#include "game/ui/TarskWindow.h"
#include "metagame/screens/PlayerProfileViewModel.h"

namespace Tarsk::Views {

class PlayerProfileView : public TarskWindow<ViewModels::PlayerProfileViewModel> {
public:
    ENGINE_DECLARE_FIELDS(PlayerProfileView)
};

} // namespace Tarsk::Views
