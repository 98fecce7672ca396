#pragma once
#include <cstdint>

#include "engine/scene/Fields.h"
#include "ui/windows/IAnimationRef.h"
#include "ui/windows/MonoTransitionAnimation.h"
#include "ui/windows/MonoWindowAnimation.h"
#include "ui/windows/ScriptableTransitionAnimation.h"
#include "ui/windows/ScriptableWindowAnimation.h"

namespace ZEV::WindowManager {

// Stored settings naming one animation of a window; only the field the mode selects is read. The
// answers share the memory of the asset or component (not its life: a destroyed one reads as none).
class AnimationRef : public IAnimationRef {
public:
    enum class Mode : std::int32_t {
        None = 0,
        TransitionAnimation = 1,
        WindowAnimation = 2,
        TransitionAnimationMono = 3,
        WindowAnimationMono = 4,
    };

    std::shared_ptr<ITransitionAnimation> TransitionAnimation() const override;
    std::shared_ptr<IWindowAnimation> WindowAnimation() const override;

    Mode mode = Mode::None;
    Engine::Ref<ScriptableTransitionAnimation> transitionAnimation;
    Engine::Ref<ScriptableWindowAnimation> windowAnimation;
    Engine::Ref<MonoTransitionAnimation> monoTransitionAnimation;
    Engine::Ref<MonoWindowAnimation> monoWindowAnimation;

    ENGINE_DECLARE_FIELDS(AnimationRef)
};

} // namespace ZEV::WindowManager
