/*
 * Sets up the ranking screens on the started lure kit, with ranked events, two locations and their
 * lures. Content and systems are added before the start, while whatever reads the player or the
 * loaded content follows it.
 */
#include "metagame/tests/support/screens/RankingTest.h"

#include "game/content/ContentModel.h"
#include "metagame/screens/events/EventRankingScreenView.h"
#include "metagame/screens/events/EventRankingTemplates.h"
#include "metagame/screens/ranking/RankingTemplates.h"
#include "metagame/systems/events/EventsLeaderboardSystem.h"
#include "metagame/systems/events/RankingSystem.h"

namespace Tarsk::Testing {
namespace {

namespace EventRanks = Code::Metagame::States::EventRanks;

// "spring" has ranking content with reward rows at places 1 and 4; "plain" has none.
void AddRankedEvents(Content::Model::ContentModel& model) {
    namespace Events = Content::Model::Events;
    Events::EventContentModel spring;
    spring.id = "spring";
    // Built apart and moved in: GCC 12 warns of an uninitialised vector in an emplace on the member.
    std::vector<Content::Model::RankingRewardItem> rewards;
    // The reward is ten times the place, 10 and 40 in soft currency; places 2 and 3 have no row of
    // their own.
    for (int place : {1, 4}) {
        Content::Model::RankingRewardItem row;
        row.place = place;
        row.reward.emplace();
        row.reward->currencies.emplace();
        Content::Model::Items::CurrencyItemContentModel soft;
        soft.currency = Content::Model::Enums::Currency::SC;
        soft.amount = 10 * place;
        row.reward->currencies->push_back(soft);
        rewards.push_back(row);
    }
    Events::EventRankingSettingsContentModel ranking;
    ranking.rankingRewards = std::move(rewards);
    spring.rankingSettings = std::move(ranking);
    Events::EventContentModel plain;
    plain.id = "plain";
    if (!model.events) model.events.emplace();
    (*model.events)["spring"] = spring;
    (*model.events)["plain"] = plain;
}
} // namespace

void RankingTest::SetUp() {
    RankingProfileTest::SetUp();
    AddLocation("forest");
    AddLocation("swamp");
    content->AddContentModifier(&AddRankedEvents);
    RegisterWindow<EventRanks::EventRankingScreenView>("ui/event-ranks",
                                                       [] { return EventRanks::BuildEventRankingScreenTemplate(); });
    // The lure kit's hook is copied because the member is replaced next; calling the member from
    // inside the new hook would call itself without end.
    auto screenSystems = moreSystems;
    moreSystems = [this, screenSystems](TestContext& c) {
        screenSystems(c);
        c.Add<Systems::IRankingSystem>(std::make_shared<Systems::RankingSystem>());
        c.Add<Code::Metagame::Events::EventsLeaderboardSystem>(
            std::make_shared<Code::Metagame::Events::EventsLeaderboardSystem>(events));
    };
    StartLureScreens();
    // Reads the avatars from the loaded content, so it comes after the start.
    RegisterScreenSprites();
    // Row marks the player's own rows with this id, so tests build them only after SetUp.
    me = player->Id()->Value();
    albumLocations->lures["forest"] = {Lure("f_epic", 1, 1), Lure("f_common", 1, 1)};
    albumLocations->lures["swamp"] = {Lure("s_rare", 1, 1)};
    Ranking::RegisterRankingScreenTemplate();
    EventRanks::RegisterEventRankingScreenTemplate();
    // Cleared last, so that Traced finds only what the test itself sets off.
    windowScript().trace.clear();
}

} // namespace Tarsk::Testing
