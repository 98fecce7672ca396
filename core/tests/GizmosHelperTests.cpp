#include <gtest/gtest.h>

#include "core/utils/GizmosHelper.h"
#include "engine/app/Application.h"
#include "engine/testing/EngineTest.h"

using Tarsk::Utils::GizmosHelper;

namespace {

class GizmosHelperTest : public Engine::Testing::EngineTest {
protected:
    // Frames of a steady time step, each followed by the overlay pass.
    static void Passes(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            Engine::Application::Step(dt);
            Engine::Behaviour::RunGizmosPass();
        }
    }
};

TEST_F(GizmosHelperTest, RepeatsEachDrawingUntilItsTimeOutHasRunDown) {
    struct Case {
        float timeout;
        int passes;
    };
    // 0.5 - 5 x 0.1 is still above zero in single precision, so that entry is drawn a sixth time.
    const Case cases[] = {{0.5f, 6}, {0.25f, 3}, {0, 1}, {-1, 1}};
    auto helper = GizmosHelper::Instance();
    ASSERT_TRUE(helper);
    std::vector<int> drawn(std::size(cases), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) helper->Draw([&drawn, i] { ++drawn[i]; }, cases[i].timeout);
    Passes(10, 0.1f);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(drawn[i], cases[i].passes) << cases[i].timeout;
}

} // namespace
