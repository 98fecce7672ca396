#pragma once
#include "engine/scene/Behaviour.h"
#include "ui/windows/IWindowAnimation.h"

namespace ZEV::WindowManager {

// A single-window animation that lives as a scene component.
class MonoWindowAnimation : public Engine::Behaviour, public virtual IWindowAnimation {
public:
    Engine::Task<> Run(WindowRef window) override = 0;
    ENGINE_DECLARE_FIELDS(MonoWindowAnimation)
};

} // namespace ZEV::WindowManager
