#pragma once

namespace ZEV::MVVM {

// A value between a minimum and a maximum.
class ProgressModel {
public:
    ProgressModel(float value, float minValue, float maxValue) : minValue(minValue), maxValue(maxValue), value(value) {}
    ProgressModel(float value, float maxValue) : ProgressModel(value, 0, maxValue) {}

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    float Value() const { return value; }
    // (Value - MinValue) / (MaxValue - MinValue), not clamped; 0 when the range is 0.001 or less.
    float Progress() const { return Of(value, minValue, maxValue); }

    static float Of(float value, float minValue, float maxValue);

private:
    float minValue;
    float maxValue;
    float value;
};

} // namespace ZEV::MVVM
