#pragma once
// The stored description of a state switch: its states in order (a state's position is its real
// state), the target, parameter and animation libraries and the value library they take values from.
// Values written before real states existed were keyed by state name; they are converted once, at
// the first initialisation.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializableList.h"
#include "core/base/ValueLibrary.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "mvvm/stateswitch/AnimationLibrary.h"
#include "mvvm/stateswitch/ParameterLibrary.h"
#include "mvvm/stateswitch/TargetLibrary.h"

namespace ZEV::StateSwitch {

template <class... T>
class StateSwitchData;

template <>
class StateSwitchData<> {
public:
    virtual ~StateSwitchData() = default;

    virtual void Initialize(const Engine::Ref<Engine::SceneObject>& parent) = 0;
    virtual const std::vector<std::unique_ptr<ParameterList<>>>& AllParameterTypes() const = 0;
    virtual const std::vector<std::string>& AllTargets() = 0;
    virtual const Base::SerializableList<std::string>& AllStates() const = 0;
    virtual void ChangeState(const std::optional<std::string>& state) = 0;
    virtual void StartAnimation(const std::optional<std::string>& targetState, const Engine::AnimationCurve& curve) = 0;
    virtual void ProcessAnimation(float t) = 0;
    // Authoring: deletes the state at real state `name` and renumbers the values after it.
    virtual void RemoveState(const std::string& name) = 0;

protected:
    StateSwitchData() = default;
    StateSwitchData(const StateSwitchData&) = default;
    StateSwitchData& operator=(const StateSwitchData&) = default;
};

template <class TTargetLibrary, class TParameterLibrary>
class StateSwitchData<TTargetLibrary, TParameterLibrary> : public StateSwitchData<> {
public:
    StateSwitchData() = default;
    // The name of the state last applied or being animated to (also one that is not among the states);
    // none until the first change.
    const std::optional<std::string>& CurrentState() const { return currentState; }
    const ::ZEV::StateSwitch::AnimationLibrary& AnimationLibrary() const { return animationLibrary; }

    void Initialize(const Engine::Ref<Engine::SceneObject>& parent) override {
        parameterLibrary.Initialize(&targetLibrary, valueLibrary, states);
        targetLibrary.SetupParent(parent);
        parameterLibrary.SetupValueLibrary(valueLibrary);
        animationLibrary.Setup(valueLibrary);
        ConvertToNewVersion();
    }

    const std::vector<std::unique_ptr<ParameterList<>>>& AllParameterTypes() const override {
        return parameterLibrary.AllParameterTypes();
    }
    const std::vector<std::string>& AllTargets() override { return targetLibrary.AllTargets(); }
    const Base::SerializableList<std::string>& AllStates() const override { return states; }

    void ChangeState(const std::optional<std::string>& state) override {
        currentState = state;
        const std::optional<std::string> realState = UserToRealState(state);
        for (Parameter<>* parameter : parameterLibrary.AllParameters()) parameter->ChangeState(realState);
    }
    void StartAnimation(const std::optional<std::string>& targetState, const Engine::AnimationCurve& curve) override {
        const std::optional<std::string> realState = UserToRealState(targetState);
        for (Parameter<>* parameter : parameterLibrary.AllParameters())
            parameter->StartAnimation(currentState, realState, curve);
        currentState = targetState;
    }
    void ProcessAnimation(float t) override {
        for (Parameter<>* parameter : parameterLibrary.AllParameters()) parameter->ProcessAnimation(t);
    }
    void ChangeToDefaultState() {
        for (Parameter<>* parameter : parameterLibrary.AllParameters()) parameter->ChangeToDefaultState();
    }
    void ConvertToNewVersion() {
        if (isNewVersion) return;
        for (Parameter<>* parameter : parameterLibrary.AllParameters()) parameter->ConvertToNewVersion(states);
        isNewVersion = true;
    }
    void RemoveState(const std::string& name) override {
        if (!isNewVersion) return;
        const std::optional<int> position = detail::ParseDecimal(name);
        if (!position) return;
        states.RemoveAt(*position);
        for (Parameter<>* parameter : parameterLibrary.AllParameters()) parameter->RemoveState(name);
    }

    using Self = StateSwitchData<TTargetLibrary, TParameterLibrary>;
    ENGINE_FIELDS(Self, states, targetLibrary, parameterLibrary, animationLibrary, valueLibrary, isNewVersion)

    Base::SerializableList<std::string> states;
    TTargetLibrary targetLibrary;
    TParameterLibrary parameterLibrary;
    ::ZEV::StateSwitch::AnimationLibrary animationLibrary;
    Engine::Ref<Base::ValueLibrary> valueLibrary;
    bool isNewVersion = false;

private:
    // The decimal text of the state's first position, none when it is not a state.
    std::optional<std::string> UserToRealState(const std::optional<std::string>& userState) const {
        if (!userState) return std::nullopt;
        const int position = states.IndexOf(*userState);
        if (position < 0) return std::nullopt;
        auto number = numbers.find(position);
        if (number == numbers.end()) number = numbers.emplace(position, std::to_string(position)).first;
        return number->second;
    }

    std::optional<std::string> currentState;
    // Shared by all data of this class: position to its decimal text, made once.
    static inline std::map<int, std::string> numbers;
};

} // namespace ZEV::StateSwitch
