// The event system's update of N events (5 tiers of 5 tasks each, content for all) from one events
// reply through the connection system's dispatch, one counting listener per signal; the
// once-a-second walk with nothing outdated, and the screens' ordering and claimable count at 1,000
// events. Prints the figures and ratios of one run (run from the source folder: it reads the packed
// content from assets/).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "bench/CountingAllocator.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/scene/Object.h"
#include "game/content/ContentSystem.h"
#include "game/context/Context.h"
#include "messages/MessageCodes.h"
#include "messages/Wire.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/tests/support/ScriptedClient.h"

namespace {

using Clock = std::chrono::steady_clock;
using Tarsk::Testing::ScriptedClient;
namespace Events = Tarsk::Content::Model::Events;
namespace S = Tarsk::Systems;

// Number of events the content is built with. It sits outside the functions because AddContent is
// handed over by address and receives nothing but the model; Make sets it before registering
// AddContent.
int eventCount = 0;

// Builds content whose ids are spelled exactly as in Reply: event_0 onwards, tier_0 to tier_4,
// task_0 to task_4. Change the naming or the 5 by 5 shape in both functions together, or reply
// entries will name content that does not exist.
void AddContent(Tarsk::Content::Model::ContentModel& model) {
    // Replaces whatever events the model already holds with an empty map, so the benchmark's own
    // events are the only ones in it.
    model.events.emplace();
    for (int e = 0; e < eventCount; ++e) {
        Events::EventContentModel event;
        event.id = "event_" + std::to_string(e);
        event.rankingSettings = Events::EventRankingSettingsContentModel{};
        event.tiers.emplace();
        for (int t = 0; t < 5; ++t) {
            Events::EventTierContentModel tier;
            tier.id = "tier_" + std::to_string(t);
            tier.tasks.emplace();
            for (int k = 0; k < 5; ++k) {
                auto task = std::make_shared<Events::Tasks::EventTaskContentModel>();
                task->id = "task_" + std::to_string(k);
                task->pointsReward = 1.5f;
                tier.tasks->push_back(task);
            }
            event.tiers->push_back(tier);
        }
        (*model.events)[*event.id] = event;
    }
}

// Holds the systems under measurement. The connection starts null, as it needs settings and a
// client factory, and Make fills it in before calling Create. Listeners keep a raw pointer to the
// counter, so the context has to stay at one address while they can fire.
class BenchContext : public Tarsk::Context {
public:
    std::shared_ptr<S::ConnectionSystem> connection;
    std::shared_ptr<S::ContentSystem> content = std::make_shared<S::ContentSystem>();
    std::shared_ptr<S::EventSystem> events = std::make_shared<S::EventSystem>();
    long counted = 0;
    // A shared slot rather than the client itself: the connection's factory writes a new client
    // into it, and UpdateOnce reads the current one through the same slot.
    std::shared_ptr<std::shared_ptr<ScriptedClient>> client;

protected:
    void AddSignals() override {}
    void AddSystems() override {
        Add<S::IConnectionSystem>(connection);
        Add<S::IContentSystem>(content);
        Add<S::EventSystem>(events);
    }
};

// Derives the changing fields from endsIn, so two rounds in a row differ. With 1000, completions
// are 0 and has_rewards is false; with 1001 they are 1 and true.
GetEventsReply Reply(int n, int endsIn) {
    GetEventsReply reply;
    for (int e = 0; e < n; ++e) {
        auto* info = reply.add_events();
        info->set_id("event_" + std::to_string(e));
        info->set_event_instance_id(1);
        info->set_ends_in(endsIn);
        info->set_visible_for(endsIn + 100);
        // Priorities run from 0 to 6, so ordering meets many ties: among 1,000 events, 142 or 143
        // share each value.
        info->set_priority(static_cast<float>(e % 7));
        info->mutable_ranking_info()->set_has_rewards((endsIn & 1) != 0);
        for (int t = 0; t < 5; ++t) {
            auto* tier = info->add_tiers();
            tier->set_id("tier_" + std::to_string(t));
            tier->set_locked(t > 0);
            for (int k = 0; k < 5; ++k) {
                auto* task = tier->add_tasks();
                task->set_id("task_" + std::to_string(k));
                // Stays between 0 and 4, below the limit of 5, so no reply carries a task at its
                // limit.
                task->set_completions(endsIn % 5);
                task->set_limit(5);
            }
        }
    }
    return reply;
}

std::shared_ptr<BenchContext> Make(int n) {
    eventCount = n;
    auto context = std::make_shared<BenchContext>();
    auto settings = Engine::Object::Create<Project::Settings::GameSettings>();
    settings->isDev = true;
    settings->connection.maxMessagesInBuffer = 32;
    auto config = Engine::Object::Create<S::ConnectionConfig>();
    auto client = std::make_shared<std::shared_ptr<ScriptedClient>>();
    context->connection = std::make_shared<S::ConnectionSystem>(
        settings, std::make_shared<S::InertServerSimulator>(), [client](const S::ConnectionConfig&, int) {
            *client = std::make_shared<ScriptedClient>();
            return *client;
        });
    context->content->AddContentModifier(&AddContent);
    context->Create(nullptr);
    Engine::Task<> init = context->Init();
    std::ifstream file("assets/Content/model.json");
    std::stringstream text;
    text << file.rdbuf();
    Engine::Task<> loading = context->content->LoadLocal(text.str());
    Engine::Task<LoginReply> connecting = context->connection->ConnectAsync(config);
    // The factory must have run by the end of this step, because the login answer that follows
    // dereferences the client it stores.
    Engine::Application::Step(0.01f);
    (*client)->AnswerNext<LoginRequest>(LoginReply());
    // The content decodes off the main thread: step until it has arrived, for at most ten seconds.
    for (int i = 0; i < 10000 && !(loading.IsCompleted() && init.IsCompleted()); ++i) {
        Engine::Application::Step(0.01f);
        // Gives the decoding thread real time; without the pause the loop could use up its steps
        // before the content is ready.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    loading.Result();
    auto& signals = context->Signals();
    // A plain pointer, since a listener owning the context would form a cycle through the
    // context's own signals and keep it alive.
    long* counted = &context->counted;
    signals.Get<S::EventsUpdated>()->AddListener([counted] { ++*counted; });
    signals.Get<S::EventChanged>()->AddListener([counted](const std::string&) { ++*counted; });
    signals.Get<S::EventTierAdded>()->AddListener([counted](const std::string&, const std::string&) { ++*counted; });
    signals.Get<S::EventTierChanged>()->AddListener([counted](const std::string&, const std::string&) { ++*counted; });
    signals.Get<S::EventTierCompleted>()->AddListener(
        [counted](const std::string&, const std::string&) { ++*counted; });
    signals.Get<S::EventCompleted>()->AddListener([counted](const std::string&) { ++*counted; });
    signals.Get<S::EventTaskProgressChanged>()->AddListener(
        [counted](const std::string&, const std::string&, const std::string&, const std::int32_t&) { ++*counted; });
    signals.Get<S::EventTaskCompleted>()->AddListener(
        [counted](const std::string&, const std::string&, const std::string&) { ++*counted; });
    // The first state goes straight into the event system, after the listeners are attached, so
    // signals raised by this load are counted too.
    context->events->Load(Reply(n, 1000).events());
    context->client = client;
    return context;
}

// One events reply with new times delivered through the connection system's drain.
double UpdateOnce(BenchContext& context, int n, int round) {
    // Building and serialising the reply happens before the clock starts; the timed part is one
    // whole engine step with the message queued.
    std::string bytes = Tarsk::Messages::ToBytes(Reply(n, 1000 + round));
    (*context.client)->queued.emplace_back(*Tarsk::Messages::MessageCodes::CodeOf(GetEventsReply()), 0, 0,
                                           VessikClient::Bytes(bytes.begin(), bytes.end()));
    auto start = Clock::now();
    Engine::Application::Step(0.01f);
    auto end = Clock::now();
    return std::chrono::duration<double>(end - start).count();
}

// Returns seconds per event from the fastest run, which drops runs slowed by other work on the
// machine. The run index serves as the round, so each reply differs from the one before, including
// the first after the warm-up's round 99.
double BestUpdate(BenchContext& context, int n, int runs) {
    double best = 1e9;
    for (int i = 0; i < runs; ++i) best = std::min(best, UpdateOnce(context, n, i));
    return best / n;
}

} // namespace

int main() {
    Engine::Application::ResetForTests();
    Engine::Prefs::UseMemory();
    double perEvent[3] = {};
    const int sizes[3] = {10, 100, 1000};
    std::shared_ptr<BenchContext> large;
    for (int i = 0; i < 3; ++i) {
        auto context = Make(sizes[i]);
        UpdateOnce(*context, sizes[i], 99); // warm
        // Fewer runs at the largest size, where each already covers 1,000 events: 10 runs make
        // 10,000 event updates, against 2,000 for 200 runs of 10 events.
        perEvent[i] = BestUpdate(*context, sizes[i], sizes[i] >= 1000 ? 10 : 200);
        std::printf("events reply of %4d events: %.0f ns per event\n", sizes[i], perEvent[i] * 1e9);
        // Keeps the 1,000-event context for the measurements below; the smaller ones are released
        // at the end of their iteration.
        if (i == 2) large = std::move(context);
    }
    // A ratio near 1 means the cost grows linearly: 500 ns at 10 events and 600 ns at 1,000 print
    // 1.20.
    std::printf("ratio per event 1000 / 10: %.2f (goal: within 1.3)\n", perEvent[2] / perEvent[0]);

    auto& events = *large->events;
    events.OnSecondPassed(); // warm
    // Read after the warm call, so allocations made by that first walk stay out of the count.
    const std::size_t before = Bench::allocations;
    auto start = Clock::now();
    const int seconds = 200;
    // The last reply set ends_in to 1009, well above the 201 calls made in all, and no engine step
    // runs between them.
    for (int i = 0; i < seconds; ++i) events.OnSecondPassed();
    auto end = Clock::now();
    // Total seconds over calls, then over events: 0.002 s for 200 calls is 10 ns per event.
    std::printf("OnSecondPassed, nothing outdated: %.1f ns per event, %.2f allocations per call (goal: 0)\n",
                std::chrono::duration<double>(end - start).count() / seconds / 1000 * 1e9,
                static_cast<double>(Bench::allocations - before) / seconds);
    start = Clock::now();
    // Collects the results and is printed at the end, so the compiler cannot discard the measured
    // calls as unused.
    std::size_t sink = 0;
    for (int i = 0; i < 100; ++i) sink += events.GetEventsByPriority().size();
    end = Clock::now();
    std::printf("GetEventsByPriority at 1000 events: %.1f us per call\n",
                std::chrono::duration<double>(end - start).count() / 100 * 1e6);
    start = Clock::now();
    for (int i = 0; i < 100; ++i) sink += static_cast<std::size_t>(events.GetClaimableItemCount());
    end = Clock::now();
    std::printf("GetClaimableItemCount() at 1000 events: %.1f us per call\n",
                std::chrono::duration<double>(end - start).count() / 100 * 1e6);
    std::printf("(listeners counted %ld calls, %zu)\n", large->counted, sink);
    // Released before the application is reset, so the systems are not left to be destroyed after
    // it, when main returns.
    large.reset();
    Engine::Application::ResetForTests();
    return 0;
}
