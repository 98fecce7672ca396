// The online hunt launcher on the standard hunt's location, with the connection system over a scripted
// client: the hunt built from the begin reply, the buffs it consumes, its failures, and the result
// request made from an ended hunt.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Prefs.h"
#include "game/player/IPlayerSystem.h"
#include "game/ui/NotchSystem.h"
#include "metagame/connection/BackendException.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/systems/BuffSystem.h"
#include "metagame/systems/LureSystem.h"
#include "metagame/systems/MetagamePlayerSystem.h"
#include "metagame/systems/MinigameLauncher.h"
#include "metagame/tests/support/ConnectionTestContext.h"
#include "metagame/tests/support/HuntResult.h"
#include "metagame/tests/support/RecordingSimulator.h"
#include "metagame/tests/support/ScriptedClient.h"
#include "minigame/flow/RushPhase.h"
#include "minigame/flow/StealthPhase.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/IShootingSystem.h"
#include "minigame/tests/support/StandardHunt.h"

namespace {

using namespace Tarsk;
using Minigame::Testing::GroundContext;
using Minigame::Testing::StandardHuntNames::LocationId;
using Project::Code::MiniGame::IMinigameLauncher;
using Project::Code::MiniGame::MinigameFlow;
using Project::Code::Systems::CreateMinigameResultSubmitRequest;
using Project::Code::Systems::MinigameLauncher;

using Testing::FailureOf;

::MinigameBeginReply BeginReply(const std::vector<std::tuple<std::string, int, int, int, int>>& preys) {
    ::MinigameBeginReply reply;
    // The tuple order is prey model id, hit points, points, stars and id number. The entries keep
    // the order of the list, which the hunt's preys are later compared with.
    for (const auto& [id, hp, points, stars, number] : preys) {
        auto* entry = reply.add_preys();
        entry->set_prey_model_id(id);
        entry->set_hp(hp);
        entry->set_points(points);
        entry->set_stars(stars);
        entry->set_prey_id_number(number);
    }
    return reply;
}

// The standard hunt's stand-in metagame with the online launcher and the systems it reads: the
// connection system on a scripted client (signed in), the metagame's buff, lure and player systems.
class Launcher : public Minigame::Testing::StandardHuntTest {
protected:
    // The two hooks are assigned before Start(), the player is filled afterwards, and the sign-in
    // comes last, so each test begins with a connection ready to carry a begin request.
    void SetUp() override {
        StandardHuntTest::SetUp();
        Testing::ResetOnlineState();
        configureContent = [](Content::Model::ContentModel& c) {
            (*c.locations)[LocationId].barrierHP = 500;
            Content::Model::Locations::LocationContentModel swamp;
            // A second location with a barrier of 900 makes a wrong choice visible: the hunt must
            // end up with the 500 set for the standard location.
            swamp.id = "swamp";
            swamp.barrierHP = 900;
            (*c.locations)["swamp"] = swamp;
            for (const char* species : {"deer", "boar"}) {
                // Taken as a copy, because the loop then inserts into the same map. Deer and boar
                // differ from p1 only in their id, which is enough for a begin reply to name them.
                Content::Model::Animals::PreyContentModel prey = c.prey.at("p1");
                prey.id = species;
                c.prey[species] = prey;
            }
            // Creates an empty buff map that replaces whatever was there. It has to come before
            // the map is dereferenced below.
            c.buffs.emplace();
            (*c.buffs)[::RADAR] = std::make_shared<Content::Model::Mocks::RadarBuffContentModel>();
            auto precision = std::make_shared<Content::Model::Mocks::PrecisionBuffContentModel>();
            precision->id = ::PRECISION;
            precision->scale = 1.5f;
            (*c.buffs)[::PRECISION] = precision;
            auto luck = std::make_shared<Content::Model::Mocks::LuckBuffContentModel>();
            luck->id = ::LUCK;
            (*c.buffs)[::LUCK] = luck;
        };
        addMoreSystems = [this](GroundContext& c) {
            // Set before the connection system is built from these settings.
            gameSettings->connection.maxMessagesInBuffer = 32;
            connection = std::make_shared<Systems::ConnectionSystem>(
                gameSettings, std::make_shared<Testing::RecordingSimulator>(),
                [this](const Systems::ConnectionConfig&, int) {
                    // The client is stored here, when the connection system asks for one, so the
                    // field is null until the sign-in has started.
                    client = std::make_shared<Testing::ScriptedClient>();
                    return client;
                },
                std::make_shared<Testing::ScriptedOverlays>());
            c.Add<Systems::IConnectionSystem>(connection);
            // The standard hunt brings its own buff system. It is removed first so that the
            // metagame's takes its place under the same interface; the launcher below is swapped
            // in the same way.
            c.Remove(std::type_index(typeid(Systems::IBuffSystem)));
            c.Add<Systems::IBuffSystem>(metaBuffs);
            c.Add<Systems::ILureSystem>(lures);
            c.Add<Systems::IPlayerSystem>(players);
            c.Remove(std::type_index(typeid(IMinigameLauncher)));
            c.Add<IMinigameLauncher>(online);
        };
        Start();
        // The content goes in before buffs and lures are added to the player.
        player->SetContent(content);
        // The amounts are chosen to tell cases apart: two launches use up the radar, one uses up
        // luck, and precision is not equipped, so it must stay at 4.
        for (auto [buff, amount] : {std::pair{::RADAR, 2}, std::pair{::PRECISION, 4}, std::pair{::LUCK, 1}})
            player->AddBuff(buff, amount);
        player->SetBuffEquipped(::RADAR, true);
        player->SetBuffEquipped(::LUCK, true);
        for (const char* lure : {"deer", "boar", "p1"}) player->AddLure(lure, 1);
        // The chosen lure decides which preys count as primary, so in the first test both deer are
        // primary and the boar is not.
        player->ChangeLure("deer");
        // All three systems load the same player object. What a launch consumes can therefore be
        // read back from that player.
        metaBuffs->Load(player);
        lures->Load(player);
        players->Load(player);

        auto config = Engine::Object::Create<Systems::ConnectionConfig>();
        config->id = "launcher-test";
        Engine::Task<::LoginReply> signingIn = connection->ConnectAsync(config);
        // The frame lets the login request go out, so that there is something to answer. The frame
        // after the answer lets the reply reach the waiting task.
        Frames(1);
        ASSERT_TRUE(client->AnswerNext<::LoginRequest>(::LoginReply{}));
        Frames(1);
        // A fatal failure in SetUp() makes the test framework skip the test body, so no test runs
        // without a signed-in connection.
        ASSERT_TRUE(signingIn.IsCompletedSuccessfully()) << FailureOf(signingIn);
    }

    // Launches and answers the begin request with the reply; the launch's task, completed or failed.
    Engine::Task<std::shared_ptr<MinigameFlow>> LaunchWith(const ::MinigameBeginReply& reply) {
        auto launch = online->Launch();
        Frames(1);
        // A non-fatal check is used here because fatal ones cannot appear in a function that
        // returns a value.
        EXPECT_TRUE(client->AnswerNext<::MinigameBeginRequest>(reply));
        Frames(2);
        return launch;
    }
    // Gives null when the launch failed, after recording the failure, so callers assert on the
    // result before using it.
    std::shared_ptr<MinigameFlow> Launched(const ::MinigameBeginReply& reply) {
        auto launch = LaunchWith(reply);
        EXPECT_TRUE(launch.IsCompletedSuccessfully()) << FailureOf(launch);
        return launch.IsCompletedSuccessfully() ? launch.Result() : nullptr;
    }
    // Read from the player on each call, so the value before and after a launch can be compared. A
    // buff the player does not have makes at() throw.
    int Amount(::Buff buff) const { return player->Buffs()->Value().at(buff)->Amount()->Value(); }
    bool Equipped(::Buff buff) const { return player->Buffs()->Value().at(buff)->Equipped()->Value(); }

    std::shared_ptr<Systems::ConnectionSystem> connection;
    std::shared_ptr<Testing::ScriptedClient> client;
    // Created with the fixture, so the hook can register the same instances that SetUp() later
    // loads.
    std::shared_ptr<Systems::BuffSystem> metaBuffs = std::make_shared<Systems::BuffSystem>();
    std::shared_ptr<Systems::LureSystem> lures = std::make_shared<Systems::LureSystem>();
    std::shared_ptr<Systems::MetagamePlayerSystem> players = std::make_shared<Systems::MetagamePlayerSystem>();
    std::shared_ptr<MinigameLauncher> online = std::make_shared<MinigameLauncher>();
};

TEST_F(Launcher, BuildsTheHuntFromTheBeginReply) {
    auto launch = online->Launch();
    Frames(1);
    // One request with nothing set; nothing is consumed before its reply.
    auto begun = client->SentOf<::MinigameBeginRequest>();
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0]->ByteSizeLong(), 0u);
    EXPECT_EQ(Amount(::RADAR), 2);
    EXPECT_FALSE(launch.IsCompleted());
    // Two entries name the deer with different values. The hunt must take 100 and 120 hit points
    // from the entries themselves, not from the shared species content or the first match.
    ASSERT_TRUE(client->AnswerNext<::MinigameBeginRequest>(
        BeginReply({{"deer", 100, 50, 2, 1}, {"boar", 80, 40, 1, 2}, {"deer", 120, 60, 3, 3}})));
    Frames(2);
    ASSERT_TRUE(launch.IsCompletedSuccessfully()) << FailureOf(launch);
    auto flow = launch.Result();
    const auto& model = *flow->Model;

    // All the entries of the reply go into a single wave, in the reply's order.
    ASSERT_EQ(model.Waves().size(), 1u);
    const auto& preys = model.Waves()[0].Preys();
    ASSERT_EQ(preys.size(), 3u);
    struct Expected {
        const char* id;
        float hp;
        int score, stars, number;
        bool primary;
    };
    const Expected expected[] = {{"deer", 100, 50, 2, 1, true}, {"boar", 80, 40, 1, 2, false}, {"deer", 120, 60, 3, 3, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& prey = *preys[i];
        EXPECT_EQ(prey.Id(), expected[i].id);
        EXPECT_EQ(prey.MaxHp(), expected[i].hp);
        EXPECT_EQ(prey.Hp()->Value(), expected[i].hp);
        EXPECT_EQ(prey.Score(), expected[i].score);
        EXPECT_EQ(prey.Stars(), expected[i].stars);
        EXPECT_EQ(prey.IdNumber(), expected[i].number);
        EXPECT_EQ(prey.IsPrimary(), expected[i].primary);
        // The preys share the model's one blackboard, which is also the path by which they reach
        // the barrier.
        EXPECT_EQ(prey.Blackboard(), model.PreyBlackboard());
    }
    // The starting location's barrier (500), not another location's.
    ASSERT_TRUE(model.PreyBlackboard());
    EXPECT_EQ(model.PreyBlackboard()->Barrier(), model.BarrierModel());
    EXPECT_EQ(model.BarrierModel()->MaxHp(), 500);

    // From here on the checks compare the model's parts with the objects the test context holds,
    // so a launcher that built its own copies would fail.
    EXPECT_EQ(model.BaseTime(), 10.0f);
    EXPECT_EQ(model.ExtraTime(), 3.0f);
    EXPECT_EQ(model.ScenarioType(), Model::ScenarioType::Classic);
    EXPECT_EQ(model.PlayerModel(), player);
    EXPECT_EQ(model.PlayerSettingsModel(), parent->Get<Systems::ISettingsSystem>()->PlayerSettings());
    EXPECT_EQ(model.PlayerCamera(), Location().CameraController);
    EXPECT_EQ(model.BarrierController(), Location().BarrierController);
    EXPECT_EQ(model.CurrentWeaponController(), Hunt<Systems::IShootingSystem>()->Controller());
    EXPECT_TRUE(model.CrosshairInstance());
    EXPECT_EQ(model.Settings(), settings);
    EXPECT_EQ(model.SafeArena(), notch->SafeArena());
    EXPECT_EQ(model.PoolSystem(), parent->Get<Utils::Pool>());

    // The order matters as well as the types: stealth is first, the rush second.
    ASSERT_EQ(flow->Phases().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MiniGame::StealthPhase>(flow->Phases()[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<MiniGame::RushPhase>(flow->Phases()[1]));
}

TEST_F(Launcher, ConsumesTheEquippedBuffsOncePerLaunchAndHandsThemToTheHunt) {
    auto first = Launched(BeginReply({{"deer", 100, 50, 2, 1}}));
    ASSERT_TRUE(first);
    // Luck's last one is consumed by this hunt, which still takes it.
    EXPECT_EQ(first->Model->Buffs(), (std::vector<::Buff>{::RADAR, ::LUCK}));
    EXPECT_EQ(Amount(::RADAR), 1);
    EXPECT_EQ(Amount(::LUCK), 0);
    // Using up the last one also takes the buff off, which is why the second launch does not ask
    // for luck again.
    EXPECT_FALSE(Equipped(::LUCK));
    EXPECT_EQ(Amount(::PRECISION), 4);

    // The radar goes from 1 to 0 here and is still part of this hunt, as luck was in the first.
    auto second = Launched(BeginReply({{"deer", 100, 50, 2, 1}}));
    ASSERT_TRUE(second);
    // Each launch builds its own model, so nothing from the first hunt is carried over.
    EXPECT_NE(second->Model, first->Model);
    EXPECT_EQ(second->Model->Buffs(), (std::vector<::Buff>{::RADAR}));
    EXPECT_EQ(Amount(::RADAR), 0);
    EXPECT_EQ(Amount(::PRECISION), 4);
    // Consuming is local: only the sign-in and the two begin requests went out.
    ASSERT_EQ(client->sent.size(), 3u);
    EXPECT_EQ(client->SentOf<::MinigameBeginRequest>().size(), 2u);
}

TEST_F(Launcher, AnEmptyReplyGivesOneEmptyWave) {
    // The wave exists even without preys, so code that reads the first wave finds one.
    auto flow = Launched(::MinigameBeginReply{});
    ASSERT_TRUE(flow);
    ASSERT_EQ(flow->Model->Waves().size(), 1u);
    EXPECT_TRUE(flow->Model->Waves()[0].Preys().empty());
}

TEST_F(Launcher, AFailedBeginRequestConsumesAndBuildsNothing) {
    auto launch = online->Launch();
    Frames(1);
    ::ServerError error;
    error.set_error("no hunts left");
    // The error carries the number of the last request sent, which is the begin request, so the
    // connection can match it to the waiting launch.
    client->Queue(error, client->sent.back().requestNo);
    Frames(2);
    ASSERT_TRUE(launch.IsCompleted());
    // The server's error passes through the launch's task and is thrown again when the result is
    // read.
    EXPECT_THROW(launch.Result(), Connection::BackendException);
    // Buffs are taken only after a good reply, so the amounts here are still the ones set up by
    // the fixture.
    EXPECT_EQ(Amount(::RADAR), 2);
    EXPECT_EQ(Amount(::LUCK), 1);
    EXPECT_TRUE(Equipped(::LUCK));
}

TEST_F(Launcher, ContentItCannotFindFailsNamingItWithTheBuffsConsumed) {
    struct Case {
        const char* name;
        std::string startingLocation;
        std::string preyId;
        const char* named;
    };
    // Each row breaks one lookup and leaves the other valid. The expected names include quotes, so
    // the message must cite the missing id itself.
    const Case cases[] = {{"unknown prey", LocationId, "wolf", "'wolf'"},
                          {"unknown starting location", "nowhere", "deer", "'nowhere'"}};
    int radar = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Changed on the live content between launches, so the launcher has to read the starting
        // location anew each time.
        content->progress->startingLocation = c.startingLocation;
        // The first entry is valid in both rows. In the first row the failure therefore comes from
        // the second prey.
        auto launch = LaunchWith(BeginReply({{"deer", 100, 50, 1, 1}, {c.preyId, 100, 50, 1, 2}}));
        ASSERT_TRUE(launch.IsCompleted());
        EXPECT_THROW(launch.Result(), Engine::KeyNotFoundException);
        EXPECT_NE(FailureOf(launch).find(c.named), std::string::npos) << FailureOf(launch);
        // Buffs are taken before the content is looked up and are not given back. The radar
        // therefore goes from 2 to 1 after the first row and to 0 after the second.
        EXPECT_EQ(Amount(::RADAR), --radar);
    }
}

TEST_F(Launcher, TheResultRequestReadsTheScoringTheBarrierAndEveryPrey) {
    // Takes off the buffs equipped by the fixture, so this hunt starts without any.
    player->SetBuffEquipped(::RADAR, false);
    player->SetBuffEquipped(::LUCK, false);
    player->ChangeLure("p1");
    auto flow = Launched(Reply());
    ASSERT_TRUE(flow);
    auto& model = *flow->Model;
    auto scoring = model.ScoringModel();
    const auto& preys = model.Preys();
    ASSERT_EQ(preys.size(), 3u);
    // The hunt's outcome must be in place before the request is made, because the request is a
    // snapshot of the model at that moment.
    const auto controllers = Testing::MarkThreePreyHunt(model);
    const ::MinigameResultSubmitRequest request = CreateMinigameResultSubmitRequest(model);
    // Without this check the comparison below would also pass with both scores at 0.
    EXPECT_GT(scoring->TotalScoreIncludingBarrierScore(), 0);
    EXPECT_EQ(request.totalscore(), scoring->TotalScoreIncludingBarrierScore());
    EXPECT_EQ(request.maxcombolevel(), scoring->MaxComboLevelReached());
    ASSERT_TRUE(request.has_stealthshotinfo());
    EXPECT_TRUE(request.stealthshotinfo().weakpoint());
    EXPECT_EQ(request.stealthshotinfo().prey_id_number(), 1);
    EXPECT_EQ(request.barrierbasispoint(), model.BarrierModel()->BarrierBasisPoint());
    // A basis point is one ten-thousandth, so a barrier with half its strength left gives 5000.
    EXPECT_EQ(request.barrierbasispoint(), 5000);  // 250 of 500

    ASSERT_EQ(request.huntedpreys_size(), 3);
    struct Expected {
        int number;
        bool killed, stealth, weakPointKill;
        int weakPointHits, combo;
    };
    // Prey 1 died to the stealth shot on its weak point, which agrees with the stealth shot info
    // above, and its combo of 2 is fixed. The other two combo levels are read from the model, so
    // only the copying is checked for them.
    const Expected expected[] = {{1, true, true, true, 3, 2},
                                 {2, false, false, false, 0, preys[1]->KillComboLevel()},
                                 {3, true, false, false, 0, preys[2]->KillComboLevel()}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& hunted = request.huntedpreys(i);
        EXPECT_EQ(hunted.prey_id_number(), expected[i].number);
        EXPECT_EQ(hunted.waskilled(), expected[i].killed);
        EXPECT_EQ(hunted.stealth(), expected[i].stealth);
        EXPECT_EQ(hunted.weakpointkill(), expected[i].weakPointKill);
        EXPECT_EQ(hunted.totalweakpointhits(), expected[i].weakPointHits);
        EXPECT_EQ(hunted.combolevel(), expected[i].combo);
        EXPECT_EQ(hunted.time(), 0.0f);
    }
    // Done last, since the preys and scoring used above belong to this model.
    model.Destroy();
}

} // namespace
