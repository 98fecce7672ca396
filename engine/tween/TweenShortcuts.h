#pragma once
// Tweens of common properties. Each takes the object it animates as its target, so Tweens::Kill on
// that object (the transform, the material ...) reaches it, and a destroyed target ends it quietly.
#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/math/Vector3.h"

namespace Engine {

// World position, all axes or x alone (y and z stay free for others to move).
Tween TweenMove(const Ref<Transform>& transform, const Vector3& end, float duration);
Tween TweenMoveX(const Ref<Transform>& transform, float endX, float duration);
Tween TweenLocalMove(const Ref<Transform>& transform, const Vector3& end, float duration);
// Local rotation to Euler angles; each axis turns the short way round (at most 180 degrees).
Tween TweenLocalRotate(const Ref<Transform>& transform, const Vector3& endEulerAngles, float duration);
// World rotation, spherically interpolated.
Tween TweenRotate(const Ref<Transform>& transform, const Quaternion& end, float duration);
Tween TweenLocalScale(const Ref<Transform>& transform, const Vector3& end, float duration);
// Pushes the local scale by punch and lets it spring back to where it was: vibrato swings per second
// (at least one), alternately along punch and against it, shrinking evenly towards the end, the
// backswings scaled by elasticity (0..1); each swing is straight, so the ease is not used.
Tween TweenPunchScale(const Ref<Transform>& transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

template <class T>
concept ColorTweenable = std::derived_from<T, Object> && requires(T& t, const Color& c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept AlphaTweenable = std::derived_from<T, Object> && requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

// The colour of anything with color() and SetColor(Color): graphics, images, labels, materials.
template <ColorTweenable T>
Tween TweenColor(const Ref<T>& target, const Color& end, float duration) {
    return Tweens::To([target] { return Color(target->color()); }, [target](const Color& c) { target->SetColor(c); },
                      end, duration)
        .SetTarget(target);
}

// The alpha of anything with alpha() and SetAlpha(float) (a canvas group), or the alpha channel of
// anything with a colour (the other channels stay free).
template <class T>
    requires AlphaTweenable<T> || ColorTweenable<T>
Tween TweenFade(const Ref<T>& target, float end, float duration) {
    if constexpr (AlphaTweenable<T>) {
        return Tweens::To([target] { return static_cast<float>(target->alpha()); },
                          [target](float a) { target->SetAlpha(a); }, end, duration)
            .SetTarget(target);
    } else {
        return Tweens::To([target] { return Color(target->color()).a; },
                          [target](float a) {
                              Color c = target->color();
                              c.a = a;
                              target->SetColor(c);
                          },
                          end, duration)
            .SetTarget(target);
    }
}

} // namespace Engine
