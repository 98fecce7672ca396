/*
 * Measures how many digests the processor computes in timed slices. Each seed leads to the next,
 * and the seed, hash count, byte sum and time carry over from slice to slice until StartBenchmark
 * resets them.
 */
#include "core/benchmark/HashBenchmark.h"

#include <string>

#include "core/benchmark/Sha256.h"
#include "engine/base/Exceptions.h"

namespace ZEV::PerformanceBenchmark {

std::int64_t HashBenchmark::NextSeed(std::int64_t seed) {
    // Left shifts in unsigned arithmetic, so bits shifted out wrap instead of overflowing.
    auto s = static_cast<std::uint64_t>(seed);
    // From seed 1 the three steps give 2097153, the same again (the right shift yields 0), then
    // 35651601.
    s ^= s << 21;
    s ^= static_cast<std::uint64_t>(static_cast<std::int64_t>(s) >> 35);
    s ^= s << 4;
    return static_cast<std::int64_t>(s);
}

void HashBenchmark::StartBenchmark() {
    numHashesComputed = 0;
    byteSum = 0;
    elapsedMs = 0;
    seed = kStartSeed;
}

void HashBenchmark::StopBenchmark() {
    if (stopwatch) stopwatch->Stop();
}

void HashBenchmark::UpdateBenchmark() {
    if (!stopwatch) throw Engine::InvalidOperationException("HashBenchmark has not started yet.");
    stopwatch->Restart();
    Sha256 hasher;
    // Time is tested before each hash, so the last one may overrun; the total below includes that
    // overrun.
    while (stopwatch->ElapsedMilliseconds() < updateDurationMs) {
        for (std::uint8_t byte : hasher.Hash(std::to_string(seed))) byteSum += byte;
        seed = NextSeed(seed);
        ++numHashesComputed;
    }
    elapsedMs += stopwatch->ElapsedMilliseconds();
}

std::int64_t HashBenchmark::GetScore() {
    if (elapsedMs == 0) return 0;
    // For example, 500 hashes in 50 ms give 10000, or 10001 when the byte sum is odd.
    return numHashesComputed * 1000 / elapsedMs + (byteSum & 1);
}

} // namespace ZEV::PerformanceBenchmark

// The stored fields of HashBenchmark's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::PerformanceBenchmark::HashBenchmark, Engine::Behaviour, updateDurationMs)
