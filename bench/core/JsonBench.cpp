// The library's JSON reader (Json::Deserialize) against the JSON library's plain parse of the same text,
// timed in the same iteration: an array of n empty objects and an object of n lockit-like members.
// Reports the reader's time per object, the plain parse's, and their ratio; flat times per object over
// n show that reading is linear.
#include "core/base/Json.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::string EmptyObjects(int n) {
    std::string text = "[";
    for (int i = 0; i < n; ++i)
        text += i ? ",{}" : "{}";
    return text + "]";
}

std::string LockitMembers(int n) {
    std::string text = "{";
    for (int i = 0; i < n; ++i)
        text += (i ? ",\"text.id." : "\"text.id.") + std::to_string(i) + "\":\"Text number " +
                std::to_string(i) + "\"";
    return text + "}";
}

void ReadAgainstPlainParse(benchmark::State& state, std::string (*make)(int)) {
    const int n = static_cast<int>(state.range(0));
    const std::string text = make(n);
    double plainSeconds = 0, readerSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto plain = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(plain);
        const auto middle = Clock::now();
        auto read = ZEV::Base::Json::Deserialize(text);
        benchmark::DoNotOptimize(read);
        const auto end = Clock::now();
        plainSeconds += std::chrono::duration<double>(middle - start).count();
        const double reader = std::chrono::duration<double>(end - middle).count();
        readerSeconds += reader;
        state.SetIterationTime(reader);
    }
    const double objects = static_cast<double>(state.iterations()) * n;
    state.counters["reader ns per object"] = readerSeconds * 1e9 / objects;
    state.counters["plain ns per object"] = plainSeconds * 1e9 / objects;
    state.counters["ratio to plain parse"] = readerSeconds / plainSeconds;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

void ArrayOfEmptyObjects(benchmark::State& state) {
    ReadAgainstPlainParse(state, EmptyObjects);
}
void ObjectOfLockitMembers(benchmark::State& state) {
    ReadAgainstPlainParse(state, LockitMembers);
}

BENCHMARK(ArrayOfEmptyObjects)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ObjectOfLockitMembers)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
