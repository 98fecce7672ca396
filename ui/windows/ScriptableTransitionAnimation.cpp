#include "ui/windows/ScriptableTransitionAnimation.h"

// The stored fields of ScriptableTransitionAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::WindowManager::ScriptableTransitionAnimation, Engine::DataAsset)
