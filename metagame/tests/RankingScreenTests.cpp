// The ranking screen (the leaderboard's arrangement, its lines and titles, the location and prey
// flow against the scripted backend, the scroll to the player's line) on the screen kit.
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
#include "metagame/screens/lures/LocationSelectViewModel.h"
#include "metagame/screens/ranking/LeaderboardView.h"
#include "metagame/screens/ranking/LeaderboardViewModel.h"
#include "metagame/screens/ranking/LureSelectViewModel.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "metagame/screens/ranking/RankingScreenViewModel.h"
#include "metagame/screens/ranking/RankingTemplates.h"
#include "metagame/tests/support/screens/RankingTest.h"

namespace Tarsk::Testing {
namespace {

// Exercises the ranking screen from the arrangement of rows up to the scroll position of its view.
// Ranks in the test data count from zero and are shown one higher, so rank 12 reads "13". Some
// tests feed PopulateLeaderboard directly; the others let the screen send location or prey
// requests and answer them in a chosen order. A reply's top, neighbours and own row end up either
// split between a top list and a scrolling list ("full") or all in the scrolling list
// ("scroll_only"), and Snap gives the index of the player's line in the latter.
struct ArrangementCase {
    const char* name;
    // Ranks of the reply's top rows. They may overlap with the neighbours, as rank 9 does in the
    // first case.
    std::vector<std::int64_t> top;
    std::vector<std::int64_t> neighbours;
    // The rank whose row is marked as the player's, or -1 when no row is.
    std::int64_t mine;
    // The reply's separate row for the player. Without a value, PopulateLeaderboard gets a null
    // pointer.
    std::optional<std::int64_t> self;
    std::string state;
    // Compared only in the "full" state; left empty in the other cases.
    Lines topRanks;
    Lines neighbourRanks;
    // Index within the scrolling list, not a rank.
    int snap;
    // An empty list means that the markers are not compared in this case.
    Lines neighbourMarkers;
};

// One view model runs through all cases in turn, so each case also checks that the lists of the
// one before are replaced. The order of the cases matters for the check after the loop.
TEST_F(RankingTest, TheLeaderboardKeepsEachPlayerOnceAndThePlayerInView) {
    auto vm = Live(Screen());
    // First case: ranks 0 to 9 and 9 to 15 make 16 different rows. Three go on top and 13 scroll,
    // so the player at rank 12 has index 12 - 3 = 9. A player within the first three places, or
    // just four rows in all, puts everything into the scrolling list: rows 0, 1, 5 and 6 give
    // index 3 for rank 6. Without a row of the player a "--" line is added at the end, here after
    // five neighbours at index 5.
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
        // In "scroll_only" the top list is not refilled and still holds rows of an earlier case,
        // so comparing it would say nothing about this one.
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
    // The null own row is what brings in the "--" line, even though a row marked as the player's
    // stands among the neighbours. The scrolling list is 20, 21, 22, the two rows of rank 23 and
    // that line, six in all.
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
    // Rank 40 is given only as the own row. It is placed after the neighbours and shown as "41",
    // so the player is always found in one of the lists.
    vm->PopulateLeaderboard(position.top(), position.neighbours(), &position.self());
    EXPECT_EQ(Ranks(vm->NeighborsLeaderboard()->Value()), (Lines{"21", "22", "23", "41"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "RankingScreenViewModel: Didn't see the player: added to neighbors"));
}

TEST_F(RankingTest, LinesShowPlacesNamesAndPointsAsGiven) {
    struct RankCase {
        std::int64_t rank;
        const char* text;
    };
    // Rank 0 is the first place, hence "1", and 41 gives "42". NoPlace, the value just below it
    // and negative ranks have no place to show and give "--".
    for (const auto& c : {RankCase{0, "1"}, RankCase{41, "42"}, RankCase{NoPlace, "--"}, RankCase{NoPlace - 1, "--"},
                          RankCase{-1, "--"}})
        EXPECT_EQ(Ranking::LeaderboardEntryViewModel::RankText(c.rank), c.text) << c.rank;

    // The fraction of the points must survive into the text, while the markup in the name and the
    // unknown avatar id test values the content cannot vouch for.
    auto row = Row(4, false, 1234.5);
    row.mutable_entry()->set_name("<color=red>x</color>");
    row.mutable_entry()->set_avatar_id("unknown_avatar");
    auto line = std::make_shared<Ranking::LeaderboardEntryViewModel>(context, row);
    EXPECT_EQ(line->Points()->Value(), "1234.5");
    EXPECT_EQ(line->Level()->Value(), "3");
    EXPECT_EQ(line->PlaceStateSwitch()->Value(), "normal");
    auto avatar = std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(line->Avatar()->Value());
    ASSERT_TRUE(avatar);
    // An avatar id that the content does not know falls back to the picture of a missing avatar
    // instead of leaving the line without one.
    EXPECT_EQ(avatar->name, "no-icon");

    auto object = Ranking::LineTemplate<Ranking::LeaderboardEntryView>("Line", canvas->transform());
    // The line made from the template is switched on by hand before Setup binds it to its view
    // model.
    object->sceneObject()->SetActive(true);
    object->Setup(line);
    Frame();
    EXPECT_EQ(object->nameText->text(), "<color=red>x</color>");
    EXPECT_FALSE(object->nameText->richText()) << "a name is shown as typed";
    EXPECT_EQ(object->rankText->text(), "5");
}

// A title of up to 13 characters stays whole, since ten characters and three dots already take 13.
// From 14 on the first ten are kept and the dots added.
TEST_F(RankingTest, LongTitlesAreCutByCodePoints) {
    struct TitleCase {
        std::string title;
        std::string shown;
    };
    const std::string umlauts = "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4"
                                "\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6"; // 14 two-byte letters
    // The 14 umlauts take 28 bytes. Ten letters are 20 bytes, hence substr(0, 20); a cut after ten
    // bytes would keep just five letters.
    const std::vector<TitleCase> cases{
        {"abcdefghijklmn", "abcdefghij..."},
        {"abcdefghijklm", "abcdefghijklm"},
        {umlauts, umlauts.substr(0, 20) + "..."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RankingScreenViewModel::CutTitle(c.title), c.shown) << c.title;
}

// Follows the lock that protects a preselected prey. While its ranking is outstanding, the
// location watcher may not clear the prey or send its own request; once the answer is in, a
// location change works as usual.
TEST_F(RankingTest, OpeningOnAPreyKeepsItUntilItsRankingArrives) {
    auto vm = Screen(std::nullopt, std::string("f_common"));
    auto view = Show<Ranking::RankingScreenView>(Ranking::RankingScreenAddress(), vm);
    ASSERT_TRUE(vm->SelectedPrey()->Value());
    EXPECT_EQ(vm->SelectedPrey()->Value()->Id()->Value(), std::optional<std::string>("f_common"));
    EXPECT_TRUE(vm->BlockLocationUpdate());
    // The title "[f_common_title]" has 16 characters and is cut after the tenth, the second
    // underscore.
    EXPECT_EQ(vm->TargetText()->Value(), "[f_common_...");
    EXPECT_EQ(LocationRequests(), 0u) << "the location watcher fired and was held back";
    // The opening may ask for the prey more than once, so only a lower bound is checked and the
    // loop below answers until no such request is left.
    ASSERT_GE(PreyRequests(), 1u);
    EXPECT_EQ(client->SentOf<::GetPreyRankingRequest>()[0]->prey_id(), "f_common");
    EXPECT_EQ(vm->Lures()->Value()->SelectedIndex()->Value(), 0) << "the common lure comes first";

    while (client->AnswerNext<::GetPreyRankingRequest>(PreyReply(Position({0, 1, 2}, {3, 4, 5, 6}, 5, 5)))) Frame();
    EXPECT_FALSE(vm->BlockLocationUpdate());
    // The player at rank 5 is outside the first three, so ranks 0 to 2 go on top and 3 to 6 scroll
    // as "4" to "7".
    EXPECT_EQ(Ranks(vm->NeighborsLeaderboard()->Value()), (Lines{"4", "5", "6", "7"}));
    EXPECT_TRUE(Traced("sound.PlayUiEvent(101)"));
    EXPECT_EQ(States(view)["Leaderboard"], "full");
    EXPECT_EQ(Texts(view)["Target"], "[f_common_...");

    // A location change away from the chosen prey clears it and asks twice for the location.
    vm->SelectedLocation()->Setup(albumLocations->GetLocationModel("swamp"));
    // The watchers of the location need this frame; the cleared prey and the new requests are
    // checked only after it.
    Frame();
    EXPECT_EQ(vm->SelectedPrey()->Value(), nullptr);
    EXPECT_EQ(LocationRequests(), 2u);
    for (const auto* request : client->SentOf<::GetBestPlayerRankingRequest>()) EXPECT_EQ(request->location_id(), "swamp");
    // This label has 18 characters and is shown whole: the cut applies to prey titles, not to the
    // text for all targets.
    EXPECT_EQ(vm->TargetText()->Value(), "[all_targets_text]");
    ASSERT_TRUE(vm->Lures()->Value());
    EXPECT_EQ(vm->Lures()->Value()->Models().size(), 1u) << "the swamp's prey row";
}

// The screen starts at the forest, where s_rare does not live. The wish is dropped instead of
// locking the screen: no prey is selected, no prey ranking is requested and the location's ranking
// is asked for at once.
TEST_F(RankingTest, APreyOutsideTheFirstLocationLeavesTheLocationListFree) {
    auto vm = Screen(std::nullopt, std::string("s_rare"));
    auto view = Show<Ranking::RankingScreenView>(Ranking::RankingScreenAddress(), vm);
    EXPECT_FALSE(vm->BlockLocationUpdate());
    EXPECT_EQ(vm->SelectedPrey()->Value(), nullptr);
    EXPECT_EQ(vm->TargetText()->Value(), "[all_targets_text]");
    EXPECT_TRUE(Traced("sound.PlayUiEvent(106)"));
    EXPECT_EQ(PreyRequests(), 0u);
    // The number of requests at the opening is not fixed, so it is remembered and the location
    // change is checked against it.
    const std::size_t opening = LocationRequests();
    EXPECT_GE(opening, 1u);
    for (const auto* request : client->SentOf<::GetBestPlayerRankingRequest>()) EXPECT_EQ(request->location_id(), "forest");

    vm->SelectedLocation()->Setup(albumLocations->GetLocationModel("swamp"));
    Frame();
    ASSERT_GT(LocationRequests(), opening);
    EXPECT_EQ(client->SentOf<::GetBestPlayerRankingRequest>().back()->location_id(), "swamp");
    AnswerLocations(LocationReply(Position({0, 1, 2}, {}, 2, 2)));
    // The player at rank 2 is among the first three, so all three rows are in the scrolling list.
    EXPECT_EQ(Ranks(vm->NeighborsLeaderboard()->Value()), (Lines{"1", "2", "3"}));
}

// Covers replies that overtake each other. A reply counts only if it belongs to the latest choice,
// whichever arrives last.
TEST_F(RankingTest, OnlyTheNewestRequestFillsTheListsAndAFailureKeepsThem) {
    auto vm = Screen();
    auto view = Show<Ranking::RankingScreenView>(Ranking::RankingScreenAddress(), vm);
    ASSERT_GE(LocationRequests(), 1u);
    // The player picks a prey before the location's ranking is in.
    const auto card = vm->Lures()->Value()->ViewModels()->Value()[1];
    // The second card is f_epic. Its request goes out while the location's is still open, which
    // makes the location's request the outdated one.
    Engine::Task<> tapping = card->Clicked()->Fire(ZEV::Base::Boxed(card->Item()));
    Frame();
    ASSERT_EQ(PreyRequests(), 1u);
    EXPECT_EQ(client->SentOf<::GetPreyRankingRequest>()[0]->prey_id(), "f_epic");
    EXPECT_EQ(card->SelectedStateSwitch()->Value(), "on");
    Answer<::GetPreyRankingRequest>(PreyReply(Position({0, 1, 2}, {10, 11, 12, 13}, 12, 12)));
    // The outdated reply comes last on purpose. If it were taken, the scrolling list would read
    // "51" to "54" and the prey's ranking would be lost.
    AnswerLocations(LocationReply(Position({0, 1, 2}, {50, 51, 52, 53}, 52, 52)));
    EXPECT_EQ(Ranks(vm->TopLeaderboard()->Value()), (Lines{"1", "2", "3"}));
    EXPECT_EQ(Ranks(vm->NeighborsLeaderboard()->Value()), (Lines{"11", "12", "13", "14"})) << "the prey's, not the location's";
    // The player's rank 12 is the third of the scrolling rows 10 to 13, so its index is 2.
    EXPECT_EQ(vm->Snap()->Value(), 2);
    EXPECT_EQ(vm->TargetText()->Value(), "[f_epic_ti...");

    vm->SelectLure(std::string("f_common"));
    Frame();
    // The failed request leaves f_epic's lines and state in place, although the selection has
    // moved on to f_common. The failure itself is reported once.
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
    // Starts away from the top, so that the jump to 1.0 can be seen. The check after it makes sure
    // the rect really scrolls; otherwise the test could pass without SnapTo doing anything.
    view->neighborsScrollRect->SetVerticalNormalizedPosition(0.25f);
    ASSERT_NEAR(view->neighborsScrollRect->verticalNormalizedPosition(), 0.25f, 1e-4f);
    // Index 3 with no lines at all. The position is a share of the line count, so zero lines need
    // an answer of their own instead of a division by zero.
    view->SnapTo(3);
    EXPECT_FLOAT_EQ(view->neighborsScrollRect->verticalNormalizedPosition(), 1.0f) << "no lines: the top";
    EXPECT_FALSE(std::isnan(view->neighborsScrollRect->verticalNormalizedPosition()));

    // Ranks 0 to 2 go on top and the eight from 10 to 17 scroll. The player at rank 14 is the
    // fifth of them, index 4.
    const auto position = Position({0, 1, 2}, {10, 11, 12, 13, 14, 15, 16, 17}, 14, 14);
    vm->PopulateLeaderboard(position.top(), position.neighbours(), &position.self());
    Frame(3);
    const int children = view->neighborsView->transform()->childCount();
    ASSERT_EQ(children, 8);
    EXPECT_EQ(vm->Snap()->Value(), 4);
    // Sized again now that the list has its eight lines, because the scroll position depends on
    // the height of the content.
    Size(view->neighborsScrollRect);
    view->SnapTo(vm->Snap()->Value());
    // A position of 1 is the top and 0 the bottom, so index 4 of 8 lines gives 1 - 4 / 8 = 0.5.
    EXPECT_NEAR(view->neighborsScrollRect->verticalNormalizedPosition(), 1.0f - 4.0f / 8.0f, 1e-4f);
    // A negative index is no line, and the list goes to the top as it does when empty.
    view->SnapTo(-1);
    EXPECT_FLOAT_EQ(view->neighborsScrollRect->verticalNormalizedPosition(), 1.0f);
}

} // namespace
} // namespace Tarsk::Testing
