// Parse and write of a large sign-in reply, through the protobuf runtime alone and through the
// canonicalising entry points, side by side; the ratios at the end compare the two in the same run and
// the program exits non-zero when one is over its limit.
#include "messages/Wire.h"
#include "messages/messages.pb.h"

#include "bench/MedianReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Tarsk::Messages;

void FillPack(GrantedItemPackInfo& pack, int id) {
    pack.set_id(id);
    auto& currency = *pack.add_currencies();
    currency.set_currency(SC);
    currency.set_amount(100 * id);
    auto& card = *pack.add_cards();
    card.set_prey_id("prey_" + std::to_string(id % 40));
    card.set_amount(3);
    pack.add_xp(250);
    pack.set_source(GrantedItemPackInfo::EVENT_PROGRESS);
}

// A sign-in reply of the size a long-standing player gets: hundreds of lures, events and offers.
LoginReply LargeLoginReply() {
    LoginReply reply;
    auto& info = *reply.mutable_info();
    info.set_player_id(1234567890123);
    info.set_name("Hunter");
    info.set_level(42);
    info.set_avatar_id("avatar_7");
    reply.set_model_hash("3f2a9c81d5e64b07");
    reply.set_lockit_hash("a81d5e64b073f2a9");
    reply.set_auth_id("b07a81d5-e643-f2a9-c81d-5e64b073f2a9");
    reply.mutable_levelinfo()->set_level(42);
    reply.mutable_levelinfo()->set_current_level_xp(1200);
    reply.mutable_levelinfo()->set_next_level_xp(5000);
    for (int i = 0; i < 400; ++i) {
        auto& lure = *reply.add_lures();
        lure.set_prey_id("prey_" + std::to_string(i));
        lure.set_level(i % 10);
        lure.set_amount(i * 3);
        auto& record = *reply.add_prey_records();
        record.set_prey_id(lure.prey_id());
        record.set_score(1000 + i);
        record.set_stars(i % 5);
    }
    for (int i = 0; i < 150; ++i) {
        auto& event = *reply.add_events();
        event.set_id("event_" + std::to_string(i));
        event.set_ends_in(3600 * (i % 7));
        event.set_starts_in(-60);
        event.set_visible_for(7200);
        event.set_priority(static_cast<float>(i) * 0.5f);
        event.set_event_instance_id(i + 1);
        event.mutable_ranking_info()->set_player_score(i * 12.5);
        event.mutable_ranking_info()->set_player_rank(i * 7);
        for (int t = 0; t < 4; ++t) {
            auto& tier = *event.add_tiers();
            tier.set_id("tier_" + std::to_string(t));
            tier.set_claimed(t == 0);
            for (int k = 0; k < 5; ++k) {
                auto& task = *tier.add_tasks();
                task.set_id("task_" + std::to_string(k));
                task.set_completions(k);
                task.set_limit(10);
                task.set_streak_limit(k % 2 == 0 ? 1 : 3);
            }
        }
    }
    for (int i = 0; i < 300; ++i) {
        auto& offer = *reply.add_offers();
        offer.set_id("offer_" + std::to_string(i));
        auto& price = *offer.mutable_price()->add_prices();
        price.set_currency(i % 3 == 0 ? IN_APP : HC);
        price.set_amount(99 + i);
        price.set_external_id("com.game.offer" + std::to_string(i));
        auto& reward = *offer.mutable_reward();
        reward.add_currencies()->set_amount(500);
        reward.add_cards()->set_prey_id("prey_" + std::to_string(i % 40));
        reward.add_buffs()->set_type(LUCK);
        reward.set_xp(100);
        offer.set_limit(3);
        offer.set_remaininglimit(2);
        offer.set_expires_in(86400);
        offer.set_discount(20);
        auto& layout = *offer.mutable_layout();
        layout.set_title_id("offer_title_" + std::to_string(i));
        layout.set_description_id("offer_description_" + std::to_string(i));
        layout.set_image("offer_image_" + std::to_string(i % 12));
        layout.set_priority(static_cast<float>(i));
        layout.set_size(SIZE_2_X_1);
    }
    for (int i = 0; i < 30; ++i) {
        auto& weapon = *reply.add_weapons();
        weapon.set_id("weapon_" + std::to_string(i));
        for (int t = 0; t < 3; ++t) {
            auto& trait = *weapon.add_upgrades();
            trait.set_id("trait_" + std::to_string(t));
            trait.set_value(0.1 * t + i);
        }
    }
    for (int i = 0; i < 20; ++i)
        FillPack(*reply.add_unclaimed_packs(), i + 1);
    for (int i = 0; i < 5; ++i)
        reply.add_equipped_buffs(static_cast<Buff>(i));
    return reply;
}

const LoginReply& Reply() {
    static const LoginReply reply = LargeLoginReply();
    return reply;
}

const std::string& Encoded() {
    static const std::string bytes = Reply().SerializeAsString();
    return bytes;
}

void ParseRaw(benchmark::State& state) {
    for (auto _ : state) {
        LoginReply reply;
        benchmark::DoNotOptimize(reply.ParseFromArray(Encoded().data(), static_cast<int>(Encoded().size())));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Encoded().size()));
}

void ParseCanonical(benchmark::State& state) {
    for (auto _ : state) {
        LoginReply reply;
        benchmark::DoNotOptimize(ParseFrom(reply, Encoded()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Encoded().size()));
}

void WriteRaw(benchmark::State& state) {
    for (auto _ : state) {
        std::string bytes;
        Reply().AppendToString(&bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Encoded().size()));
}

void WriteCanonical(benchmark::State& state) {
    for (auto _ : state) {
        std::string bytes;
        WriteTo(Reply(), bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Encoded().size()));
}

BENCHMARK(ParseRaw);
BENCHMARK(ParseCanonical);
BENCHMARK(WriteRaw);
BENCHMARK(WriteCanonical);

// Prints, after the table, each canonical entry point's time as a multiple of the runtime's own, with
// its limit: writing may cost at most 1.5 times the runtime's write, parsing no more than the 1.25
// times it cost before the write was made lean.
class RatioReporter : public MedianReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& out = GetOutputStream();
        out << "payload: " << Encoded().size() << " bytes\n";
        const struct {
            const char* operation;
            double limit;
        } limits[] = {{"Parse", 1.25}, {"Write", 1.5}};
        for (const auto& [operation, limit] : limits) {
            const double raw = Time(std::string(operation) + "Raw");
            const double canonical = Time(std::string(operation) + "Canonical");
            if (raw <= 0 || canonical <= 0) continue;
            const double ratio = canonical / raw;
            const bool within = ratio <= limit;
            out << operation << ": canonical / raw = " << ratio << " (at most " << limit << ") "
                << (within ? "ok" : "OVER") << "\n";
            failed_ = failed_ || !within;
        }
    }

    bool Failed() const { return failed_; }

private:
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    // Medians of 5 repeats by default, the repeats of all benchmarks run in a shuffled order, so that
    // a change in the shared machine's load reaches both sides of a ratio alike; flags given win.
    if (!InitializeBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"})) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
