/*
 * Checks the rules that decide whether a lure can be upgraded, and the watchers that keep that
 * answer, a progress ratio or an icon current. The fixture loads packed content into a test
 * context and then loads a player, whose wallet and lures the tests change. A watcher is switched
 * on with On before its value is read; after that, changes to the lure, the equipped lure or the
 * wallet reach it without a further call. Expected values follow from the packed prices and lure
 * counts, so a change to that content changes them too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/player/LureModel.h"
#include "game/player/LureModelExtensions.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "messages/messages.pb.h"

using Tarsk::Model::PlayerModel;
using Tarsk::Systems::LureModel;
using Tarsk::Systems::LureModelExtensions;
using Tarsk::Systems::LureUpgradeAvailability;

namespace {

std::shared_ptr<LureModel> MakeLure(const std::string& preyId, int level, int amount) {
    ::Lure record;
    record.set_prey_id(preyId);
    record.set_level(level);
    record.set_amount(amount);
    return std::make_shared<LureModel>(record);
}

} // namespace

// The packed boar: levels 1 to 5 need 2, 3, 4, 5 and then no more lures, and cost 100 SC, 10 HC,
// 15 "pt_boar" tokens and 400 SC; 3 lure levels are visible.
class LureUpgrade : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        players = std::make_shared<Tarsk::Systems::PlayerSystem>();
    }
    // Loads the content first, then fills the wallet and loads the player. With allLevelsVisible
    // the visible count becomes 0, which lifts the limit, so level 3 can be tested for its price
    // instead of giving MaxLevel.
    void StartWith(int soft, bool allLevelsVisible = false) {
        std::string text = PlayerTest::PackedText();
        if (allLevelsVisible) {
            const std::string visible = "\"visibleLureLevels\":3";
            // If the packed text no longer holds this entry, find returns npos and replace throws,
            // so the fixture cannot go on with unedited content.
            text.replace(text.find(visible), visible.size(), "\"visibleLureLevels\":0");
        }
        // Kept so that a test can edit the same text and load it again.
        packed = text;
        Start(players);
        player->AddSoftCurrency(soft);
        players->Load(player);
    }
    void Start(std::shared_ptr<Tarsk::Systems::PlayerSystem> system) {
        players = std::move(system);
        // Both callbacks are set before Create, which builds the context with the signal and the
        // two systems that the content load below relies on.
        context->addSignals = [](Tarsk::Testing::TestContext& c) {
            c.Signals().Add<Tarsk::Systems::ContentLoadedSignal>();
        };
        context->addSystems = [this](Tarsk::Testing::TestContext& c) {
            c.Add<Tarsk::Systems::IContentSystem>(content);
            c.Add<Tarsk::Systems::IPlayerSystem>(players);
        };
        context->Create(nullptr);
        auto loading = content->LoadLocal(packed);
        // Loading finishes over engine steps, so frames are run until it completes.
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
    }
    std::string packed;
    std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
};

TEST_F(LureUpgrade, RulesInOrder) {
    StartWith(1000);
    // The wallet holds 1000 SC and no HC, and a row meets the rules in turn. Level 3 with 99 lures
    // is MaxLevel because 3 levels are visible, before lures or money count. Level 1 with 1 lure
    // lacks one of the 2 it needs, though 100 SC is affordable. Level 2 with 3 lures has enough
    // but cannot pay 10 HC.
    const struct {
        const char* name;
        std::string prey;
        int level;
        int amount;
        LureUpgradeAvailability expected;
    } cases[] = {
        {"never owned, though affordable", "boar", 0, 0, LureUpgradeAvailability::None},
        {"last content level", "boar", 5, 99, LureUpgradeAvailability::MaxLevel},
        {"last visible level", "boar", 3, 99, LureUpgradeAvailability::MaxLevel},
        {"past the prey's levels", "boar", 9, 99, LureUpgradeAvailability::MaxLevel},
        {"too few lures", "boar", 1, 1, LureUpgradeAvailability::NotEnoughAmount},
        {"enough and affordable", "boar", 1, 2, LureUpgradeAvailability::Available},
        {"enough without the hard currency", "boar", 2, 3, LureUpgradeAvailability::NoMoney},
        {"prey left the content", "gone", 2, 5, LureUpgradeAvailability::None},
    };
    for (const auto& c : cases) {
        const auto lure = MakeLure(c.prey, c.level, c.amount);
        EXPECT_EQ(lure->GetUpgradeAvailability(context), c.expected) << c.name;
        // The direct call and the watcher must give the same answer for each row.
        const auto watcher = LureModelExtensions::UpgradeWatcher(lure, context);
        watcher->On();
        EXPECT_EQ(watcher->Value(), c.expected) << c.name;
    }
}

TEST_F(LureUpgrade, EarningCurrencyTurnsTheWatcherAvailable) {
    StartWith(50);
    const auto lure = MakeLure("boar", 1, 2);
    const auto watcher = LureModelExtensions::UpgradeWatcher(lure, context);
    const auto can = LureModelExtensions::CanUpgradeWatcher(lure, context);
    std::vector<LureUpgradeAvailability> heard;
    watcher->AddUpdateListener([&](const LureUpgradeAvailability& v) { heard.push_back(v); });
    watcher->On();
    can->On();
    EXPECT_EQ(watcher->Value(), LureUpgradeAvailability::NoMoney);
    EXPECT_FALSE(can->Value());
    // 50 + 20 + 30 reaches the price of 100 exactly. One sum goes in through the player model and
    // the other through the player system, so the watcher has to follow both ways.
    player->AddSoftCurrency(20);
    players->AddSoftCurrency(30);
    EXPECT_EQ(watcher->Value(), LureUpgradeAvailability::Available);
    EXPECT_TRUE(can->Value());
    player->AddSoftCurrency(5);
    // One entry only: the NoMoney found at On is not announced, and neither the step to 70 nor the
    // later one to 105 changes the answer.
    EXPECT_EQ(heard, (std::vector<LureUpgradeAvailability>{LureUpgradeAvailability::Available}));
    // With 1 lure of the 2 needed, the missing lure is reported although the price is covered.
    lure->ChangeAmount(1);
    EXPECT_EQ(watcher->Value(), LureUpgradeAvailability::NotEnoughAmount);
}

TEST_F(LureUpgrade, ATokenPricedLevelTurnsAvailableAsAHeldTokenGrows) {
    // Level 3 has to be below the visible limit here, or the answer would be MaxLevel whatever the
    // tokens.
    StartWith(0, true);
    player->AddPreyToken("pt_boar", 3);
    const auto lure = MakeLure("boar", 3, 4);
    const auto watcher = LureModelExtensions::UpgradeWatcher(lure, context);
    watcher->On();
    EXPECT_EQ(watcher->Value(), LureUpgradeAvailability::NoMoney);
    // 3 + 12 = 15 tokens, just the price of level 3; the 4 lures it needs are already there.
    player->AddPreyToken("pt_boar", 12);
    EXPECT_EQ(watcher->Value(), LureUpgradeAvailability::Available);
}

TEST_F(LureUpgrade, ProgressIsAmountOverNextLevel) {
    StartWith(0);
    // The divisor is the number of lures the current level needs: 1 / 2 = 0.5 and 3 / 2 = 1.5.
    // Where there is no such number, the result is 0 rather than a division by zero.
    const struct {
        std::string prey;
        int level;
        int amount;
        float expected;
    } cases[] = {
        {"boar", 1, 1, 0.5f}, {"boar", 1, 3, 1.5f}, // not capped
        {"boar", 5, 7, 0.0f},                       // no next level
        {"boar", 9, 7, 0.0f},                       // past the prey's levels
        {"gone", 1, 7, 0.0f},
    };
    for (const auto& c : cases) {
        const auto lure = MakeLure(c.prey, c.level, c.amount);
        const auto progress = LureModelExtensions::ProgressWatcher(lure, context);
        progress->On();
        EXPECT_FLOAT_EQ(progress->Value(), c.expected) << c.prey << " " << c.level << " " << c.amount;
    }
    const auto lure = MakeLure("boar", 1, 1);
    const auto progress = LureModelExtensions::ProgressWatcher(lure, context);
    progress->On();
    lure->ChangeLevel(2);
    lure->ChangeAmount(6);
    // Level 2 needs 3 lures, so 6 / 3 = 2. Both the new level and the new amount must have reached
    // the watcher.
    EXPECT_FLOAT_EQ(progress->Value(), 2.0f);
}

TEST_F(LureUpgrade, HeldLureWatchersFollowTheEquippedLure) {
    StartWith(1000);
    player->AddLure("boar", 2);
    player->AddLure("stag", 0);
    const auto& prey = content->Content()->prey;
    // These watchers are made from the player's equipped-lure value and not from one lure, so they
    // must move to the next lure when it changes. None is equipped yet, which gives a null icon
    // and None.
    const auto icon = LureModelExtensions::IconSmallWatcher(player->EquippedLure(), context);
    const auto typeIcon = LureModelExtensions::TypeIconBigWatcher(player->EquippedLure(), context);
    const auto upgrade = LureModelExtensions::UpgradeWatcher(player->EquippedLure(), context);
    const auto can = LureModelExtensions::CanUpgradeWatcher(player->EquippedLure(), context);
    icon->On();
    typeIcon->On();
    upgrade->On();
    can->On();
    EXPECT_FALSE(icon->Value());
    EXPECT_EQ(upgrade->Value(), LureUpgradeAvailability::None);
    EXPECT_FALSE(can->Value());

    player->ChangeLure("boar");
    // The lines below dereference the icon, so the test stops here if it is null.
    ASSERT_TRUE(icon->Value());
    EXPECT_EQ(icon->Value()->name, prey.at("boar").iconSmall->assetName);
    EXPECT_EQ(typeIcon->Value()->name, prey.at("boar").iconTypeBig->assetName);
    EXPECT_EQ(upgrade->Value(), LureUpgradeAvailability::Available);
    EXPECT_TRUE(can->Value());

    player->ChangeLure("stag");
    ASSERT_TRUE(icon->Value());
    EXPECT_EQ(icon->Value()->name, prey.at("stag").iconSmall->assetName);
    EXPECT_EQ(upgrade->Value(), LureUpgradeAvailability::NotEnoughAmount);
    EXPECT_FALSE(can->Value());
    // The held lure's own changes and the wallet still reach the watcher.
    player->AddLure("stag", 2);
    EXPECT_EQ(upgrade->Value(), LureUpgradeAvailability::Available);
    // Spends the whole wallet, so the 100 SC for level 1 can no longer be paid.
    player->AddSoftCurrency(-1000);
    EXPECT_EQ(upgrade->Value(), LureUpgradeAvailability::NoMoney);

    // The player owns no lure of this id, so the watchers fall back to the values they had before
    // one was equipped.
    player->ChangeLure("none");
    EXPECT_FALSE(icon->Value());
    EXPECT_EQ(upgrade->Value(), LureUpgradeAvailability::None);
    EXPECT_FALSE(can->Value());

    // A prey id without content gives an empty source, not none.
    const auto gone = LureModelExtensions::IconCardWatcher(MakeLure("gone", 1, 1), context);
    ASSERT_TRUE(gone->Value());
    EXPECT_TRUE(gone->Value()->IsEmpty());
}

// A watcher keeps what it read of its lure's level only while the content model stays: after a new
// load, the next balance change reads the new price.
TEST_F(LureUpgrade, AWatcherReadsTheLevelAgainFromANewContentModel) {
    StartWith(150);
    const auto lure = MakeLure("boar", 1, 2);
    const auto watcher = LureModelExtensions::UpgradeWatcher(lure, context);
    watcher->On();
    EXPECT_EQ(watcher->Value(), LureUpgradeAvailability::Available);

    std::string dearer = packed;
    // Finds the first 100 SC price in the text, which is that of the boar's level 1, and makes it
    // ten times as high.
    const std::string price = R"({"currency":"SC","amount":100})";
    dearer.replace(dearer.find(price), price.size(), R"({"currency":"SC","amount":1000})");
    auto loading = content->LoadLocal(dearer);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
    loading.Result();
    // The balance of 151 covers the old price of 100 but not the new 1000, so NoMoney can come
    // only from the new content.
    players->AddSoftCurrency(1);
    EXPECT_EQ(watcher->Value(), LureUpgradeAvailability::NoMoney);
    EXPECT_EQ(lure->GetUpgradeAvailability(context), LureUpgradeAvailability::NoMoney);
}

// Shared can-upgrade watchers of one lure follow the player of their making: one made after another
// player is loaded is not the earlier player's.
TEST_F(LureUpgrade, ASharedWatcherIsTheSameLureContextAndPlayersOnly) {
    StartWith(150);
    const auto lure = MakeLure("boar", 1, 2);
    const auto first = LureModelExtensions::SharedCanUpgradeWatcher(lure, context);
    const auto again = LureModelExtensions::SharedCanUpgradeWatcher(lure, context);
    first->On();
    again->On();
    EXPECT_TRUE(first->Value());
    // 150 - 100 leaves 50, below the price of 100, and both handles must show it.
    players->AddSoftCurrency(-100);
    EXPECT_FALSE(first->Value());
    EXPECT_FALSE(again->Value());

    const auto other = std::make_shared<PlayerModel>();
    // The second player needs content of its own before it is loaded in place of the first.
    other->SetContent(PlayerTest::PackedContent());
    players->Load(other);
    const auto later = LureModelExtensions::SharedCanUpgradeWatcher(lure, context);
    later->On();
    EXPECT_FALSE(later->Value());
    // The second player goes from 0 to 100, the exact price. The first still has 50, so a watcher
    // that followed that player would stay false.
    other->AddSoftCurrency(100);
    EXPECT_TRUE(later->Value());
}
