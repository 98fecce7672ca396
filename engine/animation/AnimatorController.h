#pragma once
// The authored state machine of an animator: parameters and layers of states joined by transitions.
// Loaded from JSON (AnimatorController::Load) or built in code; stored data names states and
// parameters, never their ids. A controller whose state names (within a layer) or parameter names
// collide, as names or as ids, is refused with ArgumentException when it is loaded or given to an
// animator.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Fields.h"

namespace Engine {

class AnimatorStateBehaviour;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
ENGINE_ENUM_NAMES(AnimatorControllerParameterType, Float, Int, Bool, Trigger)

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    ENGINE_DECLARE_FIELDS(AnimatorControllerParameter)
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
ENGINE_ENUM_NAMES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    ENGINE_DECLARE_FIELDS(AnimatorCondition)
};

struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state.
    float exitTime = 1;
    ENGINE_DECLARE_FIELDS(AnimatorStateTransition)
};

struct AnimationEvent {
    // Normalised time within the state (0 start, 1 end).
    float time = 0;
    std::string functionName;
    ENGINE_DECLARE_FIELDS(AnimationEvent)
};

struct AnimatorState {
    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;
    // A float parameter multiplied into the state's speed; empty for none.
    std::string speedParameter;
    // Local units per second, turned by the object's rotation.
    Vector3 rootVelocity;
    std::vector<AnimationEvent> events;
    // Registered names of state behaviour types (AnimatorStateBehaviour::Register); each animator makes
    // its own instances.
    std::vector<std::string> behaviours;
    std::vector<AnimatorStateTransition> transitions;

    // Registers T under its type name and lists it here.
    template <class T>
    void AddBehaviour();

    ENGINE_DECLARE_FIELDS(AnimatorState)
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    ENGINE_DECLARE_FIELDS(AnimatorControllerLayer)
};

namespace detail {
struct AnimatorDefinition;
using StateBehaviourFactory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;
void RegisterStateBehaviour(const std::string& name, StateBehaviourFactory factory);
std::string StateBehaviourTypeName(const std::type_info& type);
} // namespace detail

class AnimatorController : public DataAsset {
public:
    AnimatorController() = default;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // The JSON resource at a path without extension (as DataAsset::Load), checked; the same object on
    // later loads, none when missing. ArgumentException for data that does not fit or names that collide.
    static Ref<AnimatorController> Load(std::string_view path);

    // The checked, id-keyed form animators run on, checked afresh (after changes in code); ArgumentException
    // as for Load. Animators of one controller share it: data unchanged since the last call keeps that form.
    std::shared_ptr<const detail::AnimatorDefinition> Compile() const;
    // The form made last, made now when there is none.
    std::shared_ptr<const detail::AnimatorDefinition> Definition() const;

    ENGINE_DECLARE_FIELDS(AnimatorController)

private:
    mutable std::shared_ptr<const detail::AnimatorDefinition> compiled_; // run time
};

template <class T>
void AnimatorState::AddBehaviour() {
    std::string typeName = detail::StateBehaviourTypeName(typeid(T));
    detail::RegisterStateBehaviour(typeName, [] { return std::make_unique<T>(); });
    behaviours.push_back(std::move(typeName));
}

} // namespace Engine
