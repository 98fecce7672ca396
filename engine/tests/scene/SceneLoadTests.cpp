/*
 * Loads, adds and unloads two small build scenes and checks which objects survive, when the load
 * takes effect and what the callers get back. SetUp registers the scenes in a fixed order, so
 * "Main" has build index 0 and "Game" index 1, and the tests use names and indexes
 * interchangeably. Each finished load appends its scene name to a list in the fixture, which lets
 * a test check the order of loads as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class Needs;
class Provider : public Behaviour {
public:
    ENGINE_DERIVED_FIELDS(Provider, Behaviour)
};

// Finds its sibling in Awake: a built scene wakes only when all of it is in place.
class Needs : public Behaviour {
public:
    static inline int destroyed = 0;
    bool found = false;
    void Awake() override { found = static_cast<bool>(GetComponent<Provider>()); }
    void OnDestroy() override { ++destroyed; }
    ENGINE_DERIVED_FIELDS(Needs, Behaviour)
};

class Reloader : public Behaviour {
public:
    void Update() override { SceneManager::LoadScene(1); }
};

// Asks for an awaitable load of "Main" in its Update.
class AsyncLoader : public Behaviour {
public:
    Task<Scene> load;
    void Update() override {
        // Update may run again while the first load is pending or done; without this check each
        // run would ask for one more additive "Main" and overwrite the task the test reads.
        if (load.state()) return;
        load = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    }
};

class SceneLoadTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter is static and outlives a single test, so a count left by an earlier one
        // would spoil the check for exactly 1.
        Needs::destroyed = 0;
        SceneManager::AddBuildScene("Main", [] {
            auto o = SceneObject::Create("main object");
            // Needs goes on before Provider: were Awake called from inside AddComponent, the
            // sibling would not exist yet and found would stay false.
            o->AddComponent<Needs>();
            o->AddComponent<Provider>();
        });
        SceneManager::AddBuildScene("Game", [] { SceneObject::Create("game object"); });
        SceneManager::sceneLoaded().Add([this](Scene scene, LoadSceneMode) { loaded.push_back(scene.name()); });
    }
    std::vector<std::string> loaded;
};

TEST_F(SceneLoadTest, LoadingAloneDestroysWhatIsNotKeptAcrossLoads) {
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    auto mainObject = SceneObject::Find("main object");
    ASSERT_TRUE(mainObject);
    EXPECT_TRUE(mainObject->GetComponent<Needs>()->found);
    auto kept = SceneObject::Create("kept");
    kept->AddComponent<Needs>();
    Object::DontDestroyOnLoad(kept);
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");

    SceneManager::LoadScene("Game");
    EXPECT_FALSE(mainObject.alive());
    // Two Needs exist by now, one on "main object" and one on "kept"; a count of 1 shows that only
    // the first was destroyed.
    EXPECT_EQ(Needs::destroyed, 1);
    EXPECT_TRUE(kept.alive());
    // The scene that holds "kept" is not counted, so only "Game" remains.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_TRUE(SceneObject::Find("game object"));
    EXPECT_EQ(Object::FindObjectsOfType<Needs>().size(), 1u); // the kept one is still found
    EXPECT_EQ(loaded, (std::vector<std::string>{"Main", "Game"}));
    // Two scenes are registered, so 2 is the first index past the end.
    EXPECT_THROW(SceneManager::LoadScene(2), ArgumentException);
}

TEST_F(SceneLoadTest, ALoadAskedForInsideAFrameHappensAtItsEnd) {
    SceneManager::LoadScene(0);
    auto reloader = SceneObject::Create("reloader")->AddComponent<Reloader>();
    Frames(1);
    // The reloader was created in "Main", the active scene, so the load it asks for removes it
    // too.
    EXPECT_FALSE(reloader.alive());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(loaded.back(), "Game");
}

TEST_F(SceneLoadTest, AdditiveScenesAndUnloading) {
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    Scene game = SceneManager::GetSceneByName("Game");
    EXPECT_EQ(game.rootCount(), 1);
    EXPECT_TRUE(SceneManager::UnloadScene(game));
    EXPECT_FALSE(game.IsValid());
    EXPECT_FALSE(SceneObject::Find("game object"));
    EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::GetActiveScene())); // the last one stays
}

TEST_F(SceneLoadTest, AnAwaitableLoadCompletesWithTheAwakeSceneAndFailsForAnUnknownName) {
    // Outside a frame the load is done when the call returns.
    Task<Scene> now = SceneManager::LoadSceneAsync("Game");
    ASSERT_TRUE(now.IsCompletedSuccessfully());
    EXPECT_EQ(now.Result().name(), "Game");
    EXPECT_TRUE(now.Result().isLoaded());

    // Inside a frame it completes at the frame's end, with the objects awake.
    auto loader = SceneObject::Create("loader")->AddComponent<AsyncLoader>();
    Object::DontDestroyOnLoad(loader->sceneObject());
    Application::Step(1.0f / 60);
    // One step covers both halves: Update asks for the load and the end of the same frame
    // completes it.
    ASSERT_TRUE(loader->load.state());
    ASSERT_TRUE(loader->load.IsCompletedSuccessfully());
    Scene main = loader->load.Result();
    EXPECT_EQ(main.buildIndex(), 0);
    auto roots = main.GetRootObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_TRUE(roots[0]->GetComponent<Needs>()->found);
    // "Game" from the first call plus the additive "Main"; the loader's own scene is again left
    // out.
    EXPECT_EQ(SceneManager::sceneCount(), 2);

    Task<Scene> unknown = SceneManager::LoadSceneAsync("Nowhere");
    // The error travels in the task: the call itself returns, and the exception comes out at
    // Result(). The failed load adds nothing to the list checked below.
    ASSERT_TRUE(unknown.IsFaulted());
    EXPECT_THROW(unknown.Result(), ArgumentException);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Game", "Main"}));
}

} // namespace
