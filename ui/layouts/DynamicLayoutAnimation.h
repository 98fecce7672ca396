#pragma once
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "ui/layouts/Adapter.h"
#include "ui/layouts/DynamicLayoutAnimationMode.h"

namespace ZEV::Layouts {

class DynamicLayout;

// A show or hide animation of a whole layout; its task completes when the animation has finished.
class DynamicLayoutAnimation : public Engine::Behaviour {
public:
    virtual Engine::Task<> Play(Engine::Ref<DynamicLayout> layout, std::shared_ptr<Adapter> adapter,
                                DynamicLayoutAnimationMode mode) = 0;

    ENGINE_DECLARE_FIELDS(DynamicLayoutAnimation)
};

} // namespace ZEV::Layouts
