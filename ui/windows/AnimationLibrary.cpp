/*
 * Picks one of four optional refs by animation type and asks it for its transition or window
 * animation. Both getters go through GetRef, so an unknown type throws in either, while an unset
 * ref gives null.
 */
#include "ui/windows/AnimationLibrary.h"

#include <string>

#include "engine/base/Exceptions.h"

namespace ZEV::WindowManager {

const std::optional<AnimationRef>& AnimationLibrary::GetRef(AnimationType animationType) const {
    switch (animationType) {
    case AnimationType::Enter: return enter;
    case AnimationType::Exit: return exit;
    case AnimationType::Resume: return resume;
    case AnimationType::Pause: return pause;
    }
    throw Engine::ArgumentException("Wrong animation type " + std::to_string(static_cast<std::int32_t>(animationType)));
}

std::shared_ptr<ITransitionAnimation> AnimationLibrary::GetTransitionAnimation(AnimationType animationType) const {
    const auto& ref = GetRef(animationType);
    // A set ref can give null too, for instance when its mode selects a window animation.
    return ref ? ref->TransitionAnimation() : nullptr;
}

std::shared_ptr<IWindowAnimation> AnimationLibrary::GetWindowAnimation(AnimationType animationType) const {
    const auto& ref = GetRef(animationType);
    return ref ? ref->WindowAnimation() : nullptr;
}

} // namespace ZEV::WindowManager

// The stored fields of AnimationLibrary's types.
ENGINE_DEFINE_FIELDS(::ZEV::WindowManager::AnimationLibrary, enter, exit, resume, pause)
