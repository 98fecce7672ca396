// A shop list of n offers behind a complex list watcher (available offers, cheapest first, each offer
// signalling its own changes, converted to item view models), its offers updated one by one. Reports
// the time and the converter calls per single-offer update; the fit over n shows how the cost of one
// update grows with the list's length.
#include "core/base/BaseObservable.h"
#include "core/base/List.h"
#include "mvvm/mvvm/ComplexListWatcher.h"
#include "mvvm/mvvm/ModifiableValue.h"

#include <benchmark/benchmark.h>

#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace {

using namespace ZEV::MVVM;

struct Offer : ZEV::Base::BaseObservable {
    Offer(int id, int price) : id(id), price(price) {}
    int id, price;
    bool available = true;
    std::strong_ordering operator<=>(const Offer& other) const { return id <=> other.id; }
    bool operator==(const Offer& other) const { return id == other.id; }
};
using OfferPtr = std::shared_ptr<Offer>;

struct OfferViewModel {
    int id, price;
};
using Shown = std::shared_ptr<std::vector<OfferViewModel>>;

constexpr int kUpdatesPerIteration = 1000;

void UpdateOffersOneByOne(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ZEV::Base::List<OfferPtr> offers;
    for (int i = 0; i < n; ++i) offers.Add(std::make_shared<Offer>(i, (i * 7919) % 100000));
    auto source = std::make_shared<ModifiableValue<ZEV::Base::List<OfferPtr>>>(offers);

    std::int64_t converterCalls = 0;
    ComplexListWatcher<OfferPtr, Shown> watcher(
        [&](std::span<const OfferPtr> items) {
            ++converterCalls;
            auto shown = std::make_shared<std::vector<OfferViewModel>>();
            shown->reserve(items.size());
            for (const OfferPtr& offer : items) shown->push_back({offer->id, offer->price});
            return shown;
        },
        source);
    watcher.SetItemFilter([](const OfferPtr& o) { return o->available; })
        .SetSorter([](const OfferPtr& a, const OfferPtr& b) { return a->price < b->price ? -1 : (b->price < a->price ? 1 : 0); })
        .SetItemObservableGetter([](const OfferPtr& o) { return std::static_pointer_cast<ZEV::Base::IObservable>(o); })
        .Build();
    watcher.On();
    converterCalls = 0;

    int next = 0;
    for (auto _ : state) {
        for (int k = 0; k < kUpdatesPerIteration; ++k) {
            Offer& offer = *offers[next];
            next = (next + 1) % n;
            // Most updates move the offer; every seventh takes it out of or back into the list.
            offer.price = (offer.price + 50021) % 100000;
            if (offer.id % 7 == k % 7) offer.available = !offer.available;
            offer.SignalUpdate();
        }
        benchmark::DoNotOptimize(watcher.Value());
    }
    const double updates = static_cast<double>(state.iterations()) * kUpdatesPerIteration;
    state.counters["time per update"] = benchmark::Counter(updates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["converter calls per update"] = static_cast<double>(converterCalls) / updates;
    state.SetComplexityN(n);
}

BENCHMARK(UpdateOffersOneByOne)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
