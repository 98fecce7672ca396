/*
 * Declares a component whose two stored fields describe evenly spaced start delays; it keeps no
 * state of a run, so one instance can serve several.
 */
#pragma once
#include "engine/scene/Behaviour.h"
#include "ui/layouts/PerElementAnimation/IElementSequencer.h"

namespace ZEV::Layouts::PerElementAnimation {

// Starts the element at index i after initialDelay + delayBetweenElements * i seconds.
class LinearSequencer : public Engine::Behaviour, public IElementSequencer {
public:
    void Init(const Engine::Ref<DynamicLayout>& layout, const std::shared_ptr<Adapter>& adapter,
              DynamicLayoutAnimationMode mode,
              const std::vector<DynamicLayoutCreatedElement>& elements) override;
    float GetTimeShift(const DynamicLayoutCreatedElement& element, int index) override;

    float initialDelay = 0;
    // Zero starts all elements together, once initialDelay is over.
    float delayBetweenElements = 0.1f;

    ENGINE_DECLARE_FIELDS(LinearSequencer)
};

} // namespace ZEV::Layouts::PerElementAnimation
