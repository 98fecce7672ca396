#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorDefinition.h"
#include "engine/base/Exceptions.h"

namespace Engine {

namespace detail {

namespace {
std::map<std::string, StateBehaviourFactory>& BehaviourFactories() {
    static std::map<std::string, StateBehaviourFactory> factories;
    return factories;
}
} // namespace

void RegisterStateBehaviour(const std::string& name, StateBehaviourFactory factory) {
    BehaviourFactories()[name] = std::move(factory);
}

std::string StateBehaviourTypeName(const std::type_info& type) { return TypeFullName(type); }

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
    std::map<int, const std::string*> seen;
    for (const auto& name : names) {
        auto [it, added] = seen.emplace(Animator::StringToHash(name), &name);
        if (!added)
            throw ArgumentException("AnimatorController: " + std::string(what) + " '" + name + "' collides with '" +
                                    *it->second + "'");
    }
}

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

} // namespace

std::shared_ptr<const detail::AnimatorDefinition> AnimatorController::Compile() const {
    auto def = std::make_shared<detail::AnimatorDefinition>();
    std::vector<std::string> parameterNames;
    for (const auto& p : parameters) parameterNames.push_back(p.name);
    CheckUnique(parameterNames, "parameter");
    def->parameters = parameters;
    for (const auto& name : parameterNames) def->parameterHashes.push_back(Animator::StringToHash(name));

    auto compileTransitions = [&](const std::vector<AnimatorStateTransition>& from, const std::vector<std::string>& states,
                                  const std::string& where) {
        detail::TransitionRange out{static_cast<int>(def->transitions.size()), static_cast<int>(from.size())};
        for (const auto& t : from) {
            int destination = IndexOf(states, t.destination);
            if (destination < 0)
                throw ArgumentException("AnimatorController: " + where + " has a transition to an unknown state '" +
                                        t.destination + "'");
            detail::CompiledTransition ct{destination, static_cast<int>(def->conditions.size()),
                                          static_cast<int>(t.conditions.size()), t.exitTime, t.hasExitTime};
            for (const auto& c : t.conditions) {
                int parameter = IndexOf(parameterNames, c.parameter);
                if (parameter < 0)
                    throw ArgumentException("AnimatorController: " + where + " has a condition on an unknown parameter '" +
                                            c.parameter + "'");
                def->conditions.push_back({c.mode, parameter, c.threshold, parameters[parameter].type});
            }
            def->transitions.push_back(ct);
        }
        return out;
    };

    for (const auto& layer : layers) {
        if (layer.states.empty()) throw ArgumentException("AnimatorController: layer '" + layer.name + "' has no states");
        std::vector<std::string> stateNames;
        for (const auto& s : layer.states) stateNames.push_back(s.name);
        CheckUnique(stateNames, "state");
        detail::CompiledLayer cl;
        cl.name = layer.name;
        cl.defaultState = layer.defaultState.empty() ? 0 : IndexOf(stateNames, layer.defaultState);
        if (cl.defaultState < 0)
            throw ArgumentException("AnimatorController: layer '" + layer.name + "' has an unknown default state '" +
                                    layer.defaultState + "'");
        for (const auto& s : layer.states) {
            if (!(s.length > 0)) throw ArgumentException("AnimatorController: state '" + s.name + "' needs a length above 0");
            if (s.speed < 0) throw NotSupportedException("AnimatorState.speed: negative speeds are not supported");
            detail::CompiledState cs;
            cs.name = s.name;
            cs.shortNameHash = Animator::StringToHash(s.name);
            cs.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
            cs.length = s.length;
            cs.loop = s.loop;
            cs.speed = s.speed;
            cs.speedParameter = -1;
            if (!s.speedParameter.empty()) {
                cs.speedParameter = IndexOf(parameterNames, s.speedParameter);
                if (cs.speedParameter < 0 || parameters[cs.speedParameter].type != AnimatorControllerParameterType::Float)
                    throw ArgumentException("AnimatorController: state '" + s.name + "' has no float parameter '" +
                                            s.speedParameter + "'");
            }
            cs.rootVelocity = s.rootVelocity;
            cs.events = s.events;
            std::stable_sort(cs.events.begin(), cs.events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            cs.firstEvent = static_cast<int>(def->eventTimes.size());
            cs.eventCount = static_cast<int>(cs.events.size());
            for (const auto& e : cs.events) def->eventTimes.push_back(e.time);
            cs.behaviours = s.behaviours;
            for (const auto& b : cs.behaviours) detail::MakeStateBehaviour(b); // refuses unknown types now
            cs.transitions = compileTransitions(s.transitions, stateNames, "state '" + s.name + "'");
            cl.states.push_back(std::move(cs));
        }
        cl.anyStateTransitions = compileTransitions(layer.anyStateTransitions, stateNames, "layer '" + layer.name + "'");
        def->layers.push_back(std::move(cl));
    }
    compiled_ = def;
    return def;
}

std::shared_ptr<const detail::AnimatorDefinition> AnimatorController::Definition() const {
    return compiled_ ? compiled_ : Compile();
}

Ref<AnimatorController> AnimatorController::Load(std::string_view path) {
    if (auto cached = detail::CachedResource(path, Type::Of<AnimatorController>()))
        return cached.Cast<AnimatorController>();
    auto text = detail::ResourceText(path);
    if (!text) return {};
    auto controller = Object::Create<AnimatorController>();
    try {
        Fields::FromJsonOverwrite(*text, *controller);
        controller->Compile();
    } catch (...) {
        DestroyImmediate(controller);
        throw;
    }
    controller->SetName(detail::ResourceName(path));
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
