/*
 * Chooses the animation for a step, from the most specific rule to the least. Registrations for
 * the pair of classes come first, then a whole-transition animation of the target or else of the
 * source, and last a compound of two single-window animations. For one window, a registration goes
 * before what the window itself offers. The order of these checks decides what plays, so moving
 * one changes the result.
 */
#include "ui/windows/WindowAnimationSource.h"

#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "ui/windows/CompoundTransitionAnimation.h"

namespace ZEV::WindowManager {

namespace {

// The exact class of a window; none for a none window, which matches no entry.
bool ClassOf(const WindowRef& window, Engine::Type& type) {
    if (!window) return false;
    // An entry for a base class therefore does not fit a window of a derived class.
    type = window.object()->GetType();
    return true;
}

// The entry registered last that fits.
template <class Entry, class Fits>
const Entry* LastMatch(const std::vector<Entry>& entries, Fits fits) {
    // Searching from the back lets a later registration override an earlier one without removing
    // it. The returned pointer refers into the vector and is valid only while that stays
    // unchanged.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (fits(*it)) return &*it;
    return nullptr;
}

// A window registration for the part, else the window's own animation.
template <class Entry, class Own>
auto WindowPart(const std::vector<Entry>& entries, const WindowRef& window, AnimationType animationType, Own own)
    -> decltype(own()) {
    Engine::Type type;
    // Has to come before own(), which calls through the window.
    if (!ClassOf(window, type)) return nullptr;
    // A match is returned even when its animation is null, so such an entry hides the window's own
    // animation.
    if (const auto* match =
            LastMatch(entries, [&](const Entry& e) { return e.window == type && e.animationType == animationType; }))
        return match->animation;
    return own();
}

} // namespace

std::shared_ptr<ITransitionAnimation> WindowAnimationSource::GetAnimation(const WindowRef& source, const WindowRef& target,
                                                                          TransitionType transitionType) const {
    Engine::Type sourceType, targetType;
    // Pair entries need both windows; with one missing, the search goes on with the per-window
    // rules.
    if (ClassOf(source, sourceType) && ClassOf(target, targetType)) {
        // The entry with a transition type wins even if an entry without one was registered later
        // for the same pair.
        if (const auto* match = LastMatch(fullWithTransition, [&](const PairWithTransition& e) {
                return e.source == sourceType && e.target == targetType && e.transitionType == transitionType;
            }))
            return match->animation;
        if (const auto* match =
                LastMatch(full, [&](const Pair& e) { return e.source == sourceType && e.target == targetType; }))
            return match->animation;
    }

    AnimationType targetPart, sourcePart;
    // Translates the step into the part each window plays. For Back from a popup to a menu, the
    // popup is the source and gets Exit, while the menu is the target and gets Resume.
    switch (transitionType) {
    case TransitionType::Add: targetPart = AnimationType::Enter; sourcePart = AnimationType::Pause; break;
    case TransitionType::Change: targetPart = AnimationType::Enter; sourcePart = AnimationType::Exit; break;
    case TransitionType::Back: targetPart = AnimationType::Resume; sourcePart = AnimationType::Exit; break;
    default:
        throw Engine::ArgumentException("Wrong transition " + std::to_string(static_cast<std::int32_t>(transitionType)));
    }

    // The target is asked first: if both windows have a transition animation for a Change, the
    // target's Enter one plays and the source's Exit one is not used.
    if (auto animation = GetWindowTransitionAnimation(target, targetPart)) return animation;
    if (auto animation = GetWindowTransitionAnimation(source, sourcePart)) return animation;
    auto exitAnimation = GetWindowAnimation(source, sourcePart);
    auto enterAnimation = GetWindowAnimation(target, targetPart);
    // Either half may be null here, yet the result itself is not, so a step without any animation
    // still gets an object to run.
    return std::make_shared<CompoundTransitionAnimation>(std::move(exitAnimation), std::move(enterAnimation));
}

std::shared_ptr<ITransitionAnimation> WindowAnimationSource::GetWindowTransitionAnimation(const WindowRef& window,
                                                                                          AnimationType animationType) const {
    return WindowPart(transitionAnimations, window, animationType,
                      [&] { return window->GetTransitionAnimation(animationType); });
}

std::shared_ptr<IWindowAnimation> WindowAnimationSource::GetWindowAnimation(const WindowRef& window,
                                                                            AnimationType animationType) const {
    return WindowPart(windowAnimations, window, animationType, [&] { return window->GetWindowAnimation(animationType); });
}

} // namespace ZEV::WindowManager
