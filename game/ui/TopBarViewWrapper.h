/*
 * Fixes ViewWrapper's type argument to TopBarView, giving the wrapper a concrete class.
 */
#pragma once
#include "game/ui/TopBarView.h"
#include "game/ui/ViewWrapper.h"

namespace Tarsk::Views {

class TopBarViewWrapper : public ViewWrapper<TopBarView> {
public:
    TopBarViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(TopBarViewWrapper)
};

} // namespace Tarsk::Views
