/*
 * Turns authored controller data, which refers to states, parameters and behaviours by name, into
 * the index-based form that animators step through, throwing on data that does not resolve. Load
 * fills a controller from JSON and compiles it before caching it. Compile works layer by layer,
 * appending transitions, conditions and events to flat arrays that states address by first index
 * and count. The last accepted form stays in compiled_, which Compile replaces when the data
 * differs and Definition hands out. State behaviour types come from a process-wide table of
 * factories, so a type must be registered before a controller listing it is compiled.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorDefinition.h"
#include "engine/base/Exceptions.h"

namespace Engine {

namespace detail {

namespace {
// A function-local static is built on first use, so registrations made during static
// initialisation elsewhere find a live map.
std::map<std::string, StateBehaviourFactory>& BehaviourFactories() {
    static std::map<std::string, StateBehaviourFactory> factories;
    return factories;
}
} // namespace

void RegisterStateBehaviour(const std::string& name, StateBehaviourFactory factory) {
    // A name registered again replaces its factory. AddBehaviour registers on each call, so
    // listing one type on several states is harmless.
    BehaviourFactories()[name] = std::move(factory);
}

// The string is both the key in the factory table and what AnimatorState::behaviours stores, so
// JSON has to spell it exactly this way.
std::string StateBehaviourTypeName(const std::type_info& type) { return TypeFullName(type); }

// Makes a new instance per call and passes ownership to the caller.
std::unique_ptr<AnimatorStateBehaviour> MakeStateBehaviour(const std::string& name) {
    auto it = BehaviourFactories().find(name);
    if (it == BehaviourFactories().end())
        throw ArgumentException("AnimatorController: no state behaviour type '" + name + "'");
    return it->second();
}

} // namespace detail

namespace {

// Names must differ as names and as ids, since the animator addresses both by id.
void CheckUnique(const std::vector<std::string>& names, const char* what) {
    // Keyed by id, so one lookup catches equal names and different names with equal hashes. The
    // pointers refer into names, which outlives the map.
    std::map<int, const std::string*> seen;
    for (const auto& name : names) {
        // emplace leaves an existing entry alone, so on a collision it->second is the earlier name
        // and the message can quote both.
        auto [it, added] = seen.emplace(Animator::StringToHash(name), &name);
        if (!added)
            throw ArgumentException("AnimatorController: " + std::string(what) + " '" + name + "' collides with '" +
                                    *it->second + "'");
    }
}

// Exact, case-sensitive match. The -1 for a missing name must be checked before it is used as an
// index.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Whether two compiled forms hold the same data, floats bit for bit. Every member a step or a query
// reads takes part (the hashes and event times follow from the names and events compared).
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

template <class T, class Equal>
bool SameList(const std::vector<T>& a, const std::vector<T>& b, Equal equal) {
    // The four-iterator form of std::equal also returns false for lists of different lengths,
    // without reading past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), equal);
}

// Because floats are compared by bits, a NaN matches itself and does not force a new form, while
// 0.0 and -0.0 count as different. A member added to the compiled structs must be compared here
// too, or an edit to it alone would keep the old form.
bool SameDefinition(const detail::AnimatorDefinition& a, const detail::AnimatorDefinition& b) {
    auto parameter = [](const AnimatorControllerParameter& x, const AnimatorControllerParameter& y) {
        return x.name == y.name && x.type == y.type && Same(x.defaultFloat, y.defaultFloat) &&
               x.defaultInt == y.defaultInt && x.defaultBool == y.defaultBool;
    };
    auto range = [](detail::TransitionRange x, detail::TransitionRange y) { return x.first == y.first && x.count == y.count; };
    auto event = [](const AnimationEvent& x, const AnimationEvent& y) {
        return Same(x.time, y.time) && x.functionName == y.functionName;
    };
    auto state = [&](const detail::CompiledState& x, const detail::CompiledState& y) {
        return Same(x.length, y.length) && Same(x.speed, y.speed) && x.speedParameter == y.speedParameter &&
               x.loop == y.loop && Same(x.rootVelocity.x, y.rootVelocity.x) && Same(x.rootVelocity.y, y.rootVelocity.y) &&
               Same(x.rootVelocity.z, y.rootVelocity.z) && x.firstEvent == y.firstEvent && x.eventCount == y.eventCount &&
               range(x.transitions, y.transitions) && x.timedTransitions == y.timedTransitions && x.name == y.name &&
               SameList(x.events, y.events, event) && x.behaviours == y.behaviours;
    };
    auto layer = [&](const detail::CompiledLayer& x, const detail::CompiledLayer& y) {
        return x.name == y.name && x.defaultState == y.defaultState && range(x.anyStateTransitions, y.anyStateTransitions) &&
               SameList(x.states, y.states, state);
    };
    auto transition = [](const detail::CompiledTransition& x, const detail::CompiledTransition& y) {
        return x.destination == y.destination && x.firstCondition == y.firstCondition &&
               x.conditionCount == y.conditionCount && Same(x.exitTime, y.exitTime) && x.hasExitTime == y.hasExitTime;
    };
    auto condition = [](const detail::CompiledCondition& x, const detail::CompiledCondition& y) {
        return x.mode == y.mode && x.parameter == y.parameter && Same(x.threshold, y.threshold) && x.type == y.type &&
               x.fixed == y.fixed;
    };
    return SameList(a.parameters, b.parameters, parameter) && SameList(a.layers, b.layers, layer) &&
           SameList(a.transitions, b.transitions, transition) && SameList(a.conditions, b.conditions, condition);
}

} // namespace

// All work goes into a local form, so an exception leaves compiled_ as it was.
std::shared_ptr<const detail::AnimatorDefinition> AnimatorController::Compile() const {
    auto def = std::make_shared<detail::AnimatorDefinition>();
    std::vector<std::string> parameterNames;
    for (const auto& p : parameters) parameterNames.push_back(p.name);
    CheckUnique(parameterNames, "parameter");
    def->parameters = parameters;
    for (const auto& name : parameterNames) def->parameterHashes.push_back(Animator::StringToHash(name));

    auto compileTransitions = [&](const std::vector<AnimatorStateTransition>& from, const std::vector<std::string>& states,
                                  const std::string& where) {
        // The range is taken before anything is appended: with 3 transitions stored and 2 in from,
        // it is {3, 2} and covers indices 3 and 4. Indices stay valid when the vector reallocates,
        // which pointers would not.
        detail::TransitionRange out{static_cast<int>(def->transitions.size()), static_cast<int>(from.size())};
        for (const auto& t : from) {
            // The lookup covers the states of one layer, so a transition cannot lead into another
            // layer.
            int destination = IndexOf(states, t.destination);
            if (destination < 0)
                throw ArgumentException("AnimatorController: " + where + " has a transition to an unknown state '" +
                                        t.destination + "'");
            // firstCondition is the size before this transition's conditions are pushed, so they
            // must follow directly, with none from another transition in between.
            detail::CompiledTransition ct{destination, static_cast<int>(def->conditions.size()),
                                          static_cast<int>(t.conditions.size()), t.exitTime, t.hasExitTime};
            for (const auto& c : t.conditions) {
                int parameter = IndexOf(parameterNames, c.parameter);
                if (parameter < 0)
                    throw ArgumentException("AnimatorController: " + where + " has a condition on an unknown parameter '" +
                                            c.parameter + "'");
                const AnimatorControllerParameter& p = parameters[parameter];
                const bool truth = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
                const bool number = p.type == AnimatorControllerParameterType::Float ||
                                    p.type == AnimatorControllerParameterType::Int;
                // Settles conditions whose mode does not suit the parameter's type. If on a Float
                // gives 0 and IfNot gives 1, whatever the value. Greater with threshold 0.5 on a
                // Bool whose defaultInt is 1 gives 1, since 1 > 0.5, and later changes to the bool
                // do not alter it. Matching kinds keep -1 and are evaluated at run time.
                std::int8_t fixed = -1;
                if (truth && number)
                    fixed = c.mode == AnimatorConditionMode::IfNot ? 1 : 0;
                else if (!truth && !number)
                    fixed = detail::CompareCondition(c.mode, static_cast<float>(p.defaultInt), c.threshold) ? 1 : 0;
                def->conditions.push_back({c.mode, parameter, c.threshold, p.type, fixed});
            }
            def->transitions.push_back(ct);
        }
        return out;
    };

    for (const auto& layer : layers) {
        if (layer.states.empty()) throw ArgumentException("AnimatorController: layer '" + layer.name + "' has no states");
        // Names are gathered before any state is compiled, so a transition may target a state
        // listed later, or its own.
        std::vector<std::string> stateNames;
        for (const auto& s : layer.states) stateNames.push_back(s.name);
        CheckUnique(stateNames, "state");
        detail::CompiledLayer cl;
        cl.name = layer.name;
        // Index 0 is valid as the fallback because a layer without states was refused above.
        cl.defaultState = layer.defaultState.empty() ? 0 : IndexOf(stateNames, layer.defaultState);
        if (cl.defaultState < 0)
            throw ArgumentException("AnimatorController: layer '" + layer.name + "' has an unknown default state '" +
                                    layer.defaultState + "'");
        for (const auto& s : layer.states) {
            // Written as a negated comparison so that NaN is refused along with zero and
            // negatives; length <= 0 would let NaN through.
            if (!(s.length > 0)) throw ArgumentException("AnimatorController: state '" + s.name + "' needs a length above 0");
            // Zero is accepted.
            if (s.speed < 0) throw NotSupportedException("AnimatorState.speed: negative speeds are not supported");
            detail::CompiledState cs;
            cs.name = s.name;
            cs.shortNameHash = Animator::StringToHash(s.name);
            // The id of the layer-qualified name: state "Run" in layer "Base" hashes "Base.Run".
            cs.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
            cs.length = s.length;
            cs.loop = s.loop;
            cs.speed = s.speed;
            cs.speedParameter = -1;
            if (!s.speedParameter.empty()) {
                cs.speedParameter = IndexOf(parameterNames, s.speedParameter);
                // The index test comes first, so parameters is not read at -1. An Int parameter is
                // refused just like a missing one.
                if (cs.speedParameter < 0 || parameters[cs.speedParameter].type != AnimatorControllerParameterType::Float)
                    throw ArgumentException("AnimatorController: state '" + s.name + "' has no float parameter '" +
                                            s.speedParameter + "'");
            }
            cs.rootVelocity = s.rootVelocity;
            cs.events = s.events;
            // Stable, so events at the same time keep their authored order: A at 0.5, B at 0.2, C
            // at 0.5 become B, A, C. Sorting has to precede the loop below, which copies the times
            // in this order.
            std::stable_sort(cs.events.begin(), cs.events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            cs.firstEvent = static_cast<int>(def->eventTimes.size());
            cs.eventCount = static_cast<int>(cs.events.size());
            // One time and one name index are pushed per event, so eventTimes and eventNameOf stay
            // parallel, and event i of this state is at firstEvent + i in both.
            for (const auto& e : cs.events) {
                def->eventTimes.push_back(e.time);
                // Names are shared across all states and layers: two events calling the same
                // function get the same index.
                int name = IndexOf(def->eventNames, e.functionName);
                if (name < 0) {
                    name = static_cast<int>(def->eventNames.size());
                    def->eventNames.push_back(e.functionName);
                }
                def->eventNameOf.push_back(name);
            }
            cs.behaviours = s.behaviours;
            // The instance is destroyed at once, so a behaviour's constructor and destructor run
            // on every Compile, apart from any animator's own instances.
            for (const auto& b : cs.behaviours) detail::MakeStateBehaviour(b); // refuses unknown types now
            cs.transitions = compileTransitions(s.transitions, stateNames, "state '" + s.name + "'");
            cl.states.push_back(std::move(cs));
        }
        cl.anyStateTransitions = compileTransitions(layer.anyStateTransitions, stateNames, "layer '" + layer.name + "'");
        // Takes a range and looks into def->transitions when called, so it must run after that
        // range has been compiled.
        auto timed = [&](detail::TransitionRange range) {
            return std::any_of(def->transitions.begin() + range.first, def->transitions.begin() + range.first + range.count,
                               [](const detail::CompiledTransition& t) { return t.hasExitTime; });
        };
        const bool anyStateTimed = timed(cl.anyStateTransitions);
        // Needs a second pass, because the any-state transitions are compiled after the states.
        // One any-state transition with an exit time marks every state of the layer; otherwise a
        // state is marked by its own transitions alone.
        for (auto& cs : cl.states) cs.timedTransitions = anyStateTimed || timed(cs.transitions);
        def->layers.push_back(std::move(cl));
    }
    // Unchanged data keeps the form made before, so animators given the controller one by one share
    // one form (and its cache lines) rather than a copy each.
    if (compiled_ && SameDefinition(*compiled_, *def)) return compiled_;
    // Swaps the pointer and leaves the previous form untouched, so holders of the old shared_ptr
    // can go on using it.
    compiled_ = def;
    return def;
}

std::shared_ptr<const detail::AnimatorDefinition> AnimatorController::Definition() const {
    // Does not notice edits to parameters or layers made since the last compile; call Compile to
    // take them up.
    return compiled_ ? compiled_ : Compile();
}

Ref<AnimatorController> AnimatorController::Load(std::string_view path) {
    if (auto cached = detail::CachedResource(path, Type::Of<AnimatorController>()))
        return cached.Cast<AnimatorController>();
    auto text = detail::ResourceText(path);
    // A missing resource yields an empty reference and is not cached, so a later Load looks for it
    // again.
    if (!text) return {};
    auto controller = Object::Create<AnimatorController>();
    try {
        Fields::FromJsonOverwrite(*text, *controller);
        // The result is dropped here but remains in compiled_, so the first Definition call need
        // not compile again.
        controller->Compile();
    } catch (...) {
        // Removes the partly filled object when parsing or checking fails, then rethrows the
        // original exception.
        DestroyImmediate(controller);
        throw;
    }
    controller->SetName(detail::ResourceName(path));
    // Reached after a successful compile, so a refused controller never enters the cache and the
    // next Load reads the text anew.
    detail::CacheResource(path, controller);
    return controller;
}

} // namespace Engine

// The stored fields of AnimatorController's types.
ENGINE_DEFINE_FIELDS(::Engine::AnimatorControllerParameter, name, type, defaultFloat, defaultInt, defaultBool)
ENGINE_DEFINE_FIELDS(::Engine::AnimatorCondition, mode, parameter, threshold)
ENGINE_DEFINE_FIELDS(::Engine::AnimatorStateTransition, destination, conditions, hasExitTime, exitTime)
ENGINE_DEFINE_FIELDS(::Engine::AnimationEvent, time, functionName)
ENGINE_DEFINE_FIELDS(::Engine::AnimatorState, name, length, loop, speed, speedParameter, rootVelocity, events,
                     behaviours, transitions)
ENGINE_DEFINE_FIELDS(::Engine::AnimatorControllerLayer, name, defaultState, states, anyStateTransitions)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::AnimatorController, DataAsset, parameters, layers)
