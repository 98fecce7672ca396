/*
 * Resolves a stored mode to one animation: each getter locks the reference its mode selects and
 * gives null for the modes of the other kind.
 */
#include "ui/windows/AnimationRef.h"

namespace ZEV::WindowManager {

std::shared_ptr<ITransitionAnimation> AnimationRef::TransitionAnimation() const {
    switch (mode) {
    case Mode::TransitionAnimation: return transitionAnimation.Lock();
    case Mode::TransitionAnimationMono: return monoTransitionAnimation.Lock();
    // With mode WindowAnimation this is reached even if transitionAnimation is set.
    default: return nullptr;
    }
}

std::shared_ptr<IWindowAnimation> AnimationRef::WindowAnimation() const {
    switch (mode) {
    case Mode::WindowAnimation: return windowAnimation.Lock();
    case Mode::WindowAnimationMono: return monoWindowAnimation.Lock();
    default: return nullptr;
    }
}

} // namespace ZEV::WindowManager

// The stored fields of AnimationRef's types.
ENGINE_DEFINE_FIELDS(::ZEV::WindowManager::AnimationRef, mode, transitionAnimation, windowAnimation,
                     monoTransitionAnimation, monoWindowAnimation)
