// The ranking screen (the leaderboard's arrangement, its lines and titles, the location and prey
// flow against the scripted backend, the scroll to the player's line) and the event ranking screen
// (the player alone without ranking content, the top list kept, the claim button and the claim) on
// the screen kit.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/Boxed.h"
#include "engine/assets/Assets.h"
#include "ui/connector/NameSpriteSource.h"
#include "metagame/screens/events/EventLeaderboardEntryViewModel.h"
#include "metagame/screens/events/EventLeaderboardView.h"
#include "metagame/screens/events/EventLeaderboardViewModel.h"
#include "metagame/screens/events/EventRankingScreenView.h"
#include "metagame/screens/events/EventRankingScreenViewModel.h"
#include "metagame/screens/events/EventRankingTemplates.h"
#include "metagame/screens/lures/LocationSelectViewModel.h"
#include "metagame/screens/ranking/LeaderboardView.h"
#include "metagame/screens/ranking/LeaderboardViewModel.h"
#include "metagame/screens/ranking/LureSelectViewModel.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "metagame/screens/ranking/RankingScreenViewModel.h"
#include "metagame/screens/ranking/RankingTemplates.h"
#include "metagame/systems/events/EventsLeaderboardSystem.h"
#include "metagame/systems/events/RankingSystem.h"
#include "metagame/tests/support/screens/RankingProfileFixture.h"
#include "metagame/tests/support/EventTestSupport.h"

namespace Tarsk::Testing {
namespace {

using Lines = std::vector<std::string>;
namespace Ranking = Code::Metagame::States::RankingScreen;
namespace EventRanks = Code::Metagame::States::EventRanks;
using Ranking::RankingScreenViewModel;
using Entry = ::PlayerRankingEntryInfo;

constexpr std::int64_t NoPlace = std::numeric_limits<std::int64_t>::max();

// "spring" has ranking content with reward rows at places 1 and 4; "plain" has none.
void AddRankedEvents(Content::Model::ContentModel& model) {
    namespace Events = Content::Model::Events;
    Events::EventContentModel spring;
    spring.id = "spring";
    // Built apart and moved in: GCC 12 warns of an uninitialised vector in an emplace on the member.
    std::vector<Content::Model::RankingRewardItem> rewards;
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

class RankingTest : public RankingProfileTest {
protected:
    void SetUp() override {
        RankingProfileTest::SetUp();
        AddLocation("forest");
        AddLocation("swamp");
        content->AddContentModifier(&AddRankedEvents);
        RegisterWindow<EventRanks::EventRankingScreenView>("ui/event-ranks",
                                                           [] { return EventRanks::BuildEventRankingScreenTemplate(); });
        auto screenSystems = moreSystems;
        moreSystems = [this, screenSystems](TestContext& c) {
            screenSystems(c);
            c.Add<Systems::IRankingSystem>(std::make_shared<Systems::RankingSystem>());
            c.Add<Code::Metagame::Events::EventsLeaderboardSystem>(
                std::make_shared<Code::Metagame::Events::EventsLeaderboardSystem>(events));
        };
        StartLureScreens();
        RegisterScreenSprites();
        me = player->Id()->Value();
        albumLocations->lures["forest"] = {Lure("f_epic", 1, 1), Lure("f_common", 1, 1)};
        albumLocations->lures["swamp"] = {Lure("s_rare", 1, 1)};
        Ranking::RegisterRankingScreenTemplate();
        EventRanks::RegisterEventRankingScreenTemplate();
        windowScript().trace.clear();
    }
    // Another player's row (id 1000 + rank) or, with `mine`, the player's.
    Entry Row(std::int64_t rank, bool mine = false, double score = 0) const {
        Entry row;
        row.set_rank(rank);
        row.set_score(score);
        row.mutable_entry()->set_player_id(mine ? me : 1000 + rank);
        row.mutable_entry()->set_name(mine ? "me" : "p" + std::to_string(rank));
        row.mutable_entry()->set_level(3);
        return row;
    }
    // Rows by rank, the player's own at `mine`; a `self` rank, or none.
    ::PlayerRankingPosition Position(const std::vector<std::int64_t>& top, const std::vector<std::int64_t>& neighbours,
                                     std::int64_t mine, std::optional<std::int64_t> self) const {
        ::PlayerRankingPosition position;
        for (auto rank : top) *position.add_top() = Row(rank, rank == mine);
        for (auto rank : neighbours) *position.add_neighbours() = Row(rank, rank == mine);
        if (self) *position.mutable_self() = Row(*self, true);
        return position;
    }
    ::GetPreyRankingReply PreyReply(const ::PlayerRankingPosition& position) const {
        ::GetPreyRankingReply reply;
        *reply.mutable_player_ranking_position() = position;
        return reply;
    }
    ::GetBestPlayerRankingReply LocationReply(const ::PlayerRankingPosition& position) const {
        ::GetBestPlayerRankingReply reply;
        *reply.mutable_player_ranking_position() = position;
        return reply;
    }

    static Lines Ranks(const std::shared_ptr<Ranking::LeaderboardViewModel>& board) {
        Lines out;
        if (!board) return out;
        for (const auto& line : board->ViewModels()->Value()) out.push_back(line->Rank()->Value());
        return out;
    }
    template <class TBoard> static Lines Markers(const std::shared_ptr<TBoard>& board) {
        Lines out;
        for (const auto& line : board->ViewModels()->Value()) out.push_back(line->PlaceStateSwitch()->Value());
        return out;
    }

    std::shared_ptr<RankingScreenViewModel> Screen(std::optional<std::string> location = std::nullopt,
                                                   std::optional<std::string> prey = std::nullopt) {
        return std::make_shared<RankingScreenViewModel>(context, std::move(location), std::move(prey));
    }
    // A list taller than its scroll view, so that its scroll positions mean something.
    static void Size(const Engine::Ref<Engine::ScrollRect>& scroll) {
        scroll->sceneObject()->rectTransform()->SetSizeDelta({1000, 300});
        scroll->content()->SetSizeDelta({1000, 1200});
    }
    std::size_t LocationRequests() const { return client->SentOf<::GetBestPlayerRankingRequest>().size(); }
    std::size_t PreyRequests() const { return client->SentOf<::GetPreyRankingRequest>().size(); }
    // Answers every location request still open with the reply, oldest first.
    void AnswerLocations(const ::GetBestPlayerRankingReply& reply) {
        while (client->AnswerNext<::GetBestPlayerRankingRequest>(reply)) Frame();
    }

    std::int64_t me = 0;
};

struct ArrangementCase {
    const char* name;
    std::vector<std::int64_t> top;
    std::vector<std::int64_t> neighbours;
    std::int64_t mine;
    std::optional<std::int64_t> self;
    std::string state;
    Lines topRanks;
    Lines neighbourRanks;
    int snap;
    Lines neighbourMarkers;
};

TEST_F(RankingTest, TheLeaderboardKeepsEachPlayerOnceAndThePlayerInView) {
    auto vm = Live(Screen());
    const std::vector<ArrangementCase> cases{
        {"repeat of the neighbour skipped, three on top",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {9, 10, 11, 12, 13, 14, 15},
         12,
         12,
         "full",
         {"1", "2", "3"},
         {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"},
         9,
         {"normal", "normal", "normal", "normal", "normal", "normal", "normal", "normal", "normal", "player", "normal",
          "normal", "normal"}},
        {"the player among the top",
         {0, 1, 2, 3, 4},
         {},
         1,
         1,
         "scroll_only",
         {},
         {"1", "2", "3", "4", "5"},
         1,
         {"firstPlace", "player", "thirdPlace", "normal", "normal"}},
        {"four in all", {0, 1}, {5, 6}, 6, 6, "scroll_only", {}, {"1", "2", "6", "7"}, 3, {}},
        {"no entry of the player",
         {0, 1, 2},
         {20, 21, 22, 23, 24},
         -1,
         std::nullopt,
         "full",
         {"1", "2", "3"},
         {"21", "22", "23", "24", "25", "--"},
         5,
         {}},
        {"the player first", {0, 1, 2}, {3, 4, 5, 6}, 0, 0, "scroll_only", {}, {"1", "2", "3", "4", "5", "6", "7"}, 0,
         {"playerFirst", "secondPlace", "thirdPlace", "normal", "normal", "normal", "normal"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto position = Position(c.top, c.neighbours, c.mine, c.self);
        vm->PopulateLeaderboard(position.top(), position.neighbours(), position.has_self() ? &position.self() : nullptr);
        EXPECT_EQ(vm->LeaderboardState()->Value(), c.state);
        if (c.state == "full") {
            EXPECT_EQ(Ranks(vm->TopLeaderboard()->Value()), c.topRanks);
        }
        EXPECT_EQ(Ranks(vm->NeighborsLeaderboard()->Value()), c.neighbourRanks);
        EXPECT_EQ(vm->Snap()->Value(), c.snap);
        if (!c.neighbourMarkers.empty()) {
            EXPECT_EQ(Markers(vm->NeighborsLeaderboard()->Value()), c.neighbourMarkers);
        }
    }
    // The list from "the player first" went into the scrolling list: the top kept the list before.
    EXPECT_EQ(Ranks(vm->TopLeaderboard()->Value()), (Lines{"1", "2", "3"}));

    // The fake line of a player without an entry, and the player first among equal ranks.
    auto position = Position({0, 1, 2}, {20, 21, 22, 23}, -1, std::nullopt);
    *position.add_neighbours() = Row(23, true);
    vm->PopulateLeaderboard(position.top(), position.neighbours(), nullptr);
    const auto& lines = vm->NeighborsLeaderboard()->Value()->ViewModels()->Value();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3]->Name()->Value(), "me") << "on equal ranks the player's line comes first";
    EXPECT_EQ(lines[4]->Name()->Value(), "p23");
    EXPECT_EQ(lines[5]->Rank()->Value(), "--");
    EXPECT_EQ(lines[5]->Points()->Value(), "0");
    EXPECT_EQ(lines[5]->Model().entry().player_id(), me);

    // The player's own row was in neither list: it joins the neighbours.
    position = Position({0, 1, 2}, {20, 21, 22}, -1, 40);
    vm->PopulateLeaderboard(position.top(), position.neighbours(), &position.self());
    EXPECT_EQ(Ranks(vm->NeighborsLeaderboard()->Value()), (Lines{"21", "22", "23", "41"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "RankingScreenViewModel: Didn't see the player: added to neighbors"));
}

TEST_F(RankingTest, LinesShowPlacesNamesAndPointsAsGiven) {
    struct RankCase {
        std::int64_t rank;
        const char* text;
    };
    for (const auto& c : {RankCase{0, "1"}, RankCase{41, "42"}, RankCase{NoPlace, "--"}, RankCase{NoPlace - 1, "--"},
                          RankCase{-1, "--"}})
        EXPECT_EQ(Ranking::LeaderboardEntryViewModel::RankText(c.rank), c.text) << c.rank;

    auto row = Row(4, false, 1234.5);
    row.mutable_entry()->set_name("<color=red>x</color>");
    row.mutable_entry()->set_avatar_id("unknown_avatar");
    auto line = std::make_shared<Ranking::LeaderboardEntryViewModel>(context, row);
    EXPECT_EQ(line->Points()->Value(), "1234.5");
    EXPECT_EQ(line->Level()->Value(), "3");
    EXPECT_EQ(line->PlaceStateSwitch()->Value(), "normal");
    auto avatar = std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(line->Avatar()->Value());
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->name, "no-icon");

    auto object = Ranking::LineTemplate<Ranking::LeaderboardEntryView>("Line", canvas->transform());
    object->sceneObject()->SetActive(true);
    object->Setup(line);
    Frame();
    EXPECT_EQ(object->nameText->text(), "<color=red>x</color>");
    EXPECT_FALSE(object->nameText->richText()) << "a name is shown as typed";
    EXPECT_EQ(object->rankText->text(), "5");
}

TEST_F(RankingTest, LongTitlesAreCutByCodePoints) {
    struct TitleCase {
        std::string title;
        std::string shown;
    };
    const std::string umlauts = "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4"
                                "\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6"; // 14 two-byte letters
    const std::vector<TitleCase> cases{
        {"abcdefghijklmn", "abcdefghij..."},
        {"abcdefghijklm", "abcdefghijklm"},
        {umlauts, umlauts.substr(0, 20) + "..."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RankingScreenViewModel::CutTitle(c.title), c.shown) << c.title;
}

TEST_F(RankingTest, OpeningOnAPreyKeepsItUntilItsRankingArrives) {
    auto vm = Screen(std::nullopt, std::string("f_common"));
    auto view = Show<Ranking::RankingScreenView>(Ranking::RankingScreenAddress(), vm);
    ASSERT_TRUE(vm->SelectedPrey()->Value());
    EXPECT_EQ(vm->SelectedPrey()->Value()->Id()->Value(), std::optional<std::string>("f_common"));
    EXPECT_TRUE(vm->BlockLocationUpdate());
    EXPECT_EQ(vm->TargetText()->Value(), "[f_common_...");
    EXPECT_EQ(LocationRequests(), 0u) << "the location watcher fired and was held back";
    ASSERT_GE(PreyRequests(), 1u);
    EXPECT_EQ(client->SentOf<::GetPreyRankingRequest>()[0]->prey_id(), "f_common");
    EXPECT_EQ(vm->Lures()->Value()->SelectedIndex()->Value(), 0) << "the common lure comes first";

    while (client->AnswerNext<::GetPreyRankingRequest>(PreyReply(Position({0, 1, 2}, {3, 4, 5, 6}, 5, 5)))) Frame();
    EXPECT_FALSE(vm->BlockLocationUpdate());
    EXPECT_EQ(Ranks(vm->NeighborsLeaderboard()->Value()), (Lines{"4", "5", "6", "7"}));
    EXPECT_TRUE(Traced("sound.PlayUiEvent(101)"));
    EXPECT_EQ(States(view)["Leaderboard"], "full");
    EXPECT_EQ(Texts(view)["Target"], "[f_common_...");

    // A location change away from the chosen prey clears it and asks twice for the location.
    vm->SelectedLocation()->Setup(albumLocations->GetLocationModel("swamp"));
    Frame();
    EXPECT_EQ(vm->SelectedPrey()->Value(), nullptr);
    EXPECT_EQ(LocationRequests(), 2u);
    for (const auto* request : client->SentOf<::GetBestPlayerRankingRequest>()) EXPECT_EQ(request->location_id(), "swamp");
    EXPECT_EQ(vm->TargetText()->Value(), "[all_targets_text]");
    ASSERT_TRUE(vm->Lures()->Value());
    EXPECT_EQ(vm->Lures()->Value()->Models().size(), 1u) << "the swamp's prey row";
}

TEST_F(RankingTest, APreyOutsideTheFirstLocationLeavesTheLocationListFree) {
    auto vm = Screen(std::nullopt, std::string("s_rare"));
    auto view = Show<Ranking::RankingScreenView>(Ranking::RankingScreenAddress(), vm);
    EXPECT_FALSE(vm->BlockLocationUpdate());
    EXPECT_EQ(vm->SelectedPrey()->Value(), nullptr);
    EXPECT_EQ(vm->TargetText()->Value(), "[all_targets_text]");
    EXPECT_TRUE(Traced("sound.PlayUiEvent(106)"));
    EXPECT_EQ(PreyRequests(), 0u);
    const std::size_t opening = LocationRequests();
    EXPECT_GE(opening, 1u);
    for (const auto* request : client->SentOf<::GetBestPlayerRankingRequest>()) EXPECT_EQ(request->location_id(), "forest");

    vm->SelectedLocation()->Setup(albumLocations->GetLocationModel("swamp"));
    Frame();
    ASSERT_GT(LocationRequests(), opening);
    EXPECT_EQ(client->SentOf<::GetBestPlayerRankingRequest>().back()->location_id(), "swamp");
    AnswerLocations(LocationReply(Position({0, 1, 2}, {}, 2, 2)));
    EXPECT_EQ(Ranks(vm->NeighborsLeaderboard()->Value()), (Lines{"1", "2", "3"}));
}

TEST_F(RankingTest, OnlyTheNewestRequestFillsTheListsAndAFailureKeepsThem) {
    auto vm = Screen();
    auto view = Show<Ranking::RankingScreenView>(Ranking::RankingScreenAddress(), vm);
    ASSERT_GE(LocationRequests(), 1u);
    // The player picks a prey before the location's ranking is in.
    const auto card = vm->Lures()->Value()->ViewModels()->Value()[1];
    Engine::Task<> tapping = card->Clicked()->Fire(ZEV::Base::Boxed(card->Item()));
    Frame();
    ASSERT_EQ(PreyRequests(), 1u);
    EXPECT_EQ(client->SentOf<::GetPreyRankingRequest>()[0]->prey_id(), "f_epic");
    EXPECT_EQ(card->SelectedStateSwitch()->Value(), "on");
    Answer<::GetPreyRankingRequest>(PreyReply(Position({0, 1, 2}, {10, 11, 12, 13}, 12, 12)));
    AnswerLocations(LocationReply(Position({0, 1, 2}, {50, 51, 52, 53}, 52, 52)));
    EXPECT_EQ(Ranks(vm->TopLeaderboard()->Value()), (Lines{"1", "2", "3"}));
    EXPECT_EQ(Ranks(vm->NeighborsLeaderboard()->Value()), (Lines{"11", "12", "13", "14"})) << "the prey's, not the location's";
    EXPECT_EQ(vm->Snap()->Value(), 2);
    EXPECT_EQ(vm->TargetText()->Value(), "[f_epic_ti...");

    vm->SelectLure(std::string("f_common"));
    Frame();
    Fail<::GetPreyRankingRequest>();
    EXPECT_EQ(TakeFailures().size(), 1u);
    EXPECT_EQ(Ranks(vm->NeighborsLeaderboard()->Value()), (Lines{"11", "12", "13", "14"})) << "a failure keeps the lines";
    EXPECT_EQ(vm->LeaderboardState()->Value(), "full");
}

TEST_F(RankingTest, SnappingScrollsToThePlayersLineAndToTheTopWithoutLines) {
    auto vm = Screen();
    auto view = Show<Ranking::RankingScreenView>(Ranking::RankingScreenAddress(), vm);
    ASSERT_TRUE(view->neighborsScrollRect);
    Size(view->neighborsScrollRect);
    view->neighborsScrollRect->SetVerticalNormalizedPosition(0.25f);
    ASSERT_NEAR(view->neighborsScrollRect->verticalNormalizedPosition(), 0.25f, 1e-4f);
    view->SnapTo(3);
    EXPECT_FLOAT_EQ(view->neighborsScrollRect->verticalNormalizedPosition(), 1.0f) << "no lines: the top";
    EXPECT_FALSE(std::isnan(view->neighborsScrollRect->verticalNormalizedPosition()));

    const auto position = Position({0, 1, 2}, {10, 11, 12, 13, 14, 15, 16, 17}, 14, 14);
    vm->PopulateLeaderboard(position.top(), position.neighbours(), &position.self());
    Frame(3);
    const int children = view->neighborsView->transform()->childCount();
    ASSERT_EQ(children, 8);
    EXPECT_EQ(vm->Snap()->Value(), 4);
    Size(view->neighborsScrollRect);
    view->SnapTo(vm->Snap()->Value());
    EXPECT_NEAR(view->neighborsScrollRect->verticalNormalizedPosition(), 1.0f - 4.0f / 8.0f, 1e-4f);
    view->SnapTo(-1);
    EXPECT_FLOAT_EQ(view->neighborsScrollRect->verticalNormalizedPosition(), 1.0f);
}

// ---- The event ranking screen ----

class EventRankingScreenTest : public RankingTest {
protected:
    void SetUp() override {
        RankingTest::SetUp();
        auto spring = Info("spring", 7, 0, 100, 200);
        spring.mutable_ranking_info()->set_player_rank(3);
        spring.mutable_ranking_info()->set_has_rewards(true);
        LoadEvents({spring, Info("plain", 1, 0, 100, 200)});
    }
    ::GetEventRankingReply Reply(const std::vector<std::int64_t>& top, const std::vector<std::int64_t>& neighbours,
                                 std::int64_t mine) const {
        ::GetEventRankingReply reply;
        *reply.mutable_player_position() = Position(top, neighbours, mine, mine);
        return reply;
    }
};

TEST_F(EventRankingScreenTest, AnEventWithoutRankingShowsThePlayerAloneAndScrollsToIt) {
    auto vm = std::make_shared<EventRanks::EventRankingScreenViewModel>(context, "plain_1");
    EXPECT_EQ(vm->LeaderboardState()->Value(), "scroll_only");
    EXPECT_EQ(client->SentOf<::GetEventRankingRequest>().size(), 0u);
    EXPECT_EQ(vm->LastSnap(), std::optional<std::int32_t>(0));
    EXPECT_TRUE(Traced("sound.WindowInvoked"));

    // The lines came before the window listened: binding scrolls to the player's line all the same.
    Engine::Task<Engine::Ref<Engine::SceneObject>> making =
        Engine::Assets::InstantiateAsync(EventRanks::EventRankingScreenAddress(), canvas->transform());
    ASSERT_TRUE(making.IsCompletedSuccessfully());
    auto view = making.Result()->GetComponentInChildren<EventRanks::EventRankingScreenView>(true);
    Size(view->neighborsScrollRect);
    view->neighborsScrollRect->SetVerticalNormalizedPosition(0.0f);
    view->Setup(vm);
    Frame();
    EXPECT_FLOAT_EQ(view->neighborsScrollRect->verticalNormalizedPosition(), 1.0f);
    const auto& lines = vm->NeighborsLeaderboard()->Value()->ViewModels()->Value();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Rank()->Value(), "--");
    EXPECT_EQ(lines[0]->Points()->Value(), "0");
    EXPECT_EQ(lines[0]->PlaceStateSwitch()->Value(), "player");
    EXPECT_TRUE(lines[0]->RewardViewModels()->Value().empty()) << "a line without a place has no rewards";

    EXPECT_EQ(States(view)["Leaderboard"], "scroll_only");
}

TEST_F(EventRankingScreenTest, AnEmptyTopKeepsTheTopListAndTheClaimButtonIsThePlayersOnly) {
    auto vm = std::make_shared<EventRanks::EventRankingScreenViewModel>(context, "spring_7");
    auto view = Show<EventRanks::EventRankingScreenView>(EventRanks::EventRankingScreenAddress(), vm);
    Answer<::GetEventRankingRequest>(Reply({0, 1, 2}, {10, 11, 12, 13, 14}, 12));
    EXPECT_EQ(vm->LeaderboardState()->Value(), "full");
    const auto top = vm->TopLeaderboard()->Value();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Models().size(), 3u);
    const auto& firstLines = top->ViewModels()->Value();
    EXPECT_EQ(firstLines[0]->Rewards().size(), 1u) << "place 1 has its band's reward";
    EXPECT_EQ(firstLines[0]->RewardViewModels()->Value().size(), 1u);
    EXPECT_EQ(firstLines[0]->RewardViewModels()->Value()[0]->AmountText(), "x10");

    const auto neighbours = vm->NeighborsLeaderboard()->Value();
    Lines buttons;
    for (const auto& line : neighbours->ViewModels()->Value()) buttons.push_back(line->IsButtonOn()->Value() ? "on" : "off");
    EXPECT_EQ(buttons, (Lines{"off", "off", "on", "off", "off"}));

    // The claim: sent once, and the player's button goes off.
    const auto& mine = neighbours->ViewModels()->Value()[2];
    Engine::Task<> claiming = mine->ClaimCommand()->Fire(ZEV::Base::Boxed());
    Frame();
    EXPECT_EQ(client->SentOf<::ClaimEventRankingRequest>().size(), 1u);
    EXPECT_FALSE(mine->IsButtonOn()->Value());

    // A later ranking with an empty top: the top list stays, only the scrolling list shows.
    auto again = std::make_shared<EventRanks::EventRankingScreenViewModel>(context, "spring_7");
    Live(again);
    Answer<::GetEventRankingRequest>(Reply({0, 1, 2}, {10, 11, 12, 13, 14}, 12));
    const auto kept = again->TopLeaderboard()->Value();
    ::GetEventRankingReply empty;
    *empty.mutable_player_position() = Position({}, {10, 11}, 11, 11);
    Engine::Task<> updating = again->UpdateRanks("spring_7");
    Frame();
    Answer<::GetEventRankingRequest>(empty);
    EXPECT_TRUE(updating.IsCompletedSuccessfully());
    EXPECT_EQ(again->LeaderboardState()->Value(), "scroll_only");
    EXPECT_EQ(again->TopLeaderboard()->Value(), kept);
    EXPECT_EQ(again->TopLeaderboard()->Value()->Models().size(), 3u);
}

TEST_F(EventRankingScreenTest, AClaimOnAnOutdatedEventGoesBack) {
    Add<BareWindow>(Model("below"));
    auto vm = std::make_shared<EventRanks::EventRankingScreenViewModel>(context, "spring_7");
    auto window = Add<EventRanks::EventRankingScreenView>(vm);
    Answer<::GetEventRankingRequest>(Reply({0, 1, 2}, {10, 11, 12, 13, 14}, 12));
    const auto& mine = vm->NeighborsLeaderboard()->Value()->ViewModels()->Value()[2];
    ASSERT_TRUE(mine->IsButtonOn()->Value());
    events->GetEvent("spring_7")->SetState(Systems::EventModel::StateType::None);
    Engine::Task<> claiming = mine->ClaimCommand()->Fire(ZEV::Base::Boxed());
    ASSERT_TRUE(RunUntil([&] { return !window; }));
    EXPECT_EQ(client->SentOf<::ClaimEventRankingRequest>().size(), 0u);
}

} // namespace
} // namespace Tarsk::Testing
