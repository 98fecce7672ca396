#pragma once
// The standard easing curves for tweens, over a normalised time t (0 at the start, 1 at the end).
namespace Engine {

enum class EaseType {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// Eased progress at t. Unset eases as OutQuad, the usual tween default. overshootOrAmplitude is the
// overshoot of the Back curves and the amplitude of the Elastic ones; period is the Elastic period
// (0 picks the customary 0.3, or 0.45 for InOutElastic). The Flash family is approximated as Linear.
float EvaluateEase(EaseType type, float t, float overshootOrAmplitude = 1.70158f, float period = 0.0f);

} // namespace Engine
