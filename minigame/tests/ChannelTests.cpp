// Channel assignment over small scenes, the spots' locks, the location camera and its model.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "minigame/location/AudioEventPlayer.h"
#include "minigame/location/ChannelSystem.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationCameraModel.h"
#include "minigame/prey/PreyController.h"
#include "minigame/tests/support/HuntFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Controllers::ChannelController;
using Controllers::PreyController;
using Engine::Ref;
using Engine::Vector3;
using Systems::MinigamePhase;

// Builds small scenes of spots and prey, runs the channel assignment over them and reads back
// which spot each prey's model holds. Spot and Prey fill the two lists in creation order, and
// Assign hands both to the system, so a scene has to be complete before Assign is called. Later
// rounds go through Reassign with the same prey list, after a test has moved, damaged or reset
// something. The location camera tests further down use an empty fixture and build their own rig.
class ChannelTest : public Engine::Testing::EngineTest {
protected:
    Systems::ChannelSystem system;
    std::vector<Ref<ChannelController>> spots;
    std::vector<Ref<PreyController>> preys;
    std::shared_ptr<Model::PreyBlackboard> blackboard = std::make_shared<Model::PreyBlackboard>();

    // The tags and the attack flag are set after AddComponent, so they take effect for the
    // assignment because Load runs later. Links start out untouched; a test adds them itself.
    Ref<ChannelController> Spot(Vector3 at, PreyTags tags, bool attack = false) {
        auto obj = Engine::SceneObject::Create("Spot");
        obj->transform()->SetPosition(at);
        auto spot = obj->AddComponent<ChannelController>();
        spot->tags = tags;
        spot->isAttackSpot = attack;
        spots.push_back(spot);
        return spot;
    }
    // The model's id is the list size before the push, so ids run 0, 1, 2 in creation order. All
    // prey of a test share one blackboard.
    Ref<PreyController> Prey(Vector3 at, PreyTags tags, float hp = 100) {
        auto obj = Engine::SceneObject::Create("Prey");
        obj->transform()->SetPosition(at);
        auto prey = obj->AddComponent<PreyController>();
        prey->SetModel(std::make_shared<Model::PreyModel>(static_cast<int>(preys.size()), PreyContent("p", tags), hp, 10,
                                                          1, false, blackboard));
        preys.push_back(prey);
        return prey;
    }
    // Load comes first because it gives the system the spots that Assign then hands out.
    void Assign() {
        system.Load(spots);
        system.Assign(preys);
    }
    // Gives the reference kept in the prey's model, which is null for a prey that was never
    // served. It does not prove that the spot is still rented, since a dead prey keeps its
    // reference.
    static Ref<ChannelController> Held(const Ref<PreyController>& p) { return p->Model()->Channel(); }
};

// Prey b is second in the list but 2 from the attack spot against 3 for a, so distance decides
// before list order. For a, the spot at (0, 0, 4) is 5 away and the one at (0, 0, 5) about 5.8,
// yet the farther one wins because it carries both of the prey's tags.
TEST_F(ChannelTest, NearerPreyTakesTheAttackSpotTheOtherTheNearestSuitingSpot) {
    auto attack = Spot({0, 0, 0}, PreyTags::ANIMAL | PreyTags::BIG, true);
    auto far = Spot({20, 0, 0}, PreyTags::ANIMAL);
    auto nearButWrong = Spot({0, 0, 4}, PreyTags::BIG); // a candidate (shares BIG), lacks ANIMAL
    auto near = Spot({0, 0, 5}, PreyTags::ANIMAL | PreyTags::BIG);
    auto a = Prey({3, 0, 0}, PreyTags::ANIMAL | PreyTags::BIG);
    auto b = Prey({2, 0, 0}, PreyTags::ANIMAL | PreyTags::BIG);
    Assign();
    EXPECT_EQ(Held(b), attack);
    EXPECT_EQ(Held(a), near);
    EXPECT_FALSE(far->IsRented());
    EXPECT_FALSE(nearButWrong->IsRented());
    // The passed-over spot stays open for a prey that is BIG alone, so being a candidate leaves no
    // mark on it.
    EXPECT_TRUE(nearButWrong->IsAvailable(PreyTags::BIG));
}

TEST_F(ChannelTest, LinkLocksTheConnectorUntilTheNextAssignment) {
    auto big = Spot({0, 0, 0}, PreyTags::BIG, true);
    auto linked = Spot({1, 0, 0}, PreyTags::SMALL | PreyTags::BIG);
    auto other = Spot({9, 0, 0}, PreyTags::SMALL);
    // Read as: when a BIG prey takes this spot, SMALL is locked on the linked one.
    big->links.push_back({PreyTags::BIG, PreyTags::SMALL, linked});
    auto bigPrey = Prey({0, 0, 1}, PreyTags::BIG);
    auto smallPrey = Prey({1, 0, 1}, PreyTags::SMALL);
    Assign();
    EXPECT_EQ(Held(bigPrey), big);
    // The linked spot had SMALL and BIG; with SMALL locked, BIG alone is left. The small prey
    // stands 1 away from it but must go to the spot about 8 away.
    EXPECT_EQ(static_cast<int>(linked->Tags()), static_cast<int>(PreyTags::BIG));
    EXPECT_EQ(Held(smallPrey), other);

    // The big prey dies: the next assignment frees its spot and the lock with it.
    bigPrey->Model()->TakeDamage(1000);
    // Reassign frees the rented spots and their locks before choosing again, so the small prey can
    // move from the far spot to the linked one.
    system.Reassign(preys);
    EXPECT_FALSE(big->IsRented());
    EXPECT_EQ(Held(bigPrey), big); // the reference stays
    EXPECT_EQ(Held(smallPrey), linked);
    EXPECT_EQ(system.NumOfNotDeadPreys(), 1);
}

TEST_F(ChannelTest, ChannelChangedOnlyWhenTheSpotChanges) {
    auto s1 = Spot({0, 0, 0}, PreyTags::ANIMAL);
    auto s2 = Spot({10, 0, 0}, PreyTags::ANIMAL);
    auto p = Prey({1, 0, 0}, PreyTags::ANIMAL);
    Assign();
    ASSERT_EQ(Held(p), s1);
    EXPECT_TRUE(p->Model()->ChannelChanged());
    // The flag is lowered by hand here, because otherwise the next check could not tell a new
    // change from the first assignment's.
    p->Model()->SetChannelChanged(false);
    system.Reassign(preys);
    EXPECT_EQ(Held(p), s1);
    EXPECT_FALSE(p->Model()->ChannelChanged());
    // At x = 9 the prey is 1 from s2 and 9 from s1, so the nearest spot changes and the flag must
    // rise again.
    p->transform()->SetPosition({9, 0, 0});
    system.Reassign(preys);
    EXPECT_EQ(Held(p), s2);
    EXPECT_TRUE(p->Model()->ChannelChanged());
}

TEST_F(ChannelTest, StaticAndDeadPreyAreNotServedAndTiesKeepListOrder) {
    auto s1 = Spot({0, 0, 0}, PreyTags::ANIMAL);
    auto s2 = Spot({0, 0, 30}, PreyTags::ANIMAL);
    // At 0.5 from s1 this prey is the nearest of the three, so it would win the spot if static
    // prey were served.
    auto stat = Prey({0, 0, 0.5f}, PreyTags::ANIMAL);
    stat->locomotionType = Model::LocomotionType::Static;
    // Both moving prey are exactly 2 from s1. The tie goes to the one earlier in the list, and the
    // other is sent to s2.
    auto first = Prey({2, 0, 0}, PreyTags::ANIMAL);
    auto second = Prey({-2, 0, 0}, PreyTags::ANIMAL);
    Assign();
    EXPECT_EQ(Held(stat), nullptr);
    EXPECT_EQ(Held(first), s1);
    EXPECT_EQ(Held(second), s2);
    // The static prey is alive but not counted, so the number covers living prey that can take a
    // spot.
    EXPECT_EQ(system.NumOfNotDeadPreys(), 2);
}

TEST_F(ChannelTest, UnlockOfAbsentTagAndReset) {
    auto s = Spot({0, 0, 0}, PreyTags::SMALL | PreyTags::BIG);
    // Locks are kept as a list with duplicates: two locks of SMALL need two unlocks. Unlocking
    // BIG, which was never locked, removes nothing.
    s->Lock(PreyTags::SMALL);
    s->Lock(PreyTags::SMALL);
    s->Unlock(PreyTags::BIG);
    EXPECT_EQ(s->Locked().size(), 2u);
    s->Unlock(PreyTags::SMALL);
    EXPECT_EQ(s->Locked().size(), 1u);
    s->Occupy(PreyTags::BIG);
    EXPECT_FALSE(s->IsAvailable(PreyTags::BIG));
    // Reset clears both kinds of state at once, the lock still left on SMALL and the occupation by
    // BIG.
    s->Reset();
    EXPECT_TRUE(s->Locked().empty());
    EXPECT_TRUE(s->IsAvailable(PreyTags::SMALL | PreyTags::BIG));
}

class LocationCameraTest : public Engine::Testing::EngineTest {};

TEST_F(LocationCameraTest, ModelHoldsEveryPhaseAndWeaponListUpdatesOnlyItsPhases) {
    // The first argument is the culling mask. It has no bearing on the five phase models, whose
    // number stays 5 after the mask becomes 7.
    Model::LocationCameraModel model(5, MinigamePhase::Preparation, 30);
    ASSERT_EQ(model.CameraPhaseModels().size(), 5u);
    for (const auto& [phase, m] : model.CameraPhaseModels()) EXPECT_EQ(m.Fov, 30);
    int updates = 0;
    model.update += [&](Model::LocationCameraModel&) { ++updates; };
    model.Update(7, MinigamePhase::Stealth);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(model.CullingMask(), 7);
    EXPECT_EQ(model.Phase(), MinigamePhase::Stealth);
    // This overload changes the listed phases and raises the event once for the whole list, not
    // once per entry. Preparation is not listed and keeps its 30.
    model.Update({{MinigamePhase::Stealth, 20}, {MinigamePhase::Rush, 40}});
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(model.CameraPhaseModels().size(), 5u);
    EXPECT_EQ(model.PhaseModel(MinigamePhase::Stealth)->Fov, 20);
    EXPECT_EQ(model.PhaseModel(MinigamePhase::Rush)->Fov, 40);
    EXPECT_EQ(model.PhaseModel(MinigamePhase::Preparation)->Fov, 30);
}

TEST_F(LocationCameraTest, ControllerAppliesTheModelAndSwitchesPhaseCameras) {
    auto rig = Engine::SceneObject::Create("CameraRig");
    auto controller = rig->AddComponent<Controllers::LocationCameraController>();
    controller->cachedPlacement = rig->transform();
    controller->camera = rig->AddComponent<Engine::Camera>();
    // The order of this list fixes the indices used below: 0 is Preparation, 1 is Stealth and 2 is
    // Rush.
    for (auto phase : {MinigamePhase::Preparation, MinigamePhase::Stealth, MinigamePhase::Rush}) {
        auto vcam = Engine::SceneObject::Create("VCam", rig->transform())->AddComponent<Engine::VirtualCamera>();
        controller->cameras.push_back({phase, vcam});
    }
    auto model = std::make_shared<Model::LocationCameraModel>(3, MinigamePhase::Preparation, 30);
    model->Update({{MinigamePhase::Stealth, 20}});
    controller->Setup(model);
    EXPECT_EQ(controller->Camera()->cullingMask(), 3);
    // Priorities are all equal, so the active object alone decides which phase camera is in use.
    for (const auto& c : controller->cameras) {
        EXPECT_EQ(c.camera->Priority(), 0);
        EXPECT_EQ(c.camera->sceneObject()->activeSelf(), c.phase == MinigamePhase::Preparation);
    }
    EXPECT_EQ(controller->cameras[1].camera->Lens().FieldOfView, 20);
    EXPECT_EQ(controller->cameras[0].camera->Lens().FieldOfView, 30);

    // The odd value 55 shows that SetPhaseCamera only switches the active object. If it applied
    // the model again, the lens would return to 20.
    controller->cameras[1].camera->Lens().FieldOfView = 55;
    controller->SetPhaseCamera(MinigamePhase::Stealth);
    EXPECT_FALSE(controller->cameras[0].camera->sceneObject()->activeSelf());
    EXPECT_TRUE(controller->cameras[1].camera->sceneObject()->activeSelf());
    EXPECT_EQ(controller->cameras[1].camera->Lens().FieldOfView, 55);

    // Nothing is called on the controller here; it follows the model through the update event it
    // subscribed to in Setup.
    model->Update(9, MinigamePhase::Rush);
    EXPECT_EQ(controller->Camera()->cullingMask(), 9);
    EXPECT_TRUE(controller->cameras[2].camera->sceneObject()->activeSelf());

    rig->transform()->SetPosition({1, 2, 3});
    EXPECT_EQ(controller->Position(), Vector3(1, 2, 3));
    auto other = Engine::SceneObject::Create("Placement");
    // The placement is swapped for an object that is then destroyed, leaving a dead reference.
    // Position and Forward must answer with zero vectors instead of reading through it.
    controller->cachedPlacement = other->transform();
    Engine::Object::DestroyImmediate(other);
    EXPECT_EQ(controller->Position(), Vector3());
    EXPECT_EQ(controller->Forward(), Vector3());
    Engine::Object::DestroyImmediate(rig);
    model->Update(1, MinigamePhase::End); // the destroyed controller no longer listens
}

// Counts the calls and ignores the source, so the test needs no real audio.
class CountingEvent : public Architecture::SO::AudioEvent {
public:
    int plays = 0;
    void Play(const Engine::Ref<Engine::AudioSource>&) override { ++plays; }
};

TEST_F(LocationCameraTest, AudioEventPlayerPlaysEachTimeItIsEnabled) {
    auto sound = Engine::Object::Create<CountingEvent>();
    auto obj = Engine::SceneObject::Create("Sound");
    // The object is inactive while the component is added, so the player is not enabled before its
    // event is set. The two later activations give the two plays; the deactivation between them
    // adds none.
    obj->SetActive(false);
    auto player = obj->AddComponent<Code::Minigame::AudioEventPlayer>();
    player->AudioEvent = sound;
    obj->SetActive(true);
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_EQ(sound->plays, 2);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
