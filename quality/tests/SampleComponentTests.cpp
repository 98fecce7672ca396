/*
 * Drives the sample components with injected keys and axes, steps frames of a fixed length and
 * compares transforms and speeds with numbers worked out by hand. The format code and the damping
 * formula are plain value checks that need no scene. The movement tests build an object, feed
 * input, run frames and read the position back. Injected input stays in force until it is released
 * or reset, so the order of presses, frames and releases matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "quality/samples/CustomDeviceState.h"
#include "quality/samples/PlayerMove.h"
#include "quality/samples/PlayerMovement.h"
#include "quality/samples/layout.h" // compiled here: the component has no source of its own

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::SceneObject;
using Engine::Vector3;

class SampleTest : public Engine::Testing::EngineTest {};

// memcpy reads the code in memory order: 67, 85, 83, 84 are the ASCII letters C, U, S, T. On a
// little-endian host the number itself is therefore 0x54535543.
TEST(CustomDeviceState, ItsFormatCodeIsCUST) {
    const std::uint32_t format = CustomDeviceState().format();
    unsigned char bytes[4];
    std::memcpy(bytes, &format, sizeof bytes);
    EXPECT_EQ(bytes[0], 67);
    EXPECT_EQ(bytes[1], 85);
    EXPECT_EQ(bytes[2], 83);
    EXPECT_EQ(bytes[3], 84);
    // The static layout and a device state instance must report the same code.
    EXPECT_EQ(CustomDeviceState::StateLayout().format, format);
}

// The remaining share after a frame is exp(-4.60517 × deltaTime / dampTime), and 4.60517 is ln
// 100. A full damping time leaves 1 %, half of it leaves 10 %, and the 0.016 s row covers about
// 1.37 of 10.
TEST(PlayerMoveDamp, CoversNinetyNinePercentInTheDampingTime) {
    struct Case {
        float difference, dampTime, deltaTime, expected;
    };
    const Case cases[] = {
        {10, 0.5f, 0.5f, 9.9f},                                   // the whole damping time: 99 %
        {10, 0.5f, 0.25f, 9.0f},                                  // half of it: 90 %
        {-4, 2, 2, -3.96f},                                       // either sign
        {10, 0.00005f, 0.016f, 10},                               // no damping time: taken whole
        {0.00005f, 0.5f, 0.016f, 0.00005f},                       // a tiny difference: taken whole
        {10, 0.5f, 0.00005f, 0},                                  // a tiny frame: nothing
        {10, 0.5f, 0.016f, 10 * (1 - std::exp(-4.60517f * 0.016f / 0.5f))},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PlayerMove::Damp(c.difference, c.dampTime, c.deltaTime), c.expected, 1e-4f)
            << c.difference << " over " << c.dampTime << " in " << c.deltaTime;
    // The vector form damps each component by itself: y is small enough to be taken whole while x
    // and z still get their 99 %.
    const Vector3 v = PlayerMove::Damp(Vector3(10, 0.00005f, -4), 0.5f, 0.5f);
    EXPECT_NEAR(v.x, 9.9f, 1e-4f);
    EXPECT_FLOAT_EQ(v.y, 0.00005f);
    EXPECT_NEAR(v.z, -3.96f, 1e-4f);
}

TEST_F(SampleTest, PlayerMoveFollowsTheAxesAlongTheWorldForwardWithDampedVelocity) {
    auto object = SceneObject::Create("Player");
    // The object stays inactive while the component is added and configured, so the settings are
    // in place when it is first enabled.
    object->SetActive(false);
    auto move = object->AddComponent<PlayerMove>();
    move->InputForward = PlayerMove::ForwardMode::World;
    move->RotatePlayer = false;
    object->SetActive(true);
    Input::SetAxis("Vertical", 1);
    Frames(1, 0.5f);
    // Velocity 5 × 99 % after one damping time, moved for that frame.
    EXPECT_NEAR(move->currentVelocity().z, 4.95f, 1e-3f);
    EXPECT_NEAR(object->transform()->position().z, 4.95f * 0.5f, 1e-3f);
    EXPECT_NEAR(object->transform()->position().x, 0, 1e-5f);

    // Without a main camera there is no forward direction: nothing happens.
    move->InputForward = PlayerMove::ForwardMode::Camera;
    // The Vertical axis is still held at 1 here, so an unchanged position comes from the missing
    // camera and not from missing input.
    const Vector3 before = object->transform()->position();
    Frames(1, 0.5f);
    EXPECT_EQ(object->transform()->position(), before);
}

TEST_F(SampleTest, PlayerMoveJumpsOnSpaceRisesAndLandsAtItsRestHeight) {
    auto object = SceneObject::Create("Player");
    // The starting height of 2 is the rest height that the landing must come back to.
    object->transform()->SetPosition(Vector3(0, 2, 0));
    object->SetActive(false);
    auto move = object->AddComponent<PlayerMove>();
    move->InputForward = PlayerMove::ForwardMode::World;
    object->SetActive(true);
    // Enabled again: Jump is still bound once.
    move->SetEnabled(false);
    move->SetEnabled(true);
    int enters = 0;
    move->EnterAction.Add([&enters] { ++enters; });

    Input::InjectKeyDown(KeyCode::Space);
    Input::InjectKeyDown(KeyCode::Return);
    // The frame that takes the key press sets the speed to 5; gravity and height are followed from
    // the next frame on.
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(move->currentJumpSpeed(), 5); // JumpTime 1 × 10 × 0.5, once
    EXPECT_EQ(enters, 1);
    Input::InjectKeyUp(KeyCode::Space);
    Input::InjectKeyUp(KeyCode::Return);

    // Frame by frame: 10 × dt of speed lost, then the height moves by the speed.
    float speed = 5, y = 2, highest = 2;
    // Speeds run 4, 3, 2, 1, 0 and heights 2.4, 2.7, 2.9, 3.0, 3.0, because the speed drops before
    // it is applied.
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1, 0.1f);
        speed -= 1;
        y += speed * 0.1f;
        EXPECT_NEAR(object->transform()->position().y, y, 1e-4f) << frame;
        highest = std::max(highest, object->transform()->position().y);
    }
    EXPECT_NEAR(highest, 2 + 0.4f + 0.3f + 0.2f + 0.1f, 1e-4f);
    // Falling takes 0.1, 0.2, 0.3 and 0.4 off the height, which is back at 2 after about four
    // frames; the remaining frames show that it stays there with no speed left.
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(object->transform()->position().y, 2); // clamped at rest
    EXPECT_FLOAT_EQ(move->currentJumpSpeed(), 0);
    EXPECT_EQ(enters, 1);
}

TEST_F(SampleTest, PlayerMovementMovesWithTheKeysAndTurnsWithTheMouse) {
    struct Case {
        std::vector<KeyCode> keys;
        Vector3 moved;
    };
    // W wins when S is held too, while A and D cancel out. W with D moves a full unit on both
    // axes, so the diagonal is not normalised.
    const Case cases[] = {
        {{KeyCode::W}, {0, 0, 1}},
        {{KeyCode::S}, {0, 0, -1}},
        {{KeyCode::W, KeyCode::S}, {0, 0, 1}},
        {{KeyCode::A}, {-1, 0, 0}},
        {{KeyCode::D}, {1, 0, 0}},
        {{KeyCode::A, KeyCode::D}, {0, 0, 0}},
        {{KeyCode::W, KeyCode::D}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.size());
        auto object = SceneObject::Create("Walker");
        object->AddComponent<PlayerMovement>();
        for (KeyCode key : c.keys) Input::InjectKeyDown(key);
        Frames(1, 0.1f); // movementSpeed 10 × 0.1 s
        const Vector3 p = object->transform()->position();
        EXPECT_NEAR(p.x, c.moved.x, 1e-5f);
        EXPECT_NEAR(p.y, 0, 1e-5f);
        EXPECT_NEAR(p.z, c.moved.z, 1e-5f);
        // Keys are released and the walker destroyed at once, so that neither carries over into
        // the next case.
        for (KeyCode key : c.keys) Input::InjectKeyUp(key);
        Engine::Object::DestroyImmediate(object);
    }

    auto object = SceneObject::Create("Walker");
    object->AddComponent<PlayerMovement>();
    Input::SetAxis("Mouse X", 2);
    Frames(1, 0.1f);
    EXPECT_NEAR(object->transform()->eulerAngles().y, 10, 1e-3f); // 2 × lookatspeed 5 degrees
    // With the mouse axis back at 0 the heading stays at 10 degrees during the walk, which gives x
    // = 0.174 and z = 0.985 for one unit.
    Input::SetAxis("Mouse X", 0);
    Input::InjectKeyDown(KeyCode::W);
    Frames(1, 0.1f);
    const Vector3 p = object->transform()->position();
    EXPECT_NEAR(p.x, std::sin(10 * 3.14159265f / 180), 1e-4f); // along its own, turned forward
    EXPECT_NEAR(p.z, std::cos(10 * 3.14159265f / 180), 1e-4f);
}

} // namespace
