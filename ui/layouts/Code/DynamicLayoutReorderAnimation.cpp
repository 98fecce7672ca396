#include "ui/layouts/Code/DynamicLayoutReorderAnimation.h"

// The stored fields of DynamicLayoutReorderAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::Code::DynamicLayoutReorderAnimation, Engine::Behaviour)
