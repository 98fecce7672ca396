#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Type.h"
#include "ui/windows/AnimationType.h"
#include "ui/windows/IWindowAnimation.h"
#include "ui/windows/IWindowAnimationSource.h"

namespace ZEV::WindowManager {

// Picks a step's animation: registrations for the pair of window classes (with, then without the
// transition type), then the target's and the source's transition animation for their parts, and
// else a compound of their single-window animations. Window classes match exactly; a later
// registration for a key hides the earlier one (registering none included).
class WindowAnimationSource : public virtual IWindowAnimationSource {
public:
    template <class TSource, class TTarget>
    void Register(TransitionType transitionType, std::shared_ptr<ITransitionAnimation> animation) {
        fullWithTransition.push_back({Engine::Type::Of<TSource>(), Engine::Type::Of<TTarget>(), transitionType, std::move(animation)});
    }
    template <class TSource, class TTarget>
    void Register(std::shared_ptr<ITransitionAnimation> animation) {
        full.push_back({Engine::Type::Of<TSource>(), Engine::Type::Of<TTarget>(), std::move(animation)});
    }
    template <class TWindow>
    void Register(AnimationType animationType, std::shared_ptr<ITransitionAnimation> animation) {
        transitionAnimations.push_back({Engine::Type::Of<TWindow>(), animationType, std::move(animation)});
    }
    template <class TWindow>
    void Register(AnimationType animationType, std::shared_ptr<IWindowAnimation> animation) {
        windowAnimations.push_back({Engine::Type::Of<TWindow>(), animationType, std::move(animation)});
    }

    // ArgumentException "Wrong transition {0}" for a value outside the three kinds when no pair
    // registration matched.
    std::shared_ptr<ITransitionAnimation> GetAnimation(const WindowRef& source, const WindowRef& target,
                                                       TransitionType transitionType) const override;
    std::shared_ptr<ITransitionAnimation> GetWindowTransitionAnimation(const WindowRef& window,
                                                                       AnimationType animationType) const;
    std::shared_ptr<IWindowAnimation> GetWindowAnimation(const WindowRef& window, AnimationType animationType) const;

private:
    struct PairWithTransition {
        Engine::Type source;
        Engine::Type target;
        TransitionType transitionType;
        std::shared_ptr<ITransitionAnimation> animation;
    };
    struct Pair {
        Engine::Type source;
        Engine::Type target;
        std::shared_ptr<ITransitionAnimation> animation;
    };
    template <class TAnimation>
    struct Single {
        Engine::Type window;
        AnimationType animationType;
        std::shared_ptr<TAnimation> animation;
    };

    std::vector<PairWithTransition> fullWithTransition;
    std::vector<Pair> full;
    std::vector<Single<ITransitionAnimation>> transitionAnimations;
    std::vector<Single<IWindowAnimation>> windowAnimations;
};

} // namespace ZEV::WindowManager
