/*
 * Draws debug shapes and gizmos, advances the clock with Application::Step, then reads
 * DebugDraw::Recorded to see which shapes remain. Shapes come back in the order they were drawn,
 * so the tests index them directly. The recorded list is shared state, so each step decides what
 * the next check sees.
 */
#include <gtest/gtest.h>

#include "engine/render/DebugDraw.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace {

class DebugDrawTest : public Testing::EngineTest {};

class AimGizmo : public Behaviour {
protected:
    void OnDrawGizmos() override {
        Gizmos::SetColor(Color::red());
        Gizmos::DrawLine({0, 0, 0}, {0, 0, 5});
        Gizmos::DrawSphere({0, 0, 5}, 0.25f);
    }

public:
    ENGINE_DERIVED_FIELDS(AimGizmo, Behaviour)
};

TEST_F(DebugDrawTest, ARayLastsItsDurationOfScaledTime) {
    // This step comes before the ray is drawn and must not count towards its age: with it, the ray
    // would already be 1.05 s old at the 0.95 s check.
    Application::Step(0.1f);
    DebugDraw::Ray({1, 2, 3}, {0, 0, 10}, Color::green(), 1);
    DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Color::blue()); // this frame only
    auto shapes = DebugDraw::Recorded();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].start, Vector3(1, 2, 3));
    EXPECT_EQ(shapes[0].end, Vector3(1, 2, 13));
    EXPECT_EQ(shapes[0].color, Color::green());

    Time::SetTimeScale(0.5f);
    Application::Step(0.5f); // 0.25 s of scaled time
    ASSERT_EQ(DebugDraw::Recorded().size(), 1u);
    Time::SetTimeScale(1);
    Application::Step(0.7f); // 0.95 s
    EXPECT_EQ(DebugDraw::Recorded().size(), 1u);
    Application::Step(0.05f); // 1 s
    EXPECT_TRUE(DebugDraw::Recorded().empty());
}

TEST_F(DebugDrawTest, GizmosOfTheGizmoPassCarryTheGizmoColour) {
    SceneObject::Create("aim")->AddComponent<AimGizmo>();
    Behaviour::RunGizmosPass();
    auto shapes = DebugDraw::Recorded();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_TRUE(shapes[0].gizmo);
    EXPECT_EQ(shapes[0].color, Color::red());
    EXPECT_EQ(shapes[1].kind, DebugShape::Kind::Sphere);
    EXPECT_FLOAT_EQ(shapes[1].radius, 0.25f);
    // Neither gizmo was given a duration, so a single short step empties the list.
    Application::Step(0.02f);
    EXPECT_TRUE(DebugDraw::Recorded().empty());
}

} // namespace
