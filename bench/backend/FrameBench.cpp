// Frame cutting against a plain copy of the same bytes in the same read sizes, and encoding.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "backend/client/FrameCodec.h"
#include "backend/client/FrameCutter.h"

using namespace VessikClient;

namespace {

// Cycles through the totals, encoding whole frames until the stream holds at least size bytes.
// Each total counts 12 bytes on top of the payload, so it must be 12 or more or the subtraction
// wraps; 12 itself gives an empty payload.
Bytes Stream(const std::vector<std::size_t>& totals, std::size_t size) {
    Bytes stream;
    // The last frame can overshoot size by up to its own length less one byte, so the extra 100000
    // covers the largest total used here without a reallocation.
    stream.reserve(size + 100000);
    for (std::size_t i = 0; stream.size() < size; ++i) {
        const std::size_t total = totals[i % totals.size()];
        const Bytes frame = FrameCodec::Encode(Frame(7, static_cast<int>(i), 0, Bytes(total - 12, 0x5A)));
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

constexpr std::size_t ReadSizes[] = {1, 7, 4096, 65536, 1048575};

// Feeds the stream through the cutter in the cycling read sizes; returns the frames taken.
std::size_t Cut(FrameCutter& cutter, const Bytes& stream) {
    std::size_t frames = 0, at = 0, read = 0;
    while (at < stream.size()) {
        // The cutter's free room can shorten a read. A capacity of 0 would leave the position
        // where it is, so the loop relies on each commit making room again.
        std::size_t n = std::min({ReadSizes[read++ % 5], cutter.ReadCapacity(), stream.size() - at});
        std::memcpy(cutter.ReadTarget(), stream.data() + at, n);
        at += n;
        // One commit may complete no frame or many: the stream's first read is 1 byte, too short
        // for even a 12-byte frame.
        cutter.Commit(n, [&](Frame frame) {
            benchmark::DoNotOptimize(frame);
            ++frames;
        });
    }
    return frames;
}

// The baseline: the same reads copied into a 1 MiB buffer, wrapping around.
void Copy(std::vector<std::uint8_t>& buffer, const Bytes& stream) {
    std::size_t at = 0, offset = 0, read = 0;
    while (at < stream.size()) {
        std::size_t n = std::min({ReadSizes[read++ % 5], stream.size() - at, buffer.size()});
        // A read is never split across the end. The first four end at 69640; adding 1048575 would
        // pass 1048576, so the fifth starts again at 0.
        if (offset + n > buffer.size()) offset = 0;
        std::memcpy(buffer.data() + offset, stream.data() + at, n);
        offset += n;
        at += n;
    }
    benchmark::DoNotOptimize(buffer.data());
}

// Both passes are timed inside each iteration, so the library's own time covers their sum and only
// the counters tell them apart.
void BM_FrameCutting(benchmark::State& state) {
    const Bytes stream = Stream({12, 100, 1000, 10000, 100000}, 64u << 20);
    // Kept across iterations, which works because the stream ends on a whole frame and leaves no
    // partial one for the next pass.
    FrameCutter cutter;
    std::vector<std::uint8_t> buffer(1u << 20);
    double cutSeconds = 0, copySeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Cut(cutter, stream));
        auto middle = std::chrono::steady_clock::now();
        Copy(buffer, stream);
        auto end = std::chrono::steady_clock::now();
        cutSeconds += std::chrono::duration<double>(middle - start).count();
        copySeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double bytes = static_cast<double>(stream.size()) * static_cast<double>(state.iterations());
    state.counters["cut_MBps"] = bytes / cutSeconds / 1e6;
    state.counters["copy_MBps"] = bytes / copySeconds / 1e6;
    // The goal is 0.5 or more: cutting at least half as fast as copying the bytes.
    state.counters["speed_vs_copy"] = copySeconds / cutSeconds;
}
BENCHMARK(BM_FrameCutting)->Unit(benchmark::kMillisecond);

void BM_FrameCuttingSmallFrames(benchmark::State& state) {
    const Bytes stream = Stream({static_cast<std::size_t>(state.range(0))}, 16u << 20);
    FrameCutter cutter;
    // Sums over all iterations, since the rate counter divides by the whole run's time.
    std::size_t frames = 0;
    for (auto _ : state) frames += Cut(cutter, stream);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameCuttingSmallFrames)->Arg(12)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state) {
    const Frame frame(5, 1, 2, Bytes(static_cast<std::size_t>(state.range(0)), 0x11));
    for (auto _ : state) benchmark::DoNotOptimize(FrameCodec::Encode(frame));
    // Each iteration encodes one frame, so the iteration count is also the frame count.
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(frame.payload.size() + 12));
}
BENCHMARK(BM_Encode)->Arg(0)->Arg(100)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
