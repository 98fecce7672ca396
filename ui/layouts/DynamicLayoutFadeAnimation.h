#pragma once
#include "engine/math/AnimationCurve.h"
#include "ui/layouts/DynamicLayoutAnimation.h"

namespace ZEV::Layouts {

// Fades the whole layout through the canvas group on its object (added when missing): a show from 0
// (set at once) to 1, a hide from 1 to 0, over `time` seconds of game time.
class DynamicLayoutFadeAnimation : public DynamicLayoutAnimation {
public:
    Engine::Task<> Play(Engine::Ref<DynamicLayout> layout, std::shared_ptr<Adapter> adapter,
                        DynamicLayoutAnimationMode mode) override;

    float time = 0.2f;
    Engine::AnimationCurve easing = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    ENGINE_DECLARE_FIELDS(DynamicLayoutFadeAnimation)
};

} // namespace ZEV::Layouts
