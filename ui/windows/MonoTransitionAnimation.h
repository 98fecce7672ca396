#pragma once
#include "engine/scene/Behaviour.h"
#include "ui/windows/ITransitionAnimation.h"

namespace ZEV::WindowManager {

// A transition animation that lives as a scene component (game code derives its morphs from it).
class MonoTransitionAnimation : public Engine::Behaviour, public virtual ITransitionAnimation {
public:
    Engine::Task<> Run(WindowRef source, WindowRef target, TransitionType type) override = 0;
    ENGINE_DECLARE_FIELDS(MonoTransitionAnimation)
};

} // namespace ZEV::WindowManager
