#include "game/ui/SliderViewWrapper.h"

// The stored fields of SliderViewWrapper's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::SliderViewWrapper, ViewWrapper<SliderView>)
