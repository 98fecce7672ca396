#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

std::vector<std::string> journal;

// Writes "<object>.<hook>" for every hook.
class Recorder : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnTransformParentChanged() override { Note("OnTransformParentChanged"); }
    void OnGUI() override { Note("OnGUI"); }
    void OnDrawGizmos() override { Note("OnDrawGizmos"); }

private:
    void Note(const char* hook) { journal.push_back(name() + "." + hook); }
};

class EditModeRecorder : public Recorder {
public:
    EditModeRecorder() { SetRunInEditMode(true); }
};

class LifeCycleTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    // The journal since the last call.
    static std::vector<std::string> Take() { return std::exchange(journal, {}); }
    static std::vector<std::string> Only(const std::string& hook) {
        std::vector<std::string> out;
        for (auto& entry : Take())
            if (entry.ends_with("." + hook)) out.push_back(entry);
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(LifeCycleTest, AwakeAndOnEnableAtOnceStartOnceBeforeTheFirstUpdate) {
    auto object = SceneObject::Create("a");
    object->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate", "a.OnGUI"}));
    Object::Destroy(object);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate", "a.OnGUI", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifeCycleTest, ActivationReachesTheTreeInHierarchyOrder) {
    // p > c1 > g, p > c2, p > off (inactive itself)
    auto p = SceneObject::Create("p");
    p->SetActive(false);
    auto c1 = SceneObject::Create("c1", p->transform());
    auto g = SceneObject::Create("g", c1->transform());
    auto c2 = SceneObject::Create("c2", p->transform());
    auto off = SceneObject::Create("off", p->transform());
    off->SetActive(false);
    for (const auto& o : {p, c1, g, c2, off}) o->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty()); // nothing wakes inside an inactive tree

    p->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p.Awake", "p.OnEnable", "c1.Awake", "c1.OnEnable", "g.Awake", "g.OnEnable", "c2.Awake",
                             "c2.OnEnable"}));
    p->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c1.OnDisable", "g.OnDisable", "c2.OnDisable"}));
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_TRUE(g->activeSelf());
    p->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p.OnEnable", "c1.OnEnable", "g.OnEnable", "c2.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Only("Start"), (Lines{"p.Start", "c1.Start", "g.Start", "c2.Start"}));
}

TEST_F(LifeCycleTest, ADisabledBehaviourAwakesButStartsOnlyWhenEnabled) {
    auto object = SceneObject::Create("d");
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"d.Awake"}));
    EXPECT_FALSE(recorder->isActiveAndEnabled());
    Frames(2);
    EXPECT_EQ(Only("Update"), Lines{});
    recorder->SetEnabled(true);
    EXPECT_TRUE(recorder->isActiveAndEnabled());
    EXPECT_EQ(Take(), (Lines{"d.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"d.Start", "d.Update", "d.LateUpdate", "d.OnGUI"}));
}

TEST_F(LifeCycleTest, InEditModeOnlyOptedInBehavioursGetHooks) {
    Application::SetIsPlaying(false);
    auto object = SceneObject::Create("e");
    object->AddComponent<Recorder>();
    auto always = object->AddComponent<EditModeRecorder>();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"e.Awake", "e.OnEnable", "e.Start", "e.Update", "e.LateUpdate", "e.OnGUI"}));
    always->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"e.OnDisable"}));
}

TEST_F(LifeCycleTest, AHookThatThrowsIsLoggedAndTheOthersRun) {
    class Thrower : public Behaviour {
    public:
        void Awake() override { throw std::runtime_error("awake failed"); }
        void Update() override { throw std::runtime_error("update failed"); }
    };
    auto object = SceneObject::Create("t");
    auto thrower = object->AddComponent<Thrower>();
    object->AddComponent<Recorder>();
    EXPECT_TRUE(thrower.alive());
    Frames(1);
    EXPECT_EQ(Only("Update"), (Lines{"t.Update"}));
    auto errors = log.Messages(LogType::Exception);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("awake failed"), std::string::npos);
    EXPECT_NE(errors[1].find("update failed"), std::string::npos);
}

TEST_F(LifeCycleTest, ReparentingNotifiesTheMovedTreeAndFollowsTheNewParentsActivity) {
    auto from = SceneObject::Create("from");
    auto to = SceneObject::Create("to");
    to->SetActive(false);
    auto moved = SceneObject::Create("moved", from->transform());
    auto below = SceneObject::Create("below", moved->transform());
    moved->AddComponent<Recorder>();
    below->AddComponent<Recorder>();
    from->AddComponent<Recorder>();
    Take();
    moved->transform()->SetParent(to->transform());
    EXPECT_EQ(Take(), (Lines{"moved.OnTransformParentChanged", "below.OnTransformParentChanged", "moved.OnDisable",
                             "below.OnDisable"}));
    EXPECT_THROW(to->transform()->SetParent(below->transform()), ArgumentException);
}

TEST_F(LifeCycleTest, QuitAndTheGuiAndGizmoPasses) {
    auto object = SceneObject::Create("q");
    object->AddComponent<Recorder>();
    Take();
    Behaviour::RunGizmosPass();
    Behaviour::RunGuiPass();
    EXPECT_EQ(Take(), (Lines{"q.OnDrawGizmos", "q.OnGUI"}));
    Application::Quit();
    EXPECT_EQ(Take(), (Lines{"q.OnApplicationQuit"}));
}

TEST_F(LifeCycleTest, ABehaviourAddedDuringUpdateStartsNextFrame) {
    class Spawner : public Behaviour {
    public:
        void Update() override {
            if (!spawned) spawned = SceneObject::Create("late")->AddComponent<Recorder>();
        }
        Ref<Recorder> spawned;
    };
    SceneObject::Create("s")->AddComponent<Spawner>();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"late.Awake", "late.OnEnable", "late.OnGUI"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"late.Start", "late.Update", "late.LateUpdate", "late.OnGUI"}));
}

} // namespace
