#pragma once
#include <memory>

#include "ui/windows/ITransitionAnimation.h"
#include "ui/windows/IWindowAnimation.h"

namespace ZEV::WindowManager {

// The source's exit animation and the target's enter animation, played side by side; nothing plays
// when either window is none.
class CompoundTransitionAnimation : public virtual ITransitionAnimation {
public:
    CompoundTransitionAnimation(std::shared_ptr<IWindowAnimation> exitAnimation,
                                std::shared_ptr<IWindowAnimation> enterAnimation);

    const std::shared_ptr<IWindowAnimation>& ExitAnimation() const { return exitAnimation_; }
    const std::shared_ptr<IWindowAnimation>& EnterAnimation() const { return enterAnimation_; }

    // Fails when either animation fails.
    Engine::Task<> Run(WindowRef source, WindowRef target, TransitionType type) override;

private:
    std::shared_ptr<IWindowAnimation> exitAnimation_;
    std::shared_ptr<IWindowAnimation> enterAnimation_;
};

} // namespace ZEV::WindowManager
