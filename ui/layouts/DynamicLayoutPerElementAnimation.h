#pragma once
#include <memory>
#include <vector>

#include "ui/layouts/DynamicLayoutAnimation.h"
#include "ui/layouts/DynamicLayoutCreatedElement.h"
#include "ui/layouts/PerElementAnimation/IElementAnimation.h"
#include "ui/layouts/PerElementAnimation/IElementFilter.h"
#include "ui/layouts/PerElementAnimation/IElementOrder.h"
#include "ui/layouts/PerElementAnimation/IElementSequencer.h"

namespace ZEV::Layouts {

// Animates the shown elements one by one with the building blocks on its own object: every
// IElementFilter, the first IElementOrder (else ascending position), IElementSequencer (start
// delays) and IElementAnimation (without one it does nothing). A show first waits a frame, so the
// layout has created the elements of its new adapter. One play at a time per component.
class DynamicLayoutPerElementAnimation : public DynamicLayoutAnimation {
public:
    Engine::Task<> Play(Engine::Ref<DynamicLayout> layout, std::shared_ptr<Adapter> adapter,
                        DynamicLayoutAnimationMode mode) override;

    ENGINE_DECLARE_FIELDS(DynamicLayoutPerElementAnimation)

private:
    using ElementAnimationRef = Engine::Ref<PerElementAnimation::IElementAnimation>;
    using SequencerRef = Engine::Ref<PerElementAnimation::IElementSequencer>;

    static Engine::Task<> AnimateElement(Engine::Ref<DynamicLayout> layout, std::shared_ptr<Adapter> adapter,
                                         DynamicLayoutAnimationMode mode, ElementAnimationRef animation,
                                         SequencerRef sequencer, DynamicLayoutCreatedElement element,
                                         int index);

    std::vector<Engine::Ref<PerElementAnimation::IElementFilter>> filters_;
    std::vector<DynamicLayoutCreatedElement> elementsToAnimate_;
    std::vector<Engine::Task<>> tasks_;
    Engine::Ref<DynamicLayout> layout_;
    std::shared_ptr<Adapter> adapter_;
    DynamicLayoutAnimationMode mode_ = DynamicLayoutAnimationMode::Show;
    SequencerRef sequencer_;
    ElementAnimationRef animation_;
};

} // namespace ZEV::Layouts
