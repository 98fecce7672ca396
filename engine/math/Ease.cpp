/*
 * Turns linear progress t, meant to run from 0 to 1, into eased progress, with one switch case per
 * curve and no stored state. In curves start slowly, Out curves end slowly, and InOut curves join
 * a half-size copy of each at the middle. The third argument is the overshoot for the Back types
 * and the amplitude for the Elastic ones; period matters only to Elastic. Back and Elastic results
 * can leave 0..1 on the way.
 */
#include "engine/math/Ease.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas, each touching 1 where it meets the next. 7.5625 is 2.75 squared, so the first
// reaches 1 at t = 1/2.75; the second is 0.5/2.75 wide on either side of its low point, giving
// 0.25 + 0.75 = 1.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce with time and value both reversed.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Phase shift that starts the sine at the right height for the amplitude; amplitudes below 1 are raised
// to 1, where the curve would otherwise not reach its end value.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        // The general formula gives the same for amplitude 1, as asin(1) is a quarter turn.
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

// Called with t from -1 to 0, so the swing grows from about a thousandth of the amplitude to all
// of it.
float Elastic(float amplitude, float t, float shift, float period) {
    return amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / period);
}

} // namespace

float EvaluateEase(EaseType type, float t, float overshootOrAmplitude, float period) {
    const float s = overshootOrAmplitude;
    switch (type) {
    case EaseType::Linear:
    case EaseType::Flash:
    case EaseType::InFlash:
    case EaseType::OutFlash:
    case EaseType::InOutFlash: return t;
    case EaseType::InSine: return 1.0f - std::cos(t * kHalfPi);
    case EaseType::OutSine: return std::sin(t * kHalfPi);
    case EaseType::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case EaseType::InQuad: return t * t;
    // An unset type eases as OutQuad: t 0.5 gives 0.75.
    case EaseType::Unset:
    case EaseType::OutQuad: return -t * (t - 2.0f);
    case EaseType::InOutQuad:
        // Doubling t gives each half its own 0..1 range. For t 0.75 it becomes 1.5, then 0.5 after
        // the shift, and the result is 0.875.
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t;
        t -= 1.0f;
        return -0.5f * (t * (t - 2.0f) - 1.0f);
    case EaseType::InCubic: return t * t * t;
    // Shifting t to -1..0 makes the curve flatten out at its end: 0.5 gives -0.125 + 1 = 0.875.
    case EaseType::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
    case EaseType::InOutCubic:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t * t;
        t -= 2.0f;
        return 0.5f * (t * t * t + 2.0f);
    case EaseType::InQuart: return t * t * t * t;
    // An even power loses the sign of t, so it is subtracted from 1 here, where the odd powers are
    // added.
    case EaseType::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
    case EaseType::InOutQuart:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t * t * t;
        t -= 2.0f;
        return -0.5f * (t * t * t * t - 2.0f);
    case EaseType::InQuint: return t * t * t * t * t;
    case EaseType::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
    case EaseType::InOutQuint:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t * t * t * t;
        t -= 2.0f;
        return 0.5f * (t * t * t * t * t + 2.0f);
    // The power is still about 0.001 at t 0, so the start is returned exactly.
    case EaseType::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case EaseType::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case EaseType::InOutExpo:
        if (t == 0.0f) return 0.0f;
        if (t == 1.0f) return 1.0f;
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
    // Needs t no greater than 1, or the root is taken of a negative number and gives NaN.
    case EaseType::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
    case EaseType::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
    case EaseType::InOutCirc:
        t *= 2.0f;
        if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
        t -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case EaseType::InElastic: {
        // The formula does not give exactly 0 at the start, so both ends are returned as they are.
        if (t == 0.0f || t == 1.0f) return t;
        const float p = period == 0.0f ? 0.3f : period;
        // A copy, because ElasticShift may raise it to 1 and the raised value is needed below.
        float a = s;
        const float shift = ElasticShift(a, p);
        return -Elastic(a, t - 1.0f, shift, p);
    }
    case EaseType::OutElastic: {
        if (t == 0.0f || t == 1.0f) return t;
        const float p = period == 0.0f ? 0.3f : period;
        float a = s;
        const float shift = ElasticShift(a, p);
        // The mirror of InElastic: decaying oscillation around the end value.
        return a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / p) + 1.0f;
    }
    case EaseType::InOutElastic: {
        if (t == 0.0f || t == 1.0f) return t;
        const float p = period == 0.0f ? 0.45f : period;
        float a = s;
        const float shift = ElasticShift(a, p);
        // Maps 0..1 to -1..1, so the growing and the decaying half meet at 0 with the value 0.5.
        t = t * 2.0f - 1.0f;
        if (t < 0.0f) return -0.5f * Elastic(a, t, shift, p);
        return 0.5f * a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / p) + 1.0f;
    }
    // Negative until t reaches s / (s + 1): with s 1, t 0.25 gives -0.03125.
    case EaseType::InBack: return t * t * ((s + 1.0f) * t - s);
    case EaseType::OutBack: t -= 1.0f; return t * t * ((s + 1.0f) * t + s) + 1.0f;
    case EaseType::InOutBack: {
        // Both halves use the same scaled overshoot and meet at 0.5 whatever its size.
        const float s2 = s * 1.525f;
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * (t * t * ((s2 + 1.0f) * t - s2));
        t -= 2.0f;
        return 0.5f * (t * t * ((s2 + 1.0f) * t + s2) + 2.0f);
    }
    case EaseType::InBounce: return InBounce(t);
    case EaseType::OutBounce: return OutBounce(t);
    case EaseType::InOutBounce:
        // Each half is scaled to half height: t 0.25 gives InBounce(0.5) * 0.5, about 0.117.
        return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // A number outside the enum eases linearly.
    return t;
}

} // namespace Engine
