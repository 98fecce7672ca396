#pragma once
#include "engine/math/AnimationCurve.h"
#include "ui/windows/ScriptableWindowAnimation.h"

namespace ZEV::WindowManager {

// Fades a whole window out through its canvas group over `duration` seconds of game time.
class FadeOutAnimation : public ScriptableWindowAnimation {
public:
    Engine::Task<> Run(WindowRef window) override;

    float duration = 0;
    Engine::AnimationCurve ease = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    ENGINE_DECLARE_FIELDS(FadeOutAnimation)
};

} // namespace ZEV::WindowManager
