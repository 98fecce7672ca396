/*
 * Checks what buffs and tokens tell their listeners: in which order, and only when an amount
 * really changes. WatchedBuff writes the two observable values of one BuffModel into a single text
 * log, so a test can assert the order across both, and tests clear that log after their set-up
 * steps. One template runs the same checks on both token models.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/player/BuffModel.h"
#include "game/player/PreyTokenModel.h"
#include "game/player/WeaponTokenModel.h"
#include "messages/messages.pb.h"

using Tarsk::Systems::BuffModel;
using Tarsk::Systems::PreyTokenModel;
using Tarsk::Systems::WeaponTokenModel;

namespace {

// A buff that records what its watchers hear, in order.
struct WatchedBuff {
    // Both listeners capture this, so the object must stay where it was built; a copy would share
    // the buff while its news still went to the first object's list.
    WatchedBuff() {
        auto content = std::make_shared<Tarsk::Content::Model::Mocks::PrecisionBuffContentModel>();
        content->id = ::PRECISION;
        content->icon = Tarsk::Content::Model::AssetBundleEntry("buffs", "precision");
        buff = std::make_shared<BuffModel>(content);
        buff->Equipped()->AddUpdateListener(
            [this](const bool& v) { heard.push_back(std::string("equipped ") + (v ? "on" : "off")); });
        buff->Amount()->AddUpdateListener(
            [this](const int& v) { heard.push_back("amount " + std::to_string(v)); });
    }
    std::shared_ptr<BuffModel> buff;
    std::vector<std::string> heard;
};

::BuffInfo Info(int amount) {
    ::BuffInfo info;
    info.set_type(::PRECISION);
    info.set_amount(amount);
    return info;
}

// The constructor's amount is the baseline: setting 5 on a token built with 5 is silent, and 6
// fires once. An amount of -3 is kept and not raised to 0.
template <class Token> void TokenAnnouncesOnlyNewAmounts() {
    Token token("id", 5);
    int updates = 0;
    token.update.Add([&] { ++updates; });
    token.SetAmount(5);
    EXPECT_EQ(updates, 0);
    token.SetAmount(6);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(token.Amount(), 6);
    EXPECT_EQ(Token("id", -3).Amount(), -3);
}

} // namespace

TEST(BuffModel, UsingUpABuffUnequipsItBeforeTheAmountChanges) {
    WatchedBuff w;
    EXPECT_EQ(w.buff->Id(), ::PRECISION);
    EXPECT_EQ(w.buff->Icon()->assetName, "precision");
    w.buff->ChangeAmount(2);
    w.buff->SetEquipped(true);
    w.heard.clear();

    // The flag drops first, so a listener of the amount already finds the buff unequipped.
    w.buff->ChangeAmount(0);
    EXPECT_THAT(w.heard, testing::ElementsAre("equipped off", "amount 0"));

    w.heard.clear();
    // A new supply does not bring the equipped flag back; that takes another SetEquipped.
    w.buff->ChangeAmount(3);
    EXPECT_THAT(w.heard, testing::ElementsAre("amount 3"));
    EXPECT_FALSE(w.buff->Equipped()->Value());
}

TEST(BuffModel, UpdateTakesTheAmountAndLeavesTheEquippedFlag) {
    WatchedBuff w;
    w.buff->ChangeAmount(4);
    w.buff->SetEquipped(true);
    // Unlike ChangeAmount(0), a zero that arrives in a BuffInfo does not unequip the buff.
    w.buff->Update(Info(0));
    EXPECT_EQ(w.buff->Amount()->Value(), 0);
    EXPECT_TRUE(w.buff->Equipped()->Value());
    EXPECT_THROW(BuffModel(nullptr), Engine::ArgumentNullException);
}

TEST(TokenModels, AnnounceOnlyANewAmountAndKeepNegativeOnes) {
    TokenAnnouncesOnlyNewAmounts<PreyTokenModel>();
    TokenAnnouncesOnlyNewAmounts<WeaponTokenModel>();
    EXPECT_EQ(PreyTokenModel("deer_token", 1).PreyId(), "deer_token");
    EXPECT_EQ(WeaponTokenModel("rifle_token", 1).WeaponId(), "rifle_token");
}
