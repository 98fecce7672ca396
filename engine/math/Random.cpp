/*
 * Draws pseudo-random integers, floats, points and rotations from one 128-bit state. Seeding
 * spreads an int over the four state words, and NextUInt then steps them; the other draws are
 * built on it and consume the same sequence. Adding, dropping or reordering a draw therefore
 * shifts the results that follow for a given seed. A separate slot holds the generator shared by
 * the whole process.
 */
#include "engine/math/Random.h"

#include "engine/base/Exceptions.h"

#include <cmath>

namespace Engine {

namespace {
// Advances x through the reference, so two calls in a row give different words from one seed.
std::uint64_t SplitMix(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Built on first use; returning a reference lets SetGlobal replace the pointer itself.
std::shared_ptr<Random>& GlobalSlot() {
    static std::shared_ptr<Random> global = std::make_shared<Random>();
    return global;
}
} // namespace

Random::Random(int seed) { InitState(seed); }

void Random::InitState(int seed) {
    // Going through 32 bits avoids sign extension: seed -1 becomes 4294967295.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    const std::uint64_t a = SplitMix(x);
    const std::uint64_t b = SplitMix(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if (state_ == State{}) state_.s0 = 1; // splitmix never yields this in practice; stay safe anyway
}

void Random::SetState(const State& state) {
    if (state == State{}) throw ArgumentException("Random state must not be all zero.");
    state_ = state;
}

std::uint32_t Random::NextUInt() {
    // s0 must be mixed into t before the shift below overwrites it.
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

std::uint32_t Random::Below(std::uint64_t bound) {
    // Reject the top sliver of the 32-bit range that would favour small results.
    const std::uint64_t span = 1ull << 32;
    // For bound 10, 2^32 % 10 is 6, so limit is 4294967290 and the six draws from there up are
    // retried. A bound of 2^32 leaves limit at 2^32 and retries nothing.
    const std::uint64_t limit = span - span % bound;
    std::uint64_t r = NextUInt();
    while (r >= limit) r = NextUInt();
    return static_cast<std::uint32_t>(r % bound);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto bound = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(bound)));
}

int Random::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    // The full int range gives a bound of 2^32, which is why Below takes 64 bits.
    const auto bound = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(bound)));
}

float Random::Range(float min, float maxInclusive) {
    const float r = min + (maxInclusive - min) * value();
    // Rounding must not carry the result past either end.
    const float lo = min < maxInclusive ? min : maxInclusive;
    const float hi = min < maxInclusive ? maxInclusive : min;
    return r < lo ? lo : (r > hi ? hi : r);
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

double Random::NextDouble() {
    // Separate statements fix the order: the first draw always supplies the high bits.
    const std::uint64_t high = NextUInt() >> 5; // 27 bits
    const std::uint64_t low = NextUInt() >> 6;  // 26 bits
    return static_cast<double>((high << 26) | low) / 9007199254740992.0; // 2^53
}

// Rejection sampling keeps every draw to IEEE-exact arithmetic (no trigonometry), so it repeats everywhere.
Vector2 Random::insideUnitCircle() {
    for (;;) {
        // Braces evaluate left to right, so x takes the first draw on every compiler.
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float sqrMag = p.sqrMagnitude();
        // Very short points are redrawn, because dividing by a near-zero length magnifies
        // rounding.
        if (sqrMag > 1e-6f) return p / std::sqrt(sqrMag);
    }
}

Quaternion Random::rotation() {
    // A point uniform in the 4-ball, pushed onto its surface, is a uniform rotation.
    for (;;) {
        const Quaternion q{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float sqrMag = Quaternion::Dot(q, q);
        if (sqrMag > 1e-6f && sqrMag <= 1.0f) return Quaternion::Normalize(q);
    }
}

std::shared_ptr<Random> Random::Global() { return GlobalSlot(); }

std::shared_ptr<Random> Random::SetGlobal(std::shared_ptr<Random> random) {
    std::shared_ptr<Random> previous = std::move(GlobalSlot());
    // The move above left the slot null, so it is refilled before returning; Global relies on
    // that.
    GlobalSlot() = random ? std::move(random) : std::make_shared<Random>();
    return previous;
}

} // namespace Engine
