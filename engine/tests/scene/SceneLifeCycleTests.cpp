/*
 * Checks which hooks run, and in what order, through creation, activation, frames, reparenting,
 * quitting and destruction. Recorder adds a line to the shared journal for each hook; a test acts,
 * and Take hands over the lines and empties the journal for the next step. The later tests turn to
 * changes made while the engine is walking its objects: behaviours switched or destroyed during a
 * pass, and destruction nested in OnDestroy. Another switches pooled behaviours on and off between
 * frames and watches the size of the pass lists.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Scenes.h"
#include "engine/scene/SceneRuntime.h"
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
    // Set in the constructor, so the flag is in place before AddComponent leads to Awake. Set
    // after that, it would come too late for the first hooks.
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
    // Empties the journal through Take, so the lines of other hooks are dropped as well and cannot
    // be asked for afterwards. The dot in the comparison keeps "a.LateUpdate" from matching
    // "Update".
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
    // Destroy takes effect late: the object still goes through the whole next frame, and OnDisable
    // and OnDestroy follow at its end.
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
    // A parent comes before its children, and a child's whole subtree before the next sibling.
    // Awake and OnEnable run as a pair for one object before the next object's turn; off stays
    // silent because it is inactive itself.
    EXPECT_EQ(Take(), (Lines{"p.Awake", "p.OnEnable", "c1.Awake", "c1.OnEnable", "g.Awake", "g.OnEnable", "c2.Awake",
                             "c2.OnEnable"}));
    p->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c1.OnDisable", "g.OnDisable", "c2.OnDisable"}));
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_TRUE(g->activeSelf());
    // Waking happens once, so the second activation brings OnEnable alone. Start has not run yet,
    // as no frame has passed.
    p->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p.OnEnable", "c1.OnEnable", "g.OnEnable", "c2.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Only("Start"), (Lines{"p.Start", "c1.Start", "g.Start", "c2.Start"}));
}

TEST_F(LifeCycleTest, ADisabledBehaviourAwakesButStartsOnlyWhenEnabled) {
    auto object = SceneObject::Create("d");
    // The object is inactive while the component is added, which leaves time to disable it before
    // it wakes.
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
    // Start was held back through the two frames spent disabled and still comes ahead of the first
    // Update.
    EXPECT_EQ(Take(), (Lines{"d.Start", "d.Update", "d.LateUpdate", "d.OnGUI"}));
}

TEST_F(LifeCycleTest, InEditModeOnlyOptedInBehavioursGetHooks) {
    Application::SetIsPlaying(false);
    auto object = SceneObject::Create("e");
    object->AddComponent<Recorder>();
    // Both recorders sit on the same object and would write the same lines, so a single set of
    // lines shows that the plain one got no hooks.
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
    // The thrower was added first, so this line shows that the pass went on to the next behaviour
    // after the exception.
    EXPECT_EQ(Only("Update"), (Lines{"t.Update"}));
    auto errors = log.Messages(LogType::Exception);
    // One error comes from Awake and one from the single frame's Update.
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
    // from does not move, so its recorder must add nothing to the lines below.
    from->AddComponent<Recorder>();
    Take();
    // The notices go to the moved object and its descendant first. OnDisable follows because the
    // new parent is inactive.
    moved->transform()->SetParent(to->transform());
    EXPECT_EQ(Take(), (Lines{"moved.OnTransformParentChanged", "below.OnTransformParentChanged", "moved.OnDisable",
                             "below.OnDisable"}));
    // below now lies under to, so this would make to its own ancestor.
    EXPECT_THROW(to->transform()->SetParent(below->transform()), ArgumentException);
}

TEST_F(LifeCycleTest, QuitAndTheGuiAndGizmoPasses) {
    auto object = SceneObject::Create("q");
    object->AddComponent<Recorder>();
    Take();
    // Called directly, with no frame around them, so no Start or Update lines mix in.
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
    // The new object wakes at once and is in time for this frame's GUI pass, but Start, Update and
    // LateUpdate wait for the next frame.
    EXPECT_EQ(Take(), (Lines{"late.Awake", "late.OnEnable", "late.OnGUI"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"late.Start", "late.Update", "late.LateUpdate", "late.OnGUI"}));
}

// The frame passes list the behaviours that have their step; one that a step of the same pass enables,
// disables or destroys is handled as it always was: a disabled or destroyed one is skipped, an enabled
// one waits for the next pass (Update and LateUpdate after its Start, the GUI pass at its next run).
TEST_F(LifeCycleTest, ABehaviourEnabledDisabledOrDestroyedDuringAPass) {
    enum class Pass { Update, LateUpdate, Gui };
    class Actor : public Behaviour {
    public:
        void Update() override { Act(Pass::Update); }
        void LateUpdate() override { Act(Pass::LateUpdate); }
        void OnGUI() override { Act(Pass::Gui); }
        // Acts once, in the chosen pass. acting is cleared before anything is changed, so later
        // hooks do nothing until the test sets it again.
        void Act(Pass now) {
            if (!acting || now != pass) return;
            acting = false;
            journal.push_back("actor.acts");
            later->SetEnabled(true);
            victim->SetEnabled(false);
            Object::DestroyImmediate(doomed);
            again->SetEnabled(false);
            again->SetEnabled(true);
        }
        bool acting = false;
        Pass pass = Pass::Update;
        Ref<Recorder> later, victim, doomed, again;
    };
    struct Case {
        Pass pass;
        Lines frame;
        Lines next;
    };
    // In the next frame the behaviours are listed in the order they were (re-)enabled.
    const Lines next = {"later.Start",      "later.Update", "again.Update", "later.LateUpdate",
                        "again.LateUpdate", "again.OnGUI",  "later.OnGUI"};
    // In the Update case the actor acts first, so victim and doomed miss that Update. again misses
    // it as well but is back for LateUpdate, while later, not yet started, gets OnGUI alone. In
    // the Gui case again still has its OnGUI after being switched off and on, and later has none
    // until the next frame.
    const std::vector<Case> cases = {
        {Pass::Update,
         {"actor.acts", "later.OnEnable", "victim.OnDisable", "doomed.OnDisable", "doomed.OnDestroy", "again.OnDisable",
          "again.OnEnable", "again.LateUpdate", "again.OnGUI", "later.OnGUI"},
         next},
        {Pass::LateUpdate,
         {"victim.Update", "doomed.Update", "again.Update", "actor.acts", "later.OnEnable", "victim.OnDisable",
          "doomed.OnDisable", "doomed.OnDestroy", "again.OnDisable", "again.OnEnable", "again.OnGUI", "later.OnGUI"},
         next},
        {Pass::Gui,
         {"victim.Update", "doomed.Update", "again.Update", "victim.LateUpdate", "doomed.LateUpdate", "again.LateUpdate",
          "actor.acts", "later.OnEnable", "victim.OnDisable", "doomed.OnDisable", "doomed.OnDestroy", "again.OnDisable",
          "again.OnEnable", "again.OnGUI"},
         next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pass));
        // Starts each case afresh, so that objects from the case before do not add their lines.
        Application::ResetForTests();
        auto root = SceneObject::Create("root");
        // Created ahead of the four others, so it comes before them in each pass and its changes
        // meet behaviours whose turn is still to come.
        auto actor = SceneObject::Create("actor", root->transform())->AddComponent<Actor>();
        for (const char* name : {"victim", "doomed", "again", "later"})
            SceneObject::Create(name, root->transform())->AddComponent<Recorder>();
        actor->victim = root->transform()->Find("victim")->GetComponent<Recorder>();
        actor->doomed = root->transform()->Find("doomed")->GetComponent<Recorder>();
        actor->again = root->transform()->Find("again")->GetComponent<Recorder>();
        actor->later = root->transform()->Find("later")->GetComponent<Recorder>();
        // Disabled before any frame runs, so its Start is still due when the actor enables it.
        actor->later->SetEnabled(false);
        // Lets the others get their Start done; Take then drops these lines with those of the
        // setup.
        Frames(1);
        Take();
        actor->pass = c.pass;
        actor->acting = true;
        Frames(1);
        EXPECT_EQ(Take(), c.frame);
        Frames(1);
        EXPECT_EQ(Take(), c.next);
    }
}

} // namespace

namespace {

// Overrides no hook, so it writes nothing to the journal and can serve as something to count or to
// find.
class Quiet : public Behaviour {
    ENGINE_DERIVED_FIELDS(Quiet, Behaviour)
};

TEST_F(LifeCycleTest, BehavioursSwitchedOnAndOffBetweenFramesLeaveThePassListsAsTheyWere) {
    // What a pool does to its instances: on and off many times between two frames, and parked (off)
    // whenever a frame runs, so no pass ever meets them.
    auto object = SceneObject::Create("pooled");
    object->AddComponent<Quiet>();
    object->AddComponent<Quiet>();
    object->SetActive(false);
    Application::Step(0.02f);
    // Measured after a step with the object off, the same state as at the final check, so the two
    // numbers can be compared.
    const std::size_t entries = detail::SceneRuntime::Get().PassListEntries();
    for (int frame = 0; frame < 3; ++frame) {
        // Over three frames this makes 3 x 500 x 2 = 3000 enablings. If each left an entry behind
        // until a pass met it, the lists would grow by thousands.
        for (int i = 0; i < 500; ++i) {
            object->SetActive(false);
            object->SetActive(true);
        }
        object->SetActive(false);
        Application::Step(0.02f);
    }
    EXPECT_LE(detail::SceneRuntime::Get().PassListEntries(), entries);
}

} // namespace

namespace {

// Destroys its partner's tree at once from its own OnDestroy and looks through the scenes there: the
// walks of both trees and the look-up nest on the runtime's kept buffers.
class Chain : public Behaviour {
public:
    Ref<SceneObject> partner;
    void OnDestroy() override {
        // The partner's tree goes before this object writes its line, so the partner's lines come
        // first. Behaviours without a partner skip this step.
        if (partner) Object::DestroyImmediate(partner);
        const auto witnesses = Object::FindObjectsOfType<Quiet>(true);
        journal.push_back(name() + ".OnDestroy " + std::to_string(witnesses.size()));
    }
};

TEST_F(LifeCycleTest, DestructionsAndLookUpsNestedInOnDestroyReachEveryObject) {
    // Lies outside both trees, so each look-up made during the destruction must find exactly this
    // one, hence the 1 in every line.
    SceneObject::Create("witness")->AddComponent<Quiet>();
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b");
    for (const auto& root : {a, b})
        for (int i = 0; i < 3; ++i) SceneObject::Create(root->name() + std::to_string(i), root->transform())->AddComponent<Chain>();
    // a alone has a partner. Its OnDestroy brings down b, which carries no Chain itself, so b0 to
    // b2 are noted first, then a, then a0 to a2. The outer walk must go on to a's children after
    // the inner one has finished.
    a->AddComponent<Chain>()->partner = b;
    Object::DestroyImmediate(a);
    EXPECT_EQ(Take(), (Lines{"b0.OnDestroy 1", "b1.OnDestroy 1", "b2.OnDestroy 1", "a.OnDestroy 1", "a0.OnDestroy 1",
                             "a1.OnDestroy 1", "a2.OnDestroy 1"}));
    EXPECT_FALSE(b);
    EXPECT_EQ(Object::FindObjectsOfType<Chain>(true).size(), 0u);
}

} // namespace
