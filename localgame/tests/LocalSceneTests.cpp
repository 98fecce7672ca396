// The local game's scene 0 as the engine loads it at start-up: its initializer over the embedded
// settings and the hunt ground boots to the local main screen, and a reload of the context rebuilds
// the scene (its templates with it) and boots again.
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/WebRequestTestServer.h"
#include "localgame/context/LocalGameContext.h"
#include "localgame/context/LocalMinigameInitializer.h"
#include "localgame/screens/LocalMainscreenView.h"
#include "localgame/startup/LocalGameScene.h"
#include "localgame/systems/LocalMinigameLauncher.h"
#include "minigame/flow/IMinigameLauncher.h"

namespace Tarsk::LocalGame::Testing {
namespace {

using SystemState = Systems::System::SystemState;

class LocalSceneTest : public Engine::Testing::EngineTest {
protected:
    static Engine::Ref<Views::LocalMainscreenView> Mainscreen() {
        return Engine::Object::FindObjectOfType<Views::LocalMainscreenView>();
    }
    static bool MainscreenUp() { return Mainscreen() != nullptr; }
};

TEST_F(LocalSceneTest, SceneZeroBootsToTheMainScreenAndAReloadBootsItAgain) {
    Engine::Screen::SetResolution(1920, 1080);
    int configured = 0;
    ASSERT_EQ(AddLocalGameScene({42, [&configured](LocalGameSettings&) { ++configured; }}), 0);
    Engine::SceneManager::LoadScene(0);
    auto initializer = FindLocalInitializer();
    ASSERT_TRUE(initializer);
    EXPECT_EQ(initializer->seed, 42);
    ASSERT_TRUE(Engine::Testing::StepUntil(MainscreenUp)) << "the first boot";
    auto context = initializer->LocalContext();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->State(), SystemState::Resumed);
    EXPECT_EQ(Mainscreen()->transform()->parent(), initializer->uiRoot) << "windows go under the scene's layer";
    EXPECT_TRUE(initializer->minigameSettings->input.lookAroundAction.asset) << "the ground's input actions";

    initializer->Reload();
    Frames(1);
    auto again = FindLocalInitializer();
    ASSERT_TRUE(again);
    ASSERT_TRUE(Engine::Testing::StepUntil(MainscreenUp)) << "the boot after the reload";
    EXPECT_NE(again->LocalContext(), context);
    EXPECT_EQ(again->LocalContext()->State(), SystemState::Resumed);
    EXPECT_EQ(configured, 2) << "each build of the scene configures its own settings";
}

} // namespace
} // namespace Tarsk::LocalGame::Testing
