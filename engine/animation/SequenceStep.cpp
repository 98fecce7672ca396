#include "engine/animation/SequenceStep.h"

// The stored fields of SequenceStep's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::SequenceStep, Behaviour, delay_)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::WaitStep, SequenceStep, duration)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::CallbackStep, SequenceStep)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::CanvasGroupFadeStep, Self)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::TransformScaleStep, Self)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::PunchScaleStep, Self, vibrato, elasticity)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::AnchoredMoveStep, Self)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::GraphicColorStep, Self)
