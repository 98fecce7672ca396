#pragma once
#include "game/ui/ToggleButtonView.h"
#include "game/ui/ViewWrapper.h"

namespace Tarsk::Views {

class ToggleButtonViewWrapper : public ViewWrapper<ToggleButtonView> {
public:
    ToggleButtonViewWrapper() = default;
    ENGINE_DERIVED_FIELDS(ToggleButtonViewWrapper, ViewWrapper<ToggleButtonView>)
};

} // namespace Tarsk::Views
