/*
 * Joins the not-affordable view model to the common window class and adds no behaviour of its own.
 */
#pragma once
#include "game/rewards/PriceNotAffordableViewModel.h"
#include "game/ui/TarskWindow.h"

namespace Tarsk {

class PriceNotAffordableView : public Views::TarskWindow<PriceNotAffordableViewModel> {
public:
    PriceNotAffordableView() = default;
    ENGINE_DECLARE_FIELDS(PriceNotAffordableView)
};

} // namespace Tarsk
