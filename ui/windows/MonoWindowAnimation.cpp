#include "ui/windows/MonoWindowAnimation.h"

// The stored fields of MonoWindowAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::WindowManager::MonoWindowAnimation, Engine::Behaviour)
