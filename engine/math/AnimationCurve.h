#pragma once
// A float curve through keyframes, cubic Hermite between neighbouring keys (the left key's outTangent,
// the right key's inTangent), held at the end values outside the key range.
#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes in value per unit time. An infinite tangent makes the segment a step holding the left value.
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are put in time order.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line: both tangents are the slope. Equal times give a single key at the start.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Empty curve: 0. One key: its value. Before the first key its value, after the last key (and at +inf)
    // the last value. NaN gives NaN: a broken time should show, not be hidden behind a plausible value.
    float Evaluate(float time) const;

    // Inserts in time order and returns the index; a key already at that exact time refuses it with -1.
    int AddKey(const Keyframe& key);
    // Replaces the key at index and returns its new index. When another key already sits at the new
    // time, the moved key keeps its old time (as a curve editor drags keys).
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // Throws ArgumentOutOfRangeException outside 0..length-1, as MoveKey and RemoveKey do.
    const Keyframe& operator[](int index) const;

private:
    void CheckIndex(int index) const;

    std::vector<Keyframe> keys_;
};

} // namespace Engine
