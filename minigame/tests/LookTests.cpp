// The look maths of the hunt's input system, the player rig, and the on-screen sticks.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEventData.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/shooting/MinigameInput.h"
#include "minigame/shooting/PlayerController.h"
#include "minigame/tests/support/LocationFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Controllers::MinMax;
using Controllers::PlayerController;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Systems::InputSystem;

// Maps a 0 to 360 Euler angle to the signed range the limits use: 350 becomes -10, while 180
// itself stays 180.
float Signed(float angle) { return angle > 180 ? angle - 360 : angle; }

// Builds a small hunt context around a real InputSystem, rig and camera. The set-up is in Start()
// and not in SetUp(), so that a test can first choose the controller type or add a device of its
// own.
class LookTest : public Engine::Testing::EngineTest {
protected:
    Model::ControllerType controllerType = Model::ControllerType::Joypad;
    std::shared_ptr<GroundContext> context;
    std::shared_ptr<InputSystem> input;
    Engine::Ref<PlayerController> rig;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::InputActionAsset> asset;

    void Start() {
        Utils::KTVRVirtualDevice::Initialize();
        // The expectations below rest on this width: a look value of 1920 is one full screen and
        // turns the rig by 100 degrees at focal length 30, so 19.2 units make one degree.
        Engine::Screen::SetResolution(1920, 1080);
        asset = LookAsset();
        Project::Settings::InputSettings inputSettings;
        inputSettings.lookAroundAction = {asset, "Hunt/Look"};
        auto minigame = Engine::Object::Create<Project::Settings::MinigameSettings>();
        minigame->input = inputSettings;

        rig = Engine::SceneObject::Create("Rig")->AddComponent<PlayerController>();
        rig->angleX = {-90, 90};
        rig->angleY = {-180, 180};
        auto cameraObject = Engine::SceneObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        // At 30 the focal length leaves the turn unscaled. Other lengths scale it by 30 / length,
        // which the first test checks with 60 and 44.785.
        camera->SetFocalLength(30);
        auto cameraController = cameraObject->AddComponent<Controllers::LocationCameraController>();
        cameraController->camera = camera;

        context = std::make_shared<GroundContext>();
        // The lambda captures locals of Start() by reference, so it must not be called once
        // Start() has returned. It reads controllerType when it runs, which is why a test has to
        // set that field before calling Start().
        context->addSystems = [&](GroundContext& c) {
            c.Add<Systems::ISettingsSystem>(std::make_shared<FakeSettingsSystem>(controllerType));
            auto location = c.Add<Systems::LocationSystem>(std::make_shared<Systems::LocationSystem>(minigame));
            location->CameraController = cameraController;
            c.Add<PlayerController>(rig.Lock());
            input = c.Add<InputSystem>(std::make_shared<InputSystem>(inputSettings));
        };
        context->Create(nullptr);
        Engine::Task<> init = context->Init();
        // Result() rethrows whatever the task failed with, so a failing Init ends the test here
        // and not later in some look expectation.
        Await(init);
        init.Result();
        // The look update turns the rig only while aiming is on, so every test that begins with
        // Start() begins in that state.
        input->StartAiming();
    }

    // One frame whose look value is v (written when v is given), then the look update.
    void Frame(std::optional<Vector2> v, float dt = 1.0f / 60) {
        // The event has to be queued before the frame is stepped, and UpdateLook() runs last so
        // that it sees the new reading. With nullopt nothing is queued and the control keeps its
        // last value, which is how the tests tell a held stick from a new movement.
        if (v) Engine::InputSystem::QueueControlEvent(*input->Device()->Look(), *v);
        Frames(1, dt);
        input->UpdateLook();
    }

    // Signed, so that a turn to the left reads as a small negative number and not as one close to
    // 360.
    float Yaw() const { return Signed(rig->LocalRotation().eulerAngles().y); }
};

// The turn is 100 degrees per screen width, times 30 / focal length, times the aim assist
// multiplier. Each block changes one factor: 60 mm gives 100 * 30 / 60 = 50, 44.785 mm gives
// 66.99, and a multiplier of 0.5 at 30 mm gives 50 again.
TEST_F(LookTest, ScreenWidthTurnsBySensitivityScaledByFocalLengthAndAimAssist) {
    Start();
    Frame(Vector2(1920, 0));
    EXPECT_NEAR(Yaw(), 100, 1e-3);
    // Input is static, so it is shared by all InputSystem instances and outlives the one a test
    // creates. It holds degrees after scaling, not the raw look value.
    EXPECT_NEAR(InputSystem::Input.x, 100, 1e-3);

    rig->SetLocalRotation(Quaternion::identity());
    camera->SetFocalLength(60);
    // The zero reading leaves the rig at the identity set above, so the yaw checked next comes
    // from a single full-width reading and not from two added together.
    Frame(Vector2(0, 0));
    Frame(Vector2(1920, 0));
    EXPECT_NEAR(Yaw(), 50, 1e-3);

    rig->SetLocalRotation(Quaternion::identity());
    camera->SetFieldOfView(30); // the location camera's default: 44.785 mm
    Frame(Vector2(0, 0));
    Frame(Vector2(1920, 0));
    EXPECT_NEAR(Yaw(), 66.99, 0.01);

    rig->SetLocalRotation(Quaternion::identity());
    camera->SetFocalLength(30);
    input->UpdateAimAssist(0.5f);
    Frame(Vector2(0, 0));
    Frame(Vector2(1920, 0));
    EXPECT_NEAR(Yaw(), 50, 1e-3);
    // The multiplier goes back to 1 in two ways, through ResetAimAssist() and through
    // StartAiming(). The 0.25 set in between makes sure that the second check does not merely see
    // the result of the first.
    input->ResetAimAssist();
    EXPECT_EQ(input->AimAssistMultiplier, 1);
    input->UpdateAimAssist(0.25f);
    input->StartAiming();
    EXPECT_EQ(input->AimAssistMultiplier, 1);
}

// CalculateRotation is static and needs no context. The previous angles come out of a quaternion
// as 0 to 360, so they must be made signed before they meet the limits: 350 has to count as -10,
// inside -20..30, where the raw number would be cut to 30. Positive vertical input lowers the
// pitch. In the last row the limits are crossed, and 5 becomes the minimum, 10.
TEST(CalculateRotationTest, LimitsAndDirections) {
    struct Case {
        const char* name;
        Vector2 input;
        Vector3 previous;
        MinMax angleX, angleY;
        float pitch, yaw;
    } cases[] = {
        {"pitch 350 within -20..30 stays", {0, 0}, {350, 0, 0}, {-20, 30}, {-180, 180}, -10, 0},
        {"pitch 330 clamps to -20", {0, 0}, {330, 0, 0}, {-20, 30}, {-180, 180}, -20, 0},
        {"dragging up looks up", {0, 10}, {0, 0, 0}, {-90, 90}, {-180, 180}, -10, 0},
        {"dragging right turns right", {10, 0}, {0, 0, 0}, {-90, 90}, {-180, 180}, 0, 10},
        {"yaw limit holds", {60, 0}, {0, 0, 0}, {-90, 90}, {-45, 45}, 0, 45},
        {"roll removed", {0, 0}, {0, 20, 15}, {-90, 90}, {-180, 180}, 0, 20},
        {"crossed limits give the minimum", {0, 0}, {5, 5, 0}, {10, -10}, {10, -10}, 10, 10},
    };
    for (const auto& c : cases) {
        // Adds the row's name to any failure inside this pass of the loop, since the expectations
        // themselves show only numbers.
        SCOPED_TRACE(c.name);
        Quaternion q = InputSystem::CalculateRotation(c.input, Quaternion::Euler(c.previous), c.angleX, c.angleY);
        Vector3 e = q.eulerAngles();
        EXPECT_NEAR(Signed(e.x), c.pitch, 1e-3);
        EXPECT_NEAR(Signed(e.y), c.yaw, 1e-3);
        float roll = Signed(e.z);
        EXPECT_NEAR(roll, 0, 1e-3);
    }
}

TEST_F(LookTest, TouchSwipeCoastsAndFadesAndLongFrameStops) {
    // Must come before Start(), which hands the type to the settings system.
    controllerType = Model::ControllerType::Touch;
    Start();
    const float w = 1920.0f / 100; // look units per degree
    // 60 * 19.2 = 1152 look units, which is 60 degrees.
    Frame(Vector2(60 * w, 0));
    EXPECT_NEAR(InputSystem::Input.x, 60, 1e-3);
    // With no new reading each frame keeps 1 - 10 / 60 of the motion, that is five sixths: 60, 50,
    // 41.6667, 34.7222.
    for (float expected : {50.0f, 41.6667f, 34.7222f}) {
        Frame(std::nullopt);
        EXPECT_NEAR(InputSystem::Input.x, expected, 1e-3);
    }
    // A new swipe, then a hitch: 0.2 s with inertia 10 stops the motion instead of reversing it.
    Frame(Vector2(61 * w, 0));
    // Here the same factor would be 1 - 10 * 0.2 = -1, which would swing the view back by 61
    // degrees. It is held at zero, so the motion ends exactly and EXPECT_EQ can be used.
    Frame(std::nullopt, 0.2f);
    EXPECT_EQ(InputSystem::Input.x, 0);
}

// The counterpart of the touch test: for a pad an unchanged reading is a stick held in place, so
// the second frame must give the full 1 degree again, with no fading.
TEST_F(LookTest, GamePadValueUsedAsItIs) {
    Start();
    Frame(Vector2(19.2f, 0));
    Frame(std::nullopt);
    EXPECT_NEAR(InputSystem::Input.x, 1, 1e-4); // the stick still reads 19.2
}

TEST_F(LookTest, AimingOffTurnsNothingAndKeepsInput) {
    Start();
    Frame(Vector2(1920, 0));
    input->StopAiming();
    // With aiming on, this reading would give 50. Both the rig and the static Input must still
    // show the 100 from before.
    Frame(Vector2(960, 0));
    EXPECT_NEAR(Yaw(), 100, 1e-3);
    EXPECT_NEAR(InputSystem::Input.x, 100, 1e-3);
}

TEST_F(LookTest, SetupTakesOrAddsTheDeviceAndStopRemovesIt) {
    Utils::KTVRVirtualDevice::Initialize();
    auto existing = Engine::InputSystem::AddDevice<Utils::KTVRVirtualDevice>();
    Start();
    // A device that is already present is taken over instead of a second one being added. The
    // other tests add none beforehand and so cover the case where the system adds it.
    EXPECT_EQ(input->Device(), existing);
    Engine::InputAction* look = asset->FindAction("Hunt/Look");
    EXPECT_TRUE(look->enabled());
    Engine::Task<> stop = input->Stop();
    Await(stop);
    stop.Result();
    // Stop() removes the device even though the test, and not the system, had added it.
    EXPECT_FALSE(Engine::InputSystem::GetDevice<Utils::KTVRVirtualDevice>());
    EXPECT_FALSE(look->enabled());
}

class RigTest : public Engine::Testing::EngineTest {};

TEST_F(RigTest, AnimatesTheShortWayAndFindsTheBarrierPoint) {
    auto rig = Engine::SceneObject::Create("Rig")->AddComponent<PlayerController>();
    rig->SetLocalRotation(Quaternion::Euler(0, 350, 0));
    Engine::Task<> turn = rig->AnimateLocalRotation(Quaternion::identity(), 0.7f);
    // From 350 to 0 the short way is 10 degrees, with 355 at its middle; the long way would run
    // through 180 and trip the check for 5 to 345. The loop allows 120 frames, about 2 s at the
    // usual step, for a turn of 0.7 s.
    bool passed355 = false;
    for (int i = 0; i < 120 && !turn.IsCompleted(); ++i) {
        Frames(1);
        float yaw = rig->LocalRotation().eulerAngles().y;
        if (yaw > 354 && yaw < 356) passed355 = true;
        EXPECT_FALSE(yaw > 5 && yaw < 345) << yaw;
    }
    ASSERT_TRUE(turn.IsCompleted());
    EXPECT_TRUE(passed355);
    // Compares rotations and not yaw values, because 359.999 and 0 are almost the same rotation
    // but far apart as numbers.
    EXPECT_NEAR(Quaternion::Angle(rig->LocalRotation(), Quaternion::identity()), 0, 1e-2);

    auto sphereObject = Engine::SceneObject::Create("Barrier");
    sphereObject->transform()->SetPosition({0, 1, 0});
    auto sphere = sphereObject->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(2);
    rig->barrier = sphere;
    // The point lies 10 units from the centre (0, 1, 0) along z, so the nearest point of the
    // sphere is the centre moved by the radius: (0, 1, 2).
    Vector3 p = rig->GetClosestPointOnBarrier({0, 1, 10});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    EXPECT_NEAR(p.z, 2, 1e-4);
}

using WQ::Scripts::Input::AnalogInput;
using WQ::Scripts::Input::DynamicAnalogInput;

// Feeds pointer events straight to the sticks' handler interfaces, so no canvas raycast or real
// pointer is involved.
class StickTest : public Engine::Testing::EngineTest {
protected:
    static Engine::PointerEventData At(Vector2 screen) {
        Engine::PointerEventData e;
        e.SetPosition(screen);
        return e;
    }
    static void Down(Engine::IPointerDownHandler& h, Vector2 p) { auto e = At(p); h.OnPointerDown(e); }
    static void Drag(Engine::IDragHandler& h, Vector2 p) { auto e = At(p); h.OnDrag(e); }
    static void Up(Engine::IPointerUpHandler& h) { auto e = At({}); h.OnPointerUp(e); }
};

TEST_F(StickTest, AnalogStickClampsToItsRangeAndGrowsWhilePressed) {
    auto object = Engine::SceneObject::CreateUI("Stick");
    auto gauge = Engine::SceneObject::CreateUI("Gauge", object->transform());
    auto stick = object->AddComponent<AnalogInput>();
    stick->range = 50;
    stick->gaugeAnimation = gauge->transform();
    Frames(1);

    // 80 is beyond the range of 50, so the vector is cut to length 1 and keeps its direction.
    Down(*stick, {80, 0});
    EXPECT_TRUE(stick->IsInputPressed());
    EXPECT_NEAR(stick->GetInputVector().magnitude(), 1, 1e-4);
    EXPECT_NEAR(stick->GetInputVector().x, 1, 1e-4);
    Frames(1);
    EXPECT_EQ(object->transform()->localScale(), Vector3(1.05f, 1.05f, 1));
    EXPECT_EQ(gauge->transform()->localScale(), Vector3(1.1f, 1.1f, 1));
    Drag(*stick, {0, -200});
    EXPECT_NEAR(stick->GetInputVector().magnitude(), 1, 1e-4);
    EXPECT_LT(stick->GetInputVector().y, 0);

    Up(*stick);
    EXPECT_FALSE(stick->IsInputPressed());
    EXPECT_EQ(stick->GetInputVector(), Vector2());
    Frames(1);
    EXPECT_EQ(object->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(gauge->transform()->localScale(), Vector3(1, 1, 1));
}

// The target moves only by the part of the drag that exceeds the half width: 120 - 50 = 70.
// TargetPos() changes at once, while the inner stick's transform follows over the next frames,
// hence the 120 frames and the wider tolerance.
TEST_F(StickTest, FloatingStickFollowsADragBeyondItsHalfWidthAndReturnsHome) {
    auto object = Engine::SceneObject::CreateUI("Floating");
    auto inner = Engine::SceneObject::CreateUI("Inner", object->transform())->AddComponent<AnalogInput>();
    inner->range = 50;
    auto floating = object->AddComponent<DynamicAnalogInput>();
    floating->innerAnalog = inner;
    Frames(1);
    ASSERT_EQ(floating->BasePos(), Vector3());

    Down(*floating, {30, 0}); // within half the inner stick's width (50): it stays
    EXPECT_EQ(floating->TargetPos(), Vector3());
    EXPECT_TRUE(floating->IsInputPressed());
    Drag(*floating, {120, 0});
    EXPECT_NEAR(floating->TargetPos().x, 70, 1e-3);
    EXPECT_NEAR(floating->TargetPos().y, 0, 1e-3);
    Frames(120);
    EXPECT_NEAR(inner->transform()->localPosition().x, 70, 0.1);

    Up(*floating);
    EXPECT_FALSE(floating->IsInputPressed());
    EXPECT_EQ(floating->GetInputVector(), Vector2());
    EXPECT_EQ(floating->TargetPos(), floating->BasePos());
    Frames(120);
    EXPECT_NEAR(inner->transform()->localPosition().x, 0, 0.1);
}

TEST_F(StickTest, ListenersHearOnlyChangesUntilCleared) {
    auto stick = Engine::SceneObject::CreateUI("Stick")->AddComponent<AnalogInput>();
    stick->range = 50;
    std::vector<bool> pressed;
    std::vector<Vector2> vectors;
    stick->RegisterListener([&](bool p) { pressed.push_back(p); }, [&](Vector2 v) { vectors.push_back(v); });
    stick->RegisterListener(nullptr, nullptr); // nothing given, nothing added
    Frames(1);
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(vectors.empty());

    Down(*stick, {25, 0});
    Frames(3); // held still after the first frame
    EXPECT_EQ(pressed, (std::vector<bool>{true}));
    ASSERT_EQ(vectors.size(), 1u);
    // 25 of a range of 50 lies within the stick's travel, so only the direction is checked here.
    EXPECT_GT(vectors[0].x, 0);

    Up(*stick);
    Frames(2);
    EXPECT_EQ(pressed, (std::vector<bool>{true, false}));
    ASSERT_EQ(vectors.size(), 2u);
    // Letting go counts as a change too: listeners get the zero vector once, along with false.
    EXPECT_EQ(vectors[1], Vector2());

    stick->ClearListeners();
    // The same press as before would have added one entry to each list; the sizes stay at 2
    // because nobody is registered any more.
    Down(*stick, {25, 0});
    Frames(2);
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_EQ(vectors.size(), 2u);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
