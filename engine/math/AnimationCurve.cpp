/*
 * Stores keyframes sorted by time, which the binary searches in Evaluate and AddKey rely on.
 * SetKeys sorts what it gets and keeps keys with equal times, while AddKey refuses such a key;
 * MoveKey removes and inserts again through AddKey.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/base/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Keys come in order nearly always; the stable sort takes a buffer from the heap each time.
    auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    // Stable, so keys sharing a time keep the order given; the last of them starts the segment to
    // the right.
    if (!std::is_sorted(keys.begin(), keys.end(), earlier)) std::stable_sort(keys.begin(), keys.end(), earlier);
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // Equal times were handled above, as they would divide by zero here. From (0, 10) to (2, 30)
    // the slope is 10.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // This constructor leaves the tangents at 0. From 0 to 1, a quarter of the way gives 0.15625.
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Must precede the comparisons: they are all false for NaN, and the search would then return
    // end().
    if (std::isnan(time)) return time;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly after time; keys at equal times make an empty segment that is never chosen.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    // time now lies strictly inside the key range, so both neighbours exist and dt is above zero.
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    const float dt = k1.time - k0.time;
    // Tangents are per unit of time; multiplying by dt fits them to s, which runs from 0 to 1.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Halfway between values 0 and 10 with flat tangents, s is 0.5, both value weights are 0.5 and
    // the result is 5.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 +
           (-2.0f * s3 + 3.0f * s2) * k1.value + (s3 - s2) * m1;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // lower_bound gives the first key not earlier than the new one, so a key at the same time can
    // only be here.
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    const Keyframe old = keys_[static_cast<std::size_t>(index)];
    // Removed first, so that AddKey does not refuse a key that keeps its own time.
    keys_.erase(keys_.begin() + index);
    const int moved = AddKey(key);
    if (moved >= 0) return moved;
    // Back at the old place: the order is unchanged and the key never goes missing.
    Keyframe kept = key;
    kept.time = old.time;
    // Only the time is old; value and tangents are the new ones. With keys at 0, 1 and 2, moving
    // index 1 to time 2 leaves it at 1.
    keys_.insert(keys_.begin() + index, kept);
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys_.erase(keys_.begin() + index);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return keys_[static_cast<std::size_t>(index)];
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= length()) throw ArgumentOutOfRangeException("Index out of bounds.");
}

} // namespace Engine
