/*
 * Checks the hunt model from outside: the order of its events, the prey lists of its waves, its
 * lifetime and what Destroy leaves behind, plus the reading of settings from JSON. The hunt cases
 * share a fixture that hands out the hunt through Hunt() and lets a case set its waves beforehand.
 * Event handlers read the model back while it is raising, so they catch a value stored too late as
 * well as a wrong one. The pool case rents prey, bullets and splats, destroys the hunt, runs a
 * frame and then looks at the objects themselves.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/paths/BezierPath.h"
#include "engine/scene/Fields.h"
#include "minigame/tests/support/HuntFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Systems::MinigamePhase;
using PreyList = std::vector<std::shared_ptr<Model::PreyModel>>;

class MinigameModelTest : public HuntTest {};

TEST_F(MinigameModelTest, SetStateWritesTheBlackboardAndRaisesPhaseChangedBeforeUpdateEveryTime) {
    auto& hunt = Hunt();
    std::vector<std::string> trace;
    // The handler reads the blackboard during the raise, so "board 2" proves the new phase was
    // written before listeners ran.
    hunt.phaseChanged.Add([&](MinigamePhase phase) {
        trace.push_back("phaseChanged " + std::to_string(int(phase)) + " board " +
                        std::to_string(int(blackboard->Phase())));
    });
    hunt.update.Add([&](Model::MinigameModel& m) { trace.push_back("update " + std::to_string(int(m.Phase()))); });

    EXPECT_EQ(hunt.Phase(), MinigamePhase::Preparation);
    hunt.SetState(MinigamePhase::Rush);
    // Setting the phase it already has is not filtered out: the second Rush gives the same two
    // entries again, four in all.
    hunt.SetState(MinigamePhase::Rush);
    EXPECT_EQ(trace, (std::vector<std::string>{"phaseChanged 2 board 2", "update 2", "phaseChanged 2 board 2",
                                               "update 2"}));
    EXPECT_EQ(hunt.Phase(), MinigamePhase::Rush);
}

TEST_F(MinigameModelTest, FirstShotIsRaisedOnceAndTheAimRecordIsStoredBeforeItIsRaised) {
    auto& hunt = Hunt();
    int shots = 0;
    hunt.firstShot.Add([&] {
        ++shots;
        // Listeners run before the flag flips: DidFirstShot is still false inside the handler and
        // true once NotifyFirstShot returns.
        EXPECT_FALSE(Hunt().DidFirstShot());
    });
    hunt.NotifyFirstShot();
    hunt.NotifyFirstShot();
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(hunt.DidFirstShot());

    auto prey = Prey(1, 10, false);
    bool seenStored = false;
    hunt.OnCurrentPreyAimingDataUpdated.Add([&](const Model::AimInfo& info) {
        // Compares the stored record, not just the argument, so a listener may read
        // CurrentFrameAimingInfo instead of keeping what it was passed.
        seenStored = Hunt().CurrentFrameAimingInfo().activePrey == prey && info.isWeakPointAimed &&
                     Hunt().CurrentFrameAimingInfo().isRayCastHittingAPrey;
    });
    hunt.PublishNewAimInfoEvent(Model::AimInfo{prey, true, true, true});
    EXPECT_TRUE(seenStored);
}

TEST_F(MinigameModelTest, AllPreysDeadAndThePreysOfTheCurrentWave) {
    auto board = std::make_shared<Model::PreyBlackboard>();
    auto living = std::make_shared<Model::PreyModel>(1, PreyContent("a"), 10, 1, 1, false, board);
    auto dead = std::make_shared<Model::PreyModel>(2, PreyContent("b"), 0, 1, 1, false, board);
    auto list = std::make_shared<PreyList>(PreyList{dead, living});
    // Set before the first Hunt() call, so the hunt the case gets already has this list as wave 0.
    waves = {list};
    auto& hunt = Hunt();
    EXPECT_FALSE(hunt.AllPreysDead());
    // The wave wraps the launcher's list: what the launcher's list holds is what the hunt sees.
    EXPECT_EQ(&hunt.Preys(), list.get());
    // The full 10 points bring the one living prey to zero; the other started at 0 and counted as
    // dead from the beginning.
    living->TakeDamage(10);
    EXPECT_TRUE(hunt.AllPreysDead());

    // SetCurrentWave takes an index outside the single wave without complaint; the exception comes
    // from the later lookup, for 1 past the end as for -1 below the start.
    hunt.SetCurrentWave(1);
    EXPECT_THROW(hunt.Preys(), Engine::ArgumentOutOfRangeException);
    hunt.SetCurrentWave(-1);
    EXPECT_THROW(hunt.AllPreysDead(), Engine::ArgumentOutOfRangeException);
}

TEST_F(MinigameModelTest, AWaveWithoutPreyIsAllDead) {
    waves = {std::make_shared<PreyList>()};
    EXPECT_TRUE(Hunt().AllPreysDead());
}

TEST_F(MinigameModelTest, ConstructionStoresTheArgumentsAndStartsEmpty) {
    auto& hunt = Hunt();
    EXPECT_EQ(hunt.CurrentWave(), 0);
    EXPECT_EQ(hunt.RadarOutcome(), Model::RadarOutcome::None);
    EXPECT_EQ(hunt.ScenarioType(), Model::ScenarioType::Classic);
    EXPECT_EQ(hunt.BaseTime(), 10);
    EXPECT_EQ(hunt.ExtraTime(), 3);
    EXPECT_TRUE(hunt.PreyControllers().empty());
    // Empty but with room for at least eight controllers already reserved.
    EXPECT_GE(hunt.PreyControllers().capacity(), 8u);
    EXPECT_TRUE(hunt.Paths().empty());
    EXPECT_EQ(hunt.PoolSystem(), pool);
    EXPECT_EQ(hunt.SafeArena(), notch->SafeArena());
    EXPECT_EQ(hunt.Notch(), notch->SafeArena());
    hunt.RequestRespawn();
    EXPECT_EQ(hunt.RadarOutcome(), Model::RadarOutcome::Respawn);
}

TEST_F(MinigameModelTest, TheScoringModelKeepsItsHuntAlive) {
    // The weak pointer watches the hunt without keeping it alive. After DropHunt the scoring
    // pointer is the one thing still holding it, so resetting that pointer ends the hunt.
    std::weak_ptr<Model::MinigameModel> weak = HuntPtr();
    auto scoring = Hunt().ScoringModel();
    DropHunt();
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(scoring->InGameTotalScore(), 0);
    scoring.reset();
    EXPECT_TRUE(weak.expired());
}

// Records its release step and whether its object was still out of the pool then. The release step
// also runs when the object is destroyed (the pool's prey go at the fixture's teardown, after the
// test has stopped recording), so it records only while a trace is set.
class RecordingPreyController : public Controllers::PreyController {
public:
    // Static because the pool makes the controllers from a template, which leaves the test no
    // place to hand each one a pointer. It points at a local of the test and has to be null again
    // before that local goes.
    static inline std::vector<std::string>* trace = nullptr;
    void OnPoolRelease() override {
        if (!trace) return;
        trace->push_back(sceneObject()->name() + (sceneObject()->activeSelf() ? " released while out" : " parked"));
    }
    ENGINE_DERIVED_FIELDS(RecordingPreyController, Controllers::PreyController)
};

Engine::Ref<Engine::SceneObject> Template(const std::string& name, const std::string& tag) {
    // The scope object lives until the return, so the object is created and tagged inside it.
    Engine::TemplateScope scope;
    auto object = Engine::SceneObject::Create(name);
    object->SetTag(tag);
    return object;
}

TEST_F(MinigameModelTest, DestroyReleasesPreyParksBulletsAndSplatsAndDestroysPaths) {
    std::vector<std::string> trace;
    RecordingPreyController::trace = &trace;
    auto& hunt = Hunt();

    auto preyTemplate = Template("PreyTemplate", "Prey");
    preyTemplate->AddComponent<RecordingPreyController>();
    std::vector<Engine::Ref<Engine::SceneObject>> preys;
    for (int i = 0; i < 2; ++i) {
        auto item = pool->Rent(preyTemplate);
        item->SetName("prey" + std::to_string(i));
        auto controller = item->GetComponent<RecordingPreyController>();
        controller->SetModel(std::make_shared<Model::PreyModel>(i, PreyContent("p"), 10, 5, 1, false, blackboard));
        hunt.AddPreyController(controller);
        preys.push_back(item);
    }
    std::vector<Engine::Ref<Engine::SceneObject>> paths;
    for (int i = 0; i < 2; ++i) {
        auto path = Engine::SceneObject::Create("path")->AddComponent<Engine::BezierPath>();
        hunt.AddPath(path);
        paths.push_back(path->sceneObject());
    }
    auto bulletTemplate = Template("Bullet", "Bullet");
    auto splatTemplate = Template("Splat", "SplatParticle");
    std::vector<Engine::Ref<Engine::SceneObject>> bullets, splats;
    for (int i = 0; i < 3; ++i) bullets.push_back(pool->Rent(bulletTemplate));
    // One bullet is back in the pool before Destroy, which must not park it a second time; a
    // double entry could later be rented out twice.
    pool->ReleaseItem(bullets[0]);
    for (int i = 0; i < 2; ++i) splats.push_back(pool->Rent(splatTemplate));
    auto untagged = Engine::SceneObject::Create("Scenery");
    Scoring().SetStealthBonusEnabled(true);

    hunt.Destroy();
    // One frame runs before the objects are examined.
    Engine::Application::Step(0.1f);

    // The release step runs once per prey, in the order they were added, and while the object is
    // still active; parking first would have written "parked".
    EXPECT_EQ(trace, (std::vector<std::string>{"prey0 released while out", "prey1 released while out"}));
    for (const auto& item : preys) EXPECT_FALSE(item->activeSelf());
    // Paths are destroyed, not pooled, so these references test false, while the prey, bullets and
    // splats still exist and are merely inactive.
    for (const auto& path : paths) EXPECT_FALSE(path);
    for (const auto& item : bullets) EXPECT_FALSE(item->activeSelf());
    for (const auto& item : splats) EXPECT_FALSE(item->activeSelf());
    EXPECT_TRUE(untagged->activeSelf());
    EXPECT_TRUE(hunt.PreyControllers().empty());
    EXPECT_TRUE(hunt.Paths().empty());
    // Each was parked once: renting them all again hands back exactly the same instances.
    std::vector<Engine::Ref<Engine::SceneObject>> again;
    for (int i = 0; i < 3; ++i) again.push_back(pool->Rent(bulletTemplate));
    EXPECT_TRUE(std::is_permutation(again.begin(), again.end(), bullets.begin()));
    // The values stay readable for the result.
    EXPECT_TRUE(Scoring().StealthBonusEnabled());
    EXPECT_EQ(Scoring().InGameTotalScore(), 0);
    EXPECT_EQ(hunt.BarrierModel()->MaxHp(), 1000);
    RecordingPreyController::trace = nullptr;
}

TEST(MinigameSettingsTest, LoadsFromJsonWithTheDefaultsForAbsentMembers) {
    using Bucket = Project::Settings::ScoringViewSettings::DisplayBucket;
    Project::Settings::MinigameSettings settings;
    // Overwrites just the members the text names, also inside nested objects: rush.camera gets its
    // mask, and barrierHp, which is absent, stays 1000.
    Engine::Fields::FromJsonOverwrite(
        R"({"slomoDuration": 2.5, "rush": {"damageMultiplier": 1.5, "camera": {"cullingMask": 6}},
            "scoringViewSettings": {"weakPointKillSettings": {"displayBuckets":
                {"data": [{"key": "ComboAndSkill", "value": 0.3}]}}},
            "input": {"baseFocalLength": 35}})",
        settings);
    EXPECT_EQ(settings.distanceToShowWeakPoint, 1);
    EXPECT_EQ(settings.aimAssistDistance, 5);
    EXPECT_EQ(settings.barrierHp, 1000);
    EXPECT_EQ(settings.slomoDuration, 2.5f);
    EXPECT_EQ(settings.rush.damageMultiplier, 1.5f);
    EXPECT_EQ(settings.rush.camera.cullingMask, 6);
    EXPECT_EQ(settings.input.baseFocalLength, 35);
    // The dictionary is written as a list of key and value pairs, with the enum key given by its
    // name.
    EXPECT_EQ(settings.scoringViewSettings.weakPointKillSettings.displayBuckets[Bucket::ComboAndSkill], 0.3f);
    EXPECT_EQ(settings.scoringViewSettings.weakPointKillSettings.displayBuckets.Count(), 1);

    // A fresh object shows that 35 above came from the text, since the default is 30.
    Project::Settings::MinigameSettings defaults;
    EXPECT_EQ(defaults.input.baseFocalLength, 30);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
