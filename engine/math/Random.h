#pragma once
// Seedable pseudo-random generator (xorshift128 seeded through splitmix64), implemented here so a seed
// gives the same sequence on every platform and standard library.
//
// One global instance serves code that does not keep its own: Random::Global()->Range(0, 10). It starts
// from a fixed seed so headless runs repeat; an app that wants variety seeds it itself. Tests replace
// it with SetGlobal and put the previous one back.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Random {
public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit Random(int seed = 0);

    void InitState(int seed);
    State state() const { return state_; }
    // An all-zero state would only ever yield zeros; it is refused with ArgumentException.
    void SetState(const State& state);

    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Uniform in [min, max]; min when max <= min.
    int RangeInclusive(int min, int max);
    // Uniform between min and max, both included (either order).
    float Range(float min, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [0, 1), 1 excluded.
    double NextDouble();
    std::uint32_t NextUInt();

    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    Quaternion rotation();

    static std::shared_ptr<Random> Global();
    // Installs a generator and returns the previous one; nullptr installs a fresh one at the fixed seed.
    static std::shared_ptr<Random> SetGlobal(std::shared_ptr<Random> random);

private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint32_t Below(std::uint64_t bound);

    State state_;
};

} // namespace Engine
