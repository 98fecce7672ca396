#pragma once
// The transition between the shop and an offer's preview: the offer's card morphs between its place
// in the grid and its place in the preview, while the pack's reward tiles slide in from the right and
// the description from the left (and out again on the way back). The preview's layout is off while
// things move and comes back once both the morph and the slides have ended; the transition's task
// ends with the morph.
#include <vector>

#include "engine/animation/SequencePlayer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "ui/windows/MonoTransitionAnimation.h"

namespace Tarsk::Views {

class ShopOfferPackDetailTransitionAnimation : public ZEV::WindowManager::MonoTransitionAnimation {
public:
    ShopOfferPackDetailTransitionAnimation() = default;

    Engine::Task<> Run(ZEV::WindowManager::WindowRef source, ZEV::WindowManager::WindowRef target,
                       ZEV::WindowManager::TransitionType type) override;

    // The rectangles of the active reward tiles below the root, in hierarchy order.
    static std::vector<Engine::Ref<Engine::RectTransform>> GetRewards(const Engine::Ref<Engine::Transform>& root);
    // Each start the slides (by `distance` along the world x axis) and complete at once.
    Engine::Task<> AnimateRewards(const std::vector<Engine::Ref<Engine::RectTransform>>& rewards, float distance);
    Engine::Task<> AnimateDescription(const Engine::Ref<Engine::RectTransform>& block, float distance);

    // Serialised.
    Engine::Ref<Engine::RectTransform> mainLayout;
    Engine::Ref<Engine::ScrollRect> scroll;
    float morphDuration = 0;
    Engine::AnimationCurve morphEasing = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float rewardsAnimationTime = 0;
    float rewardsAnimationDelta = 0;
    Engine::AnimationCurve rewardsAnimationEasing = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::SequencePlayer> sequencer;
    Engine::Ref<Engine::RectTransform> description;

    ENGINE_DECLARE_FIELDS(ShopOfferPackDetailTransitionAnimation)

private:
    Engine::Tween Slide(const Engine::Ref<Engine::RectTransform>& block, float distance) const;

    // The slides of the running transition.
    std::vector<Engine::Tween> slides;
};

} // namespace Tarsk::Views
