/*
 * Computes start delays from the index alone, so Init has nothing to prepare.
 */
#include "ui/layouts/PerElementAnimation/LinearSequencer.h"

namespace ZEV::Layouts::PerElementAnimation {

void LinearSequencer::Init(const Engine::Ref<DynamicLayout>&, const std::shared_ptr<Adapter>&,
                           DynamicLayoutAnimationMode, const std::vector<DynamicLayoutCreatedElement>&) {}

// With the default fields, indexes 0, 1 and 2 give 0, 0.1 and 0.2 seconds; the fields are read at
// each call.
float LinearSequencer::GetTimeShift(const DynamicLayoutCreatedElement&, int index) {
    return initialDelay + delayBetweenElements * static_cast<float>(index);
}

} // namespace ZEV::Layouts::PerElementAnimation

// The stored fields of LinearSequencer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::PerElementAnimation::LinearSequencer, Engine::Behaviour, initialDelay,
                             delayBetweenElements)
