// The cost of a context look-up by interface, as screens and lure evaluations make it: Get<T> of one of
// 12 registered interfaces, each implemented by a system that derives from the interface virtually
// (so the answer takes a cross cast), and Get<T> of a type nobody registered. Reports the median time
// per look-up of 5 runs of 2,000,000.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "game/context/Context.h"

namespace {

using namespace Tarsk;

template <int N> class IService : public virtual Systems::ISystem {};
template <int N> class Service : public Systems::System, public virtual IService<N> {};
class Unregistered : public virtual Systems::ISystem {};

class BenchContext : public Context {
public:
    BenchContext() = default;

protected:
    void AddSignals() override {}
    void AddSystems() override {}
};

template <int... N> void AddAll(BenchContext& context, std::integer_sequence<int, N...>) {
    (context.Add<IService<N>>(std::make_shared<Service<N>>()), ...);
}

template <class T> double NanosPerGet(const BenchContext& context) {
    constexpr int kGets = 2'000'000;
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        std::size_t found = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kGets; ++i) found += context.Get<T>() != nullptr;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (found == 1) std::printf("?");
        runs.push_back(std::chrono::duration<double, std::nano>(elapsed).count() / kGets);
    }
    std::sort(runs.begin(), runs.end());
    return runs[2];
}

} // namespace

int main() {
    auto context = std::make_shared<BenchContext>();
    AddAll(*context, std::make_integer_sequence<int, 12>());
    std::printf("Get<T> of a registered interface: %.1f ns\n", NanosPerGet<IService<7>>(*context));
    std::printf("Get<T> of an unregistered type:   %.1f ns\n", NanosPerGet<Unregistered>(*context));
}
