// The prey's behaviour trees, ticked through the prey's own loop on the fixture prey: the stealth
// patrol, the rush to the channels and the attack, the static ranged tree, death, the node names, and
// fifty warm prey stepping without allocating.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ai/BehaviourNode.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "minigame/location/ChannelController.h"
#include "minigame/prey/PreyActions.h"
#include "minigame/tests/support/PreyFixture.h"
#include "mvvm/tests/AllocationCounter.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Controllers::PreyController;
using Engine::BehaviourNode;
using Engine::Vector3;
using Model::PreyState;
using Systems::MinigamePhase;

// Notes the tree's calls on the controller with the frame they came in.
class LoggingPrey : public PreyController {
public:
    // Each entry is a name, an at sign and the frame number, such as "scream@12" or "idle off@12".
    // FramesOf and the tests parse this form, so it has to change in both places together.
    std::vector<std::string> log;
    void Scream() override {
        // The call is noted before it is passed on, so the entry stands ahead of whatever the base
        // call leads to, and the prey still behaves as usual.
        log.push_back("scream@" + std::to_string(Engine::Time::frameCount()));
        PreyController::Scream();
    }
    void ToggleIdle(bool isOn) override {
        log.push_back(std::string(isOn ? "idle@" : "idle off@") + std::to_string(Engine::Time::frameCount()));
        PreyController::ToggleIdle(isOn);
    }
    void ToggleAttack(bool isOn) override {
        log.push_back(std::string(isOn ? "attack@" : "attack off@") + std::to_string(Engine::Time::frameCount()));
        PreyController::ToggleAttack(isOn);
    }
    ENGINE_DERIVED_FIELDS(LoggingPrey, PreyController)
};

// The frames of the log entries that start with `what@`.
std::vector<int> FramesOf(const std::vector<std::string>& log, const std::string& what) {
    std::vector<int> out;
    // rfind with position 0 is a starts-with test. The at sign belongs to the prefix, so "attack"
    // matches "attack@7" but not "attack off@7", and the number begins right behind it.
    for (const auto& e : log)
        if (e.rfind(what + "@", 0) == 0) out.push_back(std::stoi(e.substr(what.size() + 1)));
    return out;
}

// The first node of that name, depth first.
BehaviourNode* Find(BehaviourNode* node, const std::string& name, int skip = 0) {
    std::vector<BehaviourNode*> stack{node};
    std::vector<BehaviourNode*> order;
    std::function<void(BehaviourNode*)> walk = [&](BehaviourNode* n) {
        order.push_back(n);
        for (const auto& c : n->children()) walk(c.get());
    };
    walk(node);
    // The order of the two conditions matters: skip is lowered only on a node whose name matches.
    // With skip 1 the first match lowers it to 0 and the second is returned; with too few matches
    // the result is null.
    for (BehaviourNode* n : order)
        if (n->name() == name && skip-- == 0) return n;
    return nullptr;
}

// Lists the names in the same order as Find walks the nodes, parent before children and siblings
// from first to last. Unnamed nodes give empty strings, so the length equals the number of nodes.
std::vector<std::string> Names(BehaviourNode* node) {
    std::vector<std::string> out{node->name()};
    for (const auto& c : node->children()) {
        auto more = Names(c.get());
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Shared steps for the tree tests: looking up a node by name, placing a channel and switching a
// prey from patrol to rush.
class PreyTreeTest : public PreyTest {
protected:
    // A method that returns a value can't use ASSERT, so a wrong name is reported here with its
    // text and null is returned. skip picks among nodes of the same name, as in Find.
    BehaviourNode* Node(const Engine::Ref<PreyController>& prey, const std::string& name, int skip = 0) {
        BehaviourNode* n = Find(prey->Behavior()->root(), name, skip);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    // The default yaw of 180 makes the channel face -z, back towards a prey that comes from the
    // origin.
    Engine::Ref<Controllers::ChannelController> Channel(Vector3 at, bool attackSpot, float yaw = 180) {
        auto channel = Engine::SceneObject::Create("Channel")->AddComponent<Controllers::ChannelController>();
        channel->transform()->SetPositionAndRotation(at, Engine::Quaternion::Euler(0, yaw, 0));
        channel->isAttackSpot = attackSpot;
        return channel;
    }
    // Rush on; the prey holds `channel` (none: no channel).
    void StartRush(const Engine::Ref<PreyController>& prey, const Engine::Ref<Controllers::ChannelController>& channel,
                   bool scream = false) {
        Hunt().SetPhase(MinigamePhase::Rush);
        prey->Model()->SetStoppingDistance(1);
        if (channel) prey->Model()->SetChannel(channel);
        // The state is set last, when the hunt's phase, the stopping distance and the channel are
        // already in place for whatever reacts to it. The Scream flag selects the branch that
        // screams, turns and waits before the run.
        prey->Model()->SetState(scream ? PreyState::Rush | PreyState::Scream : PreyState::Rush);
    }
};

TEST_F(PreyTreeTest, EachWalkLastsItsBuildTimeInEveryPass) {
    auto prey = SetUpPrey();
    // Lengths, in frames, of the finished walks. A walk still going when the loop ends is not
    // added, so a cut-off length can't spoil the comparison below.
    std::vector<int> runs;
    int run = 0;
    for (int i = 0; i < 1500; ++i) {
        Frames(1);
        if (prey->Model()->IsMoving()) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    ASSERT_GT(runs.size(), 10u);
    for (int r : runs) EXPECT_EQ(r, runs.front());
    // The walk time is 3 or 4 s, which is 30 or 40 frames of 0.1 s. One frame either way allows
    // for the rounding of the summed frame times.
    EXPECT_TRUE(std::abs(runs.front() - 30) <= 1 || std::abs(runs.front() - 40) <= 1) << runs.front();
}

TEST_F(PreyTreeTest, OnePassInFiveIdlesAndTheIdleTimesAreFixed) {
    Ground({0, 0, -100}); // too far to look at: the idle's length is its four build-time times
    auto prey = SetUpPrey();
    BehaviourNode* idle = Node(prey, "Idle");
    BehaviourNode* walk = Node(prey, "FollowThePath");
    int idles = 0, walks = 0, idleFrames = 0;
    std::vector<int> idleLengths;
    bool wasIdle = idle->running(), wasWalking = walk->running();
    // The tree may already be in a node after Setup. Such a start has no rising edge for the loop
    // to see, so it is counted here.
    idles += wasIdle;
    walks += wasWalking;
    while (idles + walks < 1000) {
        Frames(1, 0.5f);
        if (idle->running()) {
            ++idleFrames;
        } else if (wasIdle) {
            idleLengths.push_back(idleFrames);
            idleFrames = 0;
        }
        // A pass is counted on the frame where a node goes from not running to running, so a node
        // that runs for many frames counts once.
        idles += idle->running() && !wasIdle;
        walks += walk->running() && !wasWalking;
        wasIdle = idle->running();
        wasWalking = walk->running();
    }
    // One pass in five of 1000 gives 200. The spread of such a draw is about 12.6 (the root of
    // 1000 * 0.2 * 0.8), so 30 is a little over two deviations.
    EXPECT_NEAR(idles, 200, 30);
    ASSERT_GT(idleLengths.size(), 2u);
    // Index 0 is left out, as the first idle may have begun before the counting did. The later
    // ones are compared with index 1.
    for (std::size_t i = 1; i < idleLengths.size(); ++i) EXPECT_EQ(idleLengths[i], idleLengths[1]);
}

TEST_F(PreyTreeTest, TheLookAtRunsOnlyWhereThePlayerCanBeSeen) {
    for (bool inFront : {true, false}) {
        SCOPED_TRACE(inFront ? "player in front" : "player behind");
        Ground({0, 0, inFront ? 10.0f : -10.0f});
        player->transform()->SetPosition({0, 0, inFront ? 10.0f : -10.0f});
        auto prey = MakePrey();
        prey->Setup(context, HuntPtr(), PreyModel(), {}); // no path: it stays at the origin facing +z
        BehaviourNode* idle = Node(prey, "Idle");
        BehaviourNode* look = Node(prey, "LookingAtPlayer");
        int idlesDone = 0, looks = 0;
        bool wasIdle = idle->running(), wasLooking = look->running();
        // The frame limit ends the loop after 1000 s of game time if the idles stop coming; the
        // check on idlesDone then reports it.
        for (int i = 0; i < 4000 && idlesDone < 30; ++i) {
            Frames(1, 0.25f);
            // Looks are counted when they start and idles when they end, so the loop stops on a
            // finished idle.
            looks += look->running() && !wasLooking;
            idlesDone += wasIdle && !idle->running();
            wasIdle = idle->running();
            wasLooking = look->running();
        }
        EXPECT_EQ(idlesDone, 30); // the idle succeeds either way
        // In front, two idles in three are expected to look, 20 of 30, with a spread of about 2.6.
        // From behind the result is exact, because no draw can get past the sight check.
        if (inFront)
            EXPECT_NEAR(looks, 20, 8);
        else
            EXPECT_EQ(looks, 0);
    }
}

TEST_F(PreyTreeTest, TheRushLeavesThePatrolAtTheNextTickAndGoesStraightToItsChannel) {
    auto prey = SetUpPrey();
    BehaviourNode* walk = Node(prey, "FollowThePath");
    while (!walk->running()) Frames(1);
    StartRush(prey, Channel({0, 0, 20}, true));
    Frames(1);
    BehaviourNode* move = Node(prey, "MoveToTarget");
    EXPECT_TRUE(move->running());
    // The skipped patrol keeps its running state until a reset.
    EXPECT_TRUE(walk->running());
    // MoveState 2 is the value that Rush sets; Walk sets 1, and Scream and the idle set 0.
    EXPECT_EQ(Anim(prey).GetInteger("MoveState"), 2);
    // The path is made at the agent's next step: remaining exactly 0, and the node continues.
    EXPECT_EQ(prey->agent->remainingDistance(), 0);
    EXPECT_TRUE(prey->agent->pathPending());
}

TEST_F(PreyTreeTest, AScreamingPreyScreamsTurnsAndWaitsFirst) {
    auto prey = SetUpPrey<LoggingPrey>();
    StartRush(prey, Channel({0, 0, 20}, true), true);
    // The log is stamped while a frame runs, and the next step raises the frame count by one
    // first, so the expected scream carries the current count plus one.
    const int start = Engine::Time::frameCount() + 1;
    Frames(1);
    EXPECT_EQ(FramesOf(prey->log, "scream"), std::vector<int>{start});
    EXPECT_TRUE(Node(prey, "TurningToPlayer")->running());
    Frames(4);
    EXPECT_FALSE(Node(prey, "TurningToPlayer")->running());
    BehaviourNode* move = Node(prey, "MoveToTarget");
    // Five frames have already been stepped above, one and then four, and they belong to the
    // total.
    int frames = 5;
    while (!move->running() && frames < 100) {
        Frames(1);
        ++frames;
    }
    // 0.3 s of turning, then 1.7 s of waiting, at 0.1 s ticks.
    EXPECT_NEAR(frames, 20, 1);
    EXPECT_EQ(FramesOf(prey->log, "scream").size(), 1u);
}

TEST_F(PreyTreeTest, MoveToChannelArrivesWithinTheStoppingDistanceFacingTheChannel) {
    auto prey = SetUpPrey();
    prey->transform()->SetPosition({0, 0, 0});
    auto channel = Channel({0, 0, 20}, true, 180);
    StartRush(prey, channel);
    BehaviourNode* first = Node(prey, "MoveToTarget");
    // The tree has two nodes of this name: the first runs to the channel, the second comes after
    // the wait for an attack spot. Skip 1 picks the second.
    BehaviourNode* second = Node(prey, "MoveToTarget", 1);
    BehaviourNode* attack = Node(prey, "AttackTheTarget");
    int frames = 0;
    // About 19 units at the rush speed of 4 take some 48 frames of 0.1 s, so 200 leaves ample room
    // and still ends a run that gets stuck.
    while (!second->running() && frames < 200) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(second->running());
    EXPECT_FALSE(first->running());
    const float distance = (channel->Position() - prey->Position()).magnitude();
    EXPECT_LT(distance, 1 + AI::MoveToChannel::EPSILON);
    // The prey ran along +z while the channel faces -z, so this holds only if the prey was turned
    // to the channel's own heading.
    EXPECT_EQ(prey->transform()->forward(), channel->Forward());
    // On an attack spot the wait passes at once and the second run succeeds as soon as its path is made.
    Frames(2);
    EXPECT_FALSE(second->running());
    EXPECT_TRUE(attack->running());
}

TEST_F(PreyTreeTest, AHoldingPreyIdlesUntilItsChannelBecomesAnAttackSpot) {
    auto prey = SetUpPrey();
    prey->transform()->SetPosition({0, 0, 0});
    auto channel = Channel({0, 0, 5}, false);
    StartRush(prey, channel);
    BehaviourNode* second = Node(prey, "MoveToTarget", 1);
    // Skip 1 passes over the patrol's idle and gives the one below the wait for the attacking
    // channel.
    BehaviourNode* holdingIdle = Node(prey, "Idle", 1);
    // Four units at 0.4 a frame take about 10 frames; the rest of the 5 s puts the prey well into
    // its holding idle.
    Frames(50);
    EXPECT_TRUE(holdingIdle->running());
    EXPECT_FALSE(second->running());

    // Screams one time in five between holding idles.
    int screams = 0;
    bool wasScreaming = false;
    for (int i = 0; i < 3000; ++i) {
        Frames(1, 0.5f);
        bool screaming = Anim(prey).GetCurrentAnimatorStateInfo(0).IsName("Scream");
        screams += screaming && !wasScreaming;
        wasScreaming = screaming;
    }
    // 3000 frames of 0.5 s are 1500 s, and 16 frames are a middling pass of 8 s, so passes is 187.
    // One scream in five would be about 37; the limits below are 18 and 62.
    const int passes = 3000 / 16; // each holding pass lasts 6.5 to 9 s
    EXPECT_GT(screams, passes / 10);
    EXPECT_LT(screams, passes / 3);
    EXPECT_FALSE(second->running());

    channel->isAttackSpot = true;
    // The spot and the model's change flag are both set before the next tick, which then finds
    // them together.
    prey->Model()->SetChannelChanged(true);
    Frames(2, 0.1f);
    EXPECT_TRUE(second->running());
}

TEST_F(PreyTreeTest, TheAttackHurtsTheBarrierOncePerBlowAndNeverEnds) {
    auto prey = SetUpPrey();
    StartRush(prey, Channel(prey->Position() + Vector3(0, 0, 2), true));
    BehaviourNode* attack = Node(prey, "AttackTheTarget");
    int frames = 0;
    while (!attack->running() && frames < 100) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(attack->running());
    const float start = barrier->Hp();
    Frames(100); // ten seconds: ten blows of the 1 s attack loop
    // Ten blows of 10 points make 100. The margin of one blow covers where in its loop the attack
    // stood when the count began.
    EXPECT_NEAR(barrier->Hp(), start - 100, 10.01f);
    // The loss has to be a whole number of blows, so a blow that lands twice in part or is spread
    // over frames would show here.
    EXPECT_EQ(std::fmod(start - barrier->Hp(), 10.0f), 0);
    EXPECT_TRUE(attack->running());
}

// Under the sanitizers every small block comes from the heap and goes back to it, so their checks see
// each one: the counts below hold in the normal build only.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSmallBlocksRecycled = false;
#else
constexpr bool kSmallBlocksRecycled = true;
#endif

TEST_F(PreyTreeTest, AnAttackStartedAgainAllocatesNothing) {
    auto prey = SetUpPrey();
    StartRush(prey, Channel(prey->Position() + Vector3(0, 0, 2), true));
    BehaviourNode* attack = Node(prey, "AttackTheTarget");
    for (int frames = 0; !attack->running() && frames < 100; ++frames) Frames(1);
    ASSERT_TRUE(attack->running());
    attack->End();
    // One restart is made before the counter exists, so that blocks needed the first time are
    // already there to be used again.
    attack->Update();
    ZEV::MVVM::Testing::AllocationCounter counter;
    for (int i = 0; i < 10; ++i) {
        attack->End();
        attack->Update();
    }
    // With the sanitizers on, the loop above still runs and the attack must still be running after
    // it; just the count is left out.
    if (kSmallBlocksRecycled) {
        EXPECT_EQ(counter.Count(), 0u);
    }
    EXPECT_TRUE(attack->running());
}

TEST_F(PreyTreeTest, APreyWithoutAChannelStandsUntilItGetsOne) {
    auto prey = SetUpPrey();
    StartRush(prey, {});
    BehaviourNode* first = Node(prey, "MoveToTarget");
    // The position is read after two frames, so a last movement from the patrol is not taken for a
    // run without a channel.
    Frames(2);
    const Vector3 at = prey->Position();
    Frames(30);
    EXPECT_TRUE(first->running());
    EXPECT_EQ(prey->Position(), at);
    auto channel = Channel(at + Vector3(0, 0, 10), true);
    prey->Model()->SetChannel(channel);
    prey->Model()->SetChannelChanged(true);
    // The new channel is 10 units off and the prey stops about 1 short of it: 9 units at 0.4 a
    // frame are some 23 frames, within these 30.
    Frames(30);
    EXPECT_FALSE(first->running());
    EXPECT_LT((prey->Position() - channel->Position()).magnitude(), 1.31f);
}

TEST_F(PreyTreeTest, TheStaticTreeIdlesInHalfSecondPassesAndFiresOncePerRushPass) {
    PreyOptions o;
    o.locomotion = Model::LocomotionType::Static;
    o.attackEvent = "OnRangedAttack";
    auto prey = MakePrey<LoggingPrey>(o);
    prey->Setup(context, HuntPtr(), PreyModel(), {});
    Frames(20);
    auto idles = FramesOf(prey->log, "idle");
    ASSERT_GE(idles.size(), 4u);
    // Half a second of 0.1 s ticks (the float sum may need one tick more); the first pass began
    // inside Setup, before any frame time.
    const int pass = idles[2] - idles[1];
    for (std::size_t i = 3; i < idles.size(); ++i) EXPECT_EQ(idles[i] - idles[i - 1], pass);
    EXPECT_TRUE(pass == 5 || pass == 6) << pass;

    int fired = 0;
    prey->RangedAttackFired.Add([&] { ++fired; });
    prey->log.clear();
    StartRush(prey, {});
    Frames(100);
    auto attacks = FramesOf(prey->log, "attack");
    ASSERT_GE(attacks.size(), 3u);
    // Each shot switches the attack off again, so the two counts agree. They may differ by one
    // where a shot falls at the edge of the window.
    EXPECT_NEAR(fired, static_cast<int>(FramesOf(prey->log, "attack off").size()), 1) << ::testing::PrintToString(prey->log);
    // Each pass: the shot (halfway through the attack loop), then the fixed 1 or 2 s pause.
    for (std::size_t i = 2; i < attacks.size(); ++i) EXPECT_EQ(attacks[i] - attacks[i - 1], attacks[1] - attacks[0]);
    // Half of the 1 s attack loop is 5 or 6 ticks, and the pause adds 10 or 20, which gives about
    // 16 or 26 frames from attack to attack.
    const int gap = attacks[1] - attacks[0];
    EXPECT_TRUE(std::abs(gap - 16) <= 1 || std::abs(gap - 26) <= 1) << gap;
    EXPECT_TRUE(FramesOf(prey->log, "scream").empty());

    // With the Scream flag, a scream before every shot.
    prey->log.clear();
    prey->Model()->SetState(PreyState::Rush | PreyState::Scream);
    Frames(100);
    std::vector<std::string> kinds;
    for (const auto& e : prey->log)
        if (e.rfind("scream@", 0) == 0 || e.rfind("attack@", 0) == 0) kinds.push_back(e.substr(0, e.find('@')));
    ASSERT_GE(kinds.size(), 4u);
    // The log may open in the middle of a pass, with a shot whose scream came before the clear.
    // The pairs are then read from the second entry on.
    std::size_t first = kinds.front() == "scream" ? 0 : 1;
    for (std::size_t i = first; i + 1 < kinds.size(); i += 2) {
        EXPECT_EQ(kinds[i], "scream");
        EXPECT_EQ(kinds[i + 1], "attack");
    }
}

TEST_F(PreyTreeTest, AfterDeathOnlyIsDeadRuns) {
    auto prey = SetUpPrey<LoggingPrey>();
    StartRush(prey, Channel(prey->Position() + Vector3(0, 0, 2), true));
    Frames(30);
    prey->Model()->TakeDamage(1000);
    // Cleared after the killing blow, so calls made by the death itself are left out and any entry
    // from here on comes from a tree that still acts.
    prey->log.clear();
    Frames(50);
    EXPECT_TRUE(prey->log.empty());
    for (const auto& name : Names(prey->Behavior()->root())) {
        BehaviourNode* n = Find(prey->Behavior()->root(), name);
        EXPECT_FALSE(n->running()) << name;
    }
}

TEST_F(PreyTreeTest, TheDefaultTreeCarriesItsNodeNamesInOrder) {
    auto prey = SetUpPrey();
    // Parents come before their children, and empty strings are nodes without a name. The skip
    // numbers used with Node count along this list, so adding a second "Idle" or "MoveToTarget"
    // earlier in it changes which node those tests get.
    const std::vector<std::string> expected = {
        "selector", "IsDead", "NotRush", "Patrol", "sequence", "RollIdle", "Idle", "", "", "return success",
        "sequence", "RollLookAtPlayer", "CanLookAtPlayer", "LookingAtPlayer", "", "sequence", "", "FollowThePath",
        "Rush", "selector", "NotScreaming", "sequence", "Scream", "TurningToPlayer", "", "sequence", "MoveToTarget",
        "WaitForTheAttackingChannel", "selector", "IsOnTheAttackingChannel", "return failure", "sequence",
        "ChannelChangedDecorator", "sequence", "Idle", "", "", "return success", "sequence", "RollLookAtPlayer",
        "CanLookAtPlayer", "LookingAtPlayer", "", "Scream", "Scream", "MoveToTarget", "AttackTheTarget"};
    EXPECT_EQ(Names(prey->Behavior()->root()), expected);
    EXPECT_EQ(prey->Behavior()->owner(), prey->sceneObject());
}

TEST_F(PreyTreeTest, FiftyWarmPreyStepWithoutAllocating) {
    // Fifty prey attacking the barrier in the rush: trees, agents, animators and the blows.
    std::vector<Engine::Ref<PreyController>> preys;
    Ground();
    Hunt().SetPhase(MinigamePhase::Rush);
    for (int i = 0; i < 50; ++i) {
        // Rushing from the start: no patrol idle was left running.
        auto prey = MakePrey();
        // The prey stand 3 units apart along x, each with its own channel 2 units ahead, so each
        // has a short run of its own.
        const Vector3 at(static_cast<float>(i) * 3, 0, 0);
        prey->transform()->SetPosition(at);
        auto model = PreyModel();
        model->SetStoppingDistance(1);
        model->SetChannel(Channel(at + Vector3(0, 0, 2), true));
        model->SetState(PreyState::Rush);
        prey->Setup(context, HuntPtr(), model, {});
        preys.push_back(prey);
    }
    // Six seconds bring every prey to its attack and let the buffers grow to their working size
    // before counting starts.
    Frames(60);
    for (const auto& p : preys) ASSERT_TRUE(Find(p->Behavior()->root(), "AttackTheTarget")->running());
    ZEV::MVVM::Testing::AllocationCounter counter;
    // Sixty frames of 1/60 s make one second, a full turn of the 1 s attack loop, so the blows on
    // the barrier fall inside the counted stretch.
    Frames(60, 1.0f / 60);
    EXPECT_EQ(counter.Count(), 0u);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
