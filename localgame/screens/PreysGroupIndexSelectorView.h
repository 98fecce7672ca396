#pragma once
// The window of the wave picker.
#include "game/ui/TarskWindow.h"
#include "localgame/screens/PreysGroupIndexSelectorViewModel.h"

namespace Tarsk::Views {

class PreysGroupIndexSelectorView : public TarskWindow<ViewModels::PreysGroupIndexSelectorViewModel> {
public:
    ENGINE_DERIVED_FIELDS(PreysGroupIndexSelectorView, TarskWindow<ViewModels::PreysGroupIndexSelectorViewModel>)
};

} // namespace Tarsk::Views
