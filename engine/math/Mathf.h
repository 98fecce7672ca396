#pragma once
// Float helpers with the engine's conventions: angles in degrees unless a name says radians.
#include <initializer_list>
#include <limits>

namespace Engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float (a denormal), not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Interpolates the short way round 360 degrees.
    static float LerpAngle(float a, float b, float t);

    // Halves round to even: Round(2.5) == 2, Round(3.5) == 4, Round(-2.5) == -2.
    static float Round(float f);
    static float Floor(float f);
    static float Ceil(float f);
    // NaN and values outside int give INT_MIN, what an unchecked float-to-int conversion yields on x86.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);

    static float Abs(float f);
    static int Abs(int value);
    // Sign(0) is 1, as the engine has it.
    static float Sign(float f);

    // Min is a < b ? a : b and Max is a > b ? a : b, so a NaN in a gives b and a NaN in b gives NaN.
    static float Min(float a, float b);
    static float Max(float a, float b);
    static int Min(int a, int b);
    static int Max(int a, int b);
    // Empty lists give 0.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static int Max(std::initializer_list<int> values);

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    // Trigonometry works in radians, as the engine's does.
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target. deltaTime is explicit: frame time lives in Application.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float PingPong(float t, float length);
    static float Repeat(float t, float length);
    static bool Approximately(float a, float b);

    // Deterministic 2-D gradient noise in [0, 1]; 0.5 on the integer lattice and for non-finite input.
    static float PerlinNoise(float x, float y);

    // Zero and negative values are not powers of two.
    static bool IsPowerOfTwo(int value);
    // Smallest power of two >= value; 0 for values <= 0.
    static int NextPowerOfTwo(int value);
    // Nearer of the powers of two around value; a tie goes to the larger.
    static int ClosestPowerOfTwo(int value);
};

} // namespace Engine
