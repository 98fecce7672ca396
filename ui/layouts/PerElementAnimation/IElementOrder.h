#pragma once
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "ui/layouts/Adapter.h"
#include "ui/layouts/DynamicLayoutAnimationMode.h"
#include "ui/layouts/DynamicLayoutCreatedElement.h"

namespace ZEV::Layouts {
class DynamicLayout;
}

namespace ZEV::Layouts::PerElementAnimation {

// Sorts the elements of a per-element animation in place, in the order they are to start.
class IElementOrder {
public:
    virtual ~IElementOrder() = default;
    virtual void Sort(const Engine::Ref<DynamicLayout>& layout, const std::shared_ptr<Adapter>& adapter,
                      DynamicLayoutAnimationMode mode,
                      std::vector<DynamicLayoutCreatedElement>& elements) = 0;
};

} // namespace ZEV::Layouts::PerElementAnimation
