/*
 * Implements scalar helpers for clamping, interpolation, rounding, angles, damping, gradient noise
 * and powers of two. The angle and ping-pong helpers reduce their input through Repeat, which
 * itself ends in Clamp, so a change to either spreads widely. Conversions to int share one guarded
 * cast, and the list forms of Min and Max share one loop. Nothing is remembered between calls: the
 * noise table is a compile-time constant, and SmoothDamp keeps its velocity in a variable the
 * caller owns.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Engine {

// NaN fails both comparisons and comes back unchanged, which carries through Clamp01 and Repeat.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the raw difference is -340; Repeat makes it 20, so halfway is 360. The result
    // is not wrapped back below 360.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::Round(float f) {
    // Explicit rather than std::rint so the current floating-point rounding mode cannot change it.
    if (!std::isfinite(f)) return f;
    const float low = std::floor(f);
    const float diff = f - low; // exact for floats
    if (diff < 0.5f) return low;
    if (diff > 0.5f) return low + 1.0f;
    // Only exact ties arrive here. -2.5 floors to -3, whose remainder is -1, so the tie moves up
    // to the even -2.
    return std::fmod(low, 2.0f) == 0.0f ? low : low + 1.0f;
}

float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }

namespace {
// The upper bound is exclusive because 2^31 is an exact float while INT_MAX is not. The range test
// is written negated so that NaN, which fails every comparison, is rejected too.
int ToInt(float f) {
    // Converting NaN or an out-of-range float to int is undefined in C++.
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(f);
}
} // namespace

int Mathf::RoundToInt(float f) { return ToInt(Round(f)); }
int Mathf::FloorToInt(float f) { return ToInt(std::floor(f)); }
int Mathf::CeilToInt(float f) { return ToInt(std::ceil(f)); }

float Mathf::Abs(float f) { return std::fabs(f); }
int Mathf::Abs(int value) {
    // Negating INT_MIN overflows; in unsigned arithmetic it wraps back to INT_MIN instead.
    return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
}
float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

float Mathf::Min(float a, float b) { return a < b ? a : b; }
float Mathf::Max(float a, float b) { return a > b ? a : b; }
int Mathf::Min(int a, int b) { return a < b ? a : b; }
int Mathf::Max(int a, int b) { return a > b ? a : b; }

namespace {
// Starts from the first element and replaces it only when another is strictly better. A NaN in
// first place therefore stays, while a later NaN is passed over.
template <typename T, typename Better>
T Pick(std::initializer_list<T> values, Better better) {
    if (values.size() == 0) return T{};
    T result = *values.begin();
    for (T v : values)
        if (better(v, result)) result = v;
    return result;
}
} // namespace

float Mathf::Min(std::initializer_list<float> values) {
    return Pick(values, [](float v, float m) { return v < m; });
}
float Mathf::Max(std::initializer_list<float> values) {
    return Pick(values, [](float v, float m) { return v > m; });
}
int Mathf::Min(std::initializer_list<int> values) { return Pick(values, [](int v, int m) { return v < m; }); }
int Mathf::Max(std::initializer_list<int> values) { return Pick(values, [](int v, int m) { return v > m; }); }

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float power) { return std::exp(power); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float base) { return std::log(f) / std::log(base); }
float Mathf::Log10(float f) { return std::log10(f); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

// Returning target itself avoids overshoot and rounding drift on the last step. A negative
// maxDelta moves away from the target.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the target is returned as given, not as current + delta: from 350 to 10 with
    // maxDelta 30 the result is 10, not 370. With maxDelta 5 it is 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t^2 - 2t^3 has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The lower bound keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // The target is pulled closer below when the speed limit applies, so the overshoot test needs
    // the caller's value.
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never pass the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // A paused frame (deltaTime 0) at rest on the target would otherwise turn the velocity into NaN.
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

// A triangle wave: with length 3, t = 4 stays 4 in the doubled range and folds back to 3 - 1 = 2.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// Floor rather than truncation makes negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330.
// Clamp absorbs rounding error at the edges, and a zero length gives NaN.
float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

namespace {
// The noise's permutation: a fixed shuffle of 0..255, made once at compile time so every build agrees.
constexpr std::array<std::uint8_t, 256> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
    std::uint64_t state = 0x5DEECE66Dull;
    // Swapping each slot with one at or below it keeps every value exactly once. Changing the
    // seed, the mixing or the loop order changes all noise output.
    for (int i = 255; i > 0; --i) {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        const int j = static_cast<int>(z % static_cast<std::uint64_t>(i + 1));
        const std::uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    return p;
}
constexpr std::array<std::uint8_t, 256> kPermutation = MakePermutation();

// Masking both indices wraps cell 256 to 0, so the noise repeats every 256 units on each axis.
int Hash(int x, int y) { return kPermutation[(kPermutation[x & 255] + y) & 255]; }

// Dot product of the corner's gradient, picked by the low three hash bits, with the offset from
// that corner.
double Gradient(int hash, double x, double y) {
    constexpr double d = 0.70710678118654752; // unit diagonals
    switch (hash & 7) {
    case 0: return x;
    case 1: return -x;
    case 2: return y;
    case 3: return -y;
    case 4: return d * (x + y);
    case 5: return d * (-x + y);
    case 6: return d * (x - y);
    default: return d * (-x - y);
    }
}

// First and second derivatives vanish at 0 and 1, so neighbouring cells join smoothly.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Reduces modulo 256 while still in double, so huge coordinates cannot overflow the int cast; -1
// becomes 255.
int Cell(double floored) { return static_cast<int>(floored - 256.0 * std::floor(floored / 256.0)) & 255; }
} // namespace

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const double fx = std::floor(static_cast<double>(x));
    const double fy = std::floor(static_cast<double>(y));
    const double dx = x - fx;
    const double dy = y - fy;
    const int cx = Cell(fx);
    const int cy = Cell(fy);
    const double u = Fade(dx);
    const double v = Fade(dy);
    // Each corner sees the point relative to itself, hence the -1 on the far sides.
    const double g00 = Gradient(Hash(cx, cy), dx, dy);
    const double g10 = Gradient(Hash(cx + 1, cy), dx - 1.0, dy);
    const double g01 = Gradient(Hash(cx, cy + 1), dx, dy - 1.0);
    const double g11 = Gradient(Hash(cx + 1, cy + 1), dx - 1.0, dy - 1.0);
    const double a = g00 + (g10 - g00) * u;
    const double b = g01 + (g11 - g01) * u;
    const double n = a + (b - a) * v; // within +-sqrt(1/2) for unit gradients
    // Multiplying by sqrt(2) stretches the range to -1..1 before it is mapped to 0..1; the clamp
    // catches rounding.
    return Clamp01(static_cast<float>((n * 1.4142135623730951 + 1.0) * 0.5));
}

bool Mathf::IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // Subtracting one first keeps exact powers in place: 8 becomes 7 and returns to 8, while 5
    // becomes 4, smears to 7 and gives 8.
    std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    ++v;
    // Above 2^30 there is no int power of two; the bit pattern 2^31 wraps to INT_MIN.
    return static_cast<int>(v);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // Going through unsigned turns a wrapped INT_MIN back into 2^31, so the distances below are
    // right for values above 2^30.
    const std::int64_t next = static_cast<std::uint32_t>(NextPowerOfTwo(value));
    const std::int64_t previous = next >> 1;
    return static_cast<int>(value - previous < next - value ? previous : next);
}

} // namespace Engine
