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

// Gives each element of a per-element animation its start delay.
class IElementSequencer {
public:
    virtual ~IElementSequencer() = default;
    virtual void Init(const Engine::Ref<DynamicLayout>& layout, const std::shared_ptr<Adapter>& adapter,
                      DynamicLayoutAnimationMode mode,
                      const std::vector<DynamicLayoutCreatedElement>& elements) = 0;
    // Seconds before the element's animation starts.
    virtual float GetTimeShift(const DynamicLayoutCreatedElement& element, int index) = 0;
};

} // namespace ZEV::Layouts::PerElementAnimation
