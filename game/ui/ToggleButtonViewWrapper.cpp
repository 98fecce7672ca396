#include "game/ui/ToggleButtonViewWrapper.h"

// The stored fields of ToggleButtonViewWrapper's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ToggleButtonViewWrapper, ViewWrapper<ToggleButtonView>)
