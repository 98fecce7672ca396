/*
 * Runs a GameInitializer from a loaded scene and checks the life of its root context: set-up,
 * resume, updates, reload and stop. A test first puts a root with one scripted member into a
 * static slot, then loads scene 0, whose object carries the initializer that reads the slot. The
 * member writes its calls into a trace shared by the whole test, so their order can be compared as
 * a list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "game/context/GameInitializer.h"
#include "game/tests/ContextFixtures.h"

using namespace Tarsk;
using namespace Tarsk::Testing;
using SystemState = Systems::System::SystemState;

namespace {

// Returns whatever the slot holds when asked, so a test can swap the root between two scene loads.
class TestInitializer : public GameInitializer {
public:
    // The root the next initializer to wake drives.
    static inline std::shared_ptr<TestContext> next;
    std::shared_ptr<Context> RootContext() override { return next; }
    ENGINE_DERIVED_FIELDS(TestInitializer, GameInitializer)
};

class GameInitializerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneManager::AddBuildScene(
            "Boot", [] { Engine::SceneObject::Create("initializer")->AddComponent<TestInitializer>(); });
    }
    void TearDown() override {
        // The slot is static and would otherwise carry this test's root into the next test.
        TestInitializer::next.reset();
        EngineTest::TearDown();
    }
    // A root with one member whose set-up takes two frames.
    std::shared_ptr<ScriptedSystem> NextRoot(const std::string& name) {
        auto member = std::make_shared<ScriptedSystem>(name, trace);
        member->initFrames = 2;
        TestInitializer::next = std::make_shared<TestContext>();
        TestInitializer::next->Add<IService>(member);
        return member;
    }
    static Engine::Ref<TestInitializer> Initializer() {
        auto object = Engine::SceneObject::Find("initializer");
        return object ? object->GetComponent<TestInitializer>() : Engine::Ref<TestInitializer>();
    }
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
};

TEST_F(GameInitializerTest, TheRootIsCreatedInitialisedResumedAndUpdatedEveryFrame) {
    auto member = NextRoot("member");
    auto root = TestInitializer::next;
    Engine::SceneManager::LoadScene(0);
    EXPECT_EQ(*trace, (Trace{"member.Init"}));
    EXPECT_EQ(root->ParentContext(), nullptr);

    int frames = 0;
    // The limit of ten frames turns a root that never resumes into a failed assertion instead of
    // an endless loop.
    while (root->State() != SystemState::Resumed && frames < 10) {
        EXPECT_EQ(member->updates, 0) << "no update before Resume";
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(root->State(), SystemState::Resumed);
    // Counted from here because the frame that resumed the root may already have updated the
    // member.
    int resumedUpdates = member->updates;
    Frames(3);
    EXPECT_EQ(member->updates, resumedUpdates + 3);

    Engine::Behaviour::RunGizmosPass();
    EXPECT_EQ(member->gizmos, 1);

    Engine::Object::Destroy(Initializer()->sceneObject());
    Frames(1);
    EXPECT_EQ(root->State(), SystemState::Stopped);
    EXPECT_EQ(trace->back(), "member.Stop");
}

TEST_F(GameInitializerTest, ReloadReloadsTheMembersThenLoadsSceneZero) {
    NextRoot("first");
    auto firstRoot = TestInitializer::next;
    Engine::SceneManager::LoadScene(0);
    Frames(3);
    ASSERT_EQ(firstRoot->State(), SystemState::Resumed);

    // The second root must be in the slot before Reload, since the initializer woken by the scene
    // load takes it from there. firstRoot keeps the old one readable.
    NextRoot("second");
    trace->clear();
    Initializer()->Reload();
    EXPECT_EQ(*trace, (Trace{"first.Reload", "first.Stop", "second.Init"}))
        << "reloaded, then the scene load destroys the initializer and the new one starts its root";
    EXPECT_EQ(firstRoot->State(), SystemState::Stopped);
}

TEST_F(GameInitializerTest, AFailingInitReachesTheUnobservedFailures) {
    auto member = NextRoot("member");
    member->failInit = true;
    // Drops failures left from earlier, so the single one counted below belongs to this load.
    Engine::UnobservedFailures::Clear();
    Engine::SceneManager::LoadScene(0);
    Frames(3);
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);
    EXPECT_EQ(TestInitializer::next->State(), SystemState::Created);
    EXPECT_EQ(member->updates, 0);
}

} // namespace
