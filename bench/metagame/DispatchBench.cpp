// The connection system's drain of queued notices against decoding the same frames alone, its
// linearity, its allocations once warm, and the cost of a reply while other one-shot registrations
// of the same type wait. Prints the figures and ratios of one run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/scene/Object.h"
#include "game/context/Context.h"
#include "messages/MessageCodes.h"
#include "messages/Wire.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/tests/support/ScriptedClient.h"

namespace {

using Clock = std::chrono::steady_clock;
using Tarsk::Testing::ScriptedClient;

// A context that holds the connection system alone, so no other system or signal of the game adds
// to the measured step.
class BenchContext : public Tarsk::Context {
public:
    // Must be assigned before the context adds its systems; SignedIn does so ahead of Create.
    std::shared_ptr<Tarsk::Systems::ConnectionSystem> connection;

protected:
    void AddSignals() override {}
    void AddSystems() override { Add<Tarsk::Systems::IConnectionSystem>(connection); }
};

// Five notice types, 60 to 200 bytes each where the type's fields allow.
std::vector<VessikClient::Frame> Notices(int count) {
    // One filled message per type; the frames below are encoded from these in turn.
    std::vector<std::unique_ptr<google::protobuf::Message>> kinds;
    {
        auto m = std::make_unique<GrantedItemPackInfo>();
        m->set_id(100123);
        for (int i = 0; i < 6; ++i) {
            auto* c = m->add_currencies();
            c->set_currency(HC);
            c->set_amount(1000 + i);
        }
        m->add_boosters()->set_booster_id("booster_of_the_bench_week_long_name");
        kinds.push_back(std::move(m));
    }
    {
        auto m = std::make_unique<EventTaskUpdateInfo>();
        m->set_event_id("event_autumn_hunt_2026_regional");
        m->set_tier_id("tier_gold_number_three");
        m->set_task_id("task_hunt_twelve_boars_at_dawn");
        m->set_completions(7);
        m->set_event_instance_id(42);
        kinds.push_back(std::move(m));
    }
    {
        auto m = std::make_unique<ShopItemInfo>();
        m->set_id("shop_item_bundle_hunters_delight");
        m->mutable_layout()->set_title_id("shop.bundle.hunters_delight.title");
        m->mutable_layout()->set_description_id("shop.bundle.hunters_delight.description");
        kinds.push_back(std::move(m));
    }
    {
        auto m = std::make_unique<PlayerLevelInfo>();
        m->set_level(37);
        m->set_current_level_xp(123456);
        m->set_next_level_xp(234567);
        kinds.push_back(std::move(m));
    }
    {
        auto m = std::make_unique<LevelUpInfo>();
        m->set_level(38);
        m->add_unlocked_locations("location_frozen_lake_north");
        m->add_foreshadow_locations("location_swamp_of_whispers");
        m->mutable_reward()->set_id(100999);
        kinds.push_back(std::move(m));
    }
    std::vector<VessikClient::Frame> frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The types alternate, so neighbouring frames differ in type and any five in a row cover
        // all of them; main relies on that when it looks for the shortest and longest payload.
        const auto& kind = *kinds[i % kinds.size()];
        std::string bytes = Tarsk::Messages::ToBytes(kind);
        // CodeOf is dereferenced unchecked, so a type added above needs a message code. The third
        // argument is the request number: 0 for a notice, while ReplyCost fills in the number of
        // the request it answers.
        frames.emplace_back(*Tarsk::Messages::MessageCodes::CodeOf(kind), i + 1, 0,
                            VessikClient::Bytes(bytes.begin(), bytes.end()));
    }
    return frames;
}

// Lives on the heap because the client factory and the listeners keep a raw pointer to it; it must
// stay at its address for as long as they can be called.
struct Setup {
    std::shared_ptr<BenchContext> context = std::make_shared<BenchContext>();
    // Null until the connection system calls the factory in SignedIn.
    std::shared_ptr<ScriptedClient> client;
    long counted = 0;
};

// Brings a connection up to the signed-in state by hand. Connecting is started, one step lets it
// get as far as the login request, the scripted client answers that, and a second step lets the
// system take the answer. The order matters: before the first step there may be no client or
// request to answer.
std::unique_ptr<Setup> SignedIn() {
    auto setup = std::make_unique<Setup>();
    auto settings = Engine::Object::Create<Project::Settings::GameSettings>();
    settings->isDev = true;
    settings->connection.maxMessagesInBuffer = 32;
    auto config = Engine::Object::Create<Tarsk::Systems::ConnectionConfig>();
    Setup* raw = setup.get();
    setup->context->connection = std::make_shared<Tarsk::Systems::ConnectionSystem>(
        settings, std::make_shared<Tarsk::Systems::InertServerSimulator>(),
        [raw](const Tarsk::Systems::ConnectionConfig&, int) {
            // Keeps the client the system is given, so the benchmark can fill its queue and read
            // what was sent.
            raw->client = std::make_shared<ScriptedClient>();
            return raw->client;
        });
    setup->context->Create(nullptr);
    Engine::Task<> init = setup->context->Init();
    Engine::Task<LoginReply> connecting = setup->context->connection->ConnectAsync(config);
    Engine::Application::Step(0.01f);
    setup->client->AnswerNext<LoginRequest>(LoginReply());
    Engine::Application::Step(0.01f);
    // Three listeners for each of the five types, 15 in all. Every notice thus has three calls to
    // make, and the handler does no more than count, which leaves the dispatch itself as the cost.
    for (const auto* type : {GrantedItemPackInfo::descriptor(), EventTaskUpdateInfo::descriptor(),
                             ShopItemInfo::descriptor(), PlayerLevelInfo::descriptor(), LevelUpInfo::descriptor()})
        for (int i = 0; i < 3; ++i)
            setup->context->connection->Register(
                type, [raw](const google::protobuf::Message&) { ++raw->counted; }, false);
    return setup;
}

// Time and allocations of one and the same run.
struct Drain {
    double seconds;
    std::size_t allocations;
};

// Queues the frames before the readings start, so copying them is neither timed nor counted. The
// step is expected to empty the queue; the time is that of the whole application step, with the
// drain as its main work.
Drain DrainOnce(Setup& setup, const std::vector<VessikClient::Frame>& frames) {
    for (const auto& f : frames) setup.client->queued.push_back(f);
    // The counter runs on through the whole program, so only a difference of two readings says
    // something about one run.
    const std::size_t before = Bench::allocations;
    auto start = Clock::now();
    Engine::Application::Step(0.01f);
    auto end = Clock::now();
    return {std::chrono::duration<double>(end - start).count(), Bench::allocations - before};
}

// The baseline for DrainOnce: the same frames decoded one by one, with no queue and no listeners.
// The map is built before the clock starts.
Drain DecodeOnce(const std::vector<VessikClient::Frame>& frames) {
    Tarsk::Connection::MessageCodeMap map;
    const std::size_t before = Bench::allocations;
    auto start = Clock::now();
    std::size_t sink = 0;
    // Summing the sizes uses each decoded message, and the test of the sum after the timing keeps
    // the compiler from dropping the work as unused.
    for (const auto& f : frames) sink += map.Decode(f)->ByteSizeLong();
    auto end = Clock::now();
    if (sink == 0) std::puts("");
    return {std::chrono::duration<double>(end - start).count(), Bench::allocations - before};
}

// Keeps the fastest run as a whole, so the allocations are those of that run and not the lowest
// seen. The start value of 1e9 seconds gives way to the first real run.
template <class F> Drain Best(int runs, F f) {
    Drain best{1e9, 0};
    for (int i = 0; i < runs; ++i) {
        Drain d = f();
        if (d.seconds < best.seconds) best = d;
    }
    return best;
}

// Seconds per reply while `waiting` earlier requests of the same type stay unanswered. Each call
// signs in afresh, so one measurement leaves no registrations to the next.
double ReplyCost(int waiting) {
    auto setup = SignedIn();
    auto& system = *setup->context->connection;
    for (int i = 0; i < waiting; ++i)
        system.SendRequest<GetEventsReply>(GetEventsRequest(), [](const GetEventsReply&) {});
    const int replies = 200;
    // Marks where the requests to be answered begin in the client's list: with 10 waiting and
    // nothing else sent after sign-in, they follow directly behind those 10. This needs
    // SendRequest to reach the client at once, since the numbers are read before the next step.
    const std::size_t first = setup->client->sent.size();
    for (int i = 0; i < replies; ++i)
        system.SendRequest<GetEventsReply>(GetEventsRequest(), [](const GetEventsReply&) {});
    std::string bytes = Tarsk::Messages::ToBytes(GetEventsReply());
    // Each reply carries the number of its own request, in sending order; the waiting ones get
    // none. The timed step therefore starts with `waiting` + 200 requests open, 210 or 1,200 in
    // main.
    for (int i = 0; i < replies; ++i)
        setup->client->queued.emplace_back(122, 0, setup->client->sent[first + i].requestNo,
                                           VessikClient::Bytes(bytes.begin(), bytes.end()));
    auto start = Clock::now();
    Engine::Application::Step(0.01f);
    auto end = Clock::now();
    return std::chrono::duration<double>(end - start).count() / replies;
}

} // namespace

int main() {
    Engine::Application::ResetForTests();
    Engine::Prefs::UseMemory();
    const auto big = Notices(10000);
    const auto small = Notices(100);
    std::size_t bytes = 0;
    // The start value only has to exceed every payload here.
    std::size_t shortest = 1 << 20, longest = 0;
    for (int i = 0; i < 5; ++i) {
        shortest = std::min(shortest, big[i].payload.size());
        longest = std::max(longest, big[i].payload.size());
    }
    for (const auto& f : big) bytes += f.payload.size();

    auto setup = SignedIn();
    // The first drain may still grow buffers that later ones reuse; dropping its result keeps that
    // out of the allocation figures.
    DrainOnce(*setup, big); // warm
    Drain drainBig = Best(5, [&] { return DrainOnce(*setup, big); });
    // A short drain is more easily disturbed, so it gets more runs: 50 x 100 notices against 5 x
    // 10,000.
    Drain drainSmall = Best(50, [&] { return DrainOnce(*setup, small); });
    Drain decodeBig = Best(5, [&] { return DecodeOnce(big); });

    // Seconds per run to nanoseconds per notice: a drain of 5 ms would give 0.005 / 10,000 x 1e9 =
    // 500.
    const double perNotice = drainBig.seconds / 10000 * 1e9;
    const double perDecode = decodeBig.seconds / 10000 * 1e9;
    const double perSmall = drainSmall.seconds / 100 * 1e9;
    std::printf("payloads %zu to %zu bytes (%.1f on average)\n", shortest, longest, bytes / 10000.0);
    std::printf("drain of 10000 notices, 3 listeners per type: %.1f ns per notice\n", perNotice);
    std::printf("decode alone:                                   %.1f ns per notice\n", perDecode);
    std::printf("ratio drain / decode:                           %.2f (goal: at most 1.5)\n", perNotice / perDecode);
    std::printf("drain of 100 notices:                           %.1f ns per notice\n", perSmall);
    std::printf("ratio per notice 10000 / 100:                   %.2f (goal: within 1.2)\n", perNotice / perSmall);
    // Converted before subtracting, because the unsigned counts would wrap round if the drain
    // allocated less than the decoding.
    const double extra = (static_cast<double>(drainBig.allocations) - static_cast<double>(decodeBig.allocations)) / 10000;
    std::printf("allocations per notice: drain %.2f, decode %.2f, beyond the decode's %.2f (goal: 0)\n",
                drainBig.allocations / 10000.0, decodeBig.allocations / 10000.0, extra);
    std::printf("reply with 10 other one-shots waiting:          %.1f ns\n", ReplyCost(10) * 1e9);
    std::printf("reply with 1000 other one-shots waiting:        %.1f ns\n", ReplyCost(1000) * 1e9);
    // A check that the notices were delivered: 10,000 to warm up, 5 x 10,000 and 50 x 100 make
    // 65,000, which at three listeners each comes to 195,000 calls. The setups inside ReplyCost
    // count separately.
    std::printf("(listeners counted %ld calls)\n", setup->counted);
    Engine::Application::ResetForTests();
    // The goals are printed for comparison only; missing one does not change the exit code.
    return 0;
}
