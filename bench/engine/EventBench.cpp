// The cost of engine events: adding and removing an (object, member) handler and a lambda, and a
// dispatch over 1, 10 and 100 handlers. Reports time and heap allocations per operation once warm.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "engine/base/Event.h"

#include "bench/CountingAllocator.h"

using Bench::allocations;

namespace {

struct Listener {
    // Sums the values delivered, so each handler call has an effect that outlasts it.
    int calls = 0;
    void OnValue(int value) { calls += value; }
};

// Takes the counter's value from just before the timed loop and must run right after it, since
// anything allocated in between is charged to the loop. The difference is spread over the
// iterations: 5 allocations in 1,000 iterations show as 0.005.
void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
}

// Beside 10 other handlers, as a watcher joining and leaving a busy event does.
void BM_AddRemoveMember(benchmark::State& state) {
    Engine::Event<int> event;
    std::vector<Listener> others(10);
    // The handlers are registered by element address, so the vector is sized up front and must not
    // grow afterwards.
    for (Listener& other : others) event.Add(&other, &Listener::OnValue);
    Listener listener;
    // Untimed rounds, so that storage needed for an eleventh handler is in place before the count
    // starts.
    for (int i = 0; i < 3; ++i) {
        event.Add(&listener, &Listener::OnValue);
        event.Remove(&listener, &Listener::OnValue);
    }
    const std::size_t before = allocations;
    for (auto _ : state) {
        event.Add(&listener, &Listener::OnValue);
        benchmark::DoNotOptimize(event.Remove(&listener, &Listener::OnValue));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_AddRemoveMember);

void BM_AddRemoveLambdaByHandle(benchmark::State& state) {
    Engine::Event<int> event;
    std::vector<Listener> others(10);
    for (Listener& other : others) event.Add(&other, &Listener::OnValue);
    Listener listener;
    for (int i = 0; i < 3; ++i) event.Remove(event.Add([&listener](int v) { listener.calls += v; }));
    const std::size_t before = allocations;
    for (auto _ : state) {
        // A lambda cannot be named again for removal as an object and member can, so the handle
        // from Add identifies it.
        Engine::EventHandle handle = event.Add([&listener](int v) { listener.calls += v; });
        benchmark::DoNotOptimize(event.Remove(handle));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_AddRemoveLambdaByHandle);

void BM_Invoke(benchmark::State& state) {
    Engine::Event<int> event;
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (Listener& listener : listeners) event.Add(&listener, &Listener::OnValue);
    event.Invoke(1);
    const std::size_t before = allocations;
    for (auto _ : state) event.Invoke(1);
    ReportAllocations(state, before);
    // Needs at least one listener, so the sizes registered below must not include 0.
    benchmark::DoNotOptimize(listeners.front().calls);
}
// One iteration is a whole dispatch: divide the time by 1, 10 or 100 for the cost per handler.
BENCHMARK(BM_Invoke)->Arg(1)->Arg(10)->Arg(100);

} // namespace

BENCHMARK_MAIN();
