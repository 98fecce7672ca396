#pragma once
// Processor benchmark: SHA-256 hashes per second. Each slice hashes, for updateDurationMs, the decimal
// text of a seed that a xorshift step advances from 2137, so every device hashes the same sequence.
// Score: hashes x 1000 / measured ms, plus the lowest bit of the sum of all digest bytes (which keeps
// the work from being optimised away).
#include <cstdint>
#include <optional>

#include "core/benchmark/IBenchmark.h"
#include "core/benchmark/Stopwatch.h"
#include "engine/scene/Behaviour.h"

namespace ZEV::PerformanceBenchmark {

class HashBenchmark : public Engine::Behaviour, public IBenchmark {
public:
    static constexpr std::int64_t kStartSeed = 2137;

    HashBenchmark() = default;

    std::int64_t updateDurationMs = 50;

    void StartBenchmark() override;
    void StopBenchmark() override;
    // Throws InvalidOperationException before the component has started.
    void UpdateBenchmark() override;
    std::int64_t GetScore() override;
    std::int64_t ElapsedMs() const override { return elapsedMs; }

    std::int64_t hashesComputed() const { return numHashesComputed; }
    std::int64_t digestByteSum() const { return byteSum; }
    std::int64_t currentSeed() const { return seed; }

    // The xorshift step: seed ^= seed << 21; seed ^= seed >> 35 (sign-copying); seed ^= seed << 4.
    static std::int64_t NextSeed(std::int64_t seed);

    ENGINE_DECLARE_FIELDS(HashBenchmark)

protected:
    void Start() override { stopwatch.emplace(); }

private:
    std::optional<Stopwatch> stopwatch;
    std::int64_t numHashesComputed = 0;
    std::int64_t byteSum = 0;
    std::int64_t elapsedMs = 0;
    std::int64_t seed = kStartSeed;
};

} // namespace ZEV::PerformanceBenchmark
