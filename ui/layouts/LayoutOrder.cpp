#include "ui/layouts/LayoutOrder.h"

// The stored fields of LayoutOrder's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::LayoutOrder, LayoutModifier, order)
