/*
 * Checks the life of a singleton component: it is created on first request or found in the scene,
 * it survives as one instance, and after its destruction or the end of the application requests
 * give null. Since the state is kept per type for the whole run, each test works with a probe
 * class of its own, and using one class in two tests would make the result depend on their order.
 */
#include <gtest/gtest.h>

#include "core/utils/Singleton.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace SingletonProbes {
// One type per test: the singleton's state lasts for the whole run.
class Created : public Tarsk::Utils::Singleton<Created> {
public:
    ENGINE_DERIVED_FIELDS(Created, Tarsk::Utils::Singleton<Created>)
};
class Placed : public Tarsk::Utils::Singleton<Placed> {
public:
    ENGINE_DERIVED_FIELDS(Placed, Tarsk::Utils::Singleton<Placed>)
};
class Destroyed : public Tarsk::Utils::Singleton<Destroyed> {
public:
    ENGINE_DERIVED_FIELDS(Destroyed, Tarsk::Utils::Singleton<Destroyed>)
};
class Quitting : public Tarsk::Utils::Singleton<Quitting> {
public:
    ENGINE_DERIVED_FIELDS(Quitting, Tarsk::Utils::Singleton<Quitting>)
};
} // namespace SingletonProbes

namespace {

using namespace SingletonProbes;

class SingletonTest : public Engine::Testing::EngineTest {};

TEST_F(SingletonTest, CreatesOneInstanceOnAnObjectOfItsOwnThatSurvivesLoads) {
    auto first = Created::Instance();
    ASSERT_TRUE(first);
    // The name consists of the namespace and class joined by a dot, plus a suffix; renaming a
    // probe changes it.
    EXPECT_EQ(first->sceneObject()->name(), "SingletonProbes.Created (Singleton)");
    EXPECT_EQ(first->sceneObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(Created::Instance(), first);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Created>().size(), 1u);
}

TEST_F(SingletonTest, AnInstanceInTheSceneIsFoundAndNothingIsCreated) {
    // Must come before the first call of Instance, which would otherwise create an object of its
    // own.
    auto placed = Engine::SceneObject::Create("Placed here")->AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Placed>().size(), 1u);
}

TEST_F(SingletonTest, DestroyingTheInstanceShutsItDownButAStrayDuplicateDoesNot) {
    auto instance = Destroyed::Instance();
    // Added after the instance is known, so it is the surplus one. If its destruction counted as a
    // shutdown, the next request would return null.
    auto stray = Engine::SceneObject::Create("Stray")->AddComponent<Destroyed>();
    Engine::Object::DestroyImmediate(stray->sceneObject());
    EXPECT_EQ(Destroyed::Instance(), instance);

    Engine::Object::DestroyImmediate(instance->sceneObject());
    const std::string warning = "[Singleton] Instance 'SingletonProbes.Destroyed' already destroyed. Returning null.";
    // Each request after the shutdown logs its own warning, so the two calls leave two equal
    // lines.
    EXPECT_EQ(Destroyed::Instance(), nullptr);
    EXPECT_EQ(Destroyed::Instance(), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning), (std::vector<std::string>{warning, warning}));
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Destroyed>().empty()) << "no new instance is made";
}

TEST_F(SingletonTest, QuittingShutsItDown) {
    // Makes sure there is an instance to shut down before the application is told to quit.
    ASSERT_TRUE(Quitting::Instance());
    Engine::Application::Quit();
    // The instance is checked only after one step has followed the quit request.
    Engine::Application::Step(0.1f);
    EXPECT_EQ(Quitting::Instance(), nullptr);
}

} // namespace
