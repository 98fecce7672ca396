/*
 * Gives ViewWrapper<ToggleButtonView> a named, non-template class with its own field declaration
 * and no further behaviour.
 */
#pragma once
#include "game/ui/ToggleButtonView.h"
#include "game/ui/ViewWrapper.h"

namespace Tarsk::Views {

class ToggleButtonViewWrapper : public ViewWrapper<ToggleButtonView> {
public:
    ToggleButtonViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(ToggleButtonViewWrapper)
};

} // namespace Tarsk::Views
