#pragma once
#include "engine/scene/Behaviour.h"

namespace ZEV::Layouts::Code {

// A component with no operations and no fields; nothing refers to it.
class DynamicLayoutReorderAnimation : public Engine::Behaviour {
public:
    ENGINE_DECLARE_FIELDS(DynamicLayoutReorderAnimation)
};

} // namespace ZEV::Layouts::Code
