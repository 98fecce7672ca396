#pragma once
// Plays an AnimatorController: one current state per layer, advanced in time, switched by the
// controller's transitions and by Play. Nothing is drawn; tests and game code read the state infos,
// the events, the state behaviours' callbacks and the root motion.
//
// Frame timing: enabled animators on active objects step in the Update phase at frame hook order 200
// (after the behaviours' Update at 0, navigation at 50 and tweens at 100), by the scaled delta × speed
// (the unscaled one with UpdateMode::UnscaledTime). Update(dt) runs one such step at once.
// A step, per layer in index order:
//   1. the current state's time advances by dt × speed × the state's speed (× its speed parameter);
//   2. the events whose normalised time was passed fire, in time order, once per loop (an event at 0 in
//      the state's first step); each calls the zero-argument method of its name registered in the
//      Fields tables of the enabled behaviours on the object, in component order;
//   3. transitions are tried, any-state ones first (never into the current state), then the state's
//      own, in authored order; the first whose conditions hold and whose exit time is reached fires:
//      OnStateExit on the old state's behaviours, the new state at 0, OnStateEnter on its behaviours;
//      the triggers it used are reset. Transitions cut (no blending), at most one per layer and step;
//   4. on layer 0, deltaPosition = rotation × (rootVelocity × the state time advanced);
//   5. OnAnimatorMove reaches the enabled IAnimatorMoveHandler behaviours of the object; without one,
//      applyRootMotion moves the transform by deltaPosition.
// The current state's OnStateEnter comes in the first step after the animator gets its controller or
// is rebound (Update(0) included). Deactivation keeps states and parameters; Rebind starts afresh.
// A parameter the controller lacks, or of another type, logs one warning per animator and name and
// changes nothing; without a controller sets are ignored and infos are zero.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorDefinition.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class IAnimatorMoveHandler;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };
ENGINE_ENUM_NAMES(AnimatorUpdateMode, Normal, UnscaledTime)

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    // FNV-1a 32-bit over the UTF-8 bytes, as a signed integer.
    static int StringToHash(std::string_view name);

    const Ref<AnimatorController>& runtimeAnimatorController() const { return runtimeAnimatorController_; }
    // Checks the controller at once (ArgumentException when its names collide) and rebinds.
    void SetRuntimeAnimatorController(const Ref<AnimatorController>& controller);
    float speed() const { return speed_; }
    // NotSupportedException for a negative speed (no reverse playback).
    void SetSpeed(float speed);
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name);
    float GetFloat(int id);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name);
    int GetInteger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name);
    bool GetBool(int id);
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    int layerCount();
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex);

    // Switches at the next step, with both callbacks. layer -1: the first layer that has the state.
    // An unknown state logs a warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);
    // Parameters to their defaults, triggers cleared, every layer at its default state at 0, without
    // callbacks (OnStateEnter follows in the next step).
    void Rebind();
    // One step now, of deltaTime × speed.
    void Update(float deltaTime);

    // The root motion of the last step, in world units.
    Vector3 deltaPosition() const { return deltaPosition_; }

    // This animator's instances of T among its state behaviours, in layer and state order.
    template <class T>
    std::vector<T*> GetBehaviours();

    ENGINE_DECLARE_FIELDS(Animator)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorRuntime;
    // A parameter's value; its type picks the member (float, int, bool for bools and triggers).
    union ParameterValue {
        float f;
        int i;
        bool b;
    };
    // Parameters up to this many sit in the animator itself, beside the rest of what a step reads.
    static constexpr int kInlineParameters = 16;
    struct LayerState {
        int state = 0;
        float time = 0; // seconds into the state
        int pendingState = -1;
        float pendingTime = 0;
        // The earliest event time (in normalised time, loops counted) the steps from here may reach;
        // not a number when unknown (the state just started or its time was set).
        float nextEventAt = std::numeric_limits<float>::quiet_NaN();
        // The parameter version at which no transition of the state held (none with an exit time);
        // 0 when they are to be tried.
        std::uint32_t settledAt = 0;
        bool entered = false;
    };
    struct MoveHandler {
        Behaviour* behaviour;
        IAnimatorMoveHandler* handler;
    };
    struct EventReceiver {
        Behaviour* behaviour;
        void* owner; // as the method's table takes it
        const FieldInfo* method;
    };

    // Compiles the controller when it changed; false without one.
    bool Bound();
    void Bind();
    void Step(float dt);
    // False when no layer has the state.
    bool PlayById(int hash, int layer, float normalizedTime);
    void StepLayer(int layer, float dt);
    void EnterState(int layer, int state, float time, bool exitOld);
    AnimatorStateInfo InfoOf(int layer) const;
    int ParameterIndex(int hash, std::string_view name, AnimatorControllerParameterType type);
    void Warn(int hash, std::string_view name);
    bool ConditionsHold(const detail::CompiledTransition& transition) const;
    // Calls the receivers of the compiled form's event name of that index.
    void FireEvent(int name);
    void FindEventReceivers(const SceneObject& object);
    void ApplyRootMotion();
    void FindMoveHandlers(const SceneObject& object);
    LayerState& Layer(int i) { return i == 0 ? firstLayer_ : moreLayers_[static_cast<std::size_t>(i - 1)]; }
    const LayerState& Layer(int i) const {
        return i == 0 ? firstLayer_ : moreLayers_[static_cast<std::size_t>(i - 1)];
    }
    ParameterValue* Parameters() { return moreParameters_ ? moreParameters_.get() : inlineParameters_; }
    const ParameterValue* Parameters() const { return moreParameters_ ? moreParameters_.get() : inlineParameters_; }
    // Writes a parameter; a changed value has every layer try its transitions again.
    void Store(int i, float value) {
        float& v = Parameters()[i].f;
        if (!(v == value)) ParametersChanged();
        v = value;
    }
    void Store(int i, int value) {
        int& v = Parameters()[i].i;
        if (v != value) ParametersChanged();
        v = value;
    }
    void Store(int i, bool value) {
        bool& v = Parameters()[i].b;
        if (v != value) ParametersChanged();
        v = value;
    }
    void ParametersChanged() {
        if (++parameterVersion_ == 0) parameterVersion_ = 1; // 0 stands for "not settled"
    }
    SceneObject* OwnerObject() {
        if (!object_) object_ = owner();
        return object_;
    }
    std::vector<AnimatorStateBehaviour*> AllBehaviours();

    // The stored settings are the controller, speed_, updateMode_ and applyRootMotion_; the rest is run
    // time, not copied. What a step reads comes first, side by side: the controller and its compiled
    // form, the object (a component never changes objects), the first layer's state (most animators
    // have one layer; the rest follow in moreLayers_), the settings, the root motion, the component
    // version the move handlers were found at, the parameter version and the parameters.
    Ref<AnimatorController> runtimeAnimatorController_;
    const AnimatorController* boundTo_ = nullptr;
    std::shared_ptr<const detail::AnimatorDefinition> definition_;
    SceneObject* object_ = nullptr;
    LayerState firstLayer_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool applyRootMotion_ = false;
    bool moveHandlersFound_ = false;
    int layerCount_ = 0;
    Vector3 deltaPosition_;
    std::uint32_t moveHandlersVersion_ = 0;
    int moveHandlerCount_ = 0;
    std::uint32_t parameterVersion_ = 1; // advances with every change of a parameter's value
    std::unique_ptr<ParameterValue[]> moreParameters_; // controllers with more parameters
    ParameterValue inlineParameters_[kInlineParameters] = {};
    // Run time read less often: the move handlers themselves, further layers, the state behaviours and
    // the warnings given.
    std::vector<MoveHandler> moveHandlers_;
    std::vector<LayerState> moreLayers_;
    std::vector<int> stateOffsets_; // first behaviour list of each layer in behaviours_
    std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>> behaviours_; // per state
    // The behaviours of the object with a method of each event name, in component order, found again
    // when the object's component list moves or the compiled form changes.
    const detail::AnimatorDefinition* eventReceiversFor_ = nullptr;
    std::uint32_t eventReceiversVersion_ = 0;
    std::vector<std::string> eventNames_;
    std::vector<int> eventReceiverStart_; // per name into eventReceivers_, and the end
    std::vector<EventReceiver> eventReceivers_;
    std::vector<int> warned_;
};

template <class T>
std::vector<T*> Animator::GetBehaviours() {
    std::vector<T*> out;
    for (AnimatorStateBehaviour* b : AllBehaviours())
        if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
    return out;
}

} // namespace Engine
