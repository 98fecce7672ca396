/*
 * Offers an animation in two forms through separate getters, as a whole transition or as one
 * window's part.
 */
#pragma once
#include <memory>

#include "ui/windows/ITransitionAnimation.h"
#include "ui/windows/IWindowAnimation.h"

namespace ZEV::WindowManager {

class IAnimationRef {
public:
    virtual ~IAnimationRef() = default;
    virtual std::shared_ptr<ITransitionAnimation> TransitionAnimation() const = 0;
    virtual std::shared_ptr<IWindowAnimation> WindowAnimation() const = 0;
};

} // namespace ZEV::WindowManager
