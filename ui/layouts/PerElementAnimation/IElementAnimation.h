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

// Animates one element of a per-element show or hide; Init runs for every element before any waits.
class IElementAnimation {
public:
    virtual ~IElementAnimation() = default;
    virtual void Init(const Engine::Ref<DynamicLayout>& layout, const std::shared_ptr<Adapter>& adapter,
                      DynamicLayoutAnimationMode mode, const DynamicLayoutCreatedElement& element,
                      int index) = 0;
    virtual Engine::Task<> Play(Engine::Ref<DynamicLayout> layout, std::shared_ptr<Adapter> adapter,
                                DynamicLayoutAnimationMode mode, DynamicLayoutCreatedElement element,
                                int index) = 0;
};

} // namespace ZEV::Layouts::PerElementAnimation
