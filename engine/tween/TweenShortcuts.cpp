/*
 * Builds ready-made transform tweens. Most wrap a getter and a setter in Tweens::To; the lambdas
 * hold their own copy of the reference because they run in later frames, long after the call. The
 * punch follows a list of waypoints instead of going from a start to an end, so it has its own
 * core and registers it itself. Each function ends by making the transform the tween's target.
 */
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/SmallBlocks.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

namespace {

// Fails at the call, where the mistake is, rather than in a later tween step when the getter first
// runs.
void RequireTransform(const Ref<Transform>& transform) {
    if (!transform) throw ArgumentNullException("The transform to tween is none.");
}

// The end angle moved by whole turns to lie within 180 degrees of from: 350 to 10 gives fmod -340,
// then +20, so 370. fmod stays within one turn of zero, so one correction is enough; whole extra
// turns are dropped.
float ShortestEnd(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta;
}

// Scale offsets at even steps along the punch: 0, the swings, 0.
class PunchCore : public detail::TweenCore {
public:
    // swings must be at least 1. With 4 swings and elasticity 0.5 the waypoints are 0, 1, -0.375,
    // 0.5, -0.125 and 0 times punch: sizes fall by a quarter each time, and odd swings are
    // reversed and scaled by elasticity.
    PunchCore(Ref<Transform> transform, const Vector3& punch, int swings, float elasticity)
        : transform_(std::move(transform)) {
        waypoints_.reserve(static_cast<std::size_t>(swings) + 2);
        waypoints_.push_back(Vector3::zero());
        for (int k = 0; k < swings; ++k) {
            float size = static_cast<float>(swings - k) / static_cast<float>(swings);
            waypoints_.push_back(k % 2 == 0 ? punch * size : punch * (-size * elasticity));
        }
        waypoints_.push_back(Vector3::zero());
    }

protected:
    void Startup() override { start_ = transform_->localScale(); }

    void Apply(double position, int) override {
        double segments = static_cast<double>(waypoints_.size() - 1);
        double at = duration > 0 ? position / duration * segments : segments;
        // At the very end the floor equals the number of segments; the clamp keeps index + 1
        // inside the list and leaves t at 1, which picks the last waypoint, zero, and so restores
        // the start scale.
        auto index = static_cast<std::size_t>(std::clamp(std::floor(at), 0.0, segments - 1));
        auto t = static_cast<float>(at - static_cast<double>(index));
        const Vector3& a = waypoints_[index];
        const Vector3& b = waypoints_[index + 1];
        transform_->SetLocalScale(start_ + (t >= 1.0f ? b : a + (b - a) * t));
    }

private:
    Ref<Transform> transform_;
    std::vector<Vector3, detail::SmallBlockAllocator<Vector3>> waypoints_;
    Vector3 start_;
};

} // namespace

Tween TweenMove(const Ref<Transform>& transform, const Vector3& end, float duration) {
    RequireTransform(transform);
    return Tweens::To([transform] { return transform->position(); },
                      [transform](const Vector3& v) { transform->SetPosition(v); }, end, duration)
        .SetTarget(transform);
}

Tween TweenMoveX(const Ref<Transform>& transform, float endX, float duration) {
    RequireTransform(transform);
    return Tweens::To([transform] { return transform->position().x; },
                      [transform](float x) {
                          // Read afresh at each step, so that changes others made to y and z since
                          // the last one are kept.
                          Vector3 p = transform->position();
                          p.x = x;
                          transform->SetPosition(p);
                      },
                      endX, duration)
        .SetTarget(transform);
}

Tween TweenLocalMove(const Ref<Transform>& transform, const Vector3& end, float duration) {
    RequireTransform(transform);
    return Tweens::To([transform] { return transform->localPosition(); },
                      [transform](const Vector3& v) { transform->SetLocalPosition(v); }, end, duration)
        .SetTarget(transform);
}

Tween TweenLocalRotate(const Ref<Transform>& transform, const Vector3& endEulerAngles, float duration) {
    RequireTransform(transform);
    // Tweened as progress between the angles read at the start and their nearest equivalents of the end
    // angles, so that an axis passing 90 degrees does not flip the others.
    struct Span {
        Vector3 from;
        Vector3 to;
    };
    // Shared by both lambdas: the getter fills it when the tween starts, before the setter first
    // reads it. From 350 to 370, progress 0.5 sets 360. Progress may pass 1, so incremental loops
    // keep turning by the same angles.
    auto span = std::make_shared<Span>();
    return Tweens::To(
               [transform, span, endEulerAngles] {
                   span->from = transform->localEulerAngles();
                   span->to = {ShortestEnd(span->from.x, endEulerAngles.x), ShortestEnd(span->from.y, endEulerAngles.y),
                               ShortestEnd(span->from.z, endEulerAngles.z)};
                   return 0.0f;
               },
               [transform, span](float t) {
                   transform->SetLocalRotation(Quaternion::Euler(span->from + (span->to - span->from) * t));
               },
               1.0f, duration)
        .SetTarget(transform);
}

Tween TweenRotate(const Ref<Transform>& transform, const Quaternion& end, float duration) {
    RequireTransform(transform);
    return Tweens::To([transform] { return transform->rotation(); },
                      [transform](const Quaternion& q) { transform->SetRotation(q); }, end, duration)
        .SetTarget(transform);
}

Tween TweenLocalScale(const Ref<Transform>& transform, const Vector3& end, float duration) {
    RequireTransform(transform);
    return Tweens::To([transform] { return transform->localScale(); },
                      [transform](const Vector3& v) { transform->SetLocalScale(v); }, end, duration)
        .SetTarget(transform);
}

Tween TweenPunchScale(const Ref<Transform>& transform, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
    RequireTransform(transform);
    // Halves round away from zero: vibrato 10 over 0.25 seconds is 2.5, so 3 swings. A zero or
    // negative product still gives the one swing PunchCore needs.
    int swings = std::max(1, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
    auto core = std::allocate_shared<PunchCore>(detail::SmallBlockAllocator<PunchCore>(), transform, punch, swings,
                                                Mathf::Clamp01(elasticity));
    core->duration = duration > 0 ? duration : 0;
    // Without this the frame loop would never advance the tween.
    detail::RegisterTween(core);
    return Tween(core).SetTarget(transform);
}

} // namespace Engine
