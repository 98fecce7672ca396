#pragma once
// The one random source of a hunt. Every random choice the hunt makes draws from it, so a hunt replays
// exactly from its seed and its input trace; the parent context's systems keep their own generators.
#include "engine/math/Random.h"
#include "game/context/System.h"

namespace Tarsk::Systems {

class HuntRandom : public System {
public:
    explicit HuntRandom(int seed = 0) : seed(seed), random(seed) {}

    // Restarts the sequence from `value`.
    void Reseed(int value) {
        seed = value;
        random.InitState(value);
    }
    int Seed() const { return seed; }

    // min included, max excluded.
    int Range(int min, int maxExclusive) { return random.Range(min, maxExclusive); }
    // Both ends included.
    float Range(float min, float maxInclusive) { return random.Range(min, maxInclusive); }
    // In [0, 1].
    float Value() { return random.value(); }
    // In [0, 2π).
    float Angle();
    // The generator itself, for engine code that draws on its own (a tree's random-chance nodes).
    Engine::Random& Generator() { return random; }

private:
    int seed;
    Engine::Random random;
};

} // namespace Tarsk::Systems
