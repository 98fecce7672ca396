/*
 * Combines two single-window animations into one transition whose task covers both.
 */
#include "ui/windows/CompoundTransitionAnimation.h"

#include <utility>
#include <vector>

#include "engine/tasks/TaskWhen.h"

namespace ZEV::WindowManager {

CompoundTransitionAnimation::CompoundTransitionAnimation(std::shared_ptr<IWindowAnimation> exitAnimation,
                                                         std::shared_ptr<IWindowAnimation> enterAnimation)
    : exitAnimation_(std::move(exitAnimation)), enterAnimation_(std::move(enterAnimation)) {}

Engine::Task<> CompoundTransitionAnimation::Run(WindowRef source, WindowRef target, TransitionType /*type*/) {
    if (!source || !target) return {};
    std::vector<Engine::Task<>> running;
    // Both animations are started before their tasks are joined, the target's first, which is what
    // lets them overlap. A null animation adds no task, so one side can play alone.
    if (enterAnimation_) running.push_back(enterAnimation_->Run(target));
    if (exitAnimation_) running.push_back(exitAnimation_->Run(source));
    return Engine::WhenAll(running);
}

} // namespace ZEV::WindowManager
