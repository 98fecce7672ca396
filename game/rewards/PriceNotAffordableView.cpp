#include "game/rewards/PriceNotAffordableView.h"

// The stored fields of PriceNotAffordableView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::PriceNotAffordableView, Views::TarskWindow<PriceNotAffordableViewModel>)
