#include <gtest/gtest.h>

#include "backend/crosspromo/CrosspromoController.h"
#include "backend/stats/SceneSingleton.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"

using namespace ZevCommon;

namespace {

class Probe : public SceneSingleton<Probe> {
public:
    Probe() = default;
    void Init() override { ++inits; }
    int inits = 0;
    ENGINE_DERIVED_FIELDS(Probe, SceneSingleton<Probe>)
};

using SceneSingletonTest = Engine::Testing::EngineTest;

TEST_F(SceneSingletonTest, AComponentInTheSceneIsAdoptedAndASecondOneLeftAlone) {
    auto placed = Engine::SceneObject::Create("Placed")->AddComponent<Probe>();
    auto second = Engine::SceneObject::Create("Second")->AddComponent<Probe>();
    EXPECT_EQ(Probe::instance(), placed);
    EXPECT_EQ(Probe::get(), placed);
    EXPECT_EQ(Probe::get(), placed);
    EXPECT_EQ(placed->inits, 1);
    EXPECT_EQ(second->inits, 0);
    EXPECT_TRUE(second.alive()) << "not removed";
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Probe>().size(), 2u) << "nothing created";
}

TEST_F(SceneSingletonTest, WithNoneOneIsCreatedAndKeptAcrossASceneLoad) {
    const int next = Engine::SceneManager::AddBuildScene("Next", [] {});
    auto controller = Crosspromo::CrosspromoController::get();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->sceneObject()->name(), "Autocreated CrosspromoController");
    EXPECT_EQ(Crosspromo::CrosspromoController::get(), controller);
    auto probe = Probe::get();
    EXPECT_EQ(probe->inits, 1);
    auto stray = Engine::SceneObject::Create("Stray");
    Engine::SceneManager::LoadScene(next);
    Frames(2);
    EXPECT_FALSE(stray.alive());
    EXPECT_TRUE(controller.alive());
    EXPECT_EQ(Crosspromo::CrosspromoController::get(), controller);
    EXPECT_EQ(Probe::get(), probe);
    EXPECT_EQ(probe->inits, 1);
}

TEST_F(SceneSingletonTest, AfterTheQuitEventGetGivesNoneAndCreatesNothing) {
    auto probe = Probe::get();
    ASSERT_TRUE(probe);
    Engine::Application::Quit();
    EXPECT_TRUE(Probe::isShuttingDown());
    EXPECT_FALSE(Probe::instance()) << "forgotten";
    EXPECT_FALSE(Probe::get());
    EXPECT_FALSE(Crosspromo::CrosspromoController::get());
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_FALSE(Engine::Object::FindObjectOfType<Crosspromo::CrosspromoController>());
}

TEST_F(SceneSingletonTest, TheResetBetweenTestsClearsTheShutdown) {
    EXPECT_FALSE(Probe::isShuttingDown());
    EXPECT_TRUE(Probe::get());
}

} // namespace
