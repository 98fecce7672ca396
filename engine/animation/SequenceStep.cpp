/*
 * Lists the stored fields of the step types and compiles the TweenStep instances they share.
 * Run-time state such as start_ and captured_ is not listed.
 */
#include "engine/animation/SequenceStep.h"

// The stored fields of SequenceStep's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::SequenceStep, Behaviour, delay_)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::WaitStep, SequenceStep, duration)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::CallbackStep, SequenceStep)

namespace Engine {

template <class TargetType, class Value>
void TweenStep<TargetType, Value>::DeclareFields(FieldList<Self>& fields) {
    fields.template Inherit<SequenceStep>();
    fields("target", &Self::target)("end", &Self::end)("duration", &Self::duration)("ease", &Self::ease);
}

// A step over a new pair of types needs its own line here, or its DeclareFields has no definition
// to link.
template class TweenStep<CanvasGroup, float>;
template class TweenStep<Transform, Vector3>;
template class TweenStep<RectTransform, Vector2>;
template class TweenStep<Graphic, Color>;

} // namespace Engine

// Self is the alias each class inherits from its TweenStep base, which brings target, end,
// duration and ease.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::CanvasGroupFadeStep, Self)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::TransformScaleStep, Self)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::PunchScaleStep, Self, vibrato, elasticity)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::AnchoredMoveStep, Self)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::GraphicColorStep, Self)
