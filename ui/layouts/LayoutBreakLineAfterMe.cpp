#include "ui/layouts/LayoutBreakLineAfterMe.h"

// The stored fields of LayoutBreakLineAfterMe's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::LayoutBreakLineAfterMe, LayoutModifier)
