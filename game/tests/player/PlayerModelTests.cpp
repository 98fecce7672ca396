/*
 * Exercises PlayerModel as the state of a signed-in player: filling it from a LoginReply, changing
 * it locally and following it through the PlayerModelExtensions watchers. Several loading tests
 * start from LoadedPlayer, which sets the content before it applies the reply, while most of the
 * others start from an empty model. Many checks compare pointers and not values, because whether a
 * model object was kept or rebuilt decides if code that holds it still sees the player's current
 * state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/player/PlayerModelExtensions.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "messages/messages.pb.h"

using PlayerTest::LoadedPlayer;
using PlayerTest::Reply;
using Tarsk::Model::PlayerModel;
using Tarsk::Model::PlayerModelExtensions;

namespace {

// Gives the keys in iteration order. An expected list such as boar, stag, fox is not alphabetical,
// so comparing it also pins the order the dictionary keeps.
std::vector<std::string> Keys(const auto& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary->Value())
        keys.push_back(key);
    return keys;
}

} // namespace

TEST(PlayerModelLoad, ReadsTheSignInReply) {
    const auto player = LoadedPlayer();
    EXPECT_EQ(player->Id()->Value(), 42);
    EXPECT_EQ(player->Name()->Value(), "Rowan");
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 30);
    EXPECT_EQ(player->GetHardCurrencyAmount(), 5);
    EXPECT_EQ(player->GetPreyTokenAmount("pt_boar"), 3);
    EXPECT_EQ(player->GetPlayerLevel(), 7);
    EXPECT_EQ(player->NextLevelXp()->Value(), 120);
    // Compares pointers: the equipped lure is the very object in the lure dictionary, so a change
    // of its level or amount shows through both.
    EXPECT_EQ(player->EquippedLure()->Value(), player->GetLureModel("stag"));
    EXPECT_EQ(Keys(player->Lures()), (std::vector<std::string>{"boar", "stag", "fox"}));
    EXPECT_EQ(player->GetAvatarVanityItemIds(), (std::vector<std::string>{"avatar_hunter", "avatar_ranger"}));

    // Of the two records at 900, the one listed first.
    ASSERT_TRUE(player->CrossPreyRecord()->Value());
    EXPECT_EQ(player->CrossPreyRecord()->Value()->PreyId(), "stag");
    EXPECT_EQ(player->CrossPreyRecord()->Value()->Score(), 900);

    // Amounts from the buff list, equipped flags from the equipped list; kind 9 has no model.
    const auto& buffs = player->Buffs()->Value();
    // The models come from the content and the reply only fills them in, which is why the number
    // of entries does not depend on what the reply lists.
    EXPECT_EQ(buffs.size(), 5u);
    EXPECT_EQ(buffs.at(::RADAR)->Amount()->Value(), 4);
    EXPECT_EQ(buffs.at(::LUCK)->Amount()->Value(), 3);
    EXPECT_TRUE(buffs.at(::PRECISION)->Equipped()->Value());
    EXPECT_TRUE(buffs.at(::LUCK)->Equipped()->Value());
    EXPECT_FALSE(buffs.at(::RADAR)->Equipped()->Value());
    EXPECT_FALSE(buffs.contains(static_cast<::Buff>(9)));

    EXPECT_EQ(player->GetWeaponModel("w_carbine")->GetUnlockedTraits(),
              (std::vector<std::string>{"carbine_damage"}));
    EXPECT_EQ(player->GetWeaponModel("w_longbow")->GetUnlockedTraits(),
              (std::vector<std::string>{"bow_window"}));
    EXPECT_TRUE(player->GetWeaponModel("w_scattergun")->GetUnlockedTraits().empty());
    // An unknown weapon id gives a null pointer, not a new model, so callers have to check the
    // result.
    EXPECT_FALSE(player->GetWeaponModel("w_unknown"));
}

TEST(PlayerModelLoad, ASecondReplyKeepsLuresButRebuildsRecords) {
    const auto player = LoadedPlayer();
    const auto boar = player->GetLureModel("boar");
    player->Update(Reply("login_reply_second"));

    // Lures are merged: heron joins behind the three keys already there, and boar is still the
    // same object, so a holder of it stays up to date.
    EXPECT_EQ(Keys(player->Lures()), (std::vector<std::string>{"boar", "stag", "fox", "heron"}));
    EXPECT_EQ(player->GetLureModel("boar"), boar);
    // Records are replaced as a whole, so those from the first reply are gone and heron also
    // becomes the cross record.
    EXPECT_EQ(Keys(player->PreyRecords()), (std::vector<std::string>{"heron"}));
    EXPECT_EQ(player->CrossPreyRecord()->Value()->PreyId(), "heron");
    // The first soft currency item counts, and a negative one reads as 0; no hard currency item is 0.
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 0);
    EXPECT_EQ(player->GetHardCurrencyAmount(), 0);
    // Tokens the reply does not list stay.
    EXPECT_EQ(player->GetPreyTokenAmount("pt_boar"), 3);
}

TEST(PlayerModelLoad, WithoutRecordsTheCrossRecordIsAnEmptyOneOfTheEquippedLure) {
    ::LoginReply reply;
    auto* lure = reply.add_lures();
    lure->set_prey_id("fox");
    lure->set_level(1);
    reply.set_equipped_lure("fox");
    // No content is set on this model; the lures and the cross record come from the reply alone.
    PlayerModel withLure;
    withLure.Update(reply);
    ASSERT_TRUE(withLure.CrossPreyRecord()->Value());
    // With no record to choose from, the cross record takes its prey id from the equipped lure and
    // has 0 for score and stars.
    EXPECT_EQ(withLure.CrossPreyRecord()->Value()->PreyId(), "fox");
    EXPECT_EQ(withLure.CrossPreyRecord()->Value()->Score(), 0);
    EXPECT_EQ(withLure.CrossPreyRecord()->Value()->Stars(), 0);

    // A brand-new player: no records and no lure.
    PlayerModel fresh;
    fresh.Update(::LoginReply());
    ASSERT_TRUE(fresh.CrossPreyRecord()->Value());
    // Without a lure to name, the cross record is still an object and not null; only its prey id
    // is empty.
    EXPECT_EQ(fresh.CrossPreyRecord()->Value()->PreyId(), "");
    EXPECT_EQ(fresh.CrossPreyRecord()->Value()->Score(), 0);
    EXPECT_FALSE(fresh.EquippedLure()->Value());
}

TEST(PlayerModelChanges, AddLureCreatesAtLevelOneAndRaisesLevelZeroOnlyAboveZero) {
    PlayerModel player;
    // Creation sets level 1 even when the amount added is 0.
    player.AddLure("boar", 0);
    EXPECT_EQ(player.GetLureModel("boar")->Level()->Value(), 1);
    EXPECT_EQ(player.GetLureModel("boar")->Amount()->Value(), 0);

    ::LoginReply reply;
    auto* lure = reply.add_lures();
    // The level is left unset, so it arrives as 0. That gives a lure that exists but is still at
    // level zero, a state AddLure does not create by itself.
    lure->set_prey_id("fox");
    player.Update(reply);
    const auto fox = player.GetLureModel("fox");
    player.AddLure("fox", 0);
    EXPECT_EQ(fox->Level()->Value(), 0);
    player.AddLure("fox", -2);
    EXPECT_EQ(fox->Level()->Value(), 0);
    // The amount runs 0, 0, -2, 1: the negative step was stored and counts against the 3. Only
    // with this last addition does the level go from 0 to 1.
    player.AddLure("fox", 3);
    EXPECT_EQ(fox->Amount()->Value(), 1);
    EXPECT_EQ(fox->Level()->Value(), 1);
    EXPECT_EQ(player.GetLureModel("fox"), fox);
}

TEST(PlayerModelChanges, AListenerThatReplacesTheLureMidAddLeavesTheNewLureAlone) {
    // A listener of the amount signs in again, which replaces the lure in the dictionary while AddLure
    // is still at work on the one it found.
    PlayerModel player;
    ::LoginReply reply;
    reply.add_lures()->set_prey_id("fox");
    player.Update(reply);
    const auto fox = player.GetLureModel("fox");
    bool replaced = false;
    fox->Amount()->AddUpdateListener([&](const int&) {
        // The flag limits the listener to one sign-in, however often the amount fires, and shows
        // afterwards that it ran at all.
        if (replaced) return;
        replaced = true;
        player.Update(reply);
    });
    // AddLure has to finish on the lure it found at the start. Looking up "fox" again after the
    // amount changed would find the replacement and raise that one to level 1 instead.
    player.AddLure("fox", 3);
    ASSERT_TRUE(replaced);
    const auto fresh = player.GetLureModel("fox");
    ASSERT_NE(fresh, fox);
    EXPECT_EQ(fresh->Level()->Value(), 0) << "the new lure is not the one AddLure raised";
    EXPECT_EQ(fox->Level()->Value(), 1);
}

TEST(PlayerModelChanges, TokensAreCreatedOnFirstUseAndOtherRules) {
    PlayerModel player;
    // The first addition creates the token with the added amount itself, even a negative one, so
    // -4 followed by 6 leaves 2.
    EXPECT_TRUE(player.AddPreyToken("pt_boar", -4));
    EXPECT_EQ(player.GetPreyTokenAmount("pt_boar"), -4);
    EXPECT_TRUE(player.AddPreyToken("pt_boar", 6));
    EXPECT_EQ(player.GetPreyTokenAmount("pt_boar"), 2);
    EXPECT_TRUE(player.AddWeaponToken("wt_w_carbine", -1));
    EXPECT_EQ(player.GetWeaponTokenAmount("wt_w_carbine"), -1);
    EXPECT_EQ(player.GetPreyTokenAmount(std::nullopt), 0);
    EXPECT_EQ(player.GetWeaponTokenAmount(std::nullopt), 0);
    EXPECT_EQ(player.GetPreyTokenAmount("pt_none"), 0);

    player.AddVanityItem("avatar_hunter", ::AVATAR);
    const auto first = player.VanityItems()->Value().at("avatar_hunter");
    // The id alone decides whether an item is new. A second addition under the same id is ignored
    // even with another type, so the first object and its type remain.
    player.AddVanityItem("avatar_hunter", static_cast<::VanityItemType>(5));
    EXPECT_EQ(player.VanityItems()->Value().at("avatar_hunter"), first);
    EXPECT_EQ(first->Type(), ::AVATAR);

    // Absent buff kinds are left alone.
    player.AddBuff(::RADAR, 3);
    player.SetBuffEquipped(::RADAR, true);
    EXPECT_TRUE(player.Buffs()->Value().empty());
}

TEST(PlayerModelChanges, SetContentAgainResetsEveryBuffAndWeapon) {
    const auto player = LoadedPlayer();
    const auto carbine = player->GetWeaponModel("w_carbine");
    // PackedContent returns the same object that LoadedPlayer used, so the reset comes from the
    // call itself and not from a difference in content.
    player->SetContent(PlayerTest::PackedContent());
    EXPECT_NE(player->GetWeaponModel("w_carbine"), carbine);
    EXPECT_TRUE(player->GetWeaponModel("w_carbine")->GetUnlockedTraits().empty());
    for (const auto& [kind, buff] : player->Buffs()->Value()) {
        // Amounts and equipped flags from the reply are lost here, as are the unlocked traits.
        // This is why the content has to be set before a reply is applied and not after it.
        EXPECT_EQ(buff->Amount()->Value(), 0);
        EXPECT_FALSE(buff->Equipped()->Value());
    }
    EXPECT_EQ(player->Buffs()->Value().size(), 5u);
}

TEST(PlayerModelChanges, AdditionsStopAtTheBounds) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    PlayerModel player;
    // Additions saturate and do not wrap: max plus max stays max, and below, min plus -1 stays
    // min. Plain int addition would be undefined behaviour in both cases.
    player.AddSoftCurrency(max);
    player.AddSoftCurrency(max);
    EXPECT_EQ(player.GetSoftCurrencyAmount(), max);
    player.AddHardCurrency(min);
    player.AddHardCurrency(-1);
    EXPECT_EQ(player.GetHardCurrencyAmount(), min);
    player.AddXp(max);
    player.AddXp(1);
    EXPECT_EQ(player.CurrentLevelXp()->Value(), max);
    player.AddPreyToken("t", max);
    player.AddPreyToken("t", max);
    EXPECT_EQ(player.GetPreyTokenAmount("t"), max);
    player.AddLure("boar", max);
    player.AddLure("boar", 5);
    EXPECT_EQ(player.GetLureModel("boar")->Amount()->Value(), max);
}

TEST(PlayerModelWatchers, WalletFiresOnWalletsAndNewTokensOnly) {
    auto player = std::make_shared<PlayerModel>();
    // The context may be null here because the player alone drives this watcher.
    const auto wallet = PlayerModelExtensions::WalletWatcher(player, nullptr);
    int fired = 0;
    wallet->AddUpdateListener([&](const auto& value) {
        ++fired;
        // The value is the same player object at each announcement, so the watcher has to fire
        // although its value has not changed.
        EXPECT_EQ(value, player);
    });
    // Switching on announces nothing by itself: the count is 1, not 2, after the first change.
    wallet->On();
    player->AddSoftCurrency(5);
    EXPECT_EQ(fired, 1);
    player->AddHardCurrency(1);
    EXPECT_EQ(fired, 2);
    // The first token of an id adds a key to the token dictionary, and that is the change the
    // wallet hears.
    player->AddPreyToken("pt_boar", 1);
    EXPECT_EQ(fired, 3);
    player->AddWeaponToken("wt_w_carbine", 1);
    EXPECT_EQ(fired, 4);
    // Both ids exist by now, so only the amounts inside their models change. The dictionaries stay
    // as they are and the count remains 4.
    player->AddPreyToken("pt_boar", 1);
    player->AddWeaponToken("wt_w_carbine", 1);
    EXPECT_EQ(fired, 4);
}

TEST(PlayerModelWatchers, LevelProgressIsAQuotientAndOneWithoutANextLevel) {
    auto player = std::make_shared<PlayerModel>();
    const auto progress = PlayerModelExtensions::LevelProgressWatcher(player, nullptr);
    progress->On();
    // Without level info there is no XP for a next level to divide by, so progress reads as full,
    // 1, and no division by zero takes place.
    EXPECT_EQ(progress->Value(), 1.0f);
    ::PlayerLevelInfo info;
    info.set_level(2);
    info.set_current_level_xp(5);
    info.set_next_level_xp(10);
    player->Update(info);
    // 5 of 10 XP gives 0.5. Setting the next level's XP back to 0 below returns the value to 1.
    EXPECT_FLOAT_EQ(progress->Value(), 0.5f);
    info.set_next_level_xp(0);
    player->Update(info);
    EXPECT_EQ(progress->Value(), 1.0f);
}

class AvatarWatcherTest : public PlayerTest::PlayerFixture {};

TEST_F(AvatarWatcherTest, GivesANamedSourceAndAnEmptyOneWithoutContent) {
    Start();
    auto player = std::make_shared<PlayerModel>();
    // The avatar is chosen before the watcher exists and the value is checked before On, so the
    // watcher must work out its first value when it is created.
    player->ChangeAvatar("avatar_ranger");
    const auto watcher = PlayerModelExtensions::AvatarWatcher(player, context);
    ASSERT_TRUE(watcher->Value());
    EXPECT_EQ(watcher->Value()->name, "ranger");
    watcher->On();
    // An id the content does not know gives a source object that is empty, not a null pointer, so
    // a reader tests IsEmpty.
    player->ChangeAvatar("avatar_none");
    ASSERT_TRUE(watcher->Value());
    EXPECT_TRUE(watcher->Value()->IsEmpty());
}
