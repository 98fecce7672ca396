/*
 * An interface with one yes-or-no question, put for a single element with the layout, its adapter
 * and the show or hide mode at hand.
 */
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

// Decides which shown elements a per-element animation animates.
class IElementFilter {
public:
    virtual ~IElementFilter() = default;
    // No index is passed, unlike in IElementAnimation, so an answer can't rest on the element's
    // turn in the animation.
    virtual bool ShouldElementBeAnimated(const Engine::Ref<DynamicLayout>& layout,
                                         const std::shared_ptr<Adapter>& adapter,
                                         DynamicLayoutAnimationMode mode,
                                         const DynamicLayoutCreatedElement& element) = 0;
};

} // namespace ZEV::Layouts::PerElementAnimation
