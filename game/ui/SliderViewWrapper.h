/*
 * Gives the ViewWrapper template a concrete component type for SliderView, adding no fields of its
 * own.
 */
#pragma once
#include "game/ui/SliderView.h"
#include "game/ui/ViewWrapper.h"

namespace Tarsk::Views {

class SliderViewWrapper : public ViewWrapper<SliderView> {
public:
    SliderViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(SliderViewWrapper)
};

} // namespace Tarsk::Views
