/*
 * Steps a navigation agent through frames of 0.1 s and checks the distances, positions and
 * velocities it reports. A destination only becomes a path during the next Application::Step, so
 * the tests set speed, braking and offsets first, then the destination, then step and read.
 * Expected numbers follow from speed times frame time, for example 6 units/s gives 0.6 units a
 * frame. The last test looks up navigation area names and needs no agent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationAreas.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class NavigationAgentTest : public Testing::EngineTest {
protected:
    // The object's name matters: the warning expected in the disabled-agent test quotes 'prey'.
    Ref<NavigationAgent> Agent(float speed) {
        auto agent = SceneObject::Create("prey")->AddComponent<NavigationAgent>();
        agent->SetSpeed(speed);
        return agent;
    }
    // The remaining distances reported after each frame until the agent stops moving.
    static std::vector<float> Walk(const Ref<NavigationAgent>& agent, int maxFrames) {
        std::vector<float> distances;
        for (int i = 0; i < maxFrames; ++i) {
            Vector3 before = agent->transform()->position();
            Application::Step(0.1f);
            // The frame that finds the agent still is not recorded, so the last entry belongs to
            // the last frame with movement. Frame 0 is exempt, so at least one distance comes back
            // when maxFrames is positive.
            if (i > 0 && agent->transform()->position() == before && agent->velocity() == Vector3::zero()) break;
            distances.push_back(agent->remainingDistance());
        }
        return distances;
    }
};

TEST_F(NavigationAgentTest, ThePathIsMadeAtTheNextStep) {
    auto agent = Agent(2);
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    // While the path is pending the remaining distance reads 0, so a distance of 0 alone does not
    // mean arrival; pathPending has to be asked as well.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    Application::Step(0.1f);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), 9.8f, 1e-5f);
    EXPECT_NEAR(agent->transform()->position().z, 0.2f, 1e-5f);
    EXPECT_NEAR(agent->velocity().z, 2, 1e-4f);
}

TEST_F(NavigationAgentTest, BrakingHalvesTheLastStretchAndNeverJumpsToZero) {
    auto agent = Agent(6);
    agent->SetDestination({0, 0, 10});
    std::vector<float> distances = Walk(agent, 200);
    // Fifteen full steps of 0.6 bring 10 down to 1.0. From there each frame covers half of what is
    // left, 0.5, 0.25, 0.125, where another full step would have left 0.4.
    const std::vector<float> start = {9.4f, 8.8f, 8.2f, 7.6f, 7.0f, 6.4f, 5.8f, 5.2f, 4.6f, 4.0f,
                                      3.4f, 2.8f, 2.2f, 1.6f, 1.0f, 0.5f, 0.25f, 0.125f};
    ASSERT_GT(distances.size(), start.size());
    for (std::size_t i = 0; i < start.size(); ++i) EXPECT_NEAR(distances[i], start[i], 1e-4f) << "frame " << i + 1;
    EXPECT_LT(distances.back(), 0.001f);
    EXPECT_GT(distances.back(), 0.0f);
    for (std::size_t i = 1; i < distances.size(); ++i)
        EXPECT_FALSE(distances[i - 1] >= 0.3f && distances[i] == 0) << "frame " << i + 1;
    // MoveToChannel's window (0, stoppingDistance + 0.3) is seen before the stop.
    EXPECT_TRUE(std::any_of(distances.begin(), distances.end(), [](float d) { return d > 0 && d < 0.3f; }));
    EXPECT_EQ(agent->velocity(), Vector3::zero());

    auto direct = Agent(6);
    direct->SetAutoBraking(false);
    direct->SetDestination({0, 0, 10});
    distances = Walk(direct, 200);
    // Sixteen steps of 0.6 cover 9.6 and leave 0.4; the seventeenth is cut short to land exactly
    // on 0.
    ASSERT_EQ(distances.size(), 17u);
    EXPECT_NEAR(distances[15], 0.4f, 1e-4f);
    EXPECT_EQ(distances[16], 0.0f);
}

TEST_F(NavigationAgentTest, StopsAtTheStoppingDistanceFacingTheWayItWent) {
    auto agent = Agent(10);
    agent->SetAutoBraking(false);
    agent->SetStoppingDistance(2);
    agent->SetDestination({10, 0, 0});
    Walk(agent, 50);
    // At one unit a frame the agent halts at x 8, two short of the destination, and the remaining
    // distance stays 2 instead of dropping to 0.
    EXPECT_NEAR(agent->remainingDistance(), 2, 1e-5f);
    EXPECT_NEAR(agent->transform()->position().x, 8, 1e-5f);
    EXPECT_TRUE(agent->transform()->forward() == Vector3(1, 0, 0));
}

TEST_F(NavigationAgentTest, DisabledAgentsDoNotMoveAndLoseTheirPath) {
    auto agent = Agent(2);
    agent->SetDestination({0, 0, 10});
    Application::Step(0.1f);
    agent->SetEnabled(false);
    Application::Step(0.1f);
    EXPECT_NEAR(agent->transform()->position().z, 0.2f, 1e-5f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->SetDestination({0, 0, 20}));
    EXPECT_EQ(log.Messages(LogType::Warning),
              std::vector<std::string>{"NavigationAgent.SetDestination: the agent 'prey' is not active and enabled"});
    agent->SetEnabled(true);
    Application::Step(0.1f);
    // Neither the path lost on disabling nor the destination refused while disabled comes back.
    EXPECT_NEAR(agent->transform()->position().z, 0.2f, 1e-5f) << "no path after re-enabling";
}

TEST_F(NavigationAgentTest, BaseOffsetAndBadSpeeds) {
    auto agent = Agent(100);
    agent->SetAutoBraking(false);
    agent->SetBaseOffset(0.5f);
    agent->transform()->SetPosition({0, 0.5f, 0});
    agent->SetDestination({3, 0, 4});
    // One step may cover 10 units and the target is 5 away (3, 4, 5 triangle), so the agent
    // arrives at once, still held 0.5 above the ground.
    Application::Step(0.1f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_NEAR(agent->transform()->position().y, 0.5f, 1e-6f);
    EXPECT_NEAR(agent->transform()->position().x, 3, 1e-6f);

    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        agent->SetSpeed(bad);
        EXPECT_EQ(agent->speed(), 0.0f);
    }
    // A speed of 0 still gets a path: the distance of 5 is reported while the agent stays put.
    agent->SetDestination({0, 0, 0});
    Application::Step(0.1f);
    EXPECT_NEAR(agent->transform()->position().x, 3, 1e-6f);
    EXPECT_NEAR(agent->remainingDistance(), 5, 1e-5f);
}

TEST_F(NavigationAgentTest, AreaNames) {
    EXPECT_EQ(NavigationAreas::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavigationAreas::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavigationAreas::GetAreaFromName("Jump"), 2);
    EXPECT_EQ(NavigationAreas::GetAreaFromName("walkable"), -1);
}

} // namespace
