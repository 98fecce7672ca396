#include "ui/windows/ScriptableWindowAnimation.h"

// The stored fields of ScriptableWindowAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::WindowManager::ScriptableWindowAnimation, Engine::DataAsset)
