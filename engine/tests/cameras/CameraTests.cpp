/*
 * Checks how virtual cameras drive a real one. Among the virtual cameras one is live, chosen by
 * priority and then by latest activation, and the brain copies its pose and lens to the camera on
 * its own object as frames pass. The last test covers the link between focal length and field of
 * view.
 */
#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class CameraRigTest : public Testing::EngineTest {
protected:
    // Builds an active object with a virtual camera on it, so the order of the Make calls is also
    // the order of activation that settles ties.
    Ref<VirtualCamera> Make(const char* name, int priority, Vector3 position = {}) {
        auto o = SceneObject::Create(name);
        o->transform()->SetPosition(position);
        auto v = o->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        return v;
    }
};

TEST_F(CameraRigTest, TheHighestPriorityIsLiveTiesGoToTheLastActivated) {
    auto low = Make("low", 10);
    auto high = Make("high", 20);
    EXPECT_EQ(VirtualCamera::Live(), high);
    high->sceneObject()->SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), low) << "deactivating the live camera hands over";
    auto tie = Make("tie", 10);
    EXPECT_EQ(VirtualCamera::Live(), tie);
    // Switching off and on counts as a new activation, which puts low ahead of tie at the same
    // priority.
    low->SetEnabled(false);
    low->SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Live(), low) << "activated last";
    EXPECT_EQ(SceneObject::Create("default")->AddComponent<VirtualCamera>()->Priority(), 10);
}

TEST_F(CameraRigTest, TheBrainCopiesPoseAndLensInLateUpdateOrOnlyWhenManual) {
    auto output = SceneObject::Create("Main Camera");
    auto camera = output->AddComponent<Camera>();
    auto brain = output->AddComponent<CameraBrain>();
    EXPECT_EQ(brain->OutputCamera(), camera);
    // The brain runs without a live camera here and must leave the output's pose and lens alone.
    Frames(1);
    EXPECT_EQ(output->transform()->position(), Vector3()) << "no live camera: nothing changes";
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);

    auto vcam = Make("vcam", 10, Vector3(1, 2, 3));
    vcam->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    vcam->Lens().FieldOfView = 40;
    vcam->Lens().FarClipPlane = 800;
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), vcam);
    EXPECT_EQ(output->transform()->position(), Vector3(1, 2, 3));
    // Compared as an angle with a tolerance, since rotations carry rounding errors.
    EXPECT_NEAR(Quaternion::Angle(output->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0, 1e-3);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 800);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.1f);

    brain->SetUpdateMethod(CameraBrainUpdateMethod::Manual);
    vcam->transform()->SetPosition(Vector3(5, 0, 0));
    // In manual mode frames no longer move the output, so it keeps the old pose until ManualUpdate
    // is called.
    Frames(2);
    EXPECT_EQ(output->transform()->position(), Vector3(1, 2, 3));
    brain->ManualUpdate();
    EXPECT_EQ(output->transform()->position(), Vector3(5, 0, 0));
}

TEST_F(CameraRigTest, FocalLengthFollowsTheFieldOfViewThroughTheSensorHeight) {
    auto camera = SceneObject::Create("cam")->AddComponent<Camera>();
    EXPECT_EQ(camera->cullingMask(), -1);
    EXPECT_EQ(camera->sensorSize(), Vector2(36, 24));
    camera->SetFieldOfView(60);
    // Half the sensor height over the tangent of half the angle: 12 / tan(30°) is 20.78.
    EXPECT_NEAR(camera->focalLength(), 20.78f, 0.005f);
    camera->SetFocalLength(30);
    // The same relation backwards: 2 * atan(12 / 30) is 43.60 degrees.
    EXPECT_NEAR(camera->fieldOfView(), 43.60f, 0.005f);
    EXPECT_THROW(camera->SetFocalLength(0), ArgumentOutOfRangeException);
}

} // namespace
