#pragma once
#include <memory>

#include "ui/windows/ITransitionAnimation.h"

namespace ZEV::WindowManager {

class IWindowAnimationSource {
public:
    virtual ~IWindowAnimationSource() = default;
    // The animation to run for the step from source to target (either may be none).
    virtual std::shared_ptr<ITransitionAnimation> GetAnimation(const WindowRef& source, const WindowRef& target,
                                                               TransitionType transitionType) const = 0;
};

} // namespace ZEV::WindowManager
