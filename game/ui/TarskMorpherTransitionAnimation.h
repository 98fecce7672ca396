#pragma once
// A window transition that morphs the parts of one window into the parts of the other with the same
// target names: an add moves the new window's parts from where the matching parts below are to their
// own places (Normal); a change or a back moves the outgoing window's parts to the incoming one's
// (Reverse). Parts without a partner are left alone.
#include "engine/math/AnimationCurve.h"
#include "ui/windows/MonoTransitionAnimation.h"

namespace Tarsk::Code::TarskMorpher {

class TarskMorpherTransitionAnimation : public ZEV::WindowManager::MonoTransitionAnimation {
public:
    TarskMorpherTransitionAnimation() = default;

    // A step without a source or a target window (the first add), or with a window that is not a
    // component, has nothing to morph and completes at once.
    Engine::Task<> Run(ZEV::WindowManager::WindowRef source, ZEV::WindowManager::WindowRef target,
                       ZEV::WindowManager::TransitionType type) override;

    // Serialised; seconds.
    float morphDuration = 0;
    Engine::AnimationCurve morphEasing = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    ENGINE_DECLARE_FIELDS(TarskMorpherTransitionAnimation)
};

} // namespace Tarsk::Code::TarskMorpher
