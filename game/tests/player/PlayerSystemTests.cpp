/*
 * Checks how PlayerSystem applies changes to the PlayerModel given to Load and announces them
 * through its signals. SignalledSystem writes four signals into one list, so a test can assert the
 * order across signals as well as what they carry. Other tests run the system before Load, without
 * signals, or in a started context where the content links locations to weapons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/tests/player/PlayerTestSupport.h"
#include "messages/messages.pb.h"

using Tarsk::Model::PlayerModel;
using Tarsk::Systems::PlayerSystem;

namespace {

// A player system with all four signals, recording what they carry in order.
struct SignalledSystem {
    SignalledSystem() {
        currency->AddListener([this](const ::Currency& kind, const std::string& token, const int& amount) {
            // The kind is written as its enum number, so in the expected lists 0 is soft currency,
            // 1 hard currency, 2 a prey token and 3 a weapon token.
            heard.push_back("currency " + std::to_string(kind) + " '" + token + "' " +
                            std::to_string(amount));
        });
        prey->AddListener([this](const std::string& token, const int& amount) {
            heard.push_back("prey " + token + " " + std::to_string(amount));
        });
        weapon->AddListener([this](const std::string& token, const int& amount) {
            heard.push_back("weapon " + token + " " + std::to_string(amount));
        });
        loaded->AddListener([this] { heard.push_back("loaded"); });
    }

    std::shared_ptr<Tarsk::Model::PlayerCurrencyAmountChanged> currency =
        std::make_shared<Tarsk::Model::PlayerCurrencyAmountChanged>();
    std::shared_ptr<Tarsk::Model::PlayerPreyTokenAmountChanged> prey =
        std::make_shared<Tarsk::Model::PlayerPreyTokenAmountChanged>();
    std::shared_ptr<Tarsk::Model::PlayerWeaponTokenAmountChanged> weapon =
        std::make_shared<Tarsk::Model::PlayerWeaponTokenAmountChanged>();
    std::shared_ptr<Tarsk::Systems::PlayerLoadedSignal> loaded =
        std::make_shared<Tarsk::Systems::PlayerLoadedSignal>();
    // Members are initialised in the order they are declared, so the system has to stay below the
    // four signals it is built from. Moved above them, it would receive pointers that are not yet
    // constructed.
    std::shared_ptr<PlayerSystem> system = std::make_shared<PlayerSystem>(currency, prey, weapon, loaded);
    std::vector<std::string> heard;
};

} // namespace

TEST(PlayerSystem, TokenAdditionsAnnounceTokenThenCurrencyWithTheNewAmount) {
    SignalledSystem s;
    s.system->Load(std::make_shared<PlayerModel>());
    s.system->AddPreyToken("pt_boar", 3);
    s.system->AddPreyToken("pt_boar", 2);
    s.system->AddWeaponToken("wt_w_carbine", 4);
    s.system->AddSoftCurrency(10);
    s.system->AddHardCurrency(-2);
    // A token addition is announced twice, first by its own signal and then as a currency. The
    // amounts are the new totals and not the steps: adding 3 and then 2 gives 3 and then 5. Soft
    // and hard currency have no token id and carry an empty one, and a balance may go below zero,
    // as the -2 shows.
    EXPECT_EQ(s.heard, (std::vector<std::string>{"loaded", "prey pt_boar 3", "currency 2 'pt_boar' 3",
                                                 "prey pt_boar 5", "currency 2 'pt_boar' 5",
                                                 "weapon wt_w_carbine 4", "currency 3 'wt_w_carbine' 4",
                                                 "currency 0 '' 10", "currency 1 '' -2"}));
    EXPECT_EQ(s.system->GetWeaponTokenAmount("wt_w_carbine"), 4);
    EXPECT_EQ(s.system->GetWeaponTokenAmount(std::nullopt), 0);
}

TEST(PlayerSystem, BeforeLoadOnlySoftAndHardCurrencyAnnounceAZeroBalance) {
    SignalledSystem s;
    s.system->AddSoftCurrency(10);
    s.system->AddHardCurrency(3);
    s.system->AddPreyToken("pt_boar", 3);
    s.system->AddWeaponToken("wt_w_carbine", 3);
    // The 10 and the 3 are neither applied nor remembered: without a model the balance reads 0,
    // and that is what is announced. The two token additions stay silent.
    EXPECT_EQ(s.heard, (std::vector<std::string>{"currency 0 '' 0", "currency 1 '' 0"}));
    EXPECT_FALSE(s.system->Player());
    EXPECT_EQ(s.system->GetPlayerLevel(), 0);
    EXPECT_FALSE(s.system->GetWeaponModel("w_carbine"));
    // There is no weapon to unlock the trait on, so the call only has to return without failing.
    s.system->UnlockTrait("w_carbine", "carbine_damage", "", 1);
}

TEST(PlayerSystem, WithoutSignalsTheModelStillChanges) {
    // Built without any signal, so each announcement has to be skipped when there is nothing to
    // send it through, and the change to the model must not depend on it.
    auto system = std::make_shared<PlayerSystem>();
    auto player = std::make_shared<PlayerModel>();
    system->Load(player);
    system->AddSoftCurrency(7);
    system->AddPreyToken("pt_boar", 2);
    system->AddWeaponToken("wt_w_carbine", 1);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 7);
    EXPECT_EQ(player->GetPreyTokenAmount("pt_boar"), 2);
    EXPECT_EQ(player->GetWeaponTokenAmount("wt_w_carbine"), 1);
}

TEST(PlayerSystem, AScoreThatIsBothRecordsUpdatesBothWithRecordsOfTheirOwn) {
    auto system = std::make_shared<PlayerSystem>();
    auto player = std::make_shared<PlayerModel>();
    system->Load(player);
    // The first of the two closing flags marks the prey as killed. Without it neither badge would
    // count, and the system would have nothing to store.
    const Tarsk::Model::PreyScoreModel both(
        "boar", 800, 3, {::PLAYER_PREY_RECORD, ::PLAYER_CROSS_PREY_RECORD}, 0, 3, true, true);
    ASSERT_TRUE(both.IsHighscore() && both.IsCross());
    system->UpdatePreyRecords(both);
    const auto record = player->GetBestHunt("boar");
    const auto cross = player->CrossPreyRecord()->Value();
    ASSERT_TRUE(record && cross);
    // The two records have equal contents but must be separate objects, so that a later change to
    // one does not alter the other.
    EXPECT_NE(record, cross);
    EXPECT_EQ(record->Score(), 800);
    EXPECT_EQ(cross->Score(), 800);
    EXPECT_EQ(cross->Stars(), 3);

    const Tarsk::Model::PreyScoreModel neither("stag", 100, 1, {}, 0, 3, true, true);
    // The badges decide, not the scores: stag has no record yet, but without a badge its 100
    // points are not stored, and the cross record remains the same object.
    system->UpdatePreyRecords(neither);
    EXPECT_FALSE(player->GetBestHunt("stag"));
    EXPECT_EQ(player->CrossPreyRecord()->Value(), cross);
}

class PlayerSystemInContext : public PlayerTest::PlayerFixture {};

TEST_F(PlayerSystemInContext, LocalOperationsAndTheLocationsWeapon) {
    Start();
    auto task = players->RandomizeName();
    // These operations are local: the task is already complete when it is returned, so the test
    // does not step the engine to wait for it. The same holds for the name and avatar changes
    // further down.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "");
    players->OpenProfile();

    // The player has no weapon models before the content is set.
    auto player = std::make_shared<PlayerModel>();
    players->Load(player);
    // The content knows the location's weapon, but the result is the player's own model of it. It
    // is therefore null until SetContent has created the weapon models.
    EXPECT_FALSE(players->GetWeaponForLocation("loc_mirebank"));
    player->SetContent(content->Content());
    EXPECT_EQ(players->GetWeaponForLocation("loc_mirebank"), player->GetWeaponModel("w_scattergun"));
    // The overload for a location model must agree with the lookup by id; here the id is the only
    // telling argument.
    const Tarsk::Model::LocationModel location("loc_fernwood", 0, 0, 0, 0, 1, false);
    EXPECT_EQ(players->GetWeaponForLocation(location), player->GetWeaponModel("w_carbine"));
    EXPECT_FALSE(players->GetWeaponForLocation("loc_none"));

    // Completion alone is not enough, so the checks below make sure that the new name and avatar
    // have reached the loaded model.
    ASSERT_TRUE(players->ChangeName("Ash").IsCompleted());
    ASSERT_TRUE(players->ChangeAvatar("avatar_ranger").IsCompleted());
    EXPECT_EQ(player->Name()->Value(), "Ash");
    EXPECT_EQ(player->Avatar()->Value(), "avatar_ranger");
    players->UnlockTrait("w_carbine", "carbine_rof", "", 0.5f);
    EXPECT_TRUE(player->GetWeaponModel("w_carbine")->IsTraitUnlocked("carbine_rof"));
}
