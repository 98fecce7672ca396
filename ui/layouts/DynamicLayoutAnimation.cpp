#include "ui/layouts/DynamicLayoutAnimation.h"

// The stored fields of DynamicLayoutAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::DynamicLayoutAnimation, Engine::Behaviour)
