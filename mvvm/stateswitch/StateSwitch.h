#pragma once
// A component that shows one of an authored list of named states by writing, for every parameter of
// its data, the value that parameter stores for the state: at once, or animated per frame with the
// duration and easing the animation library gives for the change.
//
// Callers that drive a change themselves (a morph) call StartChangeState once, then
// UpdateChangeStateProgress with progress from 0 to 1 as often as they like, then ClaimChangeState
// with the same target; these three check nothing and leave a running animation alone.
#include <optional>
#include <string>

#include "core/base/SerializableList.h"
#include "engine/math/AnimationCurve.h"
#include "engine/app/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/base/Debug.h"
#include "engine/scene/Routine.h"
#include "engine/time/Time.h"
#include "mvvm/stateswitch/StateAnimation.h"
#include "mvvm/stateswitch/StateSwitchData.h"

namespace ZEV::StateSwitch {

template <class... T>
class StateSwitch;

template <>
class StateSwitch<> : public Engine::Behaviour {
public:
    // Read without initialising.
    virtual const std::optional<std::string>& CurrentState() const = 0;
    virtual const Base::SerializableList<std::string>& AllStates() const = 0;
    virtual void Initialize() = 0;
    virtual void ChangeState(const std::optional<std::string>& state) = 0;
    virtual void ChangeStateImmediately(const std::optional<std::string>& state) = 0;
    virtual void StartChangeState(const std::optional<std::string>& target) = 0;
    virtual void UpdateChangeStateProgress(float progress) = 0;
    virtual void ClaimChangeState(const std::optional<std::string>& target) = 0;

    using Self = StateSwitch<>;
    ENGINE_DERIVED_FIELDS(Self, Engine::Behaviour)

protected:
    StateSwitch() = default;

    // A state that is not among the states is reported and the change goes ahead: every parameter
    // then takes its fallback value.
    void CheckState(const Base::SerializableList<std::string>& states, const std::optional<std::string>& state) const;
};

template <class TStateSwitchData, class TTargetLibrary, class TParameterLibrary>
class StateSwitch<TStateSwitchData, TTargetLibrary, TParameterLibrary> : public StateSwitch<> {
public:
    StateSwitch() = default;

    const std::optional<std::string>& CurrentState() const override { return data.CurrentState(); }
    const Base::SerializableList<std::string>& AllStates() const override { return data.AllStates(); }

    // Once while playing; in edit mode at every access, without applying the default state.
    void Initialize() override {
        if (wasInitialized && Engine::Application::isPlaying()) return;
        data.Initialize(sceneObject());
        wasInitialized = true;
        if (Engine::Application::isPlaying()) data.ChangeToDefaultState();
    }

    // Animated when the library has an entry with a non-zero duration, the game is playing and the
    // object is active; a running animation is stopped where it is, so an animated change starts
    // from the intermediate values.
    void ChangeState(const std::optional<std::string>& state) override {
        TStateSwitchData& switchData = Data();
        CheckState(switchData.AllStates(), state);
        StopAnimation();
        const StateAnimation* entry = switchData.AnimationLibrary().GetAnimation(switchData.CurrentState(), state);
        if (entry && entry->Time() != 0 && Engine::Application::isPlaying() && sceneObject()->activeInHierarchy()) {
            currentAnimation = StartRoutine(RunAnimation(state, entry));
            return;
        }
        switchData.ChangeState(state);
    }

    // Stops a running animation first, so the switch ends in the requested state.
    void ChangeStateImmediately(const std::optional<std::string>& state) override {
        TStateSwitchData& switchData = Data();
        CheckState(switchData.AllStates(), state);
        StopAnimation();
        switchData.ChangeState(state);
    }

    void StartChangeState(const std::optional<std::string>& target) override { Data().StartAnimation(target, linear); }
    void UpdateChangeStateProgress(float progress) override { Data().ProcessAnimation(progress); }
    void ClaimChangeState(const std::optional<std::string>& target) override { Data().ChangeState(target); }

    using Self = StateSwitch<TStateSwitchData, TTargetLibrary, TParameterLibrary>;
    ENGINE_DERIVED_FIELDS(Self, StateSwitch<>, data)

    TStateSwitchData data;

protected:
    void Awake() override { Initialize(); }

private:
    TStateSwitchData& Data() {
        Initialize();
        return data;
    }

    void StopAnimation() {
        if (!currentAnimation) return;
        StopRoutine(currentAnimation);
        currentAnimation = {};
    }

    // Progress 0 is written in the frame of the call; the last step writes the target's exact values.
    // The duration is read anew at each step, so one bound to the value library follows it.
    Engine::Routine RunAnimation(std::optional<std::string> target, const StateAnimation* entry) {
        float elapsed = 0;
        data.StartAnimation(target, entry->Curve());
        for (;;) {
            const float time = entry->Time();
            if (!(elapsed < time)) {
                data.ChangeState(target);
                currentAnimation = {};
                co_return;
            }
            data.ProcessAnimation(elapsed / time);
            co_yield nullptr;
            elapsed += Engine::Time::deltaTime();
        }
    }

    bool wasInitialized = false;
    Engine::RoutineHandle currentAnimation;
    const Engine::AnimationCurve linear = Engine::AnimationCurve::Linear(0, 0, 1, 1);
};

} // namespace ZEV::StateSwitch
