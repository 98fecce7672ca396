#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "ui/layouts/DynamicLayoutReorder.h"

namespace ZEV::Layouts {

class DynamicLayout;

// Moves the elements of a reorder to their target places; its task completes when they are there.
class DynamicLayoutReorderAnimation : public Engine::Behaviour {
public:
    virtual Engine::Task<> Play(Engine::Ref<DynamicLayout> layout, DynamicLayoutReorder data) = 0;

    ENGINE_DECLARE_FIELDS(DynamicLayoutReorderAnimation)
};

} // namespace ZEV::Layouts
