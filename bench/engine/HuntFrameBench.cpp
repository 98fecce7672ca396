// The hunt's per-frame animation and input work: 50 prey-sized animators (12 states, 14 parameters,
// 3 events per looping state) stepped every frame while their parameters change, plus 10 control
// events a frame (a drag and an on-screen stick) into one device with a bound Value action. Reports
// the heap allocations of a warm frame and the simulated 1/60 s over the wall time of the frame
// (median of 5 repeats), which should stay above 5,000 for the work alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"

#include "bench/CountingAllocator.h"

using Bench::allocations;

namespace {

using namespace Engine;

constexpr int kAnimators = 50;
constexpr int kStates = 12;
constexpr int kParameters = 14;
constexpr int kEventsPerFrame = 10;
constexpr float kFrame = 1.0f / 60;

// The controller's states name these methods as strings in their events, so a name registered in
// DeclareFields must match the one used in PreyController.
class Prey : public Behaviour {
public:
    int hits = 0;
    void OnAttack() { ++hits; }
    void OnIdle() { ++hits; }
    void OnScream() { ++hits; }
    ENGINE_DECLARE_FIELDS(Prey)
};
void Prey::DeclareFields(FieldList<Prey>& f) {
    f.Inherit<Behaviour>();
    f.Method("OnAttack", &Prey::OnAttack).Method("OnIdle", &Prey::OnIdle).Method("OnScream", &Prey::OnScream);
}

class Pad : public InputDevice {
public:
    static InputStateLayout StateLayout() {
        // The name "look" ties three places together: this control, the binding path in Hunt and
        // the GetChildControl calls.
        return {FourCC('K', 'T', 'V', 'R'), 12, {{"look", "Look", InputControlKind::Vector2, 4, 0}}};
    }
};

// Builds one layer: State0 to State10 form a ring driven by MoveState, and State11 stands outside
// it, entered by the Scream trigger and left for State0.
Ref<AnimatorController> PreyController() {
    using P = AnimatorControllerParameterType;
    using M = AnimatorConditionMode;
    auto c = Object::Create<AnimatorController>();
    c->parameters.push_back({"MoveState", P::Int, 0, 0, false});
    c->parameters.push_back({"Scream", P::Trigger, 0, 0, false});
    c->parameters.push_back({"MovementSpeedMultiplier", P::Float, 1, 0, false});
    // Fills up to kParameters, counting from the three above: Flag3 to Flag13. No transition reads
    // them; they only bring the parameter set to its size.
    for (int i = static_cast<int>(c->parameters.size()); i < kParameters; ++i)
        c->parameters.push_back({"Flag" + std::to_string(i), P::Bool, 0, 0, false});
    AnimatorControllerLayer layer;
    for (int s = 0; s < kStates; ++s) {
        AnimatorState state;
        state.name = "State" + std::to_string(s);
        state.loop = s != kStates - 1;
        // From 0.5 s for State0 to 1.6 s for State11, so the states do not all wrap together.
        state.length = 0.5f + 0.1f * static_cast<float>(s);
        state.speedParameter = "MovementSpeedMultiplier";
        state.rootVelocity = Vector3(0, 0, 1);
        state.events = {{0.1f, "OnIdle"}, {0.5f, "OnAttack"}, {0.9f, "OnScream"}};
        AnimatorStateTransition next;
        // The modulus is kStates - 1 to keep State11 out of the ring: State0 leads to State1, and
        // State10 to State0 (11 % 11).
        next.destination = "State" + std::to_string((s + 1) % (kStates - 1));
        // Successive states wait for different values: State0 leaves on 1, State1 on 2, State2 on
        // 0. All lie in the 0 to 2 that the frames set.
        next.conditions = {{M::Equals, "MoveState", static_cast<float>((s + 1) % 3)}};
        state.transitions.push_back(next);
        // Replaces the ring transition added just above, so the last state has a single way out,
        // at its exit time and without a condition.
        if (s == kStates - 1) {
            AnimatorStateTransition back;
            back.destination = "State0";
            back.hasExitTime = true;
            state.transitions = {back};
        }
        layer.states.push_back(state);
    }
    AnimatorStateTransition scream;
    scream.destination = "State" + std::to_string(kStates - 1);
    scream.conditions = {{M::If, "Scream", 0}};
    layer.anyStateTransitions = {scream};
    c->layers = {layer};
    return c;
}

// Builds the scene and the input device for one benchmark run. The performed handler captures
// this, so a Hunt must stay where it was constructed.
struct Hunt {
    Hunt() {
        auto controller = PreyController();
        for (int i = 0; i < kAnimators; ++i) {
            auto o = SceneObject::Create("Prey");
            o->AddComponent<Prey>();
            auto a = o->AddComponent<Animator>();
            a->SetRuntimeAnimatorController(controller);
            a->SetApplyRootMotion(true);
            animators.push_back(a);
        }
        // The layout is registered before the device is added, and its name is the one in the
        // binding path below.
        InputSystem::RegisterLayout<Pad>("KTVRVirtualDevice");
        pad = InputSystem::AddDevice<Pad>();
        look.AddBinding("<KTVRVirtualDevice>/look");
        look.performed.Add([this](const InputAction::CallbackContext& c) { sum += c.ReadValue<Vector2>().x; });
        look.Enable();
        for (int i = 0; i < 120; ++i) Frame(); // every buffer warm, every state visited
    }
    ~Hunt() {
        look.Disable();
        Application::ResetForTests();
    }
    void Frame() {
        ++frame;
        for (int i = 0; i < kAnimators; ++i) {
            const auto& a = animators[i];
            // The offset i staggers the changes: with 50 animators and a period of 20, two or
            // three change in any frame. The value moves on by one each time: animator 0 gets 1 at
            // frame 20, 2 at frame 40 and 0 at frame 60.
            if ((frame + i) % 20 == 0) a->SetInteger("MoveState", (frame / 20 + i) % 3);
            // At most one animator a frame, as 50 is below 97. Within the constructor's 120 frames
            // each is triggered once, animator 0 at frame 97 and animator 49 at frame 48.
            if ((frame + i) % 97 == 0) a->SetTrigger("Scream");
        }
        const auto& control = pad->GetChildControl<Vector2Control>("look");
        // The x value climbs by 0.02 from event to event and wraps after 50, that is every 5
        // frames, so no event repeats the one before it. Frame 1 sends 0.20 to 0.38.
        for (int e = 0; e < kEventsPerFrame; ++e)
            InputSystem::QueueControlEvent(control, Vector2(static_cast<float>((frame * kEventsPerFrame + e) % 50) * 0.02f, 0.5f));
        Application::Step(kFrame);
    }
    std::vector<Ref<Animator>> animators;
    std::shared_ptr<Pad> pad;
    InputAction look{"Look", InputActionType::Value};
    float sum = 0;
    int frame = 0;
};

void BM_HuntAnimationAndInputFrame(benchmark::State& state) {
    Hunt hunt;
    // Taken after Hunt's constructor, so building the scene and its 120 warm-up frames are not
    // counted.
    const std::size_t before = allocations;
    for (auto _ : state) hunt.Frame();
    state.counters["allocs/frame"] = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
    // The rate divides the simulated seconds by the measured ones: a frame taking 3.33
    // microseconds gives 5,000.
    state.counters["simulated/wall"] =
        benchmark::Counter(kFrame * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HuntAnimationAndInputFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// That work alone, without the rest of the frame loop: the animators' steps and the input update.
void BM_AnimatorsAndInputAlone(benchmark::State& state) {
    Hunt hunt;
    const auto& control = hunt.pad->GetChildControl<Vector2Control>("look");
    // Plain pointers, as the frame's own animator pass holds them: a handle's liveness check per call
    // is the loop's cost, not the animators'.
    std::vector<Animator*> animators;
    // Valid only while hunt keeps the scene alive, which it does until the function returns.
    for (const auto& a : hunt.animators) animators.push_back(a.get());
    // Starts at 0 again, apart from hunt.frame, which the warm-up left at 120. Only MoveState
    // changes in this loop; Scream is not triggered.
    int frame = 0;
    const std::size_t before = allocations;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kAnimators; ++i) {
            Animator* a = animators[i];
            if ((frame + i) % 20 == 0) a->SetInteger("MoveState", (frame / 20 + i) % 3);
            // Called directly because Application::Step, which would also run the rest of the
            // frame, is not used here.
            a->Update(kFrame);
        }
        for (int e = 0; e < kEventsPerFrame; ++e)
            InputSystem::QueueControlEvent(control, Vector2(static_cast<float>((frame * kEventsPerFrame + e) % 50) * 0.02f, 0.5f));
        // Runs once per iteration, after the ten events are queued, so that input work is part of
        // each timed frame.
        InputSystem::Update();
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
    state.counters["simulated/wall"] =
        benchmark::Counter(kFrame * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnimatorsAndInputAlone)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
