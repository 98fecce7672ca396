#pragma once
#include <memory>
#include <optional>

#include "engine/scene/Fields.h"
#include "ui/windows/AnimationRef.h"
#include "ui/windows/AnimationType.h"

namespace ZEV::WindowManager {

// A window's own animations, one ref (or none) per part it plays.
class AnimationLibrary {
public:
    // ArgumentException "Wrong animation type {0}" for a value outside the four parts.
    std::shared_ptr<ITransitionAnimation> GetTransitionAnimation(AnimationType animationType) const;
    std::shared_ptr<IWindowAnimation> GetWindowAnimation(AnimationType animationType) const;

    std::optional<AnimationRef> enter;
    std::optional<AnimationRef> exit;
    std::optional<AnimationRef> resume;
    std::optional<AnimationRef> pause;

    ENGINE_DECLARE_FIELDS(AnimationLibrary)

private:
    const std::optional<AnimationRef>& GetRef(AnimationType animationType) const;
};

} // namespace ZEV::WindowManager
