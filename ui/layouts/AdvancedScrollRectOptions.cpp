#include "ui/layouts/AdvancedScrollRectOptions.h"

// The stored fields of AdvancedScrollRectOptions's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::AdvancedScrollRectOptions, Engine::DataAsset, anchorDynamic,
                             averageVelocity, averageDeceleration)
