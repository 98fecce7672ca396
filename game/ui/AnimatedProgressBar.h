#pragma once
// Fills an image: the first value after it is enabled at once, every later one over fillDuration (from
// empty when the value went down). Each later value also plays the decoration sequence once: a value
// that arrives while it plays completes it, and it plays again after the rewind that follows, so two
// never run at a time. Disabling jumps the fill to its end and completes the sequence.
#include "engine/animation/SequencePlayer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ui/ProgressBar.h"

namespace ZEV::MVVM {

class AnimatedProgressBar : public ProgressBar {
public:
    AnimatedProgressBar() = default;
    void Setup(float value) override;

    ENGINE_DECLARE_FIELDS(AnimatedProgressBar)

    // Serialised: the image with fill, the optional decoration sequence, the fill time.
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::SequencePlayer> animationController;
    float fillDuration = 3.0f;

protected:
    void UpdateEditorImpl(float value) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fill(float value);
    void RewindSequence();
    void ReplaySequence();

    Engine::Tween fillTween;
    bool animateNext = false;
    bool isForcedAnimationStop = false;
};

} // namespace ZEV::MVVM
