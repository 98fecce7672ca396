/*
 * Checks how granted packs, offered packs, authored content and booster descriptions become lists
 * of reward items, and how rewards pass on status, XP and boosters. Wire messages or content go
 * through RewardItemGenerator, directly or by way of RewardModel, and the result is rendered to
 * text by Lines so that order, amount and status are compared together. Booster ids are looked up
 * in content that the generator holds statically, so a test with authored or offered boosters sets
 * it up first. The last tests cover the source mapping and the serializable reward, which loads
 * from JSON and clones deeply.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Fields.h"
#include "engine/testing/EngineTest.h"
#include "game/rewards/RewardHelper.h"
#include "game/rewards/RewardItemGenerator.h"
#include "game/rewards/RewardModel.h"
#include "game/rewards/SerializableRewardModel.h"
#include "game/tests/rewards/RewardTestSupport.h"

using RewardTest::Lines;
using Tarsk::RewardItemGenerator;
using Tarsk::RewardModel;
using Tarsk::RewardStatus;
using Tarsk::Content::Model::Enums::RewardSource;
using Strings = std::vector<std::string>;

namespace {

class RewardModelTest : public Engine::Testing::EngineTest {
protected:
    void TearDown() override {
        // The content is static and would outlive the test. One test expects a booster lookup to
        // throw before content is set, and that would depend on the order of tests if it stayed.
        RewardItemGenerator::content = nullptr;
        EngineTest::TearDown();
    }
};

::CurrencyItem WireCurrency(::Currency kind, int amount, const std::string& externalId = "") {
    ::CurrencyItem item;
    item.set_currency(kind);
    item.set_amount(amount);
    item.set_external_id(externalId);
    return item;
}

::GrantedItemPackInfo GrantedPack() {
    ::GrantedItemPackInfo pack;
    // Gives four top-level items: 100 SC, two cards of "p1", three LUCK buffs and the booster
    // "b9", which holds items of its own. Tests rely on the count of four and on the booster being
    // at index 3.
    pack.set_id(12);
    pack.set_source(::GrantedItemPackInfo_Source_EVENT_PROGRESS);
    *pack.add_currencies() = WireCurrency(::SC, 100);
    // The pointers returned by the add calls belong to the message, so nothing here is freed by
    // hand.
    auto* card = pack.add_cards();
    card->set_prey_id("p1");
    card->set_amount(2);
    auto* buff = pack.add_buffs();
    buff->set_type(::LUCK);
    buff->set_amount(3);
    auto* booster = pack.add_boosters();
    booster->set_booster_id("b9");
    auto* drawn = booster->add_drawn_cards();
    drawn->set_prey_id("p2");
    drawn->set_amount(4);
    *booster->add_currencies() = WireCurrency(::HC, 5);
    return pack;
}

} // namespace

TEST_F(RewardModelTest, GrantedPackItemsComeInTheFixedOrder) {
    auto pack = GrantedPack();
    // The vanity item is added after the booster but must come out before it: the order follows
    // the kind of item, not the order in which a pack was filled.
    auto* vanity = pack.add_vanity_items();
    vanity->set_item_id("avatar_hunter");
    const auto items = RewardItemGenerator::FromGranted(pack);
    EXPECT_EQ(Lines(items), (Strings{"SC - 100 Granted", "Lure p1 2 Granted", "Buffs Luck 3 Granted",
                                     "VanityItem avatar_hunter 1 Granted", "BoosterItem b9 1 Granted"}));
    // The booster's own items keep the same order, currency before card, although the card was
    // added first. The card count is 4 because it adds up amounts; there is just one drawn entry.
    auto booster = std::dynamic_pointer_cast<Tarsk::BoosterRewardItemModel>(items.back());
    ASSERT_TRUE(booster);
    EXPECT_EQ(Lines(booster->Items()), (Strings{"HC - 5 Granted", "Lure p2 4 Granted"}));
    EXPECT_EQ(booster->TotalCardCount(), 4);
}

TEST_F(RewardModelTest, UnlistedWireCurrenciesAndBuffsGiveNoItem) {
    ::GrantedItemPackInfo pack;
    *pack.add_currencies() = WireCurrency(::IN_APP, 1, "store.pack");
    *pack.add_currencies() = WireCurrency(::PREY_TOKEN, 5, "t1");
    *pack.add_currencies() = WireCurrency(static_cast<::Currency>(9), 7);
    *pack.add_currencies() = WireCurrency(::WEAPON_TOKEN, 2, "w1");
    auto* buff = pack.add_buffs();
    buff->set_type(static_cast<::Buff>(12));
    buff->set_amount(1);
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Lines(RewardItemGenerator::FromGranted(pack)),
              (Strings{"PreyTokens t1 5 Granted", "WeaponTokens w1 2 Granted"}));
    // Four currencies and one buff give two items. The in-app entry is dropped silently, while the
    // unknown currency 9 and the unknown buff 12 leave a warning each, currencies first.
    const auto warnings = log.Messages(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("currency 9"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("buff 12"), std::string::npos) << warnings[1];
}

TEST_F(RewardModelTest, BoosterDescriptionsExpandIntoRarityPlaceholders) {
    using Rarity = Tarsk::Content::Model::Animals::Rarity;
    struct Case {
        int totalCards;
        std::vector<std::pair<Rarity, int>> guaranteed;
        Strings expected;
    };
    // Cards not covered by the guaranteed ones are filled up as COMMON. 5 - (1 + 2) leaves 2; 5 -
    // (3 + 2) leaves 0 and 5 - 6 leaves -1, and neither of these adds a filler. In the last case
    // 2147483647 + 5 does not fit an int, so the filler stops at 2147483647, while the guaranteed
    // -5 is listed as it stands.
    const Case cases[] = {
        {5,
         {{Rarity::EPIC, 1}, {Rarity::RARE, 2}},
         {"LureWithRarity '' EPIC 1 ToGet", "LureWithRarity '' RARE 2 ToGet",
          "LureWithRarity '' COMMON 2 ToGet"}},
        {5,
         {{Rarity::EPIC, 3}, {Rarity::RARE, 2}},
         {"LureWithRarity '' EPIC 3 ToGet", "LureWithRarity '' RARE 2 ToGet"}},
        {5, {{Rarity::LEGENDARY, 6}}, {"LureWithRarity '' LEGENDARY 6 ToGet"}},
        {2147483647,
         {{Rarity::RARE, -5}},
         {"LureWithRarity '' RARE -5 ToGet", "LureWithRarity '' COMMON 2147483647 ToGet"}},
    };
    for (const auto& c : cases) {
        Tarsk::Content::Model::Items::BoosterContentModel booster;
        booster.totalCards = c.totalCards;
        // The map is optional and must be created before it is dereferenced below.
        booster.guaranteedCardRarities.emplace();
        for (const auto& [rarity, count] : c.guaranteed)
            (*booster.guaranteedCardRarities)[rarity] = count;
        EXPECT_EQ(Lines(RewardItemGenerator::FromBooster(booster)), c.expected) << c.totalCards;
    }
}

TEST_F(RewardModelTest, RangedBoosterCurrenciesAndTokenRarities) {
    Tarsk::Content::Model::Items::BoosterContentModel booster;
    booster.currencies.emplace();
    // The bounds are written high first and shown low first, so {50, 10} reads 10..50. The soft
    // currency comes out as ToGet, the token as Granted, and the in-app entry gives no item.
    booster.currencies->push_back({::SC, Tarsk::Content::Model::Range{50, 10}, std::nullopt});
    booster.currencies->push_back({::PREY_TOKEN, Tarsk::Content::Model::Range{3, 1}, "t1"});
    booster.currencies->push_back({::IN_APP, Tarsk::Content::Model::Range{1, 1}, "x"});
    booster.guaranteedPreyTokenRarities.emplace();
    (*booster.guaranteedPreyTokenRarities)[Tarsk::Content::Model::Animals::Rarity::MYTHIC] = 1;
    // Tokens are filled up like cards: 3 in total less 1 guaranteed MYTHIC leaves 2 COMMON.
    booster.totalPreyTokens = 3;
    EXPECT_EQ(Lines(RewardItemGenerator::FromBooster(booster)),
              (Strings{"SC - 10..50 ToGet", "PreyTokens t1 1..3 Granted", "PreyWithRarity '' MYTHIC 1 ToGet",
                       "PreyWithRarity '' COMMON 2 ToGet"}));
}

TEST_F(RewardModelTest, ContentItemPacksAndBoosterIds) {
    using namespace Tarsk::Content::Model;
    // No pack at all is a valid input and gives an empty list.
    EXPECT_TRUE(RewardItemGenerator::FromItemPackContent(nullptr).empty());

    Items::ItemPackContentModel pack;
    pack.currencies.emplace();
    pack.currencies->push_back({Enums::Currency::HC, 4, std::nullopt});
    pack.currencies->push_back({Enums::Currency::WEAPON_TOKEN, 2, "w1"});
    pack.cards["p1"] = 3;
    pack.buffs.emplace();
    (*pack.buffs)[::RADAR] = 2;
    pack.boosters = std::vector<std::string>{"b1"};

    // Before any content the booster id has nothing to be looked up in.
    EXPECT_THROW(RewardItemGenerator::FromItemPackContent(&pack), Engine::KeyNotFoundException);
    // The same pack that just threw now converts, since "b1" can be found.
    RewardItemGenerator::SetupContent(RewardTest::ContentWithBooster());
    const auto items = RewardItemGenerator::FromItemPackContent(&pack);
    EXPECT_EQ(Lines(items), (Strings{"HC - 4 Granted", "WeaponTokens w1 2 Granted", "Lure p1 3 Granted",
                                     "Buffs Radar 2 Granted", "BoosterItem b1 1 Granted"}));
    auto booster = std::dynamic_pointer_cast<Tarsk::BoosterRewardItemModel>(items.back());
    // The booster's items come from the content found under its id, as the pack names nothing but
    // "b1". The single RARE card makes the count 1; the currency does not add to it.
    EXPECT_EQ(Lines(booster->Items()), (Strings{"SC - 10..50 ToGet", "LureWithRarity '' RARE 1 ToGet"}));
    EXPECT_EQ(booster->TotalCardCount(), 1);

    // With content present, an id it does not hold fails the same way as having no content.
    pack.boosters = std::vector<std::string>{"b2"};
    EXPECT_THROW(RewardItemGenerator::FromItemPackContent(&pack), Engine::KeyNotFoundException);
    // Authored content is stricter than a granted pack, where an in-app currency is skipped. The
    // unknown "b2" is still in the pack, so getting the currency's error also shows that
    // currencies are converted before boosters.
    pack.currencies->push_back({Enums::Currency::IN_APP, 1, "store"});
    try {
        RewardItemGenerator::FromItemPackContent(&pack);
        FAIL() << "an in-app currency was accepted";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Wrong currency IN_APP");
    }
}

TEST_F(RewardModelTest, OfferedPacksAndTheirXp) {
    // An offered pack names its boosters by id alone, so the content must be there before the
    // conversion.
    RewardItemGenerator::SetupContent(RewardTest::ContentWithBooster());
    ::ItemPackInfo pack;
    pack.set_xp(15);
    *pack.add_currencies() = WireCurrency(::SC, 9);
    pack.add_boosters("b1");
    auto* vanity = pack.add_vanity_items();
    vanity->set_item_id("avatar_ranger");
    const auto reward = RewardModel::FromItemPackInfo(&pack);
    // The test sets no id, status or source on the offered pack; the reward gets -1, ToGet and
    // OTHER. Its items are Granted all the same, so the two statuses must not be taken for one.
    EXPECT_EQ(reward->Id(), -1);
    EXPECT_EQ(reward->Status(), RewardStatus::ToGet);
    EXPECT_EQ(reward->Source(), RewardSource::OTHER);
    EXPECT_EQ(reward->XP(), 15);
    EXPECT_EQ(Lines(reward->Items()),
              (Strings{"SC - 9 Granted", "VanityItem avatar_ranger 1 Granted", "BoosterItem b1 1 Granted"}));
    EXPECT_TRUE(reward->HasBooster());
    // A null message gives a null reward and no exception, so callers have to check the result.
    EXPECT_FALSE(RewardModel::FromItemPackInfo(nullptr));
    EXPECT_FALSE(RewardModel::FromGranted(nullptr));
}

TEST_F(RewardModelTest, GrantedRewardsSumTheirXpAndListTheirBoosters) {
    ::GrantedItemPackInfo empty;
    // An empty message, unlike a null one, gives a real reward with 0 XP and no boosters.
    const auto none = RewardModel::FromGranted(&empty);
    EXPECT_EQ(none->XP(), 0);
    EXPECT_FALSE(none->HasBooster());
    EXPECT_TRUE(none->Boosters().empty());

    auto pack = GrantedPack();
    // A granted pack can list several XP values, and the reward carries their sum: 20 + 30 = 50.
    pack.add_xp(20);
    pack.add_xp(30);
    pack.add_boosters()->set_booster_id("b10");
    const auto reward = RewardModel::FromGranted(&pack);
    EXPECT_EQ(reward->XP(), 50);
    EXPECT_EQ(reward->Id(), 12);
    EXPECT_EQ(reward->Status(), RewardStatus::Granted);
    EXPECT_EQ(reward->Source(), RewardSource::EVENT_PROGRESS);
    ASSERT_EQ(reward->Boosters().size(), 2u);
    EXPECT_EQ(reward->Boosters()[0]->ItemId(), "b9");
    EXPECT_EQ(reward->Boosters()[1]->ItemId(), "b10");
    // Boosters() hands out the very objects in Items(), not copies. Index 3 follows the currency,
    // the card and the buff.
    EXPECT_EQ(reward->Boosters()[0], reward->Items()[3]);

    // 50 + 2147483647 would overflow an int, so the sum stays at the largest value.
    pack.add_xp(2147483647);
    EXPECT_EQ(RewardModel::FromGranted(&pack)->XP(), 2147483647);

    // An item typed BoosterItem that is no booster model is refused.
    EXPECT_THROW(RewardModel(1, RewardStatus::Granted,
                             {std::make_shared<Tarsk::RewardItemModel>(Tarsk::RewardItemType::BoosterItem,
                                                                       "b", RewardStatus::Granted, 1)},
                             0, RewardSource::OTHER),
                 Engine::ArgumentException);
}

TEST_F(RewardModelTest, ClaimingARewardSetsItsTopLevelItemsOnly) {
    auto pack = GrantedPack();
    const auto reward = RewardModel::FromGranted(&pack);
    int announced = 0;
    for (const auto& item : reward->Items())
        item->AddUpdateListener([&announced] { ++announced; });
    // The reward passes its status on, and the listeners count one announcement for each of the
    // four top-level items. The items inside the booster are not reached and remain Granted.
    reward->SetStatus(RewardStatus::Claimed);
    EXPECT_EQ(announced, 4);
    for (const auto& item : reward->Items())
        EXPECT_EQ(item->Status(), RewardStatus::Claimed);
    EXPECT_EQ(Lines(reward->Boosters()[0]->Items()), (Strings{"HC - 5 Granted", "Lure p2 4 Granted"}));

    // A reward made from a booster takes the booster item's status, here Claimed, and has no id of
    // its own. It shares the booster's items, as the pointer comparison shows, so a change to one
    // is seen through both.
    const auto opened = RewardModel::FromBooster(*reward->Boosters()[0]);
    EXPECT_EQ(opened->Status(), RewardStatus::Claimed);
    EXPECT_EQ(opened->Id(), -1);
    EXPECT_EQ(opened->Items()[1], reward->Boosters()[0]->Items()[1]);
}

TEST_F(RewardModelTest, RewardHelperMapsSourcesByName) {
    using Tarsk::Code::Helper::RewardHelper;
    EXPECT_EQ(RewardHelper::ToRewardSource(::GrantedItemPackInfo_Source_OTHER), RewardSource::OTHER);
    // The raw numbers matter as well as the names, because authored JSON stores the source as a
    // number: 6 loads as MINIGAME in a test below.
    EXPECT_EQ(static_cast<int>(RewardSource::OTHER), 1);
    EXPECT_EQ(RewardHelper::FromRewardSource(RewardSource::OTHER), ::GrantedItemPackInfo_Source_OTHER);
    EXPECT_EQ(RewardHelper::ToRewardSource(::GrantedItemPackInfo_Source_EVENT_PROGRESS),
              RewardSource::EVENT_PROGRESS);
    EXPECT_EQ(static_cast<int>(RewardSource::EVENT_PROGRESS), 3);
    EXPECT_EQ(RewardHelper::ToRewardSource(::GrantedItemPackInfo_Source_MINIGAME), RewardSource::MINIGAME);
    EXPECT_EQ(static_cast<int>(RewardSource::MINIGAME), 6);
    // Going there and back must give the starting number for 0 to 6, so no two wire sources may
    // share one reward source.
    for (int wire = 0; wire < 7; ++wire)
        EXPECT_EQ(RewardHelper::FromRewardSource(
                      RewardHelper::ToRewardSource(static_cast<::GrantedItemPackInfo_Source>(wire))),
                  wire);
    // These are the values just outside the range at either end. The message has to name the
    // argument and the rejected number.
    for (int bad : {7, -1}) {
        try {
            RewardHelper::ToRewardSource(static_cast<::GrantedItemPackInfo_Source>(bad));
            FAIL() << bad;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("'type'"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(std::to_string(bad)), std::string::npos);
        }
    }
    EXPECT_THROW(RewardHelper::FromRewardSource(static_cast<RewardSource>(7)),
                 Engine::ArgumentOutOfRangeException);
}

TEST_F(RewardModelTest, SerializableRewardsLoadCopyAndClaimIndependently) {
    Tarsk::SerializableRewardModel authored;
    // The items' own status numbers are 0 and 2, yet both read back as Granted, which is also the
    // reward's status after this load.
    Engine::Fields::FromJsonOverwrite(R"({"id": 5, "source": 6, "status": 1, "xp": 30, "items": [)"
                                      R"({"itemType": 0, "amount": 40, "itemId": "", "status": 0},)"
                                      R"({"itemType": 2, "amount": 3, "itemId": "p1", "status": 2}]})",
                                      authored);
    EXPECT_EQ(authored.Id(), 5);
    EXPECT_EQ(authored.Source(), RewardSource::MINIGAME);
    EXPECT_EQ(authored.XP(), 30);
    EXPECT_EQ(Lines(authored.Items()), (Strings{"SC '' 40 Granted", "Lure p1 3 Granted"}));
    EXPECT_FALSE(authored.HasBooster());

    const auto item = authored.Items()[0];
    const auto first = item->Amount();
    const auto second = item->Amount();
    EXPECT_EQ(first, second);
    EXPECT_NE(&first, &second);

    // The item's listener adds 1 and the reward's adds 10, so the total tells which of them
    // announced something.
    int heard = 0;
    item->AddUpdateListener([&heard] { ++heard; });
    authored.AddUpdateListener([&heard] { heard += 10; });
    const auto copy = authored.Clone();
    copy->SetStatus(RewardStatus::Claimed);
    // Setting the status of this kind of reward does not touch its items, so the copy's items are
    // claimed one by one. The count must stay 0: a clone takes neither the listeners nor the item
    // objects along.
    for (const auto& copied : copy->Items())
        copied->SetStatus(RewardStatus::Claimed);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(authored.Status(), RewardStatus::Granted);
    EXPECT_EQ(Lines(authored.Items()), (Strings{"SC '' 40 Granted", "Lure p1 3 Granted"}));
    EXPECT_EQ(Lines(copy->Items()), (Strings{"SC '' 40 Claimed", "Lure p1 3 Claimed"}));
    EXPECT_NE(copy->Items()[0], authored.Items()[0]);

    // Status alone announces the reward, not its items.
    authored.SetStatus(RewardStatus::ToGet);
    // Exactly 10 means that the reward announced itself once and the item kept silent.
    EXPECT_EQ(heard, 10);
    EXPECT_EQ(authored.Items()[0]->Status(), RewardStatus::Granted);

    // A load that fails keeps the items there were.
    EXPECT_THROW(Engine::Fields::FromJsonOverwrite(R"({"items": [{"amount": "many"}]})", authored),
                 Engine::ArgumentException);
    // The same item object must still be in the list, so a failed load may not even replace it
    // with an equal one.
    EXPECT_EQ(authored.Items()[0], item);

    // The claimed copy is written out and read back, to show that the status, ids and amounts
    // survive the round trip.
    const auto text = Engine::Fields::ToJsonText(*copy);
    Tarsk::SerializableRewardModel reloaded;
    Engine::Fields::FromJsonOverwrite(text, reloaded);
    EXPECT_EQ(Lines(reloaded.Items()), (Strings{"SC '' 40 Claimed", "Lure p1 3 Claimed"}));
}
