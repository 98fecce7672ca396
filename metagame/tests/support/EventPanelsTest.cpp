/*
 * Runs the event panels against a context with table-driven texts, fake rewards and a real event
 * system. StartPanels must come first: it registers pictures and templates, lists the systems,
 * starts and signs in. Tests then feed events through Load and tick time with SecondPassed, and
 * TearDown fails a test that leaves unobserved task failures.
 */
#include "metagame/tests/support/EventPanelsTest.h"

namespace Tarsk::Testing {

EventPanelsTest::EventPanelsTest()
    : lockit(std::make_shared<TableLockit>()), rewards(std::make_shared<FakeRewards>()),
      events(std::make_shared<Systems::EventSystem>()) {}

EventPanelsTest::~EventPanelsTest() = default;

std::string TableLockit::Language() const {
    return "en";
}

// An unknown key comes back in brackets, so "coins" without an entry gives "[coins]" and shows up
// in the panel's text. A missing id is looked up as the empty key.
std::string TableLockit::GetLockit(const std::optional<std::string>& id) const {
    const std::string key = id.value_or(std::string());
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : "[" + key + "]";
}

std::string TableLockit::ProcessText(const std::optional<std::string>& text) const {
    return text.value_or(std::string());
}

Engine::Task<> TableLockit::Load(std::string, std::string) {
    return {};
}

void EventPanelsTest::StartPanels(Systems::IContentSystem::ContentModifier modifier) {
    content->AddContentModifier(std::move(modifier));
    // The headless build has no art: the pictures the panels load get small sprites.
    for (const char* name :
         {"icon-currency-silver", "icon-currency-gold", "avatar_wolf", "no-icon", "task_icon"})
        if (!Engine::Assets::IsRegistered(name))
            Engine::Assets::RegisterAsset(
                name, Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8),
                                             Engine::Rect(0, 0, 8, 8)));
    Views::RegisterEventTasksTemplate();
    Views::RegisterEventTiersTemplate();
    Views::RegisterEventShortLeaderboardTemplate();
    Views::RegisterEventLeaderboardRewardTemplate();
    // Set before Start so the systems are in place when the context is built. The context shares
    // the fixture's own event system, which is how Load reaches the panels.
    addSystems = [this](TestContext& c) {
        c.Add<Systems::ILockitSystem>(lockit);
        c.Add<IRewardSystem>(rewards);
        c.Add<Systems::EventSystem>(events);
        c.Add<Code::Metagame::Events::EventSystemNavigation>(
            std::make_shared<Code::Metagame::Events::EventSystemNavigation>(events, players, nullptr));
    };
    Start();
    SignIn();
    // Switched on last, so tests that never call StartPanels skip the failure check.
    checkFailures = true;
}

void EventPanelsTest::TearDown() {
    if (checkFailures) {
        std::string text;
        for (const auto& failure : Engine::UnobservedFailures::Take()) {
            text += "\n  ";
            // FailureOf reads messages from tasks, so the bare exception is wrapped in a failed
            // one.
            text += FailureOf(Engine::Task<>::FromException(failure));
        }
        EXPECT_TRUE(text.empty()) << "unobserved task failures:" << text;
    }
    MetagameSystemsTest::TearDown();
}

// Updates the event system with a list holding this one event, then finds its model by the id
// built from both event id and instance id.
std::shared_ptr<Systems::EventModel> EventPanelsTest::Load(const ::EventInfo& info) {
    google::protobuf::RepeatedPtrField<::EventInfo> list;
    *list.Add() = info;
    events->Update(list);
    return events->GetEvent(Systems::EventModel::GetId(info.id(), info.event_instance_id()));
}

// For tests that expect failures: taking them here keeps TearDown from reporting them.
int EventPanelsTest::TakeFailuresCount() {
    return static_cast<int>(Engine::UnobservedFailures::Take().size());
}

// Sends the signal by hand, with no engine frame run.
void EventPanelsTest::SecondPassed() {
    context->Signals().Get<Systems::SecondPassed>()->Dispatch();
}

} // namespace Tarsk::Testing
