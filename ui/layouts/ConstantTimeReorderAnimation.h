#pragma once
#include "engine/math/AnimationCurve.h"
#include "ui/layouts/DynamicLayoutReorderAnimation.h"

namespace ZEV::Layouts {

// Moves every element of a reorder from its original rectangle to its target one over `time` seconds
// of game time, at easing(t / time); the last step places them exactly at their targets.
class ConstantTimeReorderAnimation : public DynamicLayoutReorderAnimation {
public:
    Engine::Task<> Play(Engine::Ref<DynamicLayout> layout, DynamicLayoutReorder data) override;

    float time = 0;
    Engine::AnimationCurve easing = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    ENGINE_DECLARE_FIELDS(ConstantTimeReorderAnimation)

private:
    static Engine::Task<> Run(Engine::Ref<DynamicLayout> layout, DynamicLayoutReorder data, float time,
                              Engine::AnimationCurve easing);
    static void Place(const DynamicLayoutReorderElement& element, float u);
};

} // namespace ZEV::Layouts
