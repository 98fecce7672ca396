// The online player system and reward system against the scripted backend.
#include <gtest/gtest.h>

#include "game/rewards/RewardModel.h"
#include "metagame/connection/BackendException.h"
#include "metagame/systems/MetagameRewardSystem.h"
#include "metagame/tests/support/MetagameSystemsTest.h"
#include "metagame/tests/support/screens/ScreenFakes.h"
#include "metagame/screens/profile/PlayerProfileView.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::Systems;

::GrantedItemPackInfo Pack(std::int64_t id, int softCurrency = 10) {
    ::GrantedItemPackInfo pack;
    // A pack holds a single currency entry, so Pack(5, 25) is id 5 worth 25 SC, and the amount
    // alone shows which pack was applied.
    pack.set_id(id);
    auto* currency = pack.add_currencies();
    currency->set_currency(::SC);
    currency->set_amount(softCurrency);
    return pack;
}

// Starts the player system but leaves signing in to the tests, because one of them needs the time
// before a player is loaded.
class PlayerSystemTest : public Tarsk::Testing::MetagameSystemsTest {
protected:
    void SetUp() override {
        MetagameSystemsTest::SetUp();
        // The profile's best-score panel names its prey and location.
        addSystems = [](Tarsk::Testing::TestContext& c) {
            c.Add<ILockitSystem>(std::make_shared<Tarsk::Testing::RecordingLockit>());
        };
        Start();
    }
};

TEST_F(PlayerSystemTest, NameAndAvatarChangeLocallyFirstAndStayAfterAFailedRequest) {
    SignIn();
    player->ChangeName("Old");
    player->ChangeAvatar("old_avatar");

    // The new name is visible before any answer arrives, while the task stays open until the
    // backend replies.
    Engine::Task<> naming = players->ChangeName("Ana");
    EXPECT_EQ(player->Name()->Value(), "Ana");
    ASSERT_EQ(client->SentOf<::SetNameRequest>().size(), 1u);
    EXPECT_EQ(client->SentOf<::SetNameRequest>()[0]->new_name(), "Ana");
    EXPECT_FALSE(naming.IsCompleted());
    Fail<::SetNameRequest>();
    ASSERT_TRUE(naming.IsFaulted());
    EXPECT_THROW(naming.Result(), Connection::BackendException);
    // A failed request faults the task but doesn't roll the name back, so the local name can
    // differ from the backend's. The avatar below follows the same rule.
    EXPECT_EQ(player->Name()->Value(), "Ana");

    Engine::Task<> avatar = players->ChangeAvatar("wolf_avatar");
    EXPECT_EQ(player->Avatar()->Value(), "wolf_avatar");
    ASSERT_EQ(client->SentOf<::ChangeAvatarRequest>().size(), 1u);
    EXPECT_EQ(client->SentOf<::ChangeAvatarRequest>()[0]->avatar_id(), "wolf_avatar");
    Fail<::ChangeAvatarRequest>();
    EXPECT_TRUE(avatar.IsFaulted());
    EXPECT_EQ(player->Avatar()->Value(), "wolf_avatar");

    // An earlier failure doesn't block a later change: this one is sent, answered and completed as
    // usual.
    Engine::Task<> again = players->ChangeName("Bea");
    Answer<::SetNameRequest>(::SetNameReply());
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(player->Name()->Value(), "Bea");
}

TEST_F(PlayerSystemTest, ARandomNameComesOnlyFromTheReply) {
    SignIn();
    player->ChangeName("Old");
    Engine::Task<std::string> drawing = players->RandomizeName();
    // Mind the request names: RandomizeName sends ChangeNameRequest, while ChangeName sends
    // SetNameRequest.
    ASSERT_EQ(client->SentOf<::ChangeNameRequest>().size(), 1u);
    // The backend picks the name, so there is nothing to show early and the old one stays until
    // the reply.
    EXPECT_EQ(player->Name()->Value(), "Old");
    ::ChangeNameReply reply;
    reply.set_new_name("Wolf-17");
    Answer<::ChangeNameRequest>(reply);
    ASSERT_TRUE(drawing.IsCompletedSuccessfully());
    EXPECT_EQ(drawing.Result(), "Wolf-17");
    EXPECT_EQ(player->Name()->Value(), "Wolf-17");

    Engine::Task<std::string> failing = players->RandomizeName();
    Fail<::ChangeNameRequest>();
    EXPECT_TRUE(failing.IsFaulted());
    // A failed draw keeps the last name received, not the one from before the first draw.
    EXPECT_EQ(player->Name()->Value(), "Wolf-17");
}

TEST_F(PlayerSystemTest, LevelNoticesCountOnlyOnceAPlayerIsLoaded) {
    SignIn({}, false);
    // The model is created here but not yet given to the player system, so the test can watch it
    // both before and after loading.
    auto model = PlayerTest::LoadedPlayer();
    const int level = model->PlayerLevel()->Value();
    ::PlayerLevelInfo progress;
    // The two notices carry different levels, one and two above the start, so the value found
    // later tells which of them was applied.
    progress.set_level(level + 1);
    progress.set_current_level_xp(30);
    progress.set_next_level_xp(90);
    ::LevelUpInfo levelUp;
    levelUp.set_level(level + 2);
    Notice(progress);
    Notice(levelUp);
    // Without a loaded player the notices are dropped quietly: no failure is recorded and the
    // model keeps its level.
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
    EXPECT_EQ(model->PlayerLevel()->Value(), level);

    players->Load(model);
    Notice(progress);
    // The level in a notice is the new level, not an amount to add. Starting from level 4, for
    // example, this notice gives 5 and the next one 6.
    EXPECT_EQ(model->PlayerLevel()->Value(), level + 1);
    EXPECT_EQ(model->CurrentLevelXp()->Value(), 30);
    EXPECT_EQ(model->NextLevelXp()->Value(), 90);
    Notice(levelUp);
    EXPECT_EQ(model->PlayerLevel()->Value(), level + 2);
}

TEST_F(PlayerSystemTest, ExperienceIsAskedForWithoutWaitingAndItsFailureIsUnobserved) {
    SignIn();
    // Nothing is returned to wait on here, so the request is looked up in what the client sent.
    players->AddXP(40);
    ASSERT_EQ(client->SentOf<::GibXpRequest>().size(), 1u);
    EXPECT_EQ(client->SentOf<::GibXpRequest>()[0]->amount(), 40);
    Fail<::GibXpRequest>();
    // No caller holds the request's task, so its failure ends up among the unobserved ones,
    // exactly once.
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);
}

TEST_F(PlayerSystemTest, TheProfileIsAddedAboveTheCurrentWindow) {
    SignIn();
    // Gives the profile a window to open above. Finding it still there at the end shows that the
    // profile didn't replace it.
    Add<Tarsk::Testing::BareWindow>(Model("main"));
    players->OpenProfile();
    // The window needs some frames to appear. The count that follows then makes sure that it
    // opened once.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return !Windows<Views::PlayerProfileView>().empty(); }));
    ASSERT_EQ(Windows<Views::PlayerProfileView>().size(), 1u);
    // The profile's enter step waits for the player's stats.
    Answer<::GetPlayerProfileStatsRequest>(::GetPlayerProfileStatsReply());
    auto models = OpenedModels<ViewModels::PlayerProfileViewModel>();
    ASSERT_EQ(models.size(), 1u);
    EXPECT_TRUE(models[0]->IsFromMainScreen());
    EXPECT_EQ(Windows<Tarsk::Testing::BareWindow>().size(), 1u) << "added, not changed";
}

// Hands its own reward system to the context, so tests call the same object that receives the
// sign-in reply and the notices.
class RewardSystemTest : public Tarsk::Testing::MetagameSystemsTest {
protected:
    void SetUp() override {
        MetagameSystemsTest::SetUp();
        addSystems = [this](Tarsk::Testing::TestContext& c) { c.Add<IRewardSystem>(rewards); };
        Start();
    }

    // Keeps the order of InitialRewards and any repeated ids, so comparing the result checks
    // sorting and duplicates together.
    std::vector<std::int64_t> InitialIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& reward : rewards->InitialRewards())
            ids.push_back(reward->Id());
        return ids;
    }

    // Created together with the fixture, so it exists by the time SetUp passes it to the context.
    std::shared_ptr<MetagameRewardSystem> rewards = std::make_shared<MetagameRewardSystem>();
};

TEST_F(RewardSystemTest, SignInPacksBecomeInitialRewardsInIdOrderOncePerId) {
    ::LoginReply reply;
    // Deliberately out of order: 30, 10, 20 must come back as 10, 20, 30.
    for (const std::int64_t id : {30, 10, 20})
        *reply.add_unclaimed_packs() = Pack(id);
    SignIn(reply);
    EXPECT_EQ(InitialIds(), (std::vector<std::int64_t>{10, 20, 30}));
    for (const auto& reward : rewards->InitialRewards()) {
        EXPECT_EQ(reward->Status(), RewardStatus::Granted);
        // The list and the lookup by id must give the same object, or a status change seen through
        // one would be missed through the other.
        EXPECT_EQ(rewards->GetReward(reward->Id()), reward);
    }
    // Kept to compare identity after the second sign-in, which brings id 20 again with another
    // amount.
    const auto first20 = rewards->GetReward(20);

    ::LoginReply again;
    *again.add_unclaimed_packs() = Pack(20, 99);
    SignIn(again, false);
    // The repeated id isn't listed twice, and 10 and 30 stay although the second reply doesn't
    // mention them.
    EXPECT_EQ(InitialIds(), (std::vector<std::int64_t>{10, 20, 30}));
    const auto second20 = rewards->GetReward(20);
    EXPECT_NE(second20, first20);
    // Id 20 sits at index 1 of the sorted list. The new object has taken that place, so both the
    // list and the lookup were updated.
    EXPECT_EQ(rewards->InitialRewards()[1], second20);
}

TEST_F(RewardSystemTest, AGrantedPackIsClaimedLocallyThenConfirmed) {
    SignIn();
    // The balance is compared with this starting value, so the test doesn't depend on what the
    // loaded player owns.
    const int soft = player->SoftCurrency()->Value();
    Notice(Pack(5, 25));
    auto reward = rewards->GetReward(5);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Status(), RewardStatus::Granted);

    // The claim takes effect at once: the status changes and the 25 SC are added before the
    // backend has answered. The request that follows confirms it.
    Engine::Task<> claiming = rewards->Claim(5);
    EXPECT_EQ(reward->Status(), RewardStatus::Claimed);
    EXPECT_EQ(player->SoftCurrency()->Value(), soft + 25);
    ASSERT_EQ(client->SentOf<::ClaimGrantedItemPackRequest>().size(), 1u);
    EXPECT_EQ(client->SentOf<::ClaimGrantedItemPackRequest>()[0]->id(), 5);
    EXPECT_EQ(client->SentOf<::ClaimGrantedItemPackRequest>()[0]->upgrades_size(), 0);
    Answer<::ClaimGrantedItemPackRequest>(::ClaimGrantedItemPackReply());
    EXPECT_TRUE(claiming.IsCompletedSuccessfully());

    // A failed confirmation ends the claim after the local one.
    Notice(Pack(6));
    Engine::Task<> failing = rewards->Claim(6);
    Fail<::ClaimGrantedItemPackRequest>();
    EXPECT_TRUE(failing.IsFaulted());
    // The local claim isn't undone when the confirmation fails, so the reward can't be claimed
    // again from here.
    EXPECT_EQ(rewards->GetReward(6)->Status(), RewardStatus::Claimed);

    // Unregistered, still to get, already claimed: nothing is sent.
    rewards->RegisterReward(std::make_shared<RewardModel>(7, RewardStatus::ToGet, IRewardModel::Items_t{}, 0,
                                                          Content::Model::Enums::RewardSource::OTHER));
    // Id 99 was not registered, 7 is still to get, and 5 was claimed above.
    for (const std::int64_t id : {99, 7, 5}) {
        Engine::Task<> nothing = rewards->Claim(id);
        // A claim with nothing to do ends as a success, so a caller can't tell it from a real one
        // by the task alone.
        EXPECT_TRUE(nothing.IsCompletedSuccessfully()) << id;
    }
    // The two requests are those for packs 5 and 6; the three calls above added none.
    EXPECT_EQ(client->SentOf<::ClaimGrantedItemPackRequest>().size(), 2u);
}

} // namespace
