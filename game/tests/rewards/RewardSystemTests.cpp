/*
 * Exercises claiming from registration through to the currencies, lures, tokens, buffs and vanity
 * items of a real player model. The fixture puts a content system, a player system and the reward
 * system into one context; a test loads the player, registers rewards under ids, claims them by id
 * and then reads back the player and the statuses. Reward and item objects are shared with the
 * system, so a test keeps its pointer and watches Granted turn into Claimed. Balance and XP
 * signals feed listeners that record amounts and order, or throw to break a claim half way. A test
 * that expects a claim to succeed must call players->Load first, since a claim without a loaded
 * player faults.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/rewards/RewardItemGenerator.h"
#include "game/rewards/RewardModel.h"
#include "game/rewards/RewardSystem.h"
#include "game/rewards/SerializableRewardModel.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "game/tests/rewards/RewardTestSupport.h"

using Tarsk::IRewardItemModel;
using Tarsk::RewardItemGenerator;
using Tarsk::RewardItemModel;
using Tarsk::RewardItemType;
using Tarsk::RewardModel;
using Tarsk::RewardStatus;
using Tarsk::Content::Model::Enums::RewardSource;
using ItemList = std::vector<std::shared_ptr<IRewardItemModel>>;

namespace {

// Takes the amount before the status, the reverse of the constructor it calls, so that the status
// can default to Granted, the state in which a claim applies an item.
std::shared_ptr<IRewardItemModel> Item(RewardItemType type, std::optional<std::string> id, int amount,
                                       RewardStatus status = RewardStatus::Granted) {
    return std::make_shared<RewardItemModel>(type, std::move(id), status, amount);
}

// Fills a BoosterInfo with one drawn card entry and one soft currency entry. Booster("b1", "p2",
// 2, 50) therefore opens into 2 lures of p2 and 50 soft currency when claimed.
std::shared_ptr<Tarsk::BoosterRewardItemModel> Booster(const std::string& id, const std::string& preyId,
                                                       int cards, int softCurrency) {
    ::BoosterInfo info;
    info.set_booster_id(id);
    // The add_ calls return pointers to entries that info itself owns, so they are filled in place
    // and must not be freed or used after info is gone.
    auto* card = info.add_drawn_cards();
    card->set_prey_id(preyId);
    card->set_amount(cards);
    auto* currency = info.add_currencies();
    currency->set_currency(::SC);
    currency->set_amount(softCurrency);
    return std::make_shared<Tarsk::BoosterRewardItemModel>(id, RewardStatus::Granted, 1, info);
}

// A booster item holding any items, such as another booster.
class HeldBooster : public Tarsk::BoosterRewardItemModel {
public:
    // The base receives an empty BoosterInfo, so the items passed here are the whole content,
    // reached through the Items() override. Inside the initializer's parentheses the name items
    // means the parameter, not the member.
    explicit HeldBooster(ItemList items)
        : BoosterRewardItemModel("held", RewardStatus::Granted, 1, ::BoosterInfo()), items(std::move(items)) {
    }
    const ItemList& Items() const override { return items; }

private:
    ItemList items;
};

// The packed content, a player system with its balance signals and a loaded player without lures.
class RewardSystemTest : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        players = std::make_shared<Tarsk::Systems::PlayerSystem>(currency, prey, weapon, nullptr);
        // Both callbacks are assigned before Create, so that they are in place when the context is
        // built. They hand over the fixture's own objects, which lets a test talk to the same
        // systems the context holds.
        context->addSystems = [this](Tarsk::Testing::TestContext& c) {
            c.Add<Tarsk::Systems::IContentSystem>(content);
            c.Add<Tarsk::Systems::IPlayerSystem>(players);
            c.Add<Tarsk::IRewardSystem>(rewards);
        };
        context->addSignals = [](Tarsk::Testing::TestContext& c) {
            c.Signals().Add<Tarsk::Systems::ContentLoadedSignal>();
        };
        context->Create(nullptr);
        // Loading is asynchronous, so the engine is stepped until the task completes. Result()
        // then rethrows a failed load, which stops the test here instead of letting it run on
        // without content.
        auto loading = content->LoadLocal(PlayerTest::PackedText());
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
        player->SetContent(PlayerTest::PackedContent());
        // Keeps every announced amount in order, so a test can tell no announcement, a single one
        // and a repeated one apart.
        context->Signals().Get<Tarsk::Model::XpGainedSignal>()->AddListener(
            [this](const int& xp) { xpHeard.push_back(xp); });
    }
    // The generator's content is static and would outlive the fixture. Clearing it keeps one
    // test's content out of the next, where the last test relies on finding it empty.
    void TearDown() override {
        RewardItemGenerator::content = nullptr;
        PlayerFixture::TearDown();
    }

    // Returns the very object the system now holds under the id, so status changes made by a claim
    // show through the returned pointer.
    std::shared_ptr<Tarsk::IRewardModel> Register(std::int64_t id, ItemList items, int xp = 0,
                                                  RewardStatus status = RewardStatus::Granted) {
        auto reward = std::make_shared<RewardModel>(id, status, std::move(items), xp, RewardSource::OTHER);
        rewards->RegisterReward(reward);
        return reward;
    }

    // Asserts that the claim is finished as soon as it returns, without stepping a frame. Result()
    // rethrows the exception of a failed claim, so tests that expect a fault call rewards->Claim
    // directly.
    void Claim(std::int64_t id) {
        auto claim = rewards->Claim(id);
        ASSERT_TRUE(claim.IsCompleted());
        claim.Result();
    }

    // A prey without a lure model counts as 0, which lets tests ask about preys the player never
    // received.
    int Lures(const std::string& preyId) const {
        auto lure = player->GetLureModel(preyId);
        return lure ? lure->Amount()->Value() : 0;
    }
    // The kind must already have an entry in the player's buff map, as RADAR has once the player
    // is loaded, because the found entry is read directly.
    int Buff(::Buff kind) const { return (*player->Buffs()->Value().find(kind)).second->Amount()->Value(); }

    // These signals go into the player system's constructor and are also what tests listen to.
    // Being members, they exist before SetUp runs.
    std::shared_ptr<Tarsk::Model::PlayerCurrencyAmountChanged> currency =
        std::make_shared<Tarsk::Model::PlayerCurrencyAmountChanged>();
    std::shared_ptr<Tarsk::Model::PlayerPreyTokenAmountChanged> prey =
        std::make_shared<Tarsk::Model::PlayerPreyTokenAmountChanged>();
    std::shared_ptr<Tarsk::Model::PlayerWeaponTokenAmountChanged> weapon =
        std::make_shared<Tarsk::Model::PlayerWeaponTokenAmountChanged>();
    std::shared_ptr<Tarsk::RewardSystem> rewards = std::make_shared<Tarsk::RewardSystem>();
    std::shared_ptr<Tarsk::Model::PlayerModel> player = std::make_shared<Tarsk::Model::PlayerModel>();
    std::vector<int> xpHeard;
};

} // namespace

TEST_F(RewardSystemTest, OnlyRegisteredGrantedRewardsAreClaimed) {
    players->Load(player);
    // An unknown id yields no reward, and claiming it completes without an error or any effect.
    EXPECT_FALSE(rewards->GetReward(1));
    Claim(1);
    // Only Granted can be claimed. Had either of these two gone through, the player would hold 10
    // soft currency and 5 XP would have been heard.
    Register(2, {Item(RewardItemType::SC, std::nullopt, 10)}, 5, RewardStatus::ToGet);
    Register(3, {Item(RewardItemType::SC, std::nullopt, 10)}, 5, RewardStatus::Claimed);
    Claim(2);
    Claim(3);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 0);
    EXPECT_TRUE(xpHeard.empty());
    EXPECT_EQ(rewards->GetReward(2)->Status(), RewardStatus::ToGet);
    EXPECT_TRUE(rewards->InitialRewards().empty());

    // A later registration under the same id replaces the earlier.
    auto replacement = Register(2, {}, 0);
    EXPECT_EQ(rewards->GetReward(2), replacement);
}

TEST_F(RewardSystemTest, AClaimAppliesTheItemsAnnouncesTheXpOnceAndEndsClaimed) {
    players->Load(player);
    auto reward =
        Register(7, {Item(RewardItemType::SC, std::nullopt, 100), Item(RewardItemType::Lure, "p1", 3)}, 40);
    // Carries 0 XP to show that such a claim sends no signal at all: after it xpHeard is still
    // {40}, not {40, 0}.
    auto quiet = Register(8, {Item(RewardItemType::HC, std::nullopt, 2)}, 0);
    Claim(7);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 100);
    EXPECT_EQ(Lures("p1"), 3);
    EXPECT_EQ(xpHeard, std::vector<int>{40});
    EXPECT_EQ(reward->Status(), RewardStatus::Claimed);
    // Items carry a status of their own beside the reward's, and a complete claim has to move
    // both.
    for (const auto& item : reward->Items())
        EXPECT_EQ(item->Status(), RewardStatus::Claimed);

    // The reward is Claimed by now, so a second claim changes nothing: the balance stays at 100
    // instead of reaching 200, and 40 is not announced again.
    Claim(7);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 100);
    EXPECT_EQ(xpHeard, std::vector<int>{40});
    Claim(8);
    EXPECT_EQ(player->GetHardCurrencyAmount(), 2);
    EXPECT_EQ(xpHeard, std::vector<int>{40});
    EXPECT_EQ(quiet->Status(), RewardStatus::Claimed);
}

TEST_F(RewardSystemTest, BoostersAreOpenedIntoThePlayerNestedOnesToo) {
    players->Load(player);
    auto outer = Booster("b1", "p2", 2, 50);
    auto reward = Register(1, {outer}, 0);
    Claim(1);
    EXPECT_EQ(Lures("p2"), 2);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 50);
    // The drawn contents are marked as well, not just the booster that held them.
    for (const auto& item : outer->Items())
        EXPECT_EQ(item->Status(), RewardStatus::Claimed);

    // A booster inside a booster.
    auto inner = Booster("b3", "p3", 4, 1);
    // The wrapper has no cards or currency of its own, so what arrives must come from two levels
    // down: 4 lures of p3, and 1 soft currency on top of the earlier 50.
    auto wrapper = std::make_shared<HeldBooster>(ItemList{inner});
    Register(2, {wrapper}, 0);
    Claim(2);
    EXPECT_EQ(Lures("p3"), 4);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 51);
    EXPECT_EQ(inner->Status(), RewardStatus::Claimed);
    EXPECT_EQ(wrapper->Status(), RewardStatus::Claimed);
}

TEST_F(RewardSystemTest, BuffsParseExactlyAndPlaceholdersAndUnknownVanityAddNothing) {
    players->Load(player);
    // Read before the claim so that the check rests on the increase and not on what a loaded
    // player starts with.
    const int radar = Buff(::RADAR);
    Register(1,
             {Item(RewardItemType::Buffs, "Radar", 2), Item(RewardItemType::Buffs, "radar", 5),
              RewardItemGenerator::LureRarity(Tarsk::Content::Model::Animals::Rarity::EPIC, 3,
                                              RewardStatus::Granted),
              RewardItemGenerator::PreyRarity(Tarsk::Content::Model::Animals::Rarity::RARE, 2,
                                              RewardStatus::Granted),
              Item(RewardItemType::VanityItem, "avatar_nobody", 1),
              Item(RewardItemType::VanityItem, "avatar_ranger", 1)},
             0);
    Claim(1);
    // The buff name is matched with its case. "Radar" adds 2 while "radar" is ignored; accepting
    // both would add 7.
    EXPECT_EQ(Buff(::RADAR), radar + 2);
    // The rarity items stand for a yet unchosen animal, so the 3 EPIC lures and the 2 RARE preys
    // leave both collections empty.
    EXPECT_TRUE(player->Lures()->Value().empty());
    EXPECT_TRUE(player->PreyTokens()->Value().empty());
    // The unknown avatar is passed over without failing the claim, and the item after it is still
    // applied.
    EXPECT_EQ(player->GetAvatarVanityItemIds(), std::vector<std::string>{"avatar_ranger"});
}

TEST_F(RewardSystemTest, ClaimOfManyGoesInTheGivenOrder) {
    players->Load(player);
    std::vector<int> balances;
    // The listener receives the new balance, not the difference, so the recorded list reveals the
    // order in which rewards were applied.
    currency->AddListener(
        [&](const ::Currency&, const std::string&, const int& amount) { balances.push_back(amount); });
    Register(1, {Item(RewardItemType::SC, std::nullopt, 1)});
    Register(2, {Item(RewardItemType::SC, std::nullopt, 10)});
    Register(3, {Item(RewardItemType::SC, std::nullopt, 100)});
    // From 0, the order 3, 1, 2 gives 100, 101, 111, whereas ascending ids would give 1, 11, 111.
    // Id 9 is not registered and is skipped without ending the run.
    auto claim = rewards->Claim(std::vector<std::int64_t>{3, 9, 1, 2});
    ASSERT_TRUE(claim.IsCompleted());
    claim.Result();
    EXPECT_EQ(balances, (std::vector<int>{100, 101, 111}));
}

TEST_F(RewardSystemTest, AClaimThatFailsPartWayIsRetriedWithoutApplyingAnythingTwice) {
    players->Load(player);
    bool thrown = false;
    // Throws on the first token change only, so the first claim breaks at the third of four items
    // and the retry can get through.
    prey->AddListener([&thrown](const std::string&, const int&) {
        if (thrown) return;
        thrown = true;
        throw std::runtime_error("listener failed");
    });
    auto reward =
        Register(4,
                 {Item(RewardItemType::SC, std::nullopt, 100), Item(RewardItemType::Lure, "p1", 2),
                  Item(RewardItemType::PreyTokens, "t1", 5), Item(RewardItemType::HC, std::nullopt, 7)},
                 20);
    // The signal is raised after the tokens were added, so the 5 are there although the listener
    // threw. The item behind them is untouched, no XP is announced, and the reward stays Granted
    // so that it can be claimed again.
    auto failed = rewards->Claim(4);
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 100);
    EXPECT_EQ(Lures("p1"), 2);
    EXPECT_EQ(player->GetPreyTokenAmount("t1"), 5);
    EXPECT_EQ(player->GetHardCurrencyAmount(), 0);
    EXPECT_TRUE(xpHeard.empty());
    EXPECT_EQ(reward->Status(), RewardStatus::Granted);

    // The retry has to skip what was already applied; repeating it would give 200 soft currency, 4
    // lures and 10 tokens. Only the 7 hard currency and the 20 XP are still due.
    Claim(4);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 100);
    EXPECT_EQ(Lures("p1"), 2);
    EXPECT_EQ(player->GetPreyTokenAmount("t1"), 5);
    EXPECT_EQ(player->GetHardCurrencyAmount(), 7);
    EXPECT_EQ(xpHeard, std::vector<int>{20});
    EXPECT_EQ(reward->Status(), RewardStatus::Claimed);
}

TEST_F(RewardSystemTest, WithoutALoadedPlayerAClaimFailsAndChangesNothing) {
    // The player is deliberately not loaded here. The claim must fail before it marks anything,
    // leaving both the reward and its item Granted.
    auto reward = Register(5, {Item(RewardItemType::SC, std::nullopt, 100)}, 10);
    auto claim = rewards->Claim(5);
    ASSERT_TRUE(claim.IsFaulted());
    EXPECT_THROW(claim.Result(), Engine::InvalidOperationException);
    EXPECT_EQ(reward->Status(), RewardStatus::Granted);
    EXPECT_EQ(reward->Items()[0]->Status(), RewardStatus::Granted);
    EXPECT_TRUE(xpHeard.empty());

    // A system outside any context has no player system either.
    auto lone = std::make_shared<Tarsk::RewardSystem>();
    // The same reward can be reused because the failed claim above left it Granted.
    lone->RegisterReward(reward);
    EXPECT_TRUE(lone->Claim(5).IsFaulted());
    EXPECT_EQ(reward->Status(), RewardStatus::Granted);
}

TEST_F(RewardSystemTest, SetUpMakesEachLoadedContentTheGeneratorsSource) {
    auto init = context->Init();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted(); }));
    init.Result();
    // SetUp loaded content before Init ran, and that load is not picked up afterwards. The
    // generator gets its content from the next load that follows Init.
    EXPECT_FALSE(RewardItemGenerator::content);
    auto loading = content->LoadLocal(PlayerTest::PackedText());
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
    loading.Result();
    EXPECT_EQ(RewardItemGenerator::content, content->Content());
    // Ends the test here if no content was set, before a pack is turned into a reward.
    ASSERT_TRUE(RewardItemGenerator::content);
    ::ItemPackInfo pack;
    pack.add_boosters("booster_starter");
    EXPECT_EQ(RewardModel::FromItemPackInfo(&pack)->Boosters().size(), 1u);
}
