// The local hunt launch over the fixture waves, and the local buff system.
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "game/content/BuffContentModel.h"
#include "localgame/tests/support/LocalGameFixture.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"

namespace Tarsk::LocalGame::Testing {
namespace {

using Flow = Project::Code::MiniGame::MinigameFlow;

// Launches hunts in a fully booted local game and checks that the chosen wave, the equipped buffs
// and the hunt seed end up in the flow's model. Each launch that succeeds is read and then
// destroyed before another starts. The failing launches pin the order of steps by what was already
// spent: a bad wave index costs no buff, while an unknown prey does. The buff tests need no
// launch, and mostly drive their own buff system over a player they fill by hand.
class LocalLaunchTest : public LocalGameTest {
protected:
    std::shared_ptr<Flow> Launch() {
        // No frame is stepped between the call and Result, so the whole launch has to finish
        // inside the call.
        Engine::Task<std::shared_ptr<Flow>> launch = Launcher()->Launch();
        EXPECT_TRUE(launch.IsCompleted());
        return launch.Result();
    }
    // The index is passed on without a range check, which lets a test choose a wave that does not
    // exist.
    void ChooseWave(int index) { Get<Systems::PlayTestSystem>()->ModifyGroupIndex(index); }
    std::vector<int> Stars(const Flow& flow) {
        std::vector<int> stars;
        for (const auto& prey : flow.Model->Preys()) stars.push_back(prey->Stars());
        return stars;
    }
    int Amount(::Buff buff) { return Get<Systems::IBuffSystem>()->GetAmountOfBuff(buff); }
    bool Equipped(::Buff buff) { return Player()->Buffs()->Value().at(buff)->Equipped()->Value(); }
};

TEST_F(LocalLaunchTest, EachWaveBuildsOneClassicWaveOfItsPreyWithStarsScoresAndTheLureAsPrimary) {
    Boot();
    struct Case {
        int wave;
        std::vector<std::string> ids;
        std::vector<bool> primary;
    };
    // Wave 1 shows that primary goes by kind and not by position: both p1 are primary. In wave 2
    // the three kinds repeat four times, so places 0, 3, 6 and 9 are primary.
    const std::vector<Case> cases = {
        {0, {"p1", "p2", "p3"}, {true, false, false}},
        {1, {"p1", "p1"}, {true, true}},
        {2, {"p1", "p2", "p3", "p1", "p2", "p3", "p1", "p2", "p3", "p1", "p2", "p3"},
         {true, false, false, true, false, false, true, false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        ChooseWave(c.wave);
        auto flow = Launch();
        auto& model = *flow->Model;
        EXPECT_EQ(model.ScenarioType(), Model::ScenarioType::Classic);
        EXPECT_EQ(model.BaseTime(), 10.0f);
        EXPECT_EQ(model.ExtraTime(), 3.0f);
        ASSERT_EQ(model.Waves().size(), 1u);
        EXPECT_EQ(model.BarrierModel()->MaxHp(), huntSettings->barrierHp);
        const auto& preys = model.Preys();
        // Stops here on a size mismatch, because the loop below indexes the expected lists by the
        // model's prey count.
        ASSERT_EQ(preys.size(), c.ids.size());
        for (std::size_t i = 0; i < preys.size(); ++i) {
            const auto& prey = *preys[i];
            // The number is the place in the wave, so it tells apart prey that share an id: the
            // two p1 of wave 1 are 0 and 1.
            EXPECT_EQ(prey.IdNumber(), static_cast<int>(i));
            EXPECT_EQ(prey.Id(), c.ids[i]);
            // Stars are drawn from the seed, so only their range is fixed. The score follows the
            // draw: 50, 100 or 150.
            EXPECT_GE(prey.Stars(), 1);
            EXPECT_LE(prey.Stars(), 3);
            EXPECT_EQ(prey.Score(), 50 * prey.Stars());
            EXPECT_EQ(prey.IsPrimary(), c.primary[i]);
            // All prey of a hunt share one blackboard, and it holds the model's own barrier, not a
            // second one.
            EXPECT_EQ(prey.Blackboard(), preys[0]->Blackboard());
            EXPECT_EQ(prey.Blackboard()->Barrier(), model.BarrierModel());
            EXPECT_EQ(prey.MaxHp(), prey.Id() == "p3" ? 150.0f : 100.0f);
        }
        model.Destroy();
    }
}

TEST_F(LocalLaunchTest, EquippedBuffsAreConsumedAndOnlyThoseLeftEquippedGoToTheHunt) {
    Boot();
    EXPECT_EQ(Amount(::RADAR), 2);
    EXPECT_EQ(Amount(::LUCK), 1);
    auto buffs = Get<Systems::IBuffSystem>();
    buffs->Equip(::RADAR).Result();
    buffs->Equip(::LUCK).Result();
    auto flow = Launch();
    // Consuming comes before the list is gathered. Luck goes from 1 to 0, is unequipped and drops
    // out although it was equipped at launch; radar goes from 2 to 1 and stays.
    EXPECT_EQ(flow->Model->Buffs(), std::vector<::Buff>{::RADAR});
    EXPECT_EQ(Amount(::RADAR), 1);
    EXPECT_EQ(Amount(::LUCK), 0);
    EXPECT_TRUE(Equipped(::RADAR));
    EXPECT_FALSE(Equipped(::LUCK));
    flow->Model->Destroy();
}

TEST_F(LocalLaunchTest, AWaveIndexPastTheWavesFailsBeforeConsumingAnythingOrMakingACrosshair) {
    Boot();
    Get<Systems::IBuffSystem>()->Equip(::RADAR).Result();
    const int crosshairs = Crosshairs();
    // The size is the first index past the end, 3 for the three fixture waves.
    ChooseWave(static_cast<int>(local->waves.size()));
    // The exception leaves the Launch call itself, with no need to ask a task for its result.
    EXPECT_THROW(Launcher()->Launch(), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Amount(::RADAR), 2);
    Frames(1);
    EXPECT_EQ(Crosshairs(), crosshairs);
}

TEST_F(LocalLaunchTest, AnUnknownPreyLogsItsLineAfterTheBuffsWereConsumedAndLeavesNoCrosshair) {
    // Has to be set before Boot. The added wave comes after the three fixture waves, hence index 3
    // below.
    configureLocal = [](LocalGameSettings& s) { s.waves.push_back(WaveSettings{{"p1", "ghost"}}); };
    Boot();
    Get<Systems::IBuffSystem>()->Equip(::RADAR).Result();
    const int crosshairs = Crosshairs();
    ChooseWave(3);
    auto log = std::make_shared<Engine::CapturingSink>();
    // The sink is swapped only around the launch. The check between is an EXPECT, which does not
    // return on failure, so the previous sink is put back in either case.
    auto previous = Engine::Debug::SetSink(log);
    EXPECT_THROW(Launcher()->Launch(), Engine::Exception);
    Engine::Debug::SetSink(previous);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "You are trying to instantiate a zombie of type ghost in your wave, but there's no "
                              "such Prey defined in LocalGameSettings."));
    EXPECT_EQ(Amount(::RADAR), 1);
    Frames(1);
    EXPECT_EQ(Crosshairs(), crosshairs);
}

TEST_F(LocalLaunchTest, APreyWhoseFirstLevelHasNoHealthRangeFailsNamingIt) {
    configureLocal = [](LocalGameSettings& s) { s.preys->content[1].lureLevels[0].healthRange.reset(); };
    Boot();
    const int crosshairs = Crosshairs();
    // Written out instead of EXPECT_THROW because the message has to name the prey, not just have
    // the right type.
    try {
        Launcher()->Launch();
        ADD_FAILURE() << "the launch went through";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "LocalMinigameLauncher.Launch: prey p2 has no health range");
    }
    Frames(1);
    EXPECT_EQ(Crosshairs(), crosshairs);
}

TEST_F(LocalLaunchTest, TheSameHuntSeedDrawsTheSameStarsAndTheNextSeedOthers) {
    Boot();
    // The longest wave: twelve prey with one to three stars allow 3^12 = 531441 sequences, so two
    // seeds are unlikely to draw the same one.
    ChooseWave(2);
    context->SetSeed(11);
    auto first = Launch();
    const int firstSeed = Launcher()->LastHuntSeed();
    const auto firstStars = Stars(*first);
    first->Model->Destroy();
    // The seed is not set again here, so this launch moves on to the next hunt seed.
    auto second = Launch();
    EXPECT_NE(Launcher()->LastHuntSeed(), firstSeed);
    EXPECT_NE(Stars(*second), firstStars);
    second->Model->Destroy();
    // Setting the same seed starts the sequence over, so this launch repeats the first one and not
    // the third.
    context->SetSeed(11);
    auto replay = Launch();
    EXPECT_EQ(Launcher()->LastHuntSeed(), firstSeed);
    EXPECT_EQ(Stars(*replay), firstStars);
    replay->Model->Destroy();
}

class LocalBuffTest : public LocalGameTest {
protected:
    std::shared_ptr<Systems::LocalBuffSystem> buffs = std::make_shared<Systems::LocalBuffSystem>();
    std::shared_ptr<Model::PlayerModel> player = std::make_shared<Model::PlayerModel>();

    // Boot comes first because the content is taken from the running game. The player is the
    // test's own, with two of each buff, not the one the game booted with.
    void Load() {
        Boot();
        player->SetContent(Get<Systems::IContentSystem>()->Content());
        for (::Buff buff : {::RADAR, ::PRECISION, ::LUCK}) player->AddBuff(buff, 2);
        buffs->Load(player);
    }
    int Amount(::Buff buff) { return buffs->GetAmountOfBuff(buff); }
};

TEST_F(LocalBuffTest, ConsumeLowersEveryEquippedBuffByOneAndUnequipsAtZero) {
    Load();
    // Nothing is equipped yet, so this call must leave the amounts alone.
    buffs->Consume();
    EXPECT_EQ(Amount(::RADAR), 2);
    EXPECT_EQ(Amount(::LUCK), 2);

    Engine::Task<> equip = buffs->Equip(::RADAR);
    EXPECT_TRUE(equip.IsCompletedSuccessfully());
    buffs->Equip(::LUCK).Result();
    buffs->Consume();
    EXPECT_EQ(Amount(::RADAR), 1);
    EXPECT_EQ(Amount(::LUCK), 1);
    EXPECT_EQ(Amount(::PRECISION), 2);

    // An unequipped buff keeps its amount: luck stays at 1 while radar goes from 1 to 0 and loses
    // its equipped flag.
    buffs->Unequip(::LUCK).Result();
    buffs->Consume();
    EXPECT_EQ(Amount(::RADAR), 0);
    EXPECT_FALSE(player->Buffs()->Value().at(::RADAR)->Equipped()->Value());
    EXPECT_EQ(Amount(::LUCK), 1);
}

TEST_F(LocalBuffTest, AMissingBuffIsAMissingKeyAndAWrongContentKindAnInvalidCast) {
    Load();
    // This player has neither content nor buffs, so each lookup fails on the key.
    auto bare = std::make_shared<Model::PlayerModel>();
    buffs->Load(bare);
    EXPECT_THROW(buffs->GetAmountOfBuff(::RADAR), Engine::KeyNotFoundException);
    EXPECT_THROW(buffs->Equip(::RADAR), Engine::KeyNotFoundException);
    EXPECT_THROW(buffs->Get<Content::Model::Mocks::PrecisionBuffContentModel>(::PRECISION),
                 Engine::KeyNotFoundException)
        << "the content is read only for a buff the player holds";
    buffs->Load(player);
    // The booted game's system is used here. The player holds radar, so the key is found and the
    // failure comes from the content kind.
    auto local = Get<Systems::IBuffSystem>();
    EXPECT_TRUE(local->Get<Content::Model::Mocks::PrecisionBuffContentModel>(::PRECISION));
    EXPECT_THROW(local->Get<Content::Model::Mocks::PrecisionBuffContentModel>(::RADAR), Engine::InvalidCastException);
}

} // namespace
} // namespace Tarsk::LocalGame::Testing
