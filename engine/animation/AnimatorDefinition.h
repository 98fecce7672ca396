#pragma once
// The checked form of a controller that animators run on: names resolved to indices, ids computed.
// What a step reads sits in a few flat arrays (event times, transitions, conditions), so many animators
// stepping one controller share a small, hot footprint.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Engine::detail {

struct CompiledCondition {
    AnimatorConditionMode mode;
    int parameter; // index into parameters
    float threshold;
    AnimatorControllerParameterType type; // the parameter's
    // 0 or 1 when the answer never changes (a mode of the other kind than the parameter's: a float or
    // int is never "true", a bool or trigger compares its default int); -1 otherwise.
    std::int8_t fixed;
};

// A comparing mode (Greater, Less, Equals, NotEqual) of a number against a threshold.
inline bool CompareCondition(AnimatorConditionMode mode, float number, float threshold) {
    switch (mode) {
    case AnimatorConditionMode::Greater: return number > threshold;
    case AnimatorConditionMode::Less: return number < threshold;
    case AnimatorConditionMode::Equals: return number == threshold;
    case AnimatorConditionMode::NotEqual: return number != threshold;
    default: return false;
    }
}

struct CompiledTransition {
    int destination; // state index within the layer
    int firstCondition; // into AnimatorDefinition::conditions
    int conditionCount;
    float exitTime;
    bool hasExitTime;
};

// A run of transitions in AnimatorDefinition::transitions.
struct TransitionRange {
    int first = 0;
    int count = 0;
};

struct CompiledState {
    // What a step reads first.
    float length;
    float speed;
    int speedParameter; // -1 for none
    bool loop;
    Vector3 rootVelocity;
    int firstEvent; // into AnimatorDefinition::eventTimes, in time order as events
    int eventCount;
    TransitionRange transitions;
    bool timedTransitions = false; // one of its own or the layer's any-state transitions has an exit time
    int shortNameHash;
    int fullPathHash;
    std::vector<AnimationEvent> events; // by time
    std::string name;
    std::vector<std::string> behaviours;
};

struct CompiledLayer {
    std::string name;
    int defaultState;
    std::vector<CompiledState> states;
    TransitionRange anyStateTransitions;
};

struct AnimatorDefinition {
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<int> parameterHashes;
    std::vector<CompiledLayer> layers;
    std::vector<float> eventTimes;
    std::vector<int> eventNameOf; // beside eventTimes: the index of each event's name in eventNames
    std::vector<std::string> eventNames; // each function name events call, once
    std::vector<CompiledTransition> transitions;
    std::vector<CompiledCondition> conditions;

    int FindParameter(int hash) const {
        for (std::size_t i = 0; i < parameterHashes.size(); ++i)
            if (parameterHashes[i] == hash) return static_cast<int>(i);
        return -1;
    }
    std::span<const CompiledTransition> Transitions(TransitionRange range) const {
        return {transitions.data() + range.first, static_cast<std::size_t>(range.count)};
    }
    std::span<const CompiledCondition> Conditions(const CompiledTransition& t) const {
        return {conditions.data() + t.firstCondition, static_cast<std::size_t>(t.conditionCount)};
    }
};

std::unique_ptr<AnimatorStateBehaviour> MakeStateBehaviour(const std::string& name);

} // namespace Engine::detail
