#pragma once
// Making and managing tweens (see engine/tween/Tween.h for how a tween runs).
//
//   Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 1.5f)
//       .SetEase(EaseType::OutCubic)
//       .SetTarget(source);
//
// Value kinds: float, Vector2, Vector3, Vector4, Color (all four channels) and Quaternion (spherical
// interpolation). The kind is the getter's result type. Shortcuts for transforms, rectangles and
// materials are in engine/tween/TweenShortcuts.h.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Sequence;

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                     std::is_same_v<T, Vector4> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

namespace detail {
template <TweenValue T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T* start, const T& end,
                     float duration);
}

class Tweens {
public:
    // From the value the getter gives when the tween starts to end, over duration seconds.
    template <class Getter, class Setter>
        requires TweenValue<std::decay_t<std::invoke_result_t<Getter&>>>
    static Tween To(Getter getter, Setter setter, const std::decay_t<std::invoke_result_t<Getter&>>& end,
                    float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        return detail::MakeValueTween<T>(std::move(getter), std::move(setter), nullptr, end, duration);
    }

    // From start to end, whatever the value is when the tween starts.
    template <TweenValue T, class Setter>
    static Tween FromTo(Setter setter, const T& start, const T& end, float duration) {
        return detail::MakeValueTween<T>(nullptr, std::move(setter), &start, end, duration);
    }

    // An empty sequence, stepped like a tween.
    static Sequence MakeSequence();

    // Kills the top-level tweens whose target or id is the object (also once it is destroyed), in the
    // order they were made; complete first jumps each to its end. Returns how many were killed.
    static int Kill(const Ref<Object>& targetOrId, bool complete = false);
    // Live top-level tweens (tweens inside sequences count with their sequence).
    static std::size_t ActiveCount();
};

} // namespace Engine
