// The main screen hub's hunt cycle with scripted hunts (respawn, the result request, the connection
// check, the hunt's token, the blocked game commands, failures and the result's deadline); its entry,
// resumption, weapons switch and navigation are in MainscreenEntryTests.cpp.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/systems/MinigameLauncher.h"
#include "metagame/tests/support/HuntResult.h"
#include "metagame/tests/support/screens/MainscreenTest.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/flow/PreyModel.h"

namespace Tarsk::Testing {
namespace {

using Outcome = ScriptedPhase::Outcome;
using ViewModels::MainscreenViewModel;
using ViewModels::WindowLayer;

TEST_F(MainscreenTest, ARespawnRelaunchesAtOnceAndOnlyTheLastHuntIsSentAndSummarised) {
    auto respawn = Phase(Outcome::Respawn);
    auto last = Phase(Outcome::Hunt);
    // Phases are used in launch order, one per launch: the first hunt ends in a respawn, the
    // second one as a normal hunt.
    launcher->phases = {respawn, last};
    auto barrierModel = std::make_shared<Model::BarrierModel>(100);
    barrier->Setup(barrierModel);
    // The barrier is brought down first, so that the check at the end can tell a restored barrier
    // from one that never fell.
    barrierModel->SetHp(0);
    ASSERT_TRUE(barrier->Destroyed());
    auto vm = OpenMainscreen()->Model();

    Engine::Task<> hunt = HuntUntilSent(vm);
    // One fired command leads to two launches, because the respawn starts the next hunt within the
    // same task.
    ASSERT_EQ(launcher->launched.size(), 2u);
    EXPECT_EQ(respawn->runs, 1);
    EXPECT_EQ(last->runs, 1);
    // Empty paths serve as the sign that the hunt was torn down; the launcher's record still holds
    // the model, so it can be read afterwards.
    EXPECT_TRUE(launcher->launched[0]->Model->Paths().empty()) << "the respawned hunt is destroyed";
    EXPECT_TRUE(Windows<Views::MinigameSummaryView>().empty()) << "no summary before the reply";
    const auto sent = client->SentOf<::MinigameResultSubmitRequest>();
    ASSERT_EQ(sent.size(), 1u);
    // Comparing the serialized bytes covers all fields at once. The expected request is built from
    // launched[1], so a result taken from the respawned hunt would show up if it differed.
    EXPECT_EQ(sent[0]->SerializeAsString(),
              MainscreenViewModel::CreateMinigameResultSubmitRequest(*launcher->launched[1]->Model).SerializeAsString());

    // The flow waits for this reply; only after it may the summary replace the hub and the
    // command's task end.
    Answer<::MinigameResultSubmitRequest>(::MinigameResultSubmitReply{});
    ASSERT_TRUE(RunUntil([&] { return hunt.IsCompleted(); }));
    EXPECT_TRUE(hunt.IsCompletedSuccessfully()) << FailureOf(hunt);
    EXPECT_EQ(Windows<Views::MinigameSummaryView>().size(), 1u);
    EXPECT_TRUE(Windows<Views::MainscreenView>().empty()) << "the summary replaced the hub";
    EXPECT_FALSE(barrier->Destroyed()) << "the barrier stands again behind the summary";
    // Counted again after the end, so a second submission made while the summary opens would be
    // noticed too.
    EXPECT_EQ(client->SentOf<::MinigameResultSubmitRequest>().size(), 1u);
}

TEST_F(MainscreenTest, TheCheckPausesForTheHuntWhichOutlivesTheHubsWindow) {
    // The second argument keeps the phase running until Finish() is called, which gives the test
    // time to look at the state in the middle of a hunt.
    auto phase = Phase(Outcome::Hunt, true);
    // Starts as true, so the false expected below can only come from onRun having been called
    // while the check was stopped.
    bool checkingInRun = true;
    phase->onRun = [&](Model::MinigameModel&) { checkingInRun = recordingConnection->checking; };
    launcher->phases = {phase};
    auto vm = OpenMainscreen()->Model();
    ASSERT_TRUE(recordingConnection->checking);
    // Opening the hub has already started the check; without the clearing, that entry would stand
    // before the "stop" and "start" of the hunt.
    recordingConnection->checks.clear();

    Engine::Task<> hunt = Fire(vm->BeginMinigameCommand());
    ASSERT_TRUE(RunUntil([&] { return phase->runs == 1; }));
    EXPECT_FALSE(checkingInRun);
    EXPECT_FALSE(phase->token.IsCancellationRequested());

    // The hunt's own window replaces the hub, as the flow's Init does: the window manager enters windows
    // without a token of their life, so the hunt's token, linked to the hub's, stays live.
    Engine::Task<Engine::Ref<BareWindow>> replacing = windows->ChangeWindow<BareWindow>(Model("elsewhere"));
    ASSERT_TRUE(RunUntil([&] { return replacing.IsCompleted(); }));
    EXPECT_FALSE(phase->token.IsCancellationRequested());
    EXPECT_FALSE(recordingConnection->checking) << "still in the hunt";

    phase->Finish();
    ASSERT_TRUE(RunUntil([&] { return !client->SentOf<::MinigameResultSubmitRequest>().empty(); }));
    EXPECT_TRUE(recordingConnection->checking);
    // Exactly one pair: the check stops once for the hunt and starts once after it, and replacing
    // the hub's window in between adds nothing.
    EXPECT_EQ(recordingConnection->checks, (std::vector<std::string>{"stop", "start"}));
    Answer<::MinigameResultSubmitRequest>(::MinigameResultSubmitReply{});
    ASSERT_TRUE(RunUntil([&] { return hunt.IsCompleted(); }));
    EXPECT_TRUE(hunt.IsCompletedSuccessfully()) << FailureOf(hunt);
}

TEST_F(MainscreenTest, WhileAHuntRunsOnlyCommandsOfAWindowsOwnContextFire) {
    auto phase = Phase(Outcome::Hunt, true);
    launcher->phases = {phase};
    auto vm = OpenMainscreen()->Model();
    Engine::Task<> hunt = Fire(vm->BeginMinigameCommand());
    ASSERT_TRUE(RunUntil([&] { return phase->runs == 1; }));

    EXPECT_FALSE(vm->GoToZombieAlbumCommand()->CanFire());
    EXPECT_FALSE(vm->BeginMinigameCommand()->CanFire());
    // Fired in spite of CanFire() being false, to show that the closed gate also holds back the
    // command's body; the frames after it would let a wrongly opened album appear.
    Engine::Task<> album = Fire(vm->GoToZombieAlbumCommand());
    Frame(3);
    EXPECT_TRUE(Windows<Views::ZombieAlbumView>().empty());
    EXPECT_TRUE(vm->Back()->CanFire()) << "the window's back runs on the window's own gate";
    auto other = Model("over");
    Add<BareWindow>(other);
    // The window above the hub closes itself through its own back command while the hunt still
    // runs, so the game's closed gate must not reach it.
    Engine::Task<> back = other->Back()->Fire(ZEV::Base::Boxed());
    EXPECT_TRUE(back.IsCompletedSuccessfully()) << FailureOf(back);
    ASSERT_TRUE(RunUntil([&] { return Windows<BareWindow>().empty(); })) << "a window's own command fires";

    phase->Finish();
    // Serves to run on until the finished hunt's result is sent. The task it returns is dropped,
    // since the test goes on to wait for the first one, hunt.
    HuntUntilSent(vm).Forget();
    Answer<::MinigameResultSubmitRequest>(::MinigameResultSubmitReply{});
    ASSERT_TRUE(RunUntil([&] { return hunt.IsCompleted(); }));
    EXPECT_TRUE(vm->GoToZombieAlbumCommand()->CanFire());
}

TEST_F(MainscreenTest, AFailedHuntGivesTheHubBackAndTheCommandFiresAgain) {
    // Only the first launch is scripted to fail. The second hunt below finds no phase left in the
    // list and still runs through to its result.
    launcher->phases = {Phase(Outcome::Fail)};
    auto vm = OpenMainscreen()->Model();
    Engine::Task<> hunt = Fire(vm->BeginMinigameCommand());
    ASSERT_TRUE(RunUntil([&] { return hunt.IsCompleted(); }));
    EXPECT_EQ(FailureOf(hunt), "scripted hunt failure");
    // The check was stopped for the hunt, so it must be started again on the failing path as well,
    // not only after a result.
    EXPECT_TRUE(recordingConnection->checking);
    EXPECT_TRUE(launcher->launched[0]->Model->Paths().empty()) << "the failed hunt is destroyed";
    EXPECT_TRUE(client->SentOf<::MinigameResultSubmitRequest>().empty());
    EXPECT_TRUE(vm->OpenRanksWindowCommand()->CanFire()) << "the game's gate is open again";

    // Firing again proves more than CanFire(): the second launch takes place and its result is
    // sent and answered as usual.
    Engine::Task<> again = HuntUntilSent(vm);
    EXPECT_EQ(launcher->launched.size(), 2u);
    Answer<::MinigameResultSubmitRequest>(::MinigameResultSubmitReply{});
    ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << FailureOf(again);
}

TEST_F(MainscreenTest, AFailedLaunchLeavesTheCheckAlone) {
    launcher->launchFailure = "no hunt today";
    auto vm = OpenMainscreen()->Model();
    // Drops the start made by the hub's opening, so that an empty list below means the failed
    // launch neither stopped nor started the check.
    recordingConnection->checks.clear();
    Engine::Task<> hunt = Fire(vm->BeginMinigameCommand());
    ASSERT_TRUE(RunUntil([&] { return hunt.IsCompleted(); }));
    EXPECT_EQ(FailureOf(hunt), "no hunt today");
    // The check is paused only once a launch has succeeded, so a failure before that leaves
    // nothing to start again.
    EXPECT_TRUE(recordingConnection->checks.empty());
    EXPECT_TRUE(vm->BeginMinigameCommand()->CanFire());
}

TEST_F(MainscreenTest, AResultWithoutReplyFailsTheHuntAtTheTimeout) {
    auto vm = OpenMainscreen()->Model();
    Engine::Task<> hunt = HuntUntilSent(vm);
    // No answer is given in this test. After 4.5 seconds the hunt must still be waiting, which
    // sets a lower bound for the deadline; the wait that follows lets it pass.
    Seconds(4.5f);
    EXPECT_FALSE(hunt.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return hunt.IsCompleted(); }, 1));
    EXPECT_TRUE(hunt.IsFaulted());
    EXPECT_NE(FailureOf(hunt).find("no reply"), std::string::npos) << FailureOf(hunt);
    EXPECT_TRUE(Windows<Views::MinigameSummaryView>().empty());
    // A lost reply must not lock the player out: the gate opens again and the check runs, although
    // no summary was shown.
    EXPECT_TRUE(vm->BeginMinigameCommand()->CanFire());
    EXPECT_TRUE(recordingConnection->checking);
}

// The request of a finished hunt, field by field, against the hunt's model: a three-prey hunt and a
// hunt without prey.
TEST_F(MainscreenTest, TheResultRequestCarriesEveryFieldOfTheHunt) {
    struct Row {
        const char* name;
        int preys;
    };
    for (const Row row : {Row{"three prey", 3}, Row{"no prey", 0}}) {
        SCOPED_TRACE(row.name);
        auto model = HuntModel(row.preys);
        auto barrierModel = model->BarrierModel();
        const auto& preys = model->Preys();
        // Also called for the hunt without prey; what it returns is held until the end of the row,
        // while the model is read.
        auto controllers = MarkThreePreyHunt(*model);
        // Without prey, the barrier's hit points and the combo are set directly, so that the
        // checks for values above zero hold in this row too.
        if (row.preys == 0) {
            barrierModel->SetHp(250);
            model->ScoringModel()->ChargeCombo(5);
        }

        const ::MinigameResultSubmitRequest request = MainscreenViewModel::CreateMinigameResultSubmitRequest(*model);
        auto scoring = model->ScoringModel();
        EXPECT_EQ(request.barrierbasispoint(), barrierModel->BarrierBasisPoint());
        // A field never written would read as 0 in the message. Asking for more than zero keeps an
        // unset field from passing just because the model's value is 0 as well.
        EXPECT_GT(request.barrierbasispoint(), 0);
        EXPECT_EQ(request.totalscore(), scoring->TotalScoreIncludingBarrierScore());
        EXPECT_GT(request.totalscore(), 0);
        EXPECT_EQ(request.stealthshotinfo().weakpoint(), scoring->StealthShotInfo().Weakpoint);
        EXPECT_EQ(request.stealthshotinfo().prey_id_number(), scoring->StealthShotInfo().PreyIdNumber);
        EXPECT_EQ(request.maxcombolevel(), scoring->MaxComboLevelReached());
        EXPECT_GT(request.maxcombolevel(), 0);
        // Must stop the test on a mismatch, because the loop below reads huntedpreys by index up
        // to this count.
        ASSERT_EQ(request.huntedpreys_size(), row.preys);
        // Entries are matched by position, so the request has to keep the order of the model's
        // prey list.
        for (int i = 0; i < row.preys; ++i) {
            const auto& prey = *preys[i];
            const auto& hunted = request.huntedpreys(i);
            EXPECT_EQ(hunted.time(), prey.KillTime());
            EXPECT_EQ(hunted.prey_id_number(), prey.IdNumber());
            EXPECT_EQ(hunted.stealth(), prey.IsStealthKill());
            EXPECT_EQ(hunted.combolevel(), prey.KillComboLevel());
            EXPECT_EQ(hunted.weakpointkill(), prey.IsWeakpointKill());
            EXPECT_EQ(hunted.totalweakpointhits(), prey.TotalWeakPointHits());
            EXPECT_EQ(hunted.waskilled(), prey.IsDead());
        }
        // Fixed values beside the comparison with the model: the second prey was not killed and is
        // still sent, with waskilled false, so the request lists all three prey and not only the
        // dead ones.
        if (row.preys == 3) {
            EXPECT_TRUE(request.huntedpreys(0).waskilled());
            EXPECT_TRUE(request.huntedpreys(0).stealth());
            EXPECT_FALSE(request.huntedpreys(1).waskilled());
            EXPECT_EQ(request.stealthshotinfo().prey_id_number(), 10);
        }
    }
}

} // namespace
} // namespace Tarsk::Testing
