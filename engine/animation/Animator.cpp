/*
 * Plays a controller's compiled state machines. Once a frame the runtime calls Update, which
 * scales the delta and steps the layers in order: each enters a requested state, advances its
 * time, fires events and takes at most one transition, then the root motion of layer 0 is handed
 * to move handlers or to the transform. Bind() takes the compiled definition and builds the
 * per-state behaviours, and Rebind() resets parameters and layers to their defaults. The layers
 * share one set of parameters. Callbacks run in the middle of a step and may replace the
 * controller, so the stepping code compares the definition pointer again after them.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/IAnimatorMoveHandler.h"
#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int hash = Animator::StringToHash(name);
    // An info whose short hash is 0 matches no name, whatever its full path hash.
    return shortNameHash != 0 && (hash == shortNameHash || hash == fullPathHash);
}

// Steps the enabled animators once per frame. Animators register while enabled; one disabled during
// the pass is skipped and its slot compacted afterwards, so the pass allocates nothing.
class AnimatorRuntime {
public:
    static AnimatorRuntime& Get() {
        static AnimatorRuntime* runtime = new AnimatorRuntime(); // lives for the process: hooks point at it
        return *runtime;
    }
    void Add(Animator* a) { animators_.push_back(a); }
    void Remove(Animator* a) {
        auto it = std::find(animators_.begin(), animators_.end(), a);
        if (it == animators_.end()) return;
        // Erasing during the pass would move later animators down under StepAll's index, and one
        // would miss its step.
        if (stepping_)
            *it = nullptr;
        else
            animators_.erase(it);
    }

private:
    // Runs at the first Get(), so the hooks are registered when the first animator is enabled.
    AnimatorRuntime() {
        Application::AddFrameHook(FramePhase::Update, 200, [this] { StepAll(); });
        Application::AddResetHook([this] { animators_.clear(); });
    }
    void StepAll() {
        stepping_ = true;
        // Animators enabled during the pass first step in the next frame.
        const std::size_t count = animators_.size();
        const float scaled = Time::deltaTime();
        const float unscaled = Time::unscaledDeltaTime();
        // Walks by index because an animator enabled by a callback is pushed to the vector, which
        // may reallocate.
        for (std::size_t i = 0; i < count; ++i) {
            Animator* a = animators_[i];
            if (!a) continue;
            const float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled;
            // One animator's exception is logged here, so the others still step and the code that
            // clears stepping_ and compacts the list is still reached.
            try {
                a->Update(dt);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
        stepping_ = false;
        std::erase(animators_, nullptr);
    }

    std::vector<Animator*> animators_;
    bool stepping_ = false;
};

Animator::Animator() = default;
Animator::~Animator() = default;

// 32-bit FNV-1a over the bytes, case-sensitive. The result can be any int: "a" gives 0xE40C292C,
// which is negative, so a negative hash is not an error value.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    // The bytes are taken as unsigned; a sign-extended one from 0x80 up would flip the high bits
    // and change the hash.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::OnEnable() { AnimatorRuntime::Get().Add(this); }
void Animator::OnDisable() { AnimatorRuntime::Get().Remove(this); }

// Drops the old compiled form before compiling, so nothing of it is left in use if Compile()
// throws. Setting the same controller again also starts over, with default parameters and states.
void Animator::SetRuntimeAnimatorController(const Ref<AnimatorController>& controller) {
    runtimeAnimatorController_ = controller;
    boundTo_ = nullptr;
    definition_.reset();
    if (controller) {
        controller->Compile(); // checks it now, with any changes made in code
        Bind();
    }
}

// A speed of 0 is allowed: time stands still, but requested states are still entered and
// transitions still tested.
void Animator::SetSpeed(float speed) {
    if (speed < 0) throw NotSupportedException("Animator.speed: negative speeds are not supported");
    speed_ = speed;
}

// Binds on demand; true means definition_ may be read. The controller is a stored field that can
// be filled without the setter, so it is compared with boundTo_ at every use.
bool Animator::Bound() {
    const AnimatorController* controller = runtimeAnimatorController_.get();
    if (!controller) {
        if (definition_) {
            definition_.reset();
            boundTo_ = nullptr;
        }
        return false;
    }
    if (controller != boundTo_ || !definition_) Bind();
    return true;
}

// Lays the behaviour lists of all states out in one row, with the index of each layer's first
// state in stateOffsets_. Layers of 3 and 2 states give offsets 0 and 3, so state 1 of layer 1 has
// its list at 4.
void Animator::Bind() {
    definition_ = runtimeAnimatorController_->Definition();
    boundTo_ = runtimeAnimatorController_.get();
    behaviours_.clear();
    stateOffsets_.clear();
    for (const auto& layer : definition_->layers) {
        stateOffsets_.push_back(static_cast<int>(behaviours_.size()));
        for (const auto& state : layer.states) {
            auto& list = behaviours_.emplace_back();
            for (const auto& name : state.behaviours) list.push_back(detail::MakeStateBehaviour(name));
        }
    }
    Rebind();
}

// Resets values and layers but keeps the behaviour instances. No state callbacks are called from
// here.
void Animator::Rebind() {
    if (!definition_) {
        if (!runtimeAnimatorController_) return;
        Bind(); // binds and comes back here
        return;
    }
    const std::size_t count = definition_->parameters.size();
    // Few parameters need no heap block; a count above kInlineParameters gets a fresh array.
    if (count > kInlineParameters)
        moreParameters_ = std::make_unique<ParameterValue[]>(count);
    else
        moreParameters_.reset();
    ParameterValue* values = Parameters();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& p = definition_->parameters[i];
        switch (p.type) {
        case AnimatorControllerParameterType::Float: values[i].f = p.defaultFloat; break;
        case AnimatorControllerParameterType::Int: values[i].i = p.defaultInt; break;
        case AnimatorControllerParameterType::Bool: values[i].b = p.defaultBool; break;
        // A trigger starts unset, whatever default the controller holds for it.
        case AnimatorControllerParameterType::Trigger: values[i].b = false; break;
        }
    }
    ParametersChanged();
    layerCount_ = static_cast<int>(definition_->layers.size());
    firstLayer_ = {};
    // The first layer is stored in the animator itself, so a controller with one layer leaves this
    // vector empty and one with three puts two here.
    moreLayers_.assign(layerCount_ > 1 ? static_cast<std::size_t>(layerCount_ - 1) : 0, {});
    for (int i = 0; i < layerCount_; ++i) Layer(i).state = definition_->layers[static_cast<std::size_t>(i)].defaultState;
    deltaPosition_ = Vector3();
}

// Warns once per hash, so the name and the id of one parameter share a single warning.
void Animator::Warn(int hash, std::string_view name) {
    if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return;
    warned_.push_back(hash);
    Debug::LogWarning("Animator: parameter '" + (name.empty() ? std::to_string(hash) : std::string(name)) +
                      "' does not exist");
}

// Gives -1 without a warning when there is no controller, and -1 with one when the parameter is
// missing or has another type. The lookup may bind, which resets the parameters.
int Animator::ParameterIndex(int hash, std::string_view name, AnimatorControllerParameterType type) {
    if (!Bound()) return -1;
    int index = definition_->FindParameter(hash);
    if (index < 0 || definition_->parameters[index].type != type) {
        Warn(hash, name);
        return -1;
    }
    return index;
}

namespace {
using PType = AnimatorControllerParameterType;
// Measured in normalised time, so in a state 2 long it is worth 0.00002. It is added to both ends
// of a step, which keeps the end of one step equal to the start of the next.
constexpr float kTimeTolerance = 1e-5f;
// Comparisons with NaN are false, so the negated test !(n1 < nextEventAt) in StepLayer lets the
// events be examined; written as n1 >= nextEventAt it would skip them.
constexpr float kUnknownEventTime = std::numeric_limits<float>::quiet_NaN();
// The loop a normalised time is in. Times below 0 come only from Play with a negative start; at or
// above 0 truncation is the floor, and far cheaper.
int LoopOf(float normalizedTime) {
    // -0.25 lies in loop -1, where truncation alone would give 0; 2.75 lies in loop 2.
    return normalizedTime >= 0 ? static_cast<int>(normalizedTime) : static_cast<int>(std::floor(normalizedTime));
}
// The earliest event time after n, as the step's loop computes it (loop + the event's time), that a
// later step from n on could fire; kUnknownEventTime when that cannot be told (an event time below 0
// or not a number), so the next step looks at every event. An event time of at least 0 first lies
// above n in the loop of n or in the one after it.
float NextEventAfter(const float* times, int count, bool loop, float n) {
    // With times 0.2 and 0.7 and n = 1.5 in a looping state, the candidates are 2.2 and 1.7, so
    // 1.7 is the answer. Without looping, a state past its last event gets infinity and looks at
    // no event again.
    const int k = loop ? LoopOf(n) : 0;
    float next = std::numeric_limits<float>::infinity();
    for (int j = 0; j < count; ++j) {
        if (!(times[j] >= 0)) return kUnknownEventTime;
        float at = static_cast<float>(k) + times[j];
        if (!(at > n)) {
            if (!loop) continue;
            at = static_cast<float>(k + 1) + times[j];
        }
        next = std::min(next, at);
    }
    return next;
}
} // namespace

// In this group a failed lookup makes a setter do nothing and a getter return 0 or false. The name
// is passed on just for the warning, which otherwise shows the hash.
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterIndex(StringToHash(name), name, PType::Float); i >= 0) Store(i, value);
}
void Animator::SetFloat(int id, float value) {
    if (int i = ParameterIndex(id, {}, PType::Float); i >= 0) Store(i, value);
}
float Animator::GetFloat(std::string_view name) {
    // The index is looked up before the values are read, because the lookup may bind a controller
    // and replace the storage.
    int i = ParameterIndex(StringToHash(name), name, PType::Float);
    return i >= 0 ? Parameters()[i].f : 0.0f;
}
float Animator::GetFloat(int id) {
    int i = ParameterIndex(id, {}, PType::Float);
    return i >= 0 ? Parameters()[i].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParameterIndex(StringToHash(name), name, PType::Int); i >= 0) Store(i, value);
}
void Animator::SetInteger(int id, int value) {
    if (int i = ParameterIndex(id, {}, PType::Int); i >= 0) Store(i, value);
}
int Animator::GetInteger(std::string_view name) {
    int i = ParameterIndex(StringToHash(name), name, PType::Int);
    return i >= 0 ? Parameters()[i].i : 0;
}
int Animator::GetInteger(int id) {
    int i = ParameterIndex(id, {}, PType::Int);
    return i >= 0 ? Parameters()[i].i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(StringToHash(name), name, PType::Bool); i >= 0) Store(i, value);
}
void Animator::SetBool(int id, bool value) {
    if (int i = ParameterIndex(id, {}, PType::Bool); i >= 0) Store(i, value);
}
bool Animator::GetBool(std::string_view name) {
    int i = ParameterIndex(StringToHash(name), name, PType::Bool);
    return i >= 0 && Parameters()[i].b;
}
bool Animator::GetBool(int id) {
    int i = ParameterIndex(id, {}, PType::Bool);
    return i >= 0 && Parameters()[i].b;
}
// The trigger stays set across frames until a transition with a condition on it fires,
// ResetTrigger is called or the animator is rebound.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterIndex(StringToHash(name), name, PType::Trigger); i >= 0) Store(i, true);
}
void Animator::SetTrigger(int id) {
    if (int i = ParameterIndex(id, {}, PType::Trigger); i >= 0) Store(i, true);
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(StringToHash(name), name, PType::Trigger); i >= 0) Store(i, false);
}
void Animator::ResetTrigger(int id) {
    if (int i = ParameterIndex(id, {}, PType::Trigger); i >= 0) Store(i, false);
}

int Animator::layerCount() { return Bound() ? layerCount_ : 0; }

// Needs a bound animator and a valid layer. The normalised time counts loops: time 5 in a state 2
// long gives 2.5. The speed leaves out the animator's own speed_.
AnimatorStateInfo Animator::InfoOf(int layer) const {
    const LayerState& ls = Layer(layer);
    const auto& state = definition_->layers[layer].states[ls.state];
    float speed = state.speed * (state.speedParameter >= 0 ? Parameters()[state.speedParameter].f : 1.0f);
    return {state.shortNameHash, state.fullPathHash, ls.time / state.length, state.length, state.loop, speed};
}

// Without a controller the answer is an empty info, even for a layer index that would otherwise
// throw. A state requested by Play shows up after the next step.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) {
    if (!Bound()) return {};
    if (layerIndex < 0 || layerIndex >= layerCount_)
        throw ArgumentOutOfRangeException("Animator.GetCurrentAnimatorStateInfo: no layer " + std::to_string(layerIndex));
    return InfoOf(layerIndex);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!PlayById(StringToHash(stateName), layer, normalizedTime))
        Debug::LogWarning("Animator.Play: state '" + std::string(stateName) + "' could not be found");
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!PlayById(stateNameHash, layer, normalizedTime))
        Debug::LogWarning("Animator.Play: state '" + std::to_string(stateNameHash) + "' could not be found");
}

// A negative layer searches the layers in order and takes the first match. The request is just
// recorded for the next step, and a later call for the same layer replaces it. Half way into a
// state 2 long is stored as time 1.
bool Animator::PlayById(int hash, int layer, float normalizedTime) {
    if (!Bound()) return true; // no controller: ignored
    for (int l = 0; l < layerCount_; ++l) {
        if (layer >= 0 && l != layer) continue;
        const auto& states = definition_->layers[l].states;
        for (int s = 0; s < static_cast<int>(states.size()); ++s) {
            if (states[s].shortNameHash == hash || states[s].fullPathHash == hash) {
                Layer(l).pendingState = s;
                Layer(l).pendingTime = normalizedTime * states[s].length;
                return true;
            }
        }
    }
    return false;
}

// A negative delta counts as 0, and a step of 0 still enters states and tests transitions.
void Animator::Update(float deltaTime) {
    if (!Bound()) return;
    Step(std::max(0.0f, deltaTime) * speed_);
}

void Animator::EnterState(int layer, int state, float time, bool exitOld) {
    LayerState& ls = Layer(layer);
    const int offset = stateOffsets_[layer];
    if (exitOld) {
        // Read before ls changes, as InfoOf describes whatever state the layer holds at the
        // moment.
        AnimatorStateInfo old = InfoOf(layer);
        for (auto& b : behaviours_[offset + ls.state]) b->OnStateExit(*this, old, layer);
    }
    ls.state = state;
    ls.time = time;
    ls.entered = true;
    // The value found for the old state means nothing in the new one.
    ls.nextEventAt = kUnknownEventTime;
    ls.settledAt = 0;
    AnimatorStateInfo info = InfoOf(layer);
    for (auto& b : behaviours_[offset + state]) b->OnStateEnter(*this, info, layer);
}

// All conditions must hold, so a transition without conditions passes and leaves the decision to
// its exit time.
bool Animator::ConditionsHold(const detail::CompiledTransition& transition) const {
    const ParameterValue* values = Parameters();
    for (const auto& c : definition_->Conditions(transition)) {
        // From 0 up, fixed is an answer known beforehand, 0 for false; below 0 the parameter has
        // to be read.
        if (c.fixed >= 0) {
            if (c.fixed == 0) return false;
            continue;
        }
        const ParameterValue& v = values[c.parameter];
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: holds = v.b; break;
        case AnimatorConditionMode::IfNot: holds = !v.b; break;
        default: {
            const float number = c.type == PType::Float ? v.f : static_cast<float>(v.i);
            holds = detail::CompareCondition(c.mode, number, c.threshold);
        }
        }
        if (!holds) return false;
    }
    return true;
}

// Stores the receivers of all event names in one list, grouped by name, with a closing entry in
// eventReceiverStart_. Two receivers for the first name and one for the second give starts 0, 2,
// 3, so name k owns the range from start[k] up to start[k + 1].
void Animator::FindEventReceivers(const SceneObject& object) {
    struct Context {
        Animator* self;
        const std::string* name;
    } context{this, nullptr};
    eventReceivers_.clear();
    eventReceiverStart_.clear();
    for (const std::string& name : eventNames_) {
        eventReceiverStart_.push_back(static_cast<int>(eventReceivers_.size()));
        context.name = &name;
        object.VisitComponents(
            SceneObject::Reach::Self, true,
            [](Component* c, void* p) {
                auto& ctx = *static_cast<Context*>(p);
                Behaviour* b = c->AsBehaviour();
                if (!b) return false;
                const FieldTable& table = c->GetFieldTable();
                void* owner = table.FromObject(c);
                const FieldInfo* m = table.Find(*ctx.name, owner);
                if (m && m->role() == MemberRole::Method && m->ParameterCount() == 0)
                    ctx.self->eventReceivers_.push_back({b, owner, m});
                return false;
            },
            &context);
    }
    eventReceiverStart_.push_back(static_cast<int>(eventReceivers_.size()));
    eventReceiversVersion_ = object.componentListVersion();
}

// Takes an index into the event names, not a hash. The receiver list is kept between events and
// rebuilt when the definition or the object's component list has changed.
void Animator::FireEvent(int name) {
    SceneObject* object = OwnerObject();
    if (!object) return;
    const detail::AnimatorDefinition* d = definition_.get();
    if (eventReceiversFor_ != d) {
        // The names are the animator's own copy, so a receiver that swaps the controller leaves the
        // event it is part of whole.
        eventNames_ = d->eventNames;
        eventReceiversFor_ = d;
        FindEventReceivers(*object);
    } else if (eventReceiversVersion_ != object->componentListVersion()) {
        FindEventReceivers(*object);
    }
    int receivers = 0;
    for (int i = eventReceiverStart_[name]; i < eventReceiverStart_[name + 1]; ++i) {
        // A copy, because the call below can lead to a rebuild of the list.
        const EventReceiver r = eventReceivers_[static_cast<std::size_t>(i)];
        if (r.behaviour->IsDestroyed() || !r.behaviour->enabled()) continue;
        // Counted before the call, so a receiver that throws still prevents the "no receiver"
        // warning.
        ++receivers;
        try {
            r.method->Call(r.owner, {});
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
        if (eventReceiversFor_ != d) break; // a step inside the call moved on to another compiled form
        if (eventReceiversVersion_ != object->componentListVersion()) {
            // The receiver added or removed components: go on after it among the receivers there are now.
            FindEventReceivers(*object);
            const auto first = eventReceivers_.begin() + eventReceiverStart_[name];
            const auto last = eventReceivers_.begin() + eventReceiverStart_[name + 1];
            auto it = std::find_if(first, last, [&](const EventReceiver& e) { return e.behaviour == r.behaviour; });
            if (it == last) break;
            // The loop's ++i then moves on to the receiver after this one.
            i = static_cast<int>(it - eventReceivers_.begin());
        }
    }
    if (receivers == 0) {
        const std::string& functionName = eventNames_[static_cast<std::size_t>(name)];
        int hash = StringToHash(functionName) ^ 0x5bd1e995; // kept apart from parameter warnings
        if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return;
        warned_.push_back(hash);
        Debug::LogWarning("Animator: event '" + functionName + "' has no receiver");
    }
}

void Animator::StepLayer(int layer, float dt) {
    LayerState& ls = Layer(layer);
    const detail::AnimatorDefinition* d = definition_.get();
    const auto& def = d->layers[layer];
    bool firstStep = false;
    if (ls.pendingState >= 0) {
        int state = ls.pendingState;
        // Cleared before the callbacks run, so a Play made inside them survives as the request for
        // the next step.
        ls.pendingState = -1;
        // Passing entered means that a Play made before the layer's first step calls no exit
        // callback for a default state that was not entered.
        EnterState(layer, state, ls.pendingTime, ls.entered);
        firstStep = true;
    } else if (!ls.entered) {
        EnterState(layer, ls.state, ls.time, false);
        firstStep = true;
    }
    if (definition_.get() != d) return; // a callback took the controller away or replaced it

    // 1. time
    const auto* state = &def.states[ls.state];
    const float stateSpeed = state->speed * (state->speedParameter >= 0 ? Parameters()[state->speedParameter].f : 1.0f);
    // A negative state speed holds the state still instead of running it backwards.
    const float advanced = dt * std::max(0.0f, stateSpeed);
    const float n0 = ls.time / state->length + kTimeTolerance;
    ls.time += advanced;
    // Frame deltas summed in floats fall a hair short of exact times; that counts as reached.
    const float n1 = ls.time / state->length + kTimeTolerance;
    const int stateBefore = ls.state;

    // 2. events passed in (n0, n1], the start included in the state's first step. A step that ends
    // before the next event time found by the step before (whose n1 is this n0) has none to fire.
    if (state->eventCount > 0 && (firstStep || !(n1 < ls.nextEventAt))) {
        const float* times = d->eventTimes.data() + state->firstEvent;
        const int lastLoop = state->loop ? LoopOf(n1) : 0;
        // A long step can cross several loops. With times 0.1 and 0.9, going from 0.8 to 2.2 fires
        // 0.9, 1.1, 1.9 and 2.1, in that order.
        for (int k = state->loop ? LoopOf(n0) : 0; k <= lastLoop; ++k) {
            for (int j = 0; j < state->eventCount; ++j) {
                const float at = static_cast<float>(k) + times[j];
                if (at > n1) break; // the times are sorted: the rest of this loop is later still
                // On entry at time 0, n0 is already 0.00001, so an event at 0 fails the first test
                // and passes through the second.
                if (!(at > n0 || (firstStep && at >= n0 - kTimeTolerance))) continue;
                FireEvent(d->eventNameOf[static_cast<std::size_t>(state->firstEvent + j)]);
                // A receiver that calls Play does not end up here: the request waits for the next
                // step and the remaining events still fire.
                if (ls.state != stateBefore || definition_.get() != d) return; // a receiver switched states
            }
        }
        ls.nextEventAt = NextEventAfter(times, state->eventCount, state->loop, n1);
    }

    // 3. transitions
    auto exitReached = [&](const detail::CompiledTransition& t) {
        if (!t.hasExitTime) return true;
        // Here the exit time, once reached, stays reached. For a fractional one in a loop, 0.75
        // say, the step from 1.7 to 1.8 passes because the floors go from 0 to 1, while 1.8 to 1.9
        // does not.
        if (!state->loop || t.exitTime >= 1) return n1 >= t.exitTime;
        // A looping state reaches a fractional exit time once per loop.
        return std::floor(n1 - t.exitTime) >= 0 && (std::floor(n1 - t.exitTime) > std::floor(n0 - t.exitTime));
    };
    // Without exit times the conditions read only parameters: a layer that found none holding stays so
    // until a parameter changes or the state does.
    const detail::CompiledTransition* fired = nullptr;
    if (ls.settledAt != parameterVersion_) {
        // Any-state transitions come first and win over the state's own.
        for (const auto& t : d->Transitions(def.anyStateTransitions)) {
            // Otherwise a condition that stays true would restart the current state at every step.
            if (t.destination == ls.state) continue;
            if (ConditionsHold(t) && exitReached(t)) {
                fired = &t;
                break;
            }
        }
        if (!fired) {
            for (const auto& t : d->Transitions(state->transitions)) {
                if (ConditionsHold(t) && exitReached(t)) {
                    fired = &t;
                    break;
                }
            }
        }
        // With timed transitions the passing of time alone can make one fire, so such a state is
        // tested at every step.
        if (!fired && !state->timedTransitions) ls.settledAt = parameterVersion_;
    }
    if (fired) {
        // Consumes just the triggers of the transition taken. This comes before EnterState, so a
        // trigger set again by a callback is kept, and later layers in this step find the used one
        // cleared.
        for (const auto& c : d->Conditions(*fired))
            if (c.type == PType::Trigger) Store(c.parameter, false);
        // The new state starts at 0; time played beyond the exit point is not carried over.
        EnterState(layer, fired->destination, 0, true);
    }

    // 4. root motion of what was played this step
    if (layer == 0) {
        // state still points at the one played, not at the destination just entered, and advanced
        // already includes both speeds.
        const Vector3 local = state->rootVelocity * advanced;
        const Transform* t = OwnerObject() ? object_->transformPointer() : nullptr;
        if (local.x == 0 && local.y == 0 && local.z == 0)
            deltaPosition_ = Vector3(); // standing still: no turn to read
        else
            deltaPosition_ = t ? t->rotation() * local : local;
    }
}

void Animator::Step(float dt) {
    // Reset first, because layer 0 can return early and would leave the last step's motion to be
    // applied again.
    deltaPosition_ = Vector3();
    // definition_ is tested before each layer, since a callback in the layer before may have
    // removed the controller.
    for (int l = 0; l < layerCount_ && definition_; ++l) StepLayer(l, dt);
    if (definition_) ApplyRootMotion();
}

void Animator::FindMoveHandlers(const SceneObject& object) {
    moveHandlers_.clear();
    object.VisitComponents(
        SceneObject::Reach::Self, true,
        [](Component* c, void* p) {
            auto* self = static_cast<Animator*>(p);
            Behaviour* b = c->AsBehaviour();
            if (b && b != self)
                if (auto* handler = dynamic_cast<IAnimatorMoveHandler*>(b)) self->moveHandlers_.push_back({b, handler});
            return false;
        },
        this);
    moveHandlerCount_ = static_cast<int>(moveHandlers_.size());
    moveHandlersVersion_ = object.componentListVersion();
    moveHandlersFound_ = true;
}

// An enabled move handler takes over the motion: the transform is then left to it, even if it
// throws. Handlers are called in steps without motion too.
void Animator::ApplyRootMotion() {
    SceneObject* object = OwnerObject();
    if (!object) return;
    if (!moveHandlersFound_ || moveHandlersVersion_ != object->componentListVersion()) FindMoveHandlers(*object);
    int handlers = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(moveHandlerCount_); ++i) {
        const MoveHandler h = moveHandlers_[i];
        if (h.behaviour->IsDestroyed() || !h.behaviour->enabled()) continue;
        ++handlers;
        try {
            h.handler->OnAnimatorMove();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
        if (moveHandlersVersion_ != object->componentListVersion()) {
            // The handler added or removed components: go on after it among the handlers there are now.
            FindMoveHandlers(*object);
            auto it = std::find_if(moveHandlers_.begin(), moveHandlers_.end(),
                                   [&](const MoveHandler& m) { return m.behaviour == h.behaviour; });
            // The handler removed itself, so its place in the order is lost and the pass ends.
            if (it == moveHandlers_.end()) break;
            i = static_cast<std::size_t>(it - moveHandlers_.begin());
        }
    }
    // Exactly no motion leaves the transform untouched (and unmarked for the physics re-read).
    const bool moved = deltaPosition_.x != 0 || deltaPosition_.y != 0 || deltaPosition_.z != 0;
    if (handlers == 0 && applyRootMotion_ && moved) {
        if (Transform* t = object->transformPointer()) t->SetPosition(t->position() + deltaPosition_);
    }
}

// Lists by layer, then state. The pointers are borrowed: the next Bind() clears the lists they
// come from.
std::vector<AnimatorStateBehaviour*> Animator::AllBehaviours() {
    std::vector<AnimatorStateBehaviour*> out;
    if (!Bound()) return out;
    for (auto& list : behaviours_)
        for (auto& b : list) out.push_back(b.get());
    return out;
}

} // namespace Engine

// The stored fields of Animator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Animator, Behaviour, runtimeAnimatorController_, speed_, applyRootMotion_,
                             updateMode_)
