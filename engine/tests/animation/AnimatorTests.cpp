/*
 * Drives an Animator through a small controller and checks states, callbacks, events, parameters
 * and root motion. The fixture puts a Driver and an Animator on one object and gives the animator
 * a controller with the states Idle, Walk, Aiming and Scream. Tests set parameters, then advance
 * either whole frames, which also run component updates, or the animator alone with Update(dt).
 * Results are read back from the animator, from a shared list filled by the Recorder behaviours,
 * from counters in the receiver components and from the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimatorMoveHandler.h"
#include "engine/assets/Scenes.h"
#include "engine/tasks/Tasks.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace animtest {

// Shared by the Recorders of every animator in a test. SetUp empties it, and tests empty it again
// right before the part they check.
std::vector<std::string> calls;

// A hash cannot be turned back into a name, so the known names are hashed and compared. A state
// missing from this list, or the hash 0 of an animator without a controller, comes out as "?".
std::string NameOf(int hash) {
    for (const char* n : {"Idle", "Walk", "Aiming", "Scream"})
        if (Animator::StringToHash(n) == hash) return n;
    return "?";
}

class Recorder : public AnimatorStateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        calls.push_back("enter " + NameOf(info.shortNameHash) + " " + std::to_string(layer));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
        calls.push_back("exit " + NameOf(info.shortNameHash) + " " + std::to_string(layer));
    }
};

// Gives the animator another controller when its state is entered.
class Swapper : public AnimatorStateBehaviour {
public:
    // Static because the animator holds its own instances of a state's behaviours, so a test has
    // no instance to hand the controller to beforehand.
    static inline Ref<AnimatorController> next;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        // exchange empties next before the animator gets the new controller, so the swap happens
        // once, even if a state with this behaviour is entered again.
        if (next) animator.SetRuntimeAnimatorController(std::exchange(next, {}));
    }
};

// Sets the animator's parameters from its own Update, and receives events.
class Driver : public Behaviour {
public:
    bool aim = false;
    int attacks = 0;
    void OnAttack() { ++attacks; }
    ENGINE_DECLARE_FIELDS(Driver)

protected:
    void Update() override {
        // Only ever sets the bool to true. Turning aim off does not clear the parameter; a test
        // has to do that itself.
        if (aim) GetComponent<Animator>()->SetBool("Aim", true);
    }
};
void Driver::DeclareFields(FieldList<Driver>& f) {
    f.Inherit<Behaviour>();
    // Animation events find their receivers by this registered name.
    f.Method("OnAttack", &Driver::OnAttack);
}

class OtherReceiver : public Behaviour {
public:
    int attacks = 0;
    void OnAttack() { ++attacks; }
    ENGINE_DECLARE_FIELDS(OtherReceiver)
};
void OtherReceiver::DeclareFields(FieldList<OtherReceiver>& f) {
    f.Inherit<Behaviour>();
    f.Method("OnAttack", &OtherReceiver::OnAttack);
}

// Puts another receiver on its object when it first hears an attack.
class Spawner : public Behaviour {
public:
    Ref<OtherReceiver> spawned;
    void OnAttack() {
        // The check keeps it to one new component, however many attacks follow.
        if (!spawned) spawned = owner()->AddComponent<OtherReceiver>();
    }
    ENGINE_DECLARE_FIELDS(Spawner)
};
void Spawner::DeclareFields(FieldList<Spawner>& f) {
    f.Inherit<Behaviour>();
    f.Method("OnAttack", &Spawner::OnAttack);
}

class Mover : public Behaviour, public IAnimatorMoveHandler {
public:
    std::vector<Vector3> moves;
    void OnAnimatorMove() override { moves.push_back(GetComponent<Animator>()->deltaPosition()); }
    ENGINE_DERIVED_FIELDS(Mover, Behaviour)
};

// A handler that takes another handler off the object while the animator calls them.
class Remover : public Behaviour, public IAnimatorMoveHandler {
public:
    Ref<Mover> victim;
    void OnAnimatorMove() override {
        // Destroys at once, so the victim is gone while the animator is still going through its
        // handlers.
        if (victim) DestroyImmediate(victim);
    }
    ENGINE_DERIVED_FIELDS(Remover, Behaviour)
};

// An empty destination check or exit time is not set up here; fields other than these two keep
// their defaults.
AnimatorStateTransition To(std::string destination, std::vector<AnimatorCondition> conditions = {}) {
    AnimatorStateTransition t;
    t.destination = std::move(destination);
    t.conditions = std::move(conditions);
    return t;
}

AnimatorState State(std::string name, bool loop) {
    AnimatorState s;
    s.name = std::move(name);
    s.loop = loop;
    return s;
}

Ref<AnimatorController> FixtureController() {
    auto c = Object::Create<AnimatorController>();
    using P = AnimatorControllerParameterType;
    using M = AnimatorConditionMode;
    // The third value is the float default and the fourth the int default: ScreamSpeed starts at 1
    // and Blend at 0.25. Tests reach MoveState as parameters[0], so it has to stay first.
    c->parameters = {{"MoveState", P::Int, 0, 0, false},
                     {"Aim", P::Bool, 0, 0, false},
                     {"Scream", P::Trigger, 0, 0, false},
                     {"ScreamSpeed", P::Float, 1, 0, false},
                     {"Blend", P::Float, 0.25f, 0, false}};
    AnimatorControllerLayer layer;
    layer.defaultState = "Idle";
    AnimatorState idle = State("Idle", true);
    // Walk needs MoveState to be exactly 1, so a value of 2 leaves Idle where it is.
    idle.transitions = {To("Walk", {{M::Equals, "MoveState", 1}}), To("Aiming", {{M::If, "Aim", 0}})};
    AnimatorState walk = State("Walk", true);
    // The opposite of the condition that leads here, so the two states cannot both want to leave
    // for the same value.
    walk.transitions = {To("Idle", {{M::NotEqual, "MoveState", 1}})};
    AnimatorState aiming = State("Aiming", true);
    aiming.transitions = {To("Idle", {{M::IfNot, "Aim", 0}})};
    AnimatorState scream = State("Scream", false);
    // Multiplies with the animator's own speed, so either one alone can stretch or shorten the
    // state.
    scream.speedParameter = "ScreamSpeed";
    // Has no condition: the end of the state's time is all that triggers it.
    AnimatorStateTransition atEnd = To("Idle");
    atEnd.hasExitTime = true;
    scream.transitions = {atEnd};
    // Must come before the next line, which copies the states into the layer; a behaviour added to
    // these locals later would not reach the controller.
    for (auto* s : {&idle, &walk, &aiming, &scream}) s->AddBehaviour<Recorder>();
    // Tests address states by index: 0 is Idle, 1 is Walk.
    layer.states = {idle, walk, aiming, scream};
    // Reaches Scream from whichever state the layer is in, so no state lists it among its own
    // transitions.
    layer.anyStateTransitions = {To("Scream", {{M::If, "Scream", 0}})};
    c->layers = {layer};
    return c;
}

class AnimatorTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops entries left by the previous test, since the list is global.
        calls.clear();
        object = SceneObject::Create("Prey");
        driver = object->AddComponent<Driver>();
        animator = object->AddComponent<Animator>();
        controller = FixtureController();
        animator->SetRuntimeAnimatorController(controller);
    }
    std::string Current(int layer = 0) { return NameOf(animator->GetCurrentAnimatorStateInfo(layer).shortNameHash); }
    // Frames of dt until the layer leaves its state; the seconds that took.
    float SecondsInState(float dt) {
        std::string start = Current();
        float seconds = 0;
        // The limit of 1000 steps ends the loop when the state is never left; the caller's
        // comparison then fails instead of the test hanging. The step that leaves the state is
        // counted in the result.
        for (int i = 0; i < 1000 && Current() == start; ++i) {
            Application::Step(dt);
            seconds += dt;
        }
        return seconds;
    }

    Ref<SceneObject> object;
    Ref<Driver> driver;
    Ref<Animator> animator;
    Ref<AnimatorController> controller;
};

TEST_F(AnimatorTest, ABoolSetInUpdateSwitchesThatFrameAndAWaitOnTheStateEndsNextFrame) {
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter Idle 0"}));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Idle"));
    const int aiming = Animator::StringToHash("Aiming");
    // Made before the bool changes. The wait is polled earlier in a frame than the animator steps,
    // so it sees Aiming one frame after the switch.
    Task<> wait = WaitUntil([this, aiming] { return animator->GetCurrentAnimatorStateInfo(0).shortNameHash == aiming; });
    driver->aim = true;
    Frames(1);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, aiming);
    EXPECT_TRUE(info.IsName("Aiming"));
    // The fixture's layer has no name set, and its states still answer to paths starting with
    // "Base Layer".
    EXPECT_TRUE(info.IsName("Base Layer.Aiming"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Aiming"));
    EXPECT_EQ(calls, (std::vector<std::string>{"enter Idle 0", "exit Idle 0", "enter Aiming 0"}));
    EXPECT_FALSE(wait.IsCompleted()) << "the wait polled before the animator stepped";
    Frames(1);
    EXPECT_TRUE(wait.IsCompleted());
    // Both lines are needed: with aim left on, the Driver's next Update would set the parameter
    // again.
    driver->aim = false;
    animator->SetBool("Aim", false);
    Frames(1);
    EXPECT_EQ(Current(), "Idle");
    animator->SetInteger("MoveState", 1);
    Frames(1);
    EXPECT_EQ(Current(), "Walk");
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndTheStateEndsAtItsExitTimeScaledBySpeeds) {
    struct Case {
        float animatorSpeed;
        float screamSpeed;
        float seconds;
    };
    // Scream lasts one second at speed 1, and the two speeds multiply: 1 / (0.5 * 1) = 2 seconds
    // and 1 / (1 * 2) = 0.5 seconds.
    for (const Case& c : {Case{1, 1, 1}, Case{0.5f, 1, 2}, Case{1, 2, 0.5f}}) {
        SCOPED_TRACE(c.seconds);
        // Comes before the speed parameter is set, because Rebind puts parameters back to their
        // defaults.
        animator->Rebind();
        animator->SetSpeed(c.animatorSpeed);
        animator->SetFloat("ScreamSpeed", c.screamSpeed);
        // Enters Idle, so that this entry is out of the list before the trigger is set.
        Frames(1, 0.1f);
        calls.clear();
        animator->SetTrigger("Scream");
        Frames(1, 0.1f);
        ASSERT_EQ(Current(), "Scream");
        EXPECT_FALSE(animator->GetBool("Scream")) << "not a bool";
        // Counted from the frame after the one that entered Scream: at speed 1 that makes ten
        // steps of 0.1.
        EXPECT_NEAR(SecondsInState(0.1f), c.seconds, 1e-3);
        EXPECT_EQ(Current(), "Idle");
        EXPECT_EQ(calls, (std::vector<std::string>{"exit Idle 0", "enter Scream 0", "exit Scream 0", "enter Idle 0"}))
            << "entered once: the trigger was used up";
    }
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAtTheirTimeAndReachEveryReceiver) {
    auto other = object->AddComponent<OtherReceiver>();
    // Idle loops once a second, so the first event is due at 0.5, 1.5 and 2.5. The second has no
    // component that registers its name.
    controller->layers[0].states[0].events = {{0.5f, "OnAttack"}, {0.0f, "OnNobody"}};
    animator->SetRuntimeAnimatorController(controller);
    for (float dt : {0.1f, 0.3f}) {
        SCOPED_TRACE(dt);
        animator->Rebind();
        driver->attacks = other->attacks = 0;
        // Times are kept as whole tenths of a second, so they compare exactly despite rounding in
        // t.
        std::vector<int> firedAtTenths;
        float t = 0;
        // The small margin stops a rounding error in t from adding a step after 3 seconds.
        for (int i = 0; t < 3.0f - 1e-4f; ++i) {
            Application::Step(dt);
            t += dt;
            // At most one entry per step is enough, since a step of 0.3 cannot cover two events
            // that lie a second apart.
            if (driver->attacks != static_cast<int>(firedAtTenths.size()))
                firedAtTenths.push_back(static_cast<int>(std::lround(t * 10)));
        }
        EXPECT_EQ(driver->attacks, 3);
        EXPECT_EQ(other->attacks, 3);
        // Steps of 0.1 land on the event times. Steps of 0.3 fire at the first step that reaches
        // them: 0.5 at 0.6, 1.5 at 1.5 and 2.5 at 2.7.
        if (dt == 0.1f) EXPECT_EQ(firedAtTenths, (std::vector<int>{5, 15, 25}));
        else EXPECT_EQ(firedAtTenths, (std::vector<int>{6, 15, 27}));
    }
    // One warning in all, although the event comes round in several loops and in both runs.
    EXPECT_EQ(log.Messages(LogType::Warning), (std::vector<std::string>{"Animator: event 'OnNobody' has no receiver"}));

    // An event at 0 fires in the state's first step.
    animator->Rebind();
    controller->layers[0].states[0].events = {{0.0f, "OnAttack"}};
    animator->SetRuntimeAnimatorController(controller);
    driver->attacks = 0;
    // A step of no length still enters the state and fires what lies at its start. The second one
    // covers no new time, so the event stays silent.
    animator->Update(0);
    EXPECT_EQ(driver->attacks, 1);
    animator->Update(0);
    EXPECT_EQ(driver->attacks, 1);
}

TEST_F(AnimatorTest, EventsReachTheReceiversThereAreNowAndFireAgainAfterATimeIsSetBack) {
    controller->layers[0].states[0].events = {{0.5f, "OnAttack"}};
    controller->layers[0].states[1].events = {{0.5f, "OnAttack"}};
    animator->SetRuntimeAnimatorController(controller);
    animator->Update(0);
    // Passes the event at 0.5 and leaves Idle at 0.6.
    animator->Update(0.6f);
    ASSERT_EQ(driver->attacks, 1);
    animator->SetInteger("MoveState", 1);
    // This step makes the transition to Walk; the next one takes Walk past 0.5.
    animator->Update(0.1f);
    ASSERT_EQ(Current(), "Walk");
    animator->Update(0.6f);
    EXPECT_EQ(driver->attacks, 2) << "the state entered by the transition has its own event times";
    animator->SetInteger("MoveState", 0);
    animator->Update(0.1f);
    ASSERT_EQ(Current(), "Idle");
    driver->attacks = 0;

    auto other = object->AddComponent<OtherReceiver>();
    // Idle restarts at 0.2, so the step of 0.4 ends at 0.6 and crosses the event again.
    animator->Play("Idle", 0, 0.2f);
    animator->Update(0);
    animator->Update(0.4f);
    EXPECT_EQ(driver->attacks, 1) << "played back before the event: it fires again";
    EXPECT_EQ(other->attacks, 1) << "a receiver added since hears it";

    other->SetEnabled(false);
    // From 0.6 to 1.6, over the event at 1.5 of the second loop; the step after the spawner is
    // added crosses 2.5 in the same way.
    animator->Update(1.0f);
    EXPECT_EQ(driver->attacks, 2);
    EXPECT_EQ(other->attacks, 1) << "disabled";

    // A receiver that adds a component while the event is delivered: the new one, after it, hears it too.
    other->SetEnabled(true);
    // Added after the other receivers, so the component it creates comes later in the order than
    // the one being called.
    auto spawner = object->AddComponent<Spawner>();
    animator->Update(1.0f);
    EXPECT_EQ(driver->attacks, 3);
    EXPECT_EQ(other->attacks, 2);
    ASSERT_TRUE(spawner->spawned);
    EXPECT_EQ(spawner->spawned->attacks, 1);
}

TEST_F(AnimatorTest, ASettledLayerSeesEveryKindOfParameterChange) {
    // Blend starts at 0.25, below the threshold, and no fixture transition reads it, so without
    // this one a float change would have no visible effect.
    controller->layers[0].states[0].transitions.push_back(To("Walk", {{AnimatorConditionMode::Greater, "Blend", 0.5f}}));
    animator->SetRuntimeAnimatorController(controller);
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* state;
    };
    const std::vector<Case> cases = {
        {"int", [](Animator& a) { a.SetInteger("MoveState", 1); }, "Walk"},
        {"int by id", [](Animator& a) { a.SetInteger(Animator::StringToHash("MoveState"), 1); }, "Walk"},
        {"float", [](Animator& a) { a.SetFloat("Blend", 1); }, "Walk"},
        {"float by id", [](Animator& a) { a.SetFloat(Animator::StringToHash("Blend"), 1); }, "Walk"},
        {"bool", [](Animator& a) { a.SetBool("Aim", true); }, "Aiming"},
        {"bool by id", [](Animator& a) { a.SetBool(Animator::StringToHash("Aim"), true); }, "Aiming"},
        {"trigger", [](Animator& a) { a.SetTrigger("Scream"); }, "Scream"},
        {"trigger by id", [](Animator& a) { a.SetTrigger(Animator::StringToHash("Scream")); }, "Scream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Returns to Idle with default parameters, which makes each case independent of the one
        // before.
        animator->Rebind();
        // Several steps in which no transition holds, so the layer has come to rest before a
        // parameter changes. A change that failed to wake it would leave it in Idle.
        for (int i = 0; i < 3; ++i) animator->Update(0.1f);
        animator->SetInteger("MoveState", 0); // the same value: nothing changes
        animator->Update(0.1f);
        ASSERT_EQ(Current(), "Idle");
        c.set(*animator);
        animator->Update(0.1f);
        EXPECT_EQ(Current(), c.state);
    }
}

TEST_F(AnimatorTest, ParametersBeyondTheFirstSixteenAndConditionsOfTheOtherKind) {
    using P = AnimatorControllerParameterType;
    using M = AnimatorConditionMode;
    auto c = Object::Create<AnimatorController>();
    // P0 to P19 fill twenty places, which puts P16 to P19 and Count beyond the first sixteen.
    for (int i = 0; i < 20; ++i) c->parameters.push_back({"P" + std::to_string(i), P::Float, 0, 0, false});
    c->parameters.push_back({"Count", P::Int, 0, 7, false});
    AnimatorControllerLayer layer;
    AnimatorState idle = State("Idle", true);
    // A float is never true for If, whatever its value; the next transition compares the last float.
    idle.transitions = {To("Walk", {{M::If, "P3", 0}}), To("Aiming", {{M::IfNot, "Count", 0}, {M::Greater, "P19", 0.5f}})};
    layer.states = {idle, State("Walk", true), State("Aiming", true)};
    c->layers = {layer};
    animator->SetRuntimeAnimatorController(c);
    animator->SetFloat("P3", 1);
    animator->Update(0.1f);
    EXPECT_EQ(Current(), "Idle");
    animator->SetFloat("P19", 2);
    // P3, P19 and P0 get the different values 1, 2 and 5, so two parameters sharing a place would
    // show in the reads below.
    animator->SetFloat("P0", 5);
    EXPECT_FLOAT_EQ(animator->GetFloat("P19"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("P0"), 5);
    EXPECT_EQ(animator->GetInteger("Count"), 7);
    animator->Update(0.1f);
    EXPECT_EQ(Current(), "Aiming");
    animator->Rebind();
    // The reset has to cover the parameters past the sixteenth too.
    EXPECT_FLOAT_EQ(animator->GetFloat("P19"), 0);
}

TEST_F(AnimatorTest, TimeScaleEnabledStateAndRebind) {
    auto unscaledObject = SceneObject::Create("Unscaled");
    auto unscaled = unscaledObject->AddComponent<Animator>();
    unscaled->SetRuntimeAnimatorController(controller);
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Frames still run, but scaled time stands still: the first animator stays at 0 while the
    // unscaled one gathers 5 * 0.1 = 0.5.
    Time::SetTimeScale(0);
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5);
    Time::SetTimeScale(1);
    animator->SetEnabled(false);
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0) << "disabled";
    object->SetActive(true);
    animator->SetEnabled(true);
    animator->SetBool("Aim", true);
    // Neither the default nor the 1 that would lead to Walk, so it gives Rebind something to reset
    // without changing the state.
    animator->SetInteger("MoveState", 2);
    animator->SetFloat("Blend", 3);
    animator->SetTrigger("Scream");
    Frames(1, 0.1f);
    // Aim holds as well, yet the frame ends in Scream through the any-state transition.
    ASSERT_EQ(Current(), "Scream");
    // The first trigger was used up on entering Scream. This one is still pending when Rebind
    // comes, and would show as a return to Scream if it survived.
    animator->SetTrigger("Scream");
    calls.clear();
    animator->Rebind();
    animator->Update(0);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(calls, (std::vector<std::string>{"enter Idle 0"})) << "Rebind has no exit; Update(0) enters";
    EXPECT_FALSE(animator->GetBool("Aim"));
    EXPECT_EQ(animator->GetInteger("MoveState"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.25f);
    Frames(1, 0.1f);
    EXPECT_EQ(Current(), "Idle") << "the trigger was cleared";
}

TEST_F(AnimatorTest, RootMotionIsTurnedByTheObjectAndGoesToHandlersOrTheTransform) {
    // Speed 2 ahead, halved by the animator's speed, gives 0.1 in a step of 0.1 s. The object is
    // turned 90 degrees about y, so ahead is the world's +x.
    controller->layers[0].states[0].rootVelocity = Vector3(0, 0, 2);
    animator->SetRuntimeAnimatorController(controller);
    object->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    animator->SetSpeed(0.5f);
    animator->SetApplyRootMotion(true);
    Application::Step(0.1f);
    Vector3 d = animator->deltaPosition();
    EXPECT_NEAR(d.x, 0.1f, 1e-5);
    EXPECT_NEAR(d.y, 0, 1e-5);
    EXPECT_NEAR(d.z, 0, 1e-5);
    EXPECT_NEAR(object->transform()->position().x, 0.1f, 1e-5) << "no handler: applyRootMotion moves";
    auto mover = object->AddComponent<Mover>();
    // Two frames and one direct Update make three steps, and the handler is called in each of
    // them.
    Frames(2, 0.1f);
    animator->Update(0.1f);
    EXPECT_EQ(mover->moves.size(), 3u) << "once per step";
    EXPECT_NEAR(object->transform()->position().x, 0.1f, 1e-5) << "the handler moves, the animator does not";

    mover->SetEnabled(false);
    Application::Step(0.1f);
    EXPECT_EQ(mover->moves.size(), 3u);
    EXPECT_NEAR(object->transform()->position().x, 0.2f, 1e-5) << "a disabled handler does not count";
    mover->SetEnabled(true);
    // The component order is now mover, remover, late: mover is called first, then remover
    // destroys late before its turn.
    auto remover = object->AddComponent<Remover>();
    auto late = object->AddComponent<Mover>();
    remover->victim = late;
    Application::Step(0.1f);
    EXPECT_EQ(mover->moves.size(), 4u) << "handlers in component order";
    Object::DestroyImmediate(mover);
    remover->victim = {};
    // remover does nothing here any more, but being an enabled handler is enough to keep the
    // animator from moving the object.
    Application::Step(0.1f);
    EXPECT_NEAR(object->transform()->position().x, 0.2f, 1e-5) << "the remover is still a handler";
    Object::DestroyImmediate(remover);
    Application::Step(0.1f);
    EXPECT_NEAR(object->transform()->position().x, 0.3f, 1e-5) << "without handlers the animator moves again";
}

TEST_F(AnimatorTest, RootMotionOfAChildIsTurnedAndAppliedInTheWorld) {
    controller->layers[0].states[0].rootVelocity = Vector3(0, 0, 1);
    auto herd = SceneObject::Create("Herd");
    herd->transform()->SetPosition(Vector3(5, 0, 0));
    herd->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // false keeps the local position, so the child sits at the parent's origin, (5, 0, 0) in the
    // world.
    object->transform()->SetParent(herd->transform(), false);
    animator->SetRuntimeAnimatorController(controller);
    animator->SetApplyRootMotion(true);
    // Half a second at speed 1 is 0.5 along the parent's z, which points along the world's x: 5
    // becomes 5.5 there, while the local z becomes 0.5.
    animator->Update(0.5f);
    EXPECT_NEAR(animator->deltaPosition().x, 0.5f, 1e-5) << "turned by the parent";
    EXPECT_NEAR(object->transform()->position().x, 5.5f, 1e-5);
    EXPECT_NEAR(object->transform()->position().z, 0, 1e-5);
    EXPECT_NEAR(object->transform()->localPosition().z, 0.5f, 1e-5) << "ahead in the parent's axes";
}

TEST_F(AnimatorTest, AnUnchangedControllerKeepsItsCompiledFormAndAnyChangeMakesANewOne) {
    auto first = controller->Compile();
    EXPECT_EQ(controller->Compile(), first);
    EXPECT_EQ(controller->Definition(), first);
    // The smallest float above zero, which a comparison with any tolerance would take for no
    // change.
    controller->layers[0].states[0].rootVelocity.z = std::nextafter(0.0f, 1.0f);
    auto turned = controller->Compile();
    EXPECT_NE(turned, first) << "a change of one bit counts";
    // A value deep inside nested lists counts just as one directly on the state does.
    controller->layers[0].anyStateTransitions[0].conditions[0].threshold = 0.5f;
    EXPECT_NE(controller->Compile(), turned);
}

TEST_F(AnimatorTest, AControllerSwappedByAStateCallbackEndsTheOldControllersStep) {
    auto lone = Object::Create<AnimatorController>();
    AnimatorControllerLayer only;
    only.defaultState = "Scream";
    // No transitions and no parameters, so once the animator runs this controller it has nowhere
    // else to go.
    only.states = {State("Scream", true)};
    lone->layers = {only};
    controller->parameters[0].defaultInt = 1; // Idle's transition to Walk holds at once
    controller->layers[0].states[0].AddBehaviour<Swapper>();
    // Has to be set before the first step, which enters Idle and so runs the Swapper.
    Swapper::next = lone;
    animator->SetRuntimeAnimatorController(controller);
    Application::Step(0.1f);
    // The swap happens inside the old controller's step. Had that step gone on, its transition to
    // Walk would have been applied to a controller that has no such state.
    EXPECT_EQ(Current(), "Scream") << "the old controller's transitions did not run on the new one";
    Application::Step(0.1f);
    EXPECT_EQ(Current(), "Scream");
    EXPECT_EQ(animator->runtimeAnimatorController(), lone);
}

TEST_F(AnimatorTest, MisuseWarnsOnceAndCollidingNamesAreRefused) {
    animator->SetFloat("Speed", 1);
    // The second call repeats the same mistake and adds no warning; reading the missing parameter
    // below gives 0 and adds none either.
    animator->SetFloat("Speed", 2);
    animator->SetInteger("Aim", 1); // a bool, not an int
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
    EXPECT_FALSE(animator->GetBool("Aim"));
    EXPECT_EQ(log.Messages(LogType::Warning), (std::vector<std::string>{"Animator: parameter 'Speed' does not exist",
                                                                        "Animator: parameter 'Aim' does not exist"}));

    auto bad = FixtureController();
    // The same name with another type is refused when the controller is set, before a lookup by
    // name could become ambiguous.
    bad->parameters.push_back({"Aim", AnimatorControllerParameterType::Float, 0, 0, false});
    auto other = SceneObject::Create("Other")->AddComponent<Animator>();
    EXPECT_THROW(other->SetRuntimeAnimatorController(bad), ArgumentException);
    auto badStates = FixtureController();
    // Two states called Idle in one layer make Compile itself throw.
    badStates->layers[0].states.push_back(badStates->layers[0].states[0]);
    EXPECT_THROW(badStates->Compile(), ArgumentException);

    // Without a controller, setting a parameter does not throw, the state's hash is 0 and there
    // are no layers.
    auto bare = SceneObject::Create("Bare")->AddComponent<Animator>();
    bare->SetBool("Aim", true);
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    EXPECT_EQ(bare->layerCount(), 0);
    EXPECT_THROW(animator->SetSpeed(-1), NotSupportedException);
}

TEST_F(AnimatorTest, StringToHashIsFnv1a) {
    // An empty string leaves the algorithm's 32-bit start value unchanged. The cast keeps the
    // bits, so a hash with the top bit set is a negative int.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndACopyStartsAfresh) {
    auto second = SceneObject::Create("Second")->AddComponent<Animator>();
    second->SetRuntimeAnimatorController(controller);
    auto mine = animator->GetBehaviours<Recorder>();
    auto theirs = second->GetBehaviours<Recorder>();
    // One Recorder for each of the four states.
    ASSERT_EQ(mine.size(), 4u);
    ASSERT_EQ(theirs.size(), 4u);
    EXPECT_NE(mine[0], theirs[0]);

    animator->SetBool("Aim", true);
    Frames(1);
    ASSERT_EQ(Current(), "Aiming");
    // Copied while the original is in Aiming with Aim set. The copy shares the controller asset,
    // but reads Idle and the default parameters even before its first step.
    auto copy = Object::Instantiate(object);
    auto copied = copy->GetComponent<Animator>();
    EXPECT_EQ(copied->runtimeAnimatorController(), controller);
    EXPECT_EQ(NameOf(copied->GetCurrentAnimatorStateInfo(0).shortNameHash), "Idle");
    EXPECT_FALSE(copied->GetBool("Aim"));
}

TEST_F(AnimatorTest, PlaySwitchesAtTheNextStepWithBothCallbacks) {
    Frames(1);
    calls.clear();
    animator->Play("Scream", -1, 0.5f);
    // Play only records the request; the state changes in the animator's next step.
    EXPECT_EQ(Current(), "Idle");
    // A step of zero length makes the switch without adding time, so the normalized time is still
    // exactly the 0.5 asked for.
    animator->Update(0);
    EXPECT_EQ(Current(), "Scream");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit Idle 0", "enter Scream 0"}));
    // An unknown state is noticed in the call itself, with no step needed for the warning.
    animator->Play("Nowhere");
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator.Play: state 'Nowhere' could not be found"));
}

TEST_F(AnimatorTest, AControllerLoadsFromJsonByNames) {
    auto json = Fields::ToJson(*controller);
    auto loaded = Object::Create<AnimatorController>();
    Fields::FromJsonOverwrite(json, *loaded);
    // Index 1 is Walk, whose transition back to Idle tests MoveState; the JSON holds the
    // parameter's name.
    EXPECT_EQ(json["layers"][0]["states"][1]["transitions"][0]["conditions"][0]["parameter"], "MoveState");
    auto a = SceneObject::Create("Loaded")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(loaded);
    a->SetInteger("MoveState", 1);
    // This single first step both enters Idle and takes its transition to Walk, which works only
    // if parameter and state names were resolved again after loading.
    a->Update(0);
    EXPECT_EQ(NameOf(a->GetCurrentAnimatorStateInfo(0).shortNameHash), "Walk");
}

} // namespace animtest
