#include "ui/layouts/DynamicLayoutReorderAnimation.h"

// The stored fields of DynamicLayoutReorderAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::DynamicLayoutReorderAnimation, Engine::Behaviour)
