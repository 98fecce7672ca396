#pragma once
// The checked form of a controller that animators run on: names resolved to indices, ids computed.
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Engine::detail {

struct CompiledCondition {
    AnimatorConditionMode mode;
    int parameter; // index into parameters
    float threshold;
    AnimatorControllerParameterType type; // the parameter's
};

struct CompiledTransition {
    int destination; // state index within the layer
    std::vector<CompiledCondition> conditions;
    bool hasExitTime;
    float exitTime;
};

struct CompiledState {
    // What a step reads first.
    float length;
    float speed;
    int speedParameter; // -1 for none
    bool loop;
    Vector3 rootVelocity;
    int shortNameHash;
    int fullPathHash;
    std::vector<AnimationEvent> events; // by time
    std::vector<CompiledTransition> transitions;
    std::string name;
    std::vector<std::string> behaviours;
};

struct CompiledLayer {
    std::string name;
    int defaultState;
    std::vector<CompiledState> states;
    std::vector<CompiledTransition> anyStateTransitions;
};

struct AnimatorDefinition {
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<int> parameterHashes;
    std::vector<CompiledLayer> layers;

    int FindParameter(int hash) const {
        for (std::size_t i = 0; i < parameterHashes.size(); ++i)
            if (parameterHashes[i] == hash) return static_cast<int>(i);
        return -1;
    }
};

std::unique_ptr<AnimatorStateBehaviour> MakeStateBehaviour(const std::string& name);

} // namespace Engine::detail
