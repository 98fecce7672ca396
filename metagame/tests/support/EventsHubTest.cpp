/*
 * Sets up content, windows, texts and backend records for tests of the events hub. The content and
 * the records are built separately and meet by id, so "ranked", "t1", "t2" and "x" must be spelled
 * alike in both. SetUp goes from the panels' fixture through the window registrations to
 * StartPanels, and only then uses the context. View models switched on during a test are switched
 * off again in TearDown, ahead of the base fixture's own teardown.
 */
#include "metagame/tests/support/EventsHubTest.h"

#include "engine/assets/Assets.h"
#include "metagame/screens/events/EventRankingScreenView.h"
#include "metagame/screens/events/EventsHubTemplates.h"
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/systems/events/EventsLeaderboardSystem.h"

namespace Tarsk::Testing {
namespace {

namespace C = Content::Model;

// "ranked" has a leaderboard, "plain" none; both have the tiers "t1" and "t2", each with the task "x"
// worth 5 points.
void AddHubContent(C::ContentModel& model) {
    // Makes new records on each call, so the two events share no task object. The task is filled
    // in before it is copied, because the tier holds it as const.
    auto tier = [](const char* id) {
        C::Events::EventTierContentModel record;
        record.id = id;
        C::Events::Tasks::RandomTaskContentModel task;
        task.id = "x";
        task.pointsReward = 5;
        record.tasks = std::vector<std::shared_ptr<const C::Events::Tasks::EventTaskContentModel>>{
            std::make_shared<const C::Events::Tasks::RandomTaskContentModel>(task)};
        return record;
    };
    // Created only when absent, since emplace on an existing value would drop the events already
    // in it.
    if (!model.events) model.events.emplace();
    for (const char* id : {"ranked", "plain"}) {
        C::Events::EventContentModel event;
        event.id = id;
        event.nameId = std::string(id) + "_name";
        event.descriptionId = std::string(id) + "_desc";
        // The std::string makes this a comparison of text; == on two const char* would compare
        // addresses.
        if (std::string(id) == "ranked") event.rankingSettings.emplace();
        event.tiers = std::vector<C::Events::EventTierContentModel>{tier("t1"), tier("t2")};
        (*model.events)[id] = event;
    }
}

} // namespace

std::vector<::EventInfo_EventTierInfo> TwoTiers(bool firstClaimed, bool secondClaimed) {
    // TwoTiers(true, false) gives "t1" claimed with its task at 1 of 1 and claimed, and "t2"
    // unclaimed with its task at 0 of 1. Neither tier is locked.
    return {Tier("t1", {Task("x", firstClaimed ? 1 : 0, firstClaimed, 1)}, false, firstClaimed),
            Tier("t2", {Task("x", secondClaimed ? 1 : 0, secondClaimed, 1)}, false, secondClaimed)};
}

::EventInfo EndedWithRewards(int instance, bool claimed) {
    // Start and end are both 0 while 100 remains for visibility, so the event is over but still
    // shown. The priority 0 is written out only to reach the tiers parameter.
    auto info = Info("ranked", instance, 0, 0, 100, 0, TwoTiers(true, true));
    info.mutable_ranking_info()->set_has_rewards(true);
    info.mutable_ranking_info()->set_claimed(claimed);
    return info;
}

void EventsHubTest::SetUp() {
    EventPanelsTest::SetUp();
    RegisterWindow<Views::EventsHubView>(Views::EventsHubAddress(), [] { return Views::BuildEventsHubTemplate(); });
    RegisterWindow<Code::Metagame::States::EventRanks::EventRankingScreenView>("ui/event-ranks");
    StartPanels(&AddHubContent);
    // The event ranking screen's lines ask it for their rewards.
    context->Add<Code::Metagame::Events::EventsLeaderboardSystem>(
        std::make_shared<Code::Metagame::Events::EventsLeaderboardSystem>(events));
    // The player's avatar on the leaderboards, without art in the headless build.
    if (!Engine::Assets::IsRegistered("hunter"))
        Engine::Assets::RegisterAsset(
            "hunter", Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8), Engine::Rect(0, 0, 8, 8)));
    lockit->texts = {{EventThumbnailViewModel::AvailableInKey, "opens in {0}"},
                     {"ranked_name", "Ranked"},
                     {"ranked_desc", "Climb the board"},
                     {"plain_name", "Plain"}};
}

void EventsHubTest::TearDown() {
    // Goes before the base teardown, so the models let go while the fixture they were made from is
    // still in place.
    for (const auto& model : live) model->Off();
    EventPanelsTest::TearDown();
}

std::shared_ptr<EventsHubViewModel> EventsHubTest::OpenHub() {
    Add<BareWindow>(Model("under"));
    auto hub = std::make_shared<EventsHubViewModel>(context);
    // EXPECT rather than ASSERT, as a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(Add<Views::EventsHubView>(hub));
    return hub;
}

} // namespace Tarsk::Testing
