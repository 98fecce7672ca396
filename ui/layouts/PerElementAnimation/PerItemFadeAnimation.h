#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "ui/layouts/PerElementAnimation/IElementAnimation.h"

namespace ZEV::Layouts::PerElementAnimation {

// Fades one element through the canvas group on its object (added when missing). For a show, Init
// makes the element transparent so it stays invisible until its turn.
class PerItemFadeAnimation : public Engine::Behaviour, public IElementAnimation {
public:
    void Init(const Engine::Ref<DynamicLayout>& layout, const std::shared_ptr<Adapter>& adapter,
              DynamicLayoutAnimationMode mode, const DynamicLayoutCreatedElement& element,
              int index) override;
    Engine::Task<> Play(Engine::Ref<DynamicLayout> layout, std::shared_ptr<Adapter> adapter,
                        DynamicLayoutAnimationMode mode, DynamicLayoutCreatedElement element,
                        int index) override;

    float time = 0.2f;
    Engine::AnimationCurve easing = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    ENGINE_DECLARE_FIELDS(PerItemFadeAnimation)
};

} // namespace ZEV::Layouts::PerElementAnimation
