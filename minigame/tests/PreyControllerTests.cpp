// The prey controller: hits (stagger, stun, slow-down, blood), movement, animation calls, state
// overrides, aim geometry, looking at the player, the ranged attack, death and pool release.
#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/time/Time.h"
#include "game/context/TagsAndLayers.h"
#include "minigame/location/ChannelController.h"
#include "minigame/prey/AnimationStateObserver.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/prey/PreyActions.h"
#include "minigame/prey/PreyAnimationParameters.h"
#include "minigame/prey/PreyProjectileController.h"
#include "minigame/tests/support/PreyFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Controllers::PreyAnimationParameters;
using Controllers::PreyController;
using Engine::Vector3;
using Model::PreyState;
using Systems::MinigamePhase;

// The state is a set of flags, so this asks for one of them whatever else is set; comparing the
// whole value would fail as soon as a second flag is present.
bool Has(const PreyController& prey, PreyState flag) {
    return Model::PreyStateExtensions::HasFlagFast(prey.Model()->State(), flag);
}

class PreyHitTest : public PreyTest {};

TEST_F(PreyHitTest, StaggerInOneFrameStunsAtTheThirdHitAndAStunnedPreyCountsNothing) {
    // The content values have to be in place before SetUpPrey, which builds the prey from them.
    configureContent = [](auto& c) {
        c.minStaggerForStun = 8;
        c.stunDuration = 1;
        c.minForceForFullFlinch = 100;
    };
    PreyOptions o;
    o.flinch = true;
    auto prey = SetUpPrey(o);
    auto flinch = prey->GetComponent<ProceduralFlinch>();
    Frames(1);
    prey->OnHit({0, 1, 0}, {0, 0, 1}, {}, 3);
    EXPECT_FLOAT_EQ(prey->LastHitStaggerQuantity(), 3);
    // Below the stun, the weight is the stagger divided by the force for a full flinch: 3 / 100 =
    // 0.03.
    EXPECT_NEAR(flinch->StaggerResistanceFlinchWeightModifier(), 0.03f, 1e-6);
    prey->OnHit({0, 1, 0}, {0, 0, 1}, {}, 3);
    EXPECT_FALSE(Has(*prey, PreyState::Stunned));
    // The hits add up to 3, 6 and then 9, and 9 is the first sum to reach 8. The stun empties the
    // account, so the quantity reads 0 afterwards.
    prey->OnHit({0, 1, 0}, {0, 0, 1}, {}, 3);
    EXPECT_TRUE(Has(*prey, PreyState::Stunned));
    EXPECT_FLOAT_EQ(prey->LastHitStaggerQuantity(), 0);
    EXPECT_TRUE(Anim(prey).GetBool("IsStunned"));
    // The stunning hit reaches the flinch at full force, through a reset flinch.
    EXPECT_FLOAT_EQ(flinch->StaggerResistanceFlinchWeightModifier(), 1);

    const float lastHit = prey->LastHitTime();
    Frames(1);
    // A hit of 30 would stun several times over, but a stunned prey takes in no stagger and its
    // last hit time stays where it was.
    prey->OnHit({0, 1, 0}, {0, 0, 1}, {}, 30);
    EXPECT_FLOAT_EQ(prey->LastHitStaggerQuantity(), 0);
    EXPECT_FLOAT_EQ(prey->LastHitTime(), lastHit);

    // Cleared once the stun's second of game time is over.
    Frames(8);
    EXPECT_TRUE(Has(*prey, PreyState::Stunned));
    // One frame and then eight are 0.9 s since the stun, two more make 1.1 s, so the end at 1 s
    // lies between the two checks.
    Frames(2);
    EXPECT_FALSE(Has(*prey, PreyState::Stunned));
    EXPECT_FALSE(Anim(prey).GetBool("IsStunned"));
}

TEST_F(PreyHitTest, TheStunTriggersTheStunAnimation) {
    configureContent = [](auto& c) { c.minStaggerForStun = 1; };
    auto prey = SetUpPrey();
    // The hit equals the threshold of 1, so reaching it is enough; it need not be passed.
    prey->OnHit({}, {0, 0, 1}, {}, 1);
    Frames(1);
    EXPECT_TRUE(Anim(prey).GetCurrentAnimatorStateInfo(0).IsName("Stun"));
}

TEST_F(PreyHitTest, TheStunLastsItsGameTimeAlsoInSlowMotion) {
    configureContent = [](auto& c) {
        c.minStaggerForStun = 1;
        c.stunDuration = 1;
    };
    auto prey = SetUpPrey();
    Engine::Time::SetTimeScale(0.2f);
    prey->OnHit({}, {0, 0, 1}, {}, 5);
    Frames(48); // 4.8 s of real time, 0.96 s of game time
    EXPECT_TRUE(Has(*prey, PreyState::Stunned));
    // At a time scale of 0.2 a frame of 0.1 s counts 0.02 s, so 51 frames make 1.02 s of game
    // time, just past the stun's second.
    Frames(3);
    EXPECT_FALSE(Has(*prey, PreyState::Stunned));
    // The time scale is global and would slow down the tests that follow. The checks above don't
    // leave the test early, so this line is reached even when one fails.
    Engine::Time::SetTimeScale(1);
}

TEST_F(PreyHitTest, TheAccountDrainsBetweenHits) {
    configureContent = [](auto& c) {
        c.minStaggerForStun = 6;
        c.staggerDrainPerSecond = 2;
    };
    auto prey = SetUpPrey();
    prey->OnHit({}, {0, 0, 1}, {}, 5);
    // Two seconds at 2 a second take 4 from the first 5, which leaves 1. The next hit of 4 brings
    // it to 5, below the threshold of 6; undrained it would be 9 and stun.
    Frames(20);
    prey->OnHit({}, {0, 0, 1}, {}, 4);
    EXPECT_NEAR(prey->LastHitStaggerQuantity(), 5, 1e-4);
    EXPECT_FALSE(Has(*prey, PreyState::Stunned));
}

TEST_F(PreyHitTest, ASlowDownLastsItsDurationAfterTheLatestHit) {
    configureContent = [](auto& c) { c.slowDownOnHitDuration = 2; };
    auto prey = SetUpPrey();
    // A hit with no stagger still slows the prey down, so the slow-down doesn't depend on the
    // stagger account.
    prey->OnHit({}, {0, 0, 1}, {}, 0);
    EXPECT_TRUE(Has(*prey, PreyState::Slowed));
    Frames(10);
    prey->OnHit({}, {0, 0, 1}, {}, 0);
    Frames(19); // 2.9 s
    EXPECT_TRUE(Has(*prey, PreyState::Slowed));
    // The second hit restarted the 2 s. After 19 frames 1.9 s of them are gone, after 21 frames
    // 2.1 s.
    Frames(2);
    EXPECT_FALSE(Has(*prey, PreyState::Slowed));

    // A duration of 0 switches the slow-down off, so the flag must not appear even for a moment. A
    // new prey is set up because the values are taken in at setup.
    configureContent = [](auto& c) { c.slowDownOnHitDuration = 0; };
    auto unslowed = SetUpPrey();
    unslowed->OnHit({}, {0, 0, 1}, {}, 0);
    EXPECT_FALSE(Has(*unslowed, PreyState::Slowed));
}

// Three gush and three splat templates are registered in the settings, each under its own numbered
// name, so a test can tell from a copy's name which template was drawn.
class PreyBloodTest : public PreyTest {
protected:
    std::vector<Engine::Ref<Engine::SceneObject>> gushes, splats;

    void SetUp() override {
        PreyTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            gushes.push_back(Engine::SceneObject::Create("Gush" + std::to_string(i)));
            splats.push_back(Engine::SceneObject::Create("Splat" + std::to_string(i)));
        }
        configureSettings = [this](Project::Settings::MinigameSettings& s) {
            s.preyBloodVfx = gushes;
            s.preyBloodSplatVfx = splats;
        };
    }
    // The active copies rented for the templates, by template index.
    std::vector<Engine::Ref<Engine::SceneObject>> Active(const std::string& prefix) {
        std::vector<Engine::Ref<Engine::SceneObject>> out;
        for (const auto& o : Engine::Object::FindObjectsOfType<Engine::Transform>()) {
            auto obj = o->sceneObject();
            // The templates are in the scene under the same prefixes, so a copy is recognised by
            // the "(Clone)" in its name.
            if (obj->activeInHierarchy() && obj->name().rfind(prefix, 0) == 0 && obj->name().find("(Clone)") != std::string::npos)
                out.push_back(obj);
        }
        return out;
    }
};

TEST_F(PreyBloodTest, TheGushStandsAtTheHitAlongTheShotAndGoesBackAfterThreeSeconds) {
    auto prey = SetUpPrey();
    // The prey stands at a height of 0.25 while the hit is at 1, so the two heights can't be
    // confused in the splat's position below.
    prey->transform()->SetPosition({0, 0.25f, 0});
    const Vector3 direction = Vector3(1, -1, 2).normalized();
    prey->OnHit({3, 1, 4}, direction, {}, 0);
    auto gush = Active("Gush");
    auto splat = Active("Splat");
    ASSERT_EQ(gush.size(), 1u);
    ASSERT_EQ(splat.size(), 1u);
    EXPECT_EQ(gush[0]->transform()->position(), Vector3(3, 1, 4));
    // The gush points back along the shot, towards where it came from.
    EXPECT_EQ(gush[0]->transform()->up(), -direction);
    // The splat lies below the hit: x and z come from the hit, the height from the prey's own
    // position.
    EXPECT_EQ(splat[0]->transform()->position(), Vector3(3, 0.25f, 4));
    Frames(29);
    EXPECT_EQ(Active("Gush").size(), 1u);
    // 29 frames are 2.9 s and 31 are 3.1 s, on either side of the gush's three seconds.
    Frames(2);
    EXPECT_TRUE(Active("Gush").empty());
    EXPECT_EQ(Active("Splat").size(), 1u); // the splat waits for its particles

    prey->OnHit({3, 1, 4}, direction, {}, 0);
    EXPECT_EQ(Active("Gush").size(), 1u);
    // A release must not leave a rented gush waiting for its three seconds; it is gone by the next
    // frame.
    prey->OnPoolRelease();
    Frames(1);
    EXPECT_TRUE(Active("Gush").empty());
}

TEST_F(PreyBloodTest, TheSeededChoiceCoversEveryTemplate) {
    auto prey = SetUpPrey();
    std::set<std::string> used;
    for (int i = 0; i < 30; ++i) {
        // No frames pass between the hits, so the gushes pile up and each round sees the earlier
        // ones as well. With three equal choices, missing one in 30 draws has a chance of roughly
        // 1 in 60,000.
        prey->OnHit({}, {0, 0, 1}, {}, 0);
        for (const auto& g : Active("Gush")) used.insert(g->name());
    }
    EXPECT_EQ(used.size(), 3u);
}

TEST_F(PreyTest, APreyWithoutBloodRentsNone) {
    auto prey = SetUpPrey();
    // The pool's own count is compared, so a rent would show even if the effect were handed back
    // at once.
    const auto entries = pool->BookkeepingEntries();
    prey->OnHit({}, {0, 0, 1}, {}, 0);
    EXPECT_EQ(pool->BookkeepingEntries(), entries);
}

// Movement at 0.1 s frames of a model-driven prey of stealth speed 1, rush speed 4, slow-down 0.5.
class PreyMovementTest : public PreyTest {
protected:
    // The follower's distance gained in one frame, with the model moving along its path.
    float PathStep(const Engine::Ref<PreyController>& prey, Model::PathingType pathing = Model::PathingType::Path) {
        prey->Model()->SetIsMoving(true);
        prey->Model()->SetPathingType(pathing);
        float before = prey->follower->Distance;
        Frames(1);
        return prey->follower->Distance - before;
    }
};

TEST_F(PreyMovementTest, ModelDrivenStepsByPhaseSpeedAndSlowDown) {
    struct Case {
        const char* name;
        MinigamePhase phase;
        std::vector<PreyState> flags;
        // Speed times 0.1 s: stealth 1 gives 0.1 and rush 4 gives 0.4, each halved when slowed. A
        // stunned or dead prey ignores the slow-down and keeps the full step and animation speed.
        float step;
        float animationSpeed;
    } cases[] = {
        {"stealth", MinigamePhase::Stealth, {}, 0.1f, 1},
        {"stealth slowed", MinigamePhase::Stealth, {PreyState::Slowed}, 0.05f, 0.5f},
        {"rush", MinigamePhase::Rush, {}, 0.4f, 1},
        {"rush slowed", MinigamePhase::Rush, {PreyState::Slowed}, 0.2f, 0.5f},
        {"rush stunned and slowed", MinigamePhase::Rush, {PreyState::Slowed, PreyState::Stunned}, 0.4f, 1},
        {"rush dead and slowed", MinigamePhase::Rush, {PreyState::Slowed, PreyState::Dead}, 0.4f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto prey = SetUpPrey();
        Hunt().SetPhase(c.phase);
        PreyState state = PreyState::Patrol;
        for (auto f : c.flags) state = state | f;
        prey->Model()->SetState(state);
        // The result of this first step is dropped, so that effects of the change of phase and
        // state stay out of the step measured next.
        PathStep(prey);
        EXPECT_NEAR(PathStep(prey), c.step, 1e-4);
        EXPECT_FLOAT_EQ(Anim(prey).speed(), c.animationSpeed);
        // The hunt is shared by all cases, and the next prey has to be set up in the stealth phase
        // again.
        Hunt().SetPhase(MinigamePhase::Stealth);
    }
}

TEST_F(PreyMovementTest, PathingDecidesWhatMoves) {
    auto prey = SetUpPrey();
    Hunt().SetPhase(MinigamePhase::Rush);
    PathStep(prey);
    // Not moving: nothing.
    prey->Model()->SetIsMoving(false);
    float before = prey->follower->Distance;
    Frames(1);
    EXPECT_FLOAT_EQ(prey->follower->Distance, before);
    // Navigation: the agent runs at the rush speed.
    prey->agent->SetSpeed(0);
    // The agent's speed was set to 0 just before, so the 4 read below can come from this step
    // alone.
    PathStep(prey, Model::PathingType::Navigation);
    EXPECT_FLOAT_EQ(prey->agent->speed(), 4);
    // None: nothing.
    prey->agent->SetSpeed(0);
    // Neither way of moving may act here: the follower gains nothing and the agent's speed stays
    // at the 0 it was given.
    EXPECT_FLOAT_EQ(PathStep(prey, Model::PathingType::None), 0);
    EXPECT_FLOAT_EQ(prey->agent->speed(), 0);
}

TEST_F(PreyMovementTest, AnimationDrivenMovesByItsRootMotion) {
    PreyOptions o;
    o.locomotion = Model::LocomotionType::AnimationDriven;
    // Root motion of 2 a second gives 0.2 a frame. The stealth speed of 1 would give 0.1, so the
    // two sources can be told apart.
    o.rootSpeed = 2;
    auto prey = SetUpPrey(o);
    PathStep(prey);
    EXPECT_NEAR(PathStep(prey), 0.2f, 1e-4);
}

TEST_F(PreyMovementTest, AStaticPreyFacesThePlayerCameraAndNeverMoves) {
    PreyOptions o;
    o.locomotion = Model::LocomotionType::Static;
    auto prey = MakePrey(o);
    // Placed before Setup, because Setup is where a static prey turns to the camera.
    prey->transform()->SetPosition({10, 0, 10});
    prey->Setup(context, HuntPtr(), PreyModel(), {});
    Vector3 toCamera = (camera->Position() - prey->Position()).normalized();
    EXPECT_EQ(prey->transform()->forward(), toCamera);
    const Vector3 at = prey->Position();
    prey->Model()->SetIsMoving(true);
    prey->Model()->SetPathingType(Model::PathingType::Path);
    // The order to move along a path is given on purpose; one frame later the model is no longer
    // moving and the position is the same.
    Frames(1);
    EXPECT_FALSE(prey->Model()->IsMoving());
    EXPECT_EQ(prey->Position(), at);
}

TEST_F(PreyMovementTest, AFlyingPreyStartsRaised) {
    PreyOptions o;
    o.locomotion = Model::LocomotionType::FlyingModelDriven;
    auto prey = MakePrey(o);
    prey->agent->SetBaseOffset(0.5f);
    prey->agent->SetHeight(2);
    prey->transform()->SetLocalScale({1, 1.5f, 1});
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    // The raise is the agent's base offset plus its height times the vertical scale: 0.5 + 1.5 * 2
    // = 3.5.
    EXPECT_FLOAT_EQ(prey->Position().y, 0.5f + 1.5f * 2);
}

class PreyAnimationTest : public PreyTest {};

TEST_F(PreyAnimationTest, ScreamRushAndWalkSetTheMoveState) {
    auto prey = SetUpPrey();
    std::set<float> alerts;
    for (int i = 0; i < 20; ++i) {
        prey->Scream();
        EXPECT_EQ(Anim(prey).GetInteger("MoveState"), 0);
        alerts.insert(Anim(prey).GetFloat("AlertBlend"));
    }
    // Each scream draws its blend as 0 or 1, and twenty screams are enough to see both. A value in
    // between would make the set differ.
    EXPECT_EQ(alerts, (std::set<float>{0, 1}));
    // The parameters are set at once, but the animator changes state in its own update, so a frame
    // has to pass.
    Frames(1);
    EXPECT_TRUE(Anim(prey).GetCurrentAnimatorStateInfo(0).IsName("Scream"));
    prey->Rush();
    EXPECT_EQ(Anim(prey).GetInteger("MoveState"), 2);
    prey->Walk();
    EXPECT_EQ(Anim(prey).GetInteger("MoveState"), 1);
}

TEST_F(PreyAnimationTest, TheIdleLoopBlendsThenWaitsUntilItIsToggledOff) {
    auto prey = SetUpPrey();
    prey->Model()->TakeDamage(1000); // dead: the tree leaves the idle animation alone
    auto& animator = Anim(prey);
    // Each blend starts from the value it finds; 0.5 shows when it starts and where it goes.
    animator.SetFloat("IdleBlend", 0.5f);
    prey->ToggleIdle(true);
    EXPECT_EQ(animator.GetInteger("MoveState"), 0);
    // Three frames in, the blend has to be on its way; after six it has to be over, with the value
    // at one end.
    Frames(3);
    EXPECT_GT(std::fabs(animator.GetFloat("IdleBlend") - 0.5f), 0.01f);
    Frames(3);
    const float first = animator.GetFloat("IdleBlend");
    EXPECT_TRUE(first == 0 || first == 1) << first;
    // The wait: 3 or 4 s after the blend ended, the next blend starts.
    animator.SetFloat("IdleBlend", 0.5f);
    int frames = 0;
    // Nothing else writes the parameter during the wait, so the first change away from 0.5 marks
    // the start of the next blend, and the frames counted are the wait.
    while (animator.GetFloat("IdleBlend") == 0.5f && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(std::abs(frames - 30) <= 1 || std::abs(frames - 40) <= 1) << frames;
    // Lets the second blend run out, so the loop is switched off during a wait and not in the
    // middle of a blend.
    Frames(6);
    // Off during the wait: no blend follows.
    prey->ToggleIdle(false);
    animator.SetFloat("IdleBlend", 0.5f);
    // Six seconds are longer than the longer wait of 4 s, so a loop that was still alive would
    // have started a blend by now.
    Frames(60);
    EXPECT_FLOAT_EQ(animator.GetFloat("IdleBlend"), 0.5f);
}

TEST_F(PreyAnimationTest, ToggleAttackOffStillAddsTheAttackFlag) {
    auto prey = SetUpPrey();
    prey->Model()->SetState(PreyState::Patrol);
    // The animator's bool follows the argument, but the model's Attack flag is added either way.
    // The flag alone therefore does not tell that the attack animation is on.
    prey->ToggleAttack(false);
    EXPECT_TRUE(Has(*prey, PreyState::Attack));
    EXPECT_FALSE(Anim(prey).GetBool("Attack"));
    prey->ToggleAttack(true);
    EXPECT_TRUE(Anim(prey).GetBool("Attack"));
}

TEST_F(PreyAnimationTest, AnObserverRaisesEnterAndExitWithItsState) {
    auto animations = PreyAnimations("OnAttack", 0);
    // The observer goes on the second state, the Attack state, before the animator gets the
    // controller.
    animations->layers[0].states[1].AddBehaviour<Controllers::AnimationStateObserver>();
    auto animator = Engine::SceneObject::Create("Animal")->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(animations);
    auto observers = animator->GetBehaviours<Controllers::AnimationStateObserver>();
    ASSERT_EQ(observers.size(), 1u);
    std::vector<std::string> trace;
    // The name is checked inside the callback, so an event raised with another state's info leaves
    // a question mark in the trace.
    observers[0]->enter.Add([&](const Engine::AnimatorStateInfo& i) { trace.push_back(i.IsName("Attack") ? "enter Attack" : "enter ?"); });
    observers[0]->exit.Add([&](const Engine::AnimatorStateInfo& i) { trace.push_back(i.IsName("Attack") ? "exit Attack" : "exit ?"); });
    animator->SetBool("Attack", true);
    // The animator is stepped by hand: the first update enters Attack and the second leaves it.
    animator->Update(0.1f);
    animator->SetBool("Attack", false);
    animator->Update(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter Attack", "exit Attack"}));
}

TEST_F(PreyAnimationTest, StateOverridesAreKeyedByExactValues) {
    auto prey = MakePrey();
    // The overrides are in place before Setup, which connects the prey to its model.
    prey->animationStateOverrides.Set(PreyState::Rush, {1.5f});
    prey->animationStateOverrides.Set(PreyState::Rush | PreyState::Attack, {2});
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    struct Case {
        PreyState state;
        float multiplier;
    } cases[] = {{PreyState::Rush, 1.5f}, {PreyState::Rush | PreyState::Scream, 1}, {PreyState::Rush | PreyState::Attack, 2}};
    // The lookup takes the whole state value and not its flags. Rush with Scream has no entry of
    // its own, so it gets 1 and not the 1.5 of Rush.
    for (const auto& c : cases) {
        prey->Model()->SetState(c.state);
        EXPECT_FLOAT_EQ(Anim(prey).GetFloat("MovementSpeedMultiplier"), c.multiplier) << static_cast<int>(c.state);
    }
}

class PreyAimTest : public PreyTest {};

TEST_F(PreyAimTest, WeakPointLinesAndClosestInfo) {
    auto prey = SetUpPrey();
    auto wp = prey->GetFirstWeakpoint();
    wp->transform()->SetPosition({0, 0, 10});
    // The line passes the point at 0.49, inside its radius of 0.5; the next one passes at 0.51,
    // outside.
    EXPECT_TRUE(prey->IsWeakPointHit({0.49f, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(prey->IsWeakPointHit({0.51f, 0, 0}, {0, 0, 1}));
    // The point lies behind the origin and the direction has length 5. It still counts, so the
    // test is against an endless line and needs no unit direction.
    EXPECT_TRUE(prey->IsWeakPointHit({0, 0, 20}, {0, 0, 5})); // behind the point, on the line
    wp->transform()->SetPosition({0.3f, 0, 10});

    // A second weak point: the nearer to the line wins, the first on a tie.
    auto second = Engine::SceneObject::Create("Second", prey->transform())->AddComponent<Controllers::WeakPointController>();
    second->radius = 0.5f;
    second->transform()->SetPosition({0.2f, 0, 5});
    prey->weakPoints.push_back(second);
    // The pair holds squared distances, first from the ray's origin and then from its line. The
    // second point at (0.2, 0, 5) gives 25.04 and 0.04 and wins, as the first point is 0.09 from
    // the line.
    auto [origin, line] = prey->GetClosestWeakPointInfo(Engine::Ray({}, {0, 0, 1}));
    EXPECT_NEAR(origin, 0.04f + 25, 1e-3);
    EXPECT_NEAR(line, 0.04f, 1e-5);
    // Both points are now 0.3 from the line. The earlier one in the list is kept, so the origin
    // distance is 100 + 0.09; the second point would have given 25.09.
    second->transform()->SetPosition({0, 0.3f, 5});
    auto tie = prey->GetClosestWeakPointInfo(Engine::Ray({}, {0, 0, 1}));
    EXPECT_NEAR(tie.first, 100.09f, 1e-3);

    prey->SetWeakpointScale(2);
    EXPECT_FLOAT_EQ(wp->Radius(), 1);
    EXPECT_FLOAT_EQ(second->Radius(), 1);

    prey->weakPoints.clear();
    auto none = prey->GetClosestWeakPointInfo(Engine::Ray({}, {0, 0, 1}));
    // Without weak points both values are the largest float, so in a comparison for the nearest
    // this prey loses to one that has a weak point at a normal distance.
    EXPECT_EQ(none.first, 3.4028235e38f);
    EXPECT_EQ(none.second, 3.4028235e38f);
}

TEST_F(PreyAimTest, MarkersShowOnlyForTheActivePreyCloseEnough) {
    auto prey = SetUpPrey();
    auto other = SetUpPrey();
    auto marker = Engine::SceneObject::Create("Marker", prey->GetFirstWeakpoint()->transform())->AddComponent<Engine::MeshRenderer>();
    prey->GetFirstWeakpoint()->renderer = marker;
    auto& hud = Hud(prey);
    Model::AimInfo aim;
    aim.activePrey = prey;
    aim.isCloseEnoughToShowWeakPoint = true;
    aim.isWeakPointAimed = true;
    Hunt().PublishNewAimInfoEvent(aim);
    EXPECT_TRUE(marker->enabled());
    EXPECT_TRUE(hud.weakPointAimed);
    EXPECT_EQ(hud.calls.back(), "stealth");
    // isWeakPointAimed is still true here. Being too far away overrides it for the HUD as well as
    // for the marker.
    aim.isCloseEnoughToShowWeakPoint = false;
    Hunt().PublishNewAimInfoEvent(aim);
    EXPECT_FALSE(marker->enabled());
    EXPECT_FALSE(hud.weakPointAimed);
    EXPECT_EQ(hud.calls.back(), "hidden");
    aim.isCloseEnoughToShowWeakPoint = true;
    // Close enough, but another prey is the active one, so this prey's marker has to stay hidden.
    aim.activePrey = other;
    Hunt().PublishNewAimInfoEvent(aim);
    EXPECT_FALSE(marker->enabled());
    // Outside the stealth phase the HUD is left alone.
    Hunt().SetPhase(MinigamePhase::Rush);
    const auto calls = hud.calls.size();
    aim.activePrey = prey;
    Hunt().PublishNewAimInfoEvent(aim);
    // The phase holds back the HUD calls and not the marker, which still follows the aim.
    EXPECT_TRUE(marker->enabled());
    EXPECT_EQ(hud.calls.size(), calls);
}

class PreyLookTest : public PreyTest {};

TEST_F(PreyLookTest, TheLookAtBlendsInAndOutOverItsDuration) {
    auto prey = SetUpPrey();
    auto aim = prey->lookAtAimConstraint;
    EXPECT_FLOAT_EQ(aim->weight(), 0);
    // This is the full angle; the sight check uses half of it to each side.
    EXPECT_FLOAT_EQ(prey->GetLookAtPlayerMaxAcceptableFov(), 120);
    prey->LookAtPlayer(true);
    Frames(6);
    EXPECT_GT(aim->weight(), 0.3f);
    EXPECT_LT(aim->weight(), 1);
    // After 6 frames the weight is still under way and after 11 it has arrived, so the blend lasts
    // between 0.6 and 1.1 s.
    Frames(5);
    EXPECT_FLOAT_EQ(aim->weight(), 1);
    prey->LookAtPlayer(false);
    Frames(11);
    EXPECT_FLOAT_EQ(aim->weight(), 0);

    PreyOptions o;
    // A prey built without the look-at reports an angle of 0.
    o.lookAt = false;
    auto blind = SetUpPrey(o);
    EXPECT_FLOAT_EQ(blind->GetLookAtPlayerMaxAcceptableFov(), 0);
}

TEST_F(PreyLookTest, ThePlayerIsAddedToTheConstraintOnce) {
    auto prey = MakePrey();
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    // The constraint outlives the release, so the second Setup finds the player already among its
    // sources and must not add it again.
    prey->OnPoolRelease();
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    const auto& sources = prey->lookAtAimConstraint->data.sourceObjects;
    // Stops the test if the list is empty, as the next lines read its first element.
    ASSERT_EQ(sources.Count(), 1);
    EXPECT_EQ(sources[0].transform, player->transform());
    EXPECT_FLOAT_EQ(sources[0].weight, 1);
}

TEST_F(PreyLookTest, TurnToPlayerEndsLookingAtTheCameraPitchIncluded) {
    auto prey = SetUpPrey();
    prey->Model()->TakeDamage(1000); // dead: nothing else moves or turns it
    prey->transform()->SetPosition({5, 0, 5});
    prey->TurnToPlayer(0.3f);
    Frames(4);
    const Vector3 toCamera = (camera->Position() - prey->Position()).normalized();
    EXPECT_EQ(prey->transform()->forward(), toCamera);
    // The height is small but above 0, which shows that the camera is really higher than the prey;
    // a turn kept level would have failed the comparison above.
    EXPECT_LT(toCamera.y, 0.1f);
    EXPECT_GT(toCamera.y, 0.0f);
}

TEST_F(PreyLookTest, CanLookAtPlayerWithinThirtyUnitsAndHalfTheAngle) {
    auto prey = SetUpPrey();
    prey->transform()->SetPositionAndRotation({0, 0, 0}, Engine::Quaternion::identity());
    // Moves the player and asks the check directly, without a tree or a frame. The prey stays at
    // the origin facing +z.
    auto check = [&](Vector3 playerAt) {
        player->transform()->SetPosition(playerAt);
        return AI::CanLookAtPlayer::Check(*prey);
    };
    // A point at the given angle from +z, the prey's forward, and at the given distance on the
    // ground plane.
    auto side = [](float degrees, float distance) {
        float r = degrees * 3.14159265f / 180;
        return Vector3(std::sin(r) * distance, 0, std::cos(r) * distance);
    };
    EXPECT_TRUE(check({0, 0, 29.9f}));
    // The limit itself is outside: 29.9 passes and exactly 30 does not.
    EXPECT_FALSE(check({0, 0, 30}));
    // Half of the 120 degrees is 60 to each side, so 70 fails and 50 passes.
    EXPECT_FALSE(check(side(70, 10)));
    EXPECT_TRUE(check(side(50, 10)));
    // The height difference does not count for the angle.
    EXPECT_TRUE(check(side(50, 10) + Vector3(0, 8, 0)));
}

class PreyRangedTest : public PreyTest {};

TEST_F(PreyRangedTest, ARangedShotInTheRushFiresOneProjectileAtTheBarrier) {
    auto projectileTemplate = Engine::SceneObject::Create("Projectile")->AddComponent<Controllers::PreyProjectileController>();
    projectileTemplate->sceneObject()->SetActive(false);
    auto barrierObject = Engine::SceneObject::Create("Barrier");
    auto barrierController = barrierObject->AddComponent<Controllers::BarrierController>();
    auto container = Engine::SceneObject::Create("Points", barrierObject->transform());
    for (float x : {-2.0f, 2.0f}) {
        auto point = Engine::SceneObject::Create("Point", container->transform());
        point->transform()->SetPosition({x, 1, -10});
    }
    barrierController->rangedAttackPointContainer = container->transform();
    Ground();
    barrierController->Setup(barrier);
    Hunt().SetBarrierController(barrierController);
    PreyOptions o;
    o.locomotion = Model::LocomotionType::Static;
    auto prey = MakePrey(o);
    // The projectile and the muzzle are assigned between MakePrey and Setup, so the prey is
    // complete when it is set up.
    prey->projectileTemplate = projectileTemplate;
    auto origin = Engine::SceneObject::Create("Muzzle", prey->transform());
    origin->transform()->SetLocalPosition({0, 2, 0});
    prey->projectileOrigin = origin->transform();
    prey->Setup(context, HuntPtr(), PreyModel(), {});
    int fired = 0;
    prey->RangedAttackFired.Add([&] { ++fired; });

    // Outside the rush nothing happens and Attack stays.
    prey->ToggleAttack(true);
    // Called in the stealth phase: no shot, no event, and the Attack flag set just before stays
    // on.
    prey->OnRangedAttack();
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(Has(*prey, PreyState::Attack));

    Hunt().SetPhase(MinigamePhase::Rush);
    sounds->clear();
    // A shot in the rush plays its sound, raises the event once, and takes back both the model's
    // Attack flag and the animator's bool, which ends the attack until it is switched on again.
    prey->OnRangedAttack();
    EXPECT_EQ(*sounds, std::vector<std::string>{"attack"});
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(Has(*prey, PreyState::Attack));
    EXPECT_FALSE(Anim(prey).GetBool("Attack"));
    int flying = 0;
    // Counts projectiles that are flying and not merely present, since the template is one of this
    // type too.
    for (const auto& p : Engine::Object::FindObjectsOfType<Controllers::PreyProjectileController>())
        if (p->InFlight()) ++flying;
    EXPECT_EQ(flying, 1);
}

// Helpers for the death tests. They read the two visible outcomes of a death: the bodies of the
// ragdoll being released or held, and the death effect playing.
class PreyDeathTest : public PreyTest {
protected:
    Engine::Ref<Controllers::ChannelController> Channel(bool attackSpot = true) {
        auto channel = Engine::SceneObject::Create("Channel")->AddComponent<Controllers::ChannelController>();
        channel->isAttackSpot = attackSpot;
        return channel;
    }
    static void Kill(const Engine::Ref<PreyController>& prey) { prey->Model()->TakeDamage(100000); }
    bool Dissolving(const Engine::Ref<PreyController>& prey) {
        return prey->DeathVFXController()->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Dissolve");
    }
    // True if every body has the given setting. With no bodies it is true for either value, so it
    // says nothing about a prey without bones.
    bool AllKinematic(const Engine::Ref<PreyController>& prey, bool kinematic) {
        for (const auto& b : prey->RagdollBodies())
            if (b->isKinematic() != kinematic) return false;
        return true;
    }
};

TEST_F(PreyDeathTest, DeathMovesTheCollidersAsideResetsTheTreeAndFreesTheChannel) {
    auto prey = SetUpPrey();
    auto channel = Channel();
    // The channel is taken and handed to the model, so that there is something for the death to
    // free.
    channel->Occupy(prey->Model()->Tags());
    prey->Model()->SetChannel(channel);
    Frames(1);
    // Removes the sounds made so far, so that the list below holds the death's own sound and
    // nothing else.
    sounds->clear();
    Kill(prey);
    const auto& hits = prey->HitColliders();
    ASSERT_EQ(hits.size(), 2u);
    // The two colliders are set aside in different ways: the first stays enabled on a layer that
    // bullets ignore, the second is disabled on its own layer.
    EXPECT_EQ(hits[0]->owner()->layer(), Utils::TagsAndLayers::IgnoreBullets());
    EXPECT_TRUE(hits[0]->enabled());
    EXPECT_EQ(hits[1]->owner()->layer(), Engine::LayerMask::NameToLayer("Explosion"));
    EXPECT_FALSE(hits[1]->enabled());
    EXPECT_FALSE(prey->collider->enabled());
    EXPECT_FALSE(prey->agent->enabled());
    EXPECT_TRUE(Anim(prey).GetBool("Dead"));
    EXPECT_EQ(*sounds, std::vector<std::string>{"dead"});
    // Both ends of the link are cut: the channel is free for another prey and the dead one's model
    // no longer refers to it.
    EXPECT_FALSE(channel->IsRented());
    EXPECT_FALSE(prey->Model()->Channel());
    // The running patrol node ended: its exit stopped the walk.
    EXPECT_FALSE(prey->Model()->IsMoving());
    EXPECT_FALSE(prey->Behavior()->root()->running());
    // A canned death: the body stays with the animation, no death effect.
    Frames(30);
    EXPECT_TRUE(AllKinematic(prey, true));
    EXPECT_TRUE(Anim(prey).enabled());
    EXPECT_FALSE(Dissolving(prey));
}

TEST_F(PreyDeathTest, FourDeathsInFiveRagdollWithTheSeededDraw) {
    PreyOptions o;
    o.ragdoll = true;
    auto prey = MakePrey(o);
    int ragdolls = 0;
    for (int i = 0; i < 1000; ++i) {
        // One prey goes through every round, set up, killed and released, so the draws come one
        // after another from the same object.
        prey->Setup(context, HuntPtr(), PreyModel(), path);
        Kill(prey);
        // A ragdoll death switches the animator off at once, while a canned one leaves it on, so
        // no frame is needed to tell them apart.
        if (!Anim(prey).enabled()) ++ragdolls;
        prey->OnPoolRelease();
    }
    // Four in five of 1000 are 800. The spread is about 12.6, so 40 is a little over three
    // deviations.
    EXPECT_NEAR(ragdolls, 800, 40);
}

TEST_F(PreyDeathTest, ARagdollIsPushedAtTheLastHitThenRestsAndSinks) {
    PreyOptions o;
    o.ragdoll = true;
    auto prey = MakePrey(o);
    // A chance of -1 lies below what the draw can give, so this prey's death is a ragdoll each
    // time.
    prey->ChanceOfCannedDeath = -1;
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    auto bone = prey->RagdollBodies()[1];
    const Vector3 direction = Vector3(0, 0, 1);
    // The hit before the death decides which body is pushed and which way; it names the second
    // body, so a push on the first would be noticed.
    prey->OnHit({0, 1, 0}, direction, bone, 0);
    Kill(prey);
    EXPECT_TRUE(AllKinematic(prey, false));
    EXPECT_FALSE(Anim(prey).enabled());
    // An impulse of 30 along the shot, divided by the body's mass, gives its velocity.
    EXPECT_EQ(bone->velocity(), direction * 30 / bone->mass());
    Frames(14);
    EXPECT_TRUE(AllKinematic(prey, false));
    EXPECT_FALSE(Dissolving(prey));
    // 14 frames are 1.4 s and 16 are 1.6 s, so the bodies are frozen and the death effect starts
    // about 1.5 s after the death.
    Frames(2);
    EXPECT_TRUE(AllKinematic(prey, true));
    EXPECT_TRUE(Dissolving(prey));
}

TEST_F(PreyDeathTest, ARagdollWithoutABodyToPushStillRestsAndSinks) {
    PreyOptions o;
    o.ragdoll = true;
    // With no bones there is no body to push, and the delay and the death effect still have to
    // follow.
    o.bones = 0;
    auto prey = MakePrey(o);
    prey->ChanceOfCannedDeath = -1;
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    Kill(prey);
    EXPECT_FALSE(Anim(prey).enabled());
    Frames(16);
    EXPECT_TRUE(Dissolving(prey));
}

TEST_F(PreyDeathTest, ReleaseOfAPreyNeverSetUpDoesNothing) {
    auto prey = MakePrey();
    auto model = PreyModel();
    prey->SetModel(model);
    // The model was given without a Setup, so the release has nothing to undo and must leave it in
    // place.
    prey->OnPoolRelease();
    EXPECT_EQ(prey->Model(), model);
    EXPECT_FALSE(prey->Behavior());
}

TEST_F(PreyDeathTest, ReleaseStopsEverythingThePreyRuns) {
    configureContent = [](auto& c) {
        // A hit of 5 passes this threshold and also starts the slow-down, so one hit sets two
        // timers going.
        c.minStaggerForStun = 1;
        c.slowDownOnHitDuration = 1;
    };
    PreyOptions o;
    o.ragdoll = true;
    auto prey = MakePrey(o);
    prey->ChanceOfCannedDeath = -1;
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    auto channel = Channel();
    prey->Model()->SetChannel(channel);
    channel->Occupy(prey->Model()->Tags());
    Frames(1);
    EXPECT_TRUE(prey->Model()->IsMoving()); // walking its path
    prey->OnHit({}, {0, 0, 1}, {}, 5);
    prey->ToggleIdle(true);
    // Released with a walk, a stun, a slow-down, an idle loop and a taken channel all under way.
    prey->OnPoolRelease();
    EXPECT_FALSE(prey->Model()->IsMoving());
    EXPECT_FALSE(channel->IsRented());
    EXPECT_FALSE(prey->Model()->Channel());
    Frames(6); // a blend under way finishes
    Anim(prey).SetFloat("IdleBlend", 0.5f);
    // Five seconds outlast the 1 s slow-down and the longest idle wait of 4 s. The flags checked
    // below are still set because the timers that would clear them no longer run.
    Frames(50);
    // Timers, idle loop and tree are all stopped.
    EXPECT_TRUE(Has(*prey, PreyState::Stunned));
    EXPECT_TRUE(Has(*prey, PreyState::Slowed));
    EXPECT_FLOAT_EQ(Anim(prey).GetFloat("IdleBlend"), 0.5f);
    EXPECT_FALSE(prey->Behavior()->root()->running());

    // The ragdoll delay too.
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    Kill(prey);
    prey->OnPoolRelease();
    // Two seconds, longer than the 1.5 s or so before a ragdoll rests. The bodies stay loose and
    // no effect plays, so the release cancelled the delay.
    Frames(20);
    EXPECT_TRUE(AllKinematic(prey, false));
    EXPECT_FALSE(Dissolving(prey));
}

TEST_F(PreyDeathTest, ASecondSetupRestoresThePooledPrey) {
    PreyOptions o;
    o.ragdoll = true;
    auto prey = MakePrey(o);
    prey->ChanceOfCannedDeath = -1;
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    Kill(prey);
    Frames(2);
    prey->OnPoolRelease();
    // Kept so that the test can change the former model after the prey has been given a new one.
    auto oldModel = prey->Model();
    prey->Setup(context, HuntPtr(), PreyModel(), path);
    const auto& hits = prey->HitColliders();
    // Setup undoes what the death did: layer, enabled colliders, held bodies and animator, which
    // is back in its first state with Dead cleared.
    EXPECT_EQ(hits[0]->owner()->layer(), Engine::LayerMask::NameToLayer("Prey"));
    EXPECT_TRUE(hits[1]->enabled());
    EXPECT_TRUE(AllKinematic(prey, true));
    EXPECT_TRUE(Anim(prey).enabled());
    EXPECT_FALSE(Anim(prey).GetBool("Dead"));
    EXPECT_TRUE(Anim(prey).GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    EXPECT_EQ(prey->lookAtAimConstraint->data.sourceObjects.Count(), 1);
    // The old model no longer reaches the pooled prey.
    const float before = Anim(prey).GetFloat("MovementSpeedMultiplier");
    prey->animationStateOverrides.Set(PreyState::Idle, {3});
    // The override of 3 was registered just before, so a link left to the old model would write 3
    // into the multiplier.
    oldModel->SetState(PreyState::Idle);
    EXPECT_FLOAT_EQ(Anim(prey).GetFloat("MovementSpeedMultiplier"), before);
}

TEST_F(PreyDeathTest, AnimationEventsReachTheControllerByName) {
    auto prey = SetUpPrey();
    int blows = 0;
    prey->AnimationHit.Add([&] { ++blows; });
    sounds->clear();
    for (const char* name : {"OnAttack", "OnIdle", "OnScream"}) {
        // Animation events carry a method's name as text, so each name must be found in the field
        // table and be marked as a method. Renaming one in the code alone breaks the link.
        const auto* method = prey->GetFieldTable().Find(name);
        ASSERT_NE(method, nullptr) << name;
        EXPECT_EQ(method->role(), Engine::MemberRole::Method) << name;
    }
    prey->OnAttack();
    prey->OnIdle();
    prey->OnScream();
    // All three calls play a sound, in this order, but OnAttack is the one that raises
    // AnimationHit.
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(*sounds, (std::vector<std::string>{"attack", "idle", "alert"}));
}

} // namespace
} // namespace Tarsk::Minigame::Testing
