#include "ui/windows/MonoTransitionAnimation.h"

// The stored fields of MonoTransitionAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::WindowManager::MonoTransitionAnimation, Engine::Behaviour)
