/*
 * Runs the window change as a coroutine: it finds the preview among the two windows, starts the
 * slides of its rewards and description, then awaits the morph from source to target.
 * AnimateRewards and AnimateDescription only add tweens to the member `slides`; Run moves them
 * into a local before it first suspends. The layout is switched off before any block moves, and a
 * detached EnableLayoutAfter takes over the job of switching it on again.
 */
#include "metagame/screens/shop/ShopOfferPackDetailTransitionAnimation.h"

#include <exception>
#include <utility>

#include "engine/tween/TweenShortcuts.h"
#include "game/rewards/RewardViews.h"
#include "game/ui/TarskMorpher.h"
#include "ui/layouts/LayoutHelper.h"

namespace Tarsk::Views {

namespace {

using ZEV::WindowManager::TransitionType;

// A window whose object is not an Engine::Component gives an empty reference. Run then skips the
// morph, and finds no rewards if that window is the preview.
Engine::Ref<Engine::SceneObject> WindowObject(const ZEV::WindowManager::WindowRef& window) {
    auto* component = dynamic_cast<Engine::Component*>(window.object());
    return component ? component->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

// Moves the block at once, without a tween; y and z stay as they are.
void ShiftX(const Engine::Ref<Engine::RectTransform>& block, float distance) {
    if (!block) return;
    Engine::Vector3 position = block->position();
    position.x += distance;
    block->SetPosition(position);
}

// The layout comes back once every slide has ended (at once when they have).
Engine::Task<> EnableLayoutAfter(Engine::Ref<Engine::RectTransform> layout, std::vector<Engine::Tween> slides) {
    // The slides already run side by side, so awaiting them in turn lasts only as long as the
    // slowest. Both parameters are taken by value because the caller forgets this task and may
    // finish first.
    for (const Engine::Tween& slide : slides) {
        Engine::Task<> sliding = slide.AsTask();
        co_await sliding;
    }
    if (layout) ZEV::Layouts::LayoutHelper::EnableLayout(layout);
}

} // namespace

std::vector<Engine::Ref<Engine::RectTransform>> ShopOfferPackDetailTransitionAnimation::GetRewards(
    const Engine::Ref<Engine::Transform>& root) {
    std::vector<Engine::Ref<Engine::RectTransform>> rewards;
    if (!root) return rewards;
    for (const auto& view : root->sceneObject()->GetComponentsInChildren<RewardItemView>())
        if (auto rect = view->sceneObject()->GetComponent<Engine::RectTransform>()) rewards.push_back(rect);
    return rewards;
}

// The end point is fixed from the position at the moment of the call, so any ShiftX on the block
// has to come before.
Engine::Tween ShopOfferPackDetailTransitionAnimation::Slide(const Engine::Ref<Engine::RectTransform>& block,
                                                            float distance) const {
    Engine::Tween tween = Engine::TweenMoveX(block, block->position().x + distance, rewardsAnimationTime);
    tween.SetEase(rewardsAnimationEasing);
    return tween;
}

// Run collects `slides` straight after this call, so the body must not suspend before its last
// push_back.
Engine::Task<> ShopOfferPackDetailTransitionAnimation::AnimateRewards(
    const std::vector<Engine::Ref<Engine::RectTransform>>& rewards, float distance) {
    for (const auto& reward : rewards)
        if (reward) slides.push_back(Slide(reward, distance));
    co_return;
}

Engine::Task<> ShopOfferPackDetailTransitionAnimation::AnimateDescription(const Engine::Ref<Engine::RectTransform>& block,
                                                                          float distance) {
    if (block) slides.push_back(Slide(block, distance));
    co_return;
}

Engine::Task<> ShopOfferPackDetailTransitionAnimation::Run(ZEV::WindowManager::WindowRef source,
                                                           ZEV::WindowManager::WindowRef target, TransitionType type) {
    // Every type other than Add is treated as the way back.
    const bool opening = type == TransitionType::Add;
    Engine::Ref<Engine::SceneObject> sourceObject = WindowObject(source);
    Engine::Ref<Engine::SceneObject> targetObject = WindowObject(target);
    const Engine::Ref<Engine::SceneObject>& preview = opening ? targetObject : sourceObject;
    const std::vector<Engine::Ref<Engine::RectTransform>> rewards =
        GetRewards(preview ? preview->transform() : Engine::Ref<Engine::Transform>());
    const Engine::Ref<Engine::RectTransform> layout = mainLayout;
    // A layout still switched on could put the blocks back in their places while they slide.
    if (layout) ZEV::Layouts::LayoutHelper::DisableLayout(layout);

    slides.clear();
    const float delta = rewardsAnimationDelta;
    // With a delta of 300, a tile resting at x = 500 jumps to 800 and slides by -300 back to 500.
    // A description at 200 jumps to -100 and slides back to 200.
    if (opening) {
        for (const auto& reward : rewards)
            ShiftX(reward, delta);
        ShiftX(description, -delta);
        if (sequencer) sequencer->Play();
        AnimateRewards(rewards, -delta).Forget();
        AnimateDescription(description, delta).Forget();
    } else {
        // On the way back the blocks start from where they rest, so there is no shift first: the
        // tile at 500 slides out to 800.
        AnimateRewards(rewards, delta).Forget();
        AnimateDescription(description, -delta).Forget();
        if (sequencer) sequencer->Play();
    }
    // The tweens leave the component before the first suspension. The clear() puts the moved-from
    // vector into a known empty state.
    std::vector<Engine::Tween> running = std::move(slides);
    slides.clear();

    // Nothing of this component is read after the morph: the window may be gone by then.
    std::exception_ptr failure;
    // The morph needs both ends. With either one missing the task ends without waiting for the
    // slides.
    if (sourceObject && targetObject) {
        Code::TarskMorpher::TarskMorpher::ComplexMorpher morpher =
            Code::TarskMorpher::TarskMorpher::CreateComplex(sourceObject, targetObject);
        morpher.SetDuration(morphDuration);
        morpher.SetEasing(morphEasing);
        morpher.SetMode(opening ? ZEV::ObjectMorpher::MorphMode::Normal : ZEV::ObjectMorpher::MorphMode::Reverse);
        // The exception is held back until the layout's return is arranged; leaving from here
        // directly would keep the layout off.
        try {
            Engine::Task<> morphing = morpher.Morph();
            co_await morphing;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    EnableLayoutAfter(layout, std::move(running)).Forget();
    if (failure) std::rethrow_exception(failure);
}

} // namespace Tarsk::Views

// The stored fields of ShopOfferPackDetailTransitionAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ShopOfferPackDetailTransitionAnimation,
                             ZEV::WindowManager::MonoTransitionAnimation, mainLayout, scroll, morphDuration, morphEasing,
                             rewardsAnimationTime, rewardsAnimationDelta, rewardsAnimationEasing, sequencer, description)
