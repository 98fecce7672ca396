/*
 * Splits a new value into two effects: a fill tween on the image and a run of the decoration
 * sequence. Two flags carry the state between calls: animateNext is false until the first value
 * after enabling has been shown, and isForcedAnimationStop marks a replay that is still pending. A
 * sequence that finishes is rewound by RewindSequence, and the end of that rewind triggers
 * ReplaySequence if a value had interrupted it.
 */
#include "game/ui/AnimatedProgressBar.h"

#include "game/ui/TweenImage.h"

namespace ZEV::MVVM {

void AnimatedProgressBar::Setup(float value) {
    value = Shown(value);
    // While a replay is pending, further values only move the fill, so three quick values still
    // cause one replay.
    if (animationController && animateNext && !isForcedAnimationStop) {
        if (animationController->IsPlaying()) {
            // Flag and listener are set before Complete, because completing starts the finish and
            // rewind chain that they wait for.
            isForcedAnimationStop = true;
            animationController->onFinishedRewinding.Add(
                Engine::Delegate<>(this, &AnimatedProgressBar::ReplaySequence));
            animationController->Complete();
        } else {
            animationController->Play();
        }
    }
    // Fill reads animateNext, so the flag is raised afterwards: the first value takes 0 seconds,
    // the next fillDuration.
    Fill(value);
    animateNext = true;
}

void AnimatedProgressBar::UpdateEditorImpl(float value) {
    if (progressBar) progressBar->SetFillAmount(Shown(value));
}

void AnimatedProgressBar::Fill(float value) {
    fillTween.Kill();
    if (!progressBar) return;
    if (value < progressBar->fillAmount()) progressBar->SetFillAmount(0);
    fillTween =
        Tarsk::Utils::TweenImage::TweenFillAmount(progressBar, value, animateNext ? fillDuration : 0.0f);
}

void AnimatedProgressBar::RewindSequence() {
    if (animationController) animationController->Rewind();
}

void AnimatedProgressBar::ReplaySequence() {
    if (!animationController) return;
    animationController->onFinishedRewinding.Remove(
        Engine::Delegate<>(this, &AnimatedProgressBar::ReplaySequence));
    if (!isForcedAnimationStop) return;
    isForcedAnimationStop = false;
    animationController->Play();
}

void AnimatedProgressBar::OnEnable() {
    if (animationController)
        animationController->onFinished.Add(Engine::Delegate<>(this, &AnimatedProgressBar::RewindSequence));
}

void AnimatedProgressBar::OnDisable() {
    animateNext = false;
    fillTween.Kill(true);
    if (!animationController) return;
    // RewindSequence is still subscribed here, so this finish is rewound too.
    animationController->Complete();
    animationController->onFinished.Remove(Engine::Delegate<>(this, &AnimatedProgressBar::RewindSequence));
}

void AnimatedProgressBar::OnDestroy() {
    fillTween.Kill();
    if (!animationController) return;
    animationController->onFinished.Remove(Engine::Delegate<>(this, &AnimatedProgressBar::RewindSequence));
    animationController->onFinishedRewinding.Remove(
        Engine::Delegate<>(this, &AnimatedProgressBar::ReplaySequence));
}

} // namespace ZEV::MVVM

// The stored fields of AnimatedProgressBar's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::MVVM::AnimatedProgressBar, ProgressBar, progressBar, animationController,
                             fillDuration)
