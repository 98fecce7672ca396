#include "ui/layouts/DynamicLayoutAnimationLibrary.h"

// The stored fields of DynamicLayoutAnimationLibrary's types.
ENGINE_DEFINE_FIELDS(::ZEV::Layouts::DynamicLayoutAnimationLibrary, showAnimation, hideAnimation, reorderAnimation)
