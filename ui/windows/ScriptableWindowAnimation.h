#pragma once
#include "engine/scene/DataAsset.h"
#include "ui/windows/IWindowAnimation.h"

namespace ZEV::WindowManager {

// A single-window animation stored as a data asset.
class ScriptableWindowAnimation : public Engine::DataAsset, public virtual IWindowAnimation {
public:
    Engine::Task<> Run(WindowRef window) override = 0;
    ENGINE_DECLARE_FIELDS(ScriptableWindowAnimation)
};

} // namespace ZEV::WindowManager
