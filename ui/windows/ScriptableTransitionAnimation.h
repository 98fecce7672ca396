#pragma once
#include "engine/scene/DataAsset.h"
#include "ui/windows/ITransitionAnimation.h"

namespace ZEV::WindowManager {

// A transition animation stored as a data asset.
class ScriptableTransitionAnimation : public Engine::DataAsset, public virtual ITransitionAnimation {
public:
    Engine::Task<> Run(WindowRef source, WindowRef target, TransitionType type) override = 0;
    ENGINE_DECLARE_FIELDS(ScriptableTransitionAnimation)
};

} // namespace ZEV::WindowManager
