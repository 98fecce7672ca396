// The event details' tier strip and short leaderboard, standing alone on an event model: the cards'
// rewards, requirements, states, progress and claim, the strip's card sizes, markers and scroll, and
// the leaderboard's lines, markers, dimming and reward claim.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "metagame/screens/events/EventShortLeaderboardView.h"
#include "metagame/screens/events/EventTemplates.h"
#include "metagame/screens/events/EventTiersView.h"
#include "metagame/tests/support/EventPanelsTest.h"
#include "ui/connector/NameSpriteSource.h"
#include "ui/layouts/RecycleLayout.h"

namespace Tarsk::Testing {
namespace {

namespace C = Content::Model;
namespace Events = Code::Metagame::States::Events;
using Strings = std::vector<std::string>;

// Marks an entry without a rank. The shown place is the rank plus one, which would overflow for
// this value, so it has to be caught before the sum.
constexpr std::int64_t NoRank = std::numeric_limits<std::int64_t>::max();
// 30 characters, 33 bytes.
const std::string ClanText = std::string(27, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9";

// Even places give SC and odd places HC, with amounts counting up from 1: Pack(4) is SC 1, HC 2,
// SC 3, HC 4. The first item is therefore the one shown as "x1".
C::Items::ItemPackContentModel Pack(int items) {
    C::Items::ItemPackContentModel pack;
    pack.currencies.emplace();
    for (int i = 0; i < items; ++i) {
        C::Items::CurrencyItemContentModel item;
        item.currency = i % 2 ? C::Enums::Currency::HC : C::Enums::Currency::SC;
        item.amount = i + 1;
        pack.currencies->push_back(item);
    }
    return pack;
}

// Sets the type on its own copy and stores it as the concrete T, so the fields of each kind stay
// behind the base pointer.
template <class T> std::shared_ptr<const C::Events::EventConditionContentModel> Condition(T condition,
                                                                                         C::Events::EventConditionType type) {
    condition.type = type;
    return std::make_shared<const T>(std::move(condition));
}

// "strip": t1 pays one item and has a task of 2.5 points, t2 four items, t3 six items and asks for a
// level every player has, t4 pays nothing and asks for six things nobody meets. "boar" is a prey with
// a title; "wolf" an avatar.
void AddStripContent(C::ContentModel& model) {
    using Type = C::Events::EventConditionType;
    C::Animals::PreyContentModel boar = model.prey.begin()->second;
    boar.id = "boar";
    boar.titleId = "boar_title";
    model.prey["boar"] = boar;
    auto wolf = std::make_shared<C::Vanity::AvatarVanityItemContentModel>();
    wolf->id = "wolf";
    wolf->icon = C::AssetBundleEntry("avatars", "avatar_wolf");
    if (!model.vanityItems) model.vanityItems.emplace();
    (*model.vanityItems)["wolf"] = wolf;

    // The task list is there even when empty, but the reward record exists only for a count above
    // zero. Tier t4 thus has no reward record at all, which is not the same as an empty pack.
    auto tier = [](const char* id, int rewards) {
        C::Events::EventTierContentModel record;
        record.id = id;
        record.tasks.emplace();
        if (rewards > 0) {
            record.tierReward.emplace();
            record.tierReward->reward = Pack(rewards);
        }
        return record;
    };
    auto t1 = tier("t1", 1);
    C::Events::Tasks::RandomTaskContentModel points;
    // The only points in the strip. The cards show a running total, so t1 to t4 all show 2.5, and
    // t5, which repeats t1, adds them again to reach 5.
    points.id = "x";
    points.pointsReward = 2.5f;
    t1.tasks->push_back(std::make_shared<const C::Events::Tasks::RandomTaskContentModel>(points));
    auto t3 = tier("t3", 6);
    C::Events::PlayerLevelEventConditionContentModel everyone;
    everyone.levels.emplace();
    // A range from 1 to 1000 makes a condition that is met, which must not be listed as a
    // requirement on the card before t3.
    everyone.levels->min = 1;
    everyone.levels->max = 1000;
    t3.tierConditions = std::vector<std::shared_ptr<const C::Events::EventConditionContentModel>>{
        Condition(everyone, Type::PLAYER_LEVEL)};
    auto t4 = tier("t4", 0);
    C::Events::PlayerLevelEventConditionContentModel high;
    // The lower end of the range is what the text shows: "Level 99".
    high.levels.emplace();
    high.levels->min = 99;
    high.levels->max = 200;
    C::Events::LureLevelEventConditionContentModel unknownPrey;
    // No prey is added under this id, so the text falls back to the word for any: "Lure any level
    // 3".
    unknownPrey.preyId = "nobody";
    unknownPrey.minLevel = 3;
    C::Events::LureLevelEventConditionContentModel knownPrey;
    knownPrey.preyId = "boar";
    knownPrey.minLevel = 99;
    C::Events::LureLevelEventConditionContentModel epic;
    // With a rarity in place of a prey id, the same kind of condition takes another text: "Rarity
    // epic level 2".
    epic.rarity = C::Events::Tasks::RarityCondition::EPIC;
    epic.minLevel = 2;
    C::Events::WeaponLevelEventConditionContentModel weapon;
    weapon.weaponId = "nogun";
    weapon.minLevel = 4;
    // The lines on the card keep this order. The date condition comes last and has no text of its
    // own, so it ends as "lockit error!" with an error in the log.
    t4.tierConditions = std::vector<std::shared_ptr<const C::Events::EventConditionContentModel>>{
        Condition(high, Type::PLAYER_LEVEL),
        Condition(unknownPrey, Type::LURE_LEVEL),
        Condition(knownPrey, Type::LURE_LEVEL),
        Condition(epic, Type::LURE_LEVEL),
        Condition(weapon, Type::WEAPON_LEVEL),
        Condition(C::Events::ClanMemberEventConditionContentModel{}, Type::CLAN_MEMBER),
        Condition(C::Events::DateEventConditionContentModel{}, Type::DATE),
    };
    C::Events::EventContentModel strip;
    strip.id = "strip";
    strip.rankingSettings.emplace();
    // Tier t5 is not listed here. It comes only with the event's message and gets its content
    // through its source tier.
    strip.tiers = std::vector<C::Events::EventTierContentModel>{t1, tier("t2", 4), t3, t4};
    if (!model.events) model.events.emplace();
    (*model.events)["strip"] = strip;
}

// t1 claimed, t2 complete (no tasks), t3 with a task to do, t4 half its tasks claimed, t5 a prestige
// repetition of t1 and the last.
::EventInfo StripInfo(int instance, bool ended) {
    // The source tier id ties t5 to the record of t1, which is where its points come from.
    auto prestige = Tier("t5", {Task("z", 0, false, 1)});
    prestige.set_source_tier_id("t1");
    // With no tasks, t2 is complete and waits for its claim. In t4 one of two tasks is claimed, so
    // its progress is 0.5. Ending the event changes the active time alone.
    return Info("strip", instance, 0, ended ? 0 : 100, 100, 0,
                {Tier("t1", {}, false, true), Tier("t2"), Tier("t3", {Task("y", 0, false, 1)}),
                 Tier("t4", {Task("p", 1, true, 1), Task("q", 0, false, 1)}), prestige});
}

// Takes the place of the progress view as receiver of the markers, so a test can see what the
// strip hands over and in which order.
class RecordingAnchors : public Events::IEventTierAnchors {
public:
    // Entries stay in the order of the calls, and the strip test pairs them with the cards by
    // index. The references do not keep the markers alive.
    std::vector<std::tuple<std::string, std::string, Engine::Ref<Engine::Transform>>> anchors;
    void SetTierAnchor(const std::string& eventId, const std::string& tierId, Engine::Ref<Engine::Transform> position) override {
        anchors.emplace_back(eventId, tierId, std::move(position));
    }
};

class EventTiersTest : public EventPanelsTest {
protected:
    void SetUp() override {
        EventPanelsTest::SetUp();
        StartPanels(&AddStripContent);
        // The date condition has no entry here on purpose of the error case, and the clan text is
        // the longest line, which decides the width of t3's card.
        lockit->texts = {{"tier_condition.player_level", "Level {0}"},
                         {"tier_condition.lure_level", "Lure {0} level {1}"},
                         {"tier_condition.rarity_level", "Rarity {0} level {1}"},
                         {"tier_condition.weapon_level", "Weapon {0} level {1}"},
                         {"tier_condition.any", "any"},
                         {"tier_condition.clan_member", ClanText}};
    }
    void TearDown() override {
        for (const auto& model : live) model->Off();
        EventPanelsTest::TearDown();
    }

    std::shared_ptr<Events::EventTiersViewModel> Strip(const std::shared_ptr<Systems::EventModel>& event) {
        // Accepts a null event, for which the content is null too; the lookup by id is skipped
        // then.
        auto strip = std::make_shared<Events::EventTiersViewModel>(
            context, event, event ? events->GetEventContentModel(event->Id()) : nullptr, events, anchors);
        strip->On();
        // No view is there to switch on the cards, so it is done here, after the strip has made
        // them. A strip without a list counts as one with no cards.
        for (const auto& card : strip->ViewModels()->Value().value_or(Events::EventTiersViewModel::Cards{}))
            card->On();
        live.push_back(strip);
        return strip;
    }
    static std::size_t Count(const std::shared_ptr<Events::EventTierRewardsViewModel>& rewards) {
        return rewards->ViewModels()->Value().size();
    }
    // Reads the requirement lines of one card in their order, either their texts or, with the flag
    // set, their states.
    static Strings Lines(Events::EventTierViewModel& card, bool states = false) {
        Strings lines;
        for (const auto& line : card.Requirements()->Value()->ViewModels()->Value())
            lines.push_back(states ? line->State()->Value() : line->Text()->Value());
        return lines;
    }

    std::shared_ptr<RecordingAnchors> anchors = std::make_shared<RecordingAnchors>();
    std::vector<std::shared_ptr<ZEV::MVVM::ViewModel>> live;
};

TEST_F(EventTiersTest, CardsSplitRewardsAndShowTheNextTiersRequirements) {
    // The error for the date condition is logged while the cards are set up, so the capture has to
    // come first.
    Engine::ScopedLogCapture log;
    auto strip = Strip(Load(StripInfo(1, false)));
    const auto& cards = strip->ViewModels()->Value().value();
    ASSERT_EQ(cards.size(), 5u);

    struct Expected {
        const char* tier;
        const char* points;
        std::size_t big, small;
        const char* hasRequirements;
        const char* showProgress;
        float progress;
    };
    // The first item of a reward is big and the rest are small: six items give 1 and 5.
    // Requirements and progress belong to the next tier, so the half of t4 appears on the card of
    // t3 as 0.5. The last card has no next tier and hides its progress.
    const std::vector<Expected> expected{
        {"1", "2.5", 1, 0, "false", "true", 0},
        {"2", "2.5", 1, 3, "false", "true", 0},  // t3's one condition is met
        {"3", "2.5", 1, 5, "true", "true", 0.5f},
        {"4", "2.5", 0, 0, "false", "true", 0},  // no reward record
        {"5", "5", 0, 0, "false", "false", 0},   // prestige and the last
    };
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& card = *cards[i];
        EXPECT_EQ(card.Tier()->Value(), expected[i].tier);
        EXPECT_EQ(card.Points()->Value(), expected[i].points);
        EXPECT_EQ(Count(card.BigRewards()->Value()), expected[i].big);
        EXPECT_EQ(Count(card.SmallRewards()->Value()), expected[i].small);
        EXPECT_EQ(card.HasRequirements()->Value(), expected[i].hasRequirements);
        EXPECT_EQ(card.ShowProgress()->Value(), expected[i].showProgress);
        EXPECT_FLOAT_EQ(card.Progress()->Value(), expected[i].progress);
    }
    EXPECT_EQ(cards[1]->BigRewards()->Value()->ViewModels()->Value()[0]->AmountText(), "x1");
    // The next tier t2 has no conditions, so the first card lists nothing.
    EXPECT_TRUE(Lines(*cards[0]).empty());
    EXPECT_EQ(Lines(*cards[2]), (Strings{"Level 99", "Lure any level 3", "Lure [boar_title] level 99", "Rarity epic level 2",
                                         "Weapon any level 4", ClanText, "lockit error!"}));
    // None of the seven conditions is met, and that includes the date condition that has no text.
    EXPECT_EQ(Lines(*cards[2], true), Strings(7, "false"));
    EXPECT_TRUE(log.sink().Contains(Engine::LogType::Error, "EventTierRequirementViewModel.GetLockitFor DATE"));
}

TEST_F(EventTiersTest, TheTierStateGoesClaimedReadyThenUnreached) {
    // A complete tier can still be claimed after the end, so t2 stays "readyToClaim" in both
    // cases. Only the tiers not reached change, to "unreachedEnded".
    const std::vector<std::pair<bool, Strings>> cases{
        {false, {"claimed", "readyToClaim", "unreached", "unreached", "unreached"}},
        {true, {"claimed", "readyToClaim", "unreachedEnded", "unreachedEnded", "unreachedEnded"}},
    };
    int instance = 0;
    for (const auto& [ended, states] : cases) {
        SCOPED_TRACE(ended ? "ended" : "running");
        Strings shown;
        // The pointer returned by Strip is a temporary, but live holds the strip too, so it lasts
        // through the loop.
        for (const auto& card : Strip(Load(StripInfo(++instance, ended)))->ViewModels()->Value().value())
            shown.push_back(card->TierState()->Value());
        EXPECT_EQ(shown, states);
    }
}

TEST_F(EventTiersTest, NoTiersGiveAnEmptyStripAndNoEventNone) {
    const auto noTiers = Strip(Load(Info("strip", 9, 0, 100, 100)))->ViewModels()->Value();
    // An event without tiers gives a list that is present and empty, while no event gives no list
    // at all. The view has to accept the second as well.
    ASSERT_TRUE(noTiers.has_value());
    EXPECT_TRUE(noTiers->empty());
    EXPECT_FALSE(Strip(nullptr)->ViewModels()->Value().has_value());

    auto none = std::make_shared<Events::EventTiersViewModel>(context, nullptr, nullptr, events, anchors);
    auto view = Show<Events::EventTiersView>(Views::EventTiersAddress(), none);
    Frame(2);
    EXPECT_TRUE(Active<Events::EventTierView>(view).empty()) << "a list of none shows no card";
    // The view goes away within the test, and a frame is run so that the destruction is carried
    // out before the fixture is taken down.
    Engine::Object::Destroy(view->sceneObject());
    Frame();
}

TEST_F(EventTiersTest, AClaimChangesTheCardOnlyWhenConfirmed) {
    auto strip = Strip(Load(StripInfo(1, false)));
    // Index 1 is t2, the one tier in the strip that is ready to claim.
    const auto& card = strip->ViewModels()->Value().value()[1];
    Engine::Task<> claiming = card->ClaimCommand()->Fire(ZEV::Base::Boxed());
    Frame();
    ASSERT_EQ(client->SentOf<::ClaimEventTierRequest>().size(), 1u);
    EXPECT_EQ(client->SentOf<::ClaimEventTierRequest>().front()->tier_id(), "t2");
    // The request is out but the card has not moved: the state waits for the reply.
    EXPECT_EQ(card->TierState()->Value(), "readyToClaim");
    Answer<::ClaimEventTierRequest>(::ClaimEventTierReply{});
    EXPECT_EQ(card->TierState()->Value(), "claimed");
    // Claiming t2 does not carry over to t3, whose own task still stands at 0 of 1.
    EXPECT_EQ(strip->ViewModels()->Value().value()[2]->TierState()->Value(), "unreached");
}

TEST_F(EventTiersTest, TheStripSizesItsCardsAndMarksItsTiers) {
    auto event = Load(StripInfo(1, false));
    auto model = std::make_shared<Events::EventTiersViewModel>(context, event, events->GetEventContentModel(event->Id()),
                                                                events, anchors);
    auto view = Show<Events::EventTiersView>(Views::EventTiersAddress(), model);
    // The view knows its layout through a more general reference, so the test casts it to the
    // recycling layout to ask for the card sizes.
    auto* layout = dynamic_cast<ZEV::Layouts::RecycleLayout*>(view->layout.object());
    ASSERT_TRUE(layout);
    std::vector<float> widths;
    // For t2, three small rewards take two columns: 20 + 130 + 200 + 2 × 99 = 548. For t3 the
    // requirement width of 535 takes the place of the 20, and five small rewards take three
    // columns. Counting the 33 bytes of the clan text instead of its 30 characters would give 580.
    for (int i = 0; i < 5; ++i) widths.push_back(layout->GetRectForElement(i).width());
    // 20 + 130 + 200 × big + 99 × columns of two small; t3's longest requirement has 30 characters:
    // 45 + 15 × 30 + 40 = 535.
    EXPECT_EQ(widths, (std::vector<float>{350, 548, 535 + 130 + 200 + 3 * 99, 150, 150}));
    EXPECT_FLOAT_EQ(layout->GetRectForElement(0).height(), 375);

    // Every card hands the progress view a marker where its tier sits.
    ASSERT_EQ(anchors->anchors.size(), 5u);
    // The cards and the recorded markers are paired by index, so both must come in tier order; the
    // ids are checked against that order.
    auto cards = Active<Events::EventTierView>(view);
    ASSERT_EQ(cards.size(), 5u);
    const Strings tiers{"t1", "t2", "t3", "t4", "t5"};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& [eventId, tierId, marker] = anchors->anchors[i];
        EXPECT_EQ(eventId, "strip_1");
        EXPECT_EQ(tierId, tiers[i]);
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->sceneObject()->name(), "anchor");
        // The marker is a sibling of the card's own anchor, under the same parent, and so belongs
        // to that card.
        EXPECT_EQ(marker->parent(), cards[i]->tierAnchor->parent());
    }

    // A new card list brings the strip back to its start.
    view->scroll->SetHorizontalNormalizedPosition(1);
    // Makes sure that the strip has really left its start; otherwise the check for 0 further down
    // would hold without any reset.
    ASSERT_NEAR(view->scroll->horizontalNormalizedPosition(), 1, 1e-3);
    // A copy, so reversing it leaves the model's list alone until Setup hands over the new order.
    auto reversed = model->ViewModels()->Value().value();
    std::reverse(reversed.begin(), reversed.end());
    model->ViewModels()->Setup(reversed);
    Frame(2);
    EXPECT_NEAR(view->scroll->horizontalNormalizedPosition(), 0, 1e-3);

    // The markers go with their cards.
    const auto marker = std::get<2>(anchors->anchors.front());
    // The marker's reference was copied out beforehand. Once the view and its cards are destroyed
    // and the frames have run, it must test false.
    Engine::Object::Destroy(view->sceneObject());
    Frame(2);
    EXPECT_FALSE(marker);
}

// The leaderboard.

::PlayerRankingEntryInfo Entry(std::int64_t rank, std::int64_t playerId, const std::string& name,
                               const std::string& avatar = "wolf", double score = 10) {
    ::PlayerRankingEntryInfo entry;
    // Ranks count from zero, so rank 0 is shown as "1.".
    entry.set_rank(rank);
    entry.set_score(score);
    entry.mutable_entry()->set_player_id(playerId);
    entry.mutable_entry()->set_name(name);
    entry.mutable_entry()->set_avatar_id(avatar);
    return entry;
}

// Uses the strip's content and texts again, mainly for the "wolf" avatar, with events that have a
// ranking but no tiers loaded.
class ShortLeaderboardTest : public EventTiersTest {
protected:
    // A line is the player's own when its player id equals this one.
    std::int64_t Me() const { return player->Id()->Value(); }
    ::EventInfo Ranked(int instance, bool ended, bool rewards) {
        auto info = Info("strip", instance, 0, ended ? 0 : 100, 100);
        info.mutable_ranking_info()->set_has_rewards(rewards);
        return info;
    }
};

// The field for the player's own line picks which id the entry gets; the name alone does not make
// a line the player's.
struct LineCase {
    std::int64_t rank;
    bool mine;
    const char* name;
    const char* shown;
    const char* marker;
};

TEST_F(ShortLeaderboardTest, LinesShowPlaceNameAndMarker) {
    // The first three places win over the player's own marker, so the player at rank 0 gets
    // "first" and at rank 7 gets "player". Missing, negative and too large ranks show "-". A name
    // of "{0}" must come through unchanged, so names are not treated as formats.
    const std::vector<LineCase> cases{
        {NoRank, false, "Ann", "-. Ann", "normal"},
        {4, false, "Bob", "5. Bob", "normal"},
        {NoRank, true, "Me", "-. Me", "player"},
        {7, true, "Me", "8. Me", "player"},
        {0, true, "Me", "1. Me", "first"},
        {1, false, "Cid", "2. Cid", "second"},
        {2, false, "Dan", "3. Dan", "third"},
        {3, false, "{0}", "4. {0}", "normal"},
        {NoRank - 1, false, "Eve", "-. Eve", "normal"},
        {-3, false, "Fay", "-. Fay", "normal"},
    };
    auto event = Load(Ranked(1, false, true));
    Engine::ScopedLogCapture log;
    std::int64_t otherPlayer = 1000; // other players' ids, one per line
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The line is read straight after it is built, so its texts must be ready from the
        // constructor.
        Events::ShortLeaderboardEntryViewModel line(context, event, Entry(c.rank, c.mine ? Me() : ++otherPlayer, c.name));
        EXPECT_EQ(line.Name()->Value(), c.shown);
        EXPECT_EQ(line.PlaceState()->Value(), c.marker);
    }
    // The two warnings belong to the ranks NoRank - 1 and -3. NoRank itself is an ordinary value
    // and shows "-" without a warning.
    EXPECT_EQ(log.sink().Messages(Engine::LogType::Warning).size(), 2u);
}

TEST_F(ShortLeaderboardTest, PointsAndAvatars) {
    auto event = Load(Ranked(1, false, false));
    // The scores test both ends of the number format: 1234.5 keeps its fraction, and 1e6 is
    // written out as "1000000" without an exponent.
    Events::ShortLeaderboardEntryViewModel known(context, event, Entry(0, 1, "A", "wolf", 1234.5));
    Events::ShortLeaderboardEntryViewModel unknown(context, event, Entry(1, 2, "B", "ghost", 1e6));
    auto name = [](const Events::ShortLeaderboardEntryViewModel& line) {
        auto source = std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(line.Avatar()->Value());
        return source ? source->name : std::string("<none>");
    };
    EXPECT_EQ(known.Points()->Value(), "1234.5");
    EXPECT_EQ(unknown.Points()->Value(), "1000000");
    EXPECT_EQ(name(known), "avatar_wolf");
    // No avatar is added under "ghost", so the line shows the fallback sprite instead of staying
    // empty.
    EXPECT_EQ(name(unknown), "no-icon");
}

TEST_F(ShortLeaderboardTest, AnEndedEventWithRewardsDimsEveryLineButThePlayers) {
    // Dimming needs both an ended event and rewards. The player stands first in the list but has
    // the worst rank of the three, so the bright line follows the player id and not the place.
    const std::vector<std::tuple<const char*, bool, bool, std::vector<bool>>> cases{
        {"running", false, true, {true, true, true}},
        {"ended with rewards", true, true, {true, false, false}},
        {"ended without rewards", true, false, {true, true, true}},
    };
    int instance = 0;
    for (const auto& [name, ended, rewards, active] : cases) {
        SCOPED_TRACE(name);
        Events::EventShortLeaderboardViewModel board(context, Load(Ranked(++instance, ended, rewards)),
                                                     {Entry(3, Me(), "Me"), Entry(0, 5, "A"), Entry(1, 6, "B")});
        std::vector<bool> shown;
        for (const auto& line : board.ViewModels()->Value()) shown.push_back(line->IsActive()->Value());
        EXPECT_EQ(shown, active);
    }
}

TEST_F(ShortLeaderboardTest, TheViewShowsNamesAsTypedAndDimsLines) {
    // Both names carry markup, and the event has ended with rewards, so one board covers plain
    // names and dimming together.
    auto board = std::make_shared<Events::EventShortLeaderboardViewModel>(
        context, Load(Ranked(1, true, true)),
        std::vector<::PlayerRankingEntryInfo>{Entry(0, 5, "<b>x</b>"), Entry(6, Me(), "<color=red>me</color>")});
    auto view = Show<Events::EventShortLeaderboardView>(Views::EventShortLeaderboardAddress(), board);
    auto lines = Active<Events::ShortLeaderboardEntryView>(view);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->playerName->text(), "1. <b>x</b>");
    // With rich text off, the tags in a player's name appear as typed and cannot change how the
    // line looks.
    EXPECT_FALSE(lines[0]->playerName->richText());
    EXPECT_EQ(lines[0]->placeState->CurrentState().value_or(""), "first");
    // Another player's line drops to half alpha even in first place, while the player's own line
    // stays at 1.
    EXPECT_FLOAT_EQ(lines[0]->canvasGroup->alpha(), 0.5f);
    EXPECT_EQ(lines[1]->playerName->text(), "7. <color=red>me</color>");
    EXPECT_EQ(lines[1]->placeState->CurrentState().value_or(""), "player");
    EXPECT_FLOAT_EQ(lines[1]->canvasGroup->alpha(), 1);
}

TEST_F(ShortLeaderboardTest, TheRewardButtonClaimsTheLeaderboard) {
    auto event = Load(Ranked(1, true, true));
    // The reward model gets just the event's id, so it has to find the event again when the button
    // is pressed.
    auto reward = std::make_shared<Events::EventLeaderboardRewardViewModel>(context, event->Id());
    auto view = Show<Events::EventLeaderboardRewardView>(Views::EventLeaderboardRewardAddress(), reward);
    view->claimButton->Press();
    Frame();
    ASSERT_EQ(client->SentOf<::ClaimEventRankingRequest>().size(), 1u);
    // Unlike a tier claim, the ranking counts as claimed as soon as the request is sent, before
    // any reply.
    EXPECT_TRUE(event->RankingModel()->Claimed);
    // Completes the claim so that the test does not end with a request still waiting.
    Answer<::ClaimEventRankingRequest>(::ClaimEventRankingReply{});
}

} // namespace
} // namespace Tarsk::Testing
