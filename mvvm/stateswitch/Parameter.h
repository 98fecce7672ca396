#pragma once
// A state parameter: one property of one component (its target, found by name in the switch's target
// library), a stored value per state keyed by real state ("0", "1", ...) and a fallback value. It
// writes a state's value at once, or animates from the property's current value toward it.
//
// Parameter<> is what the switch and authoring tools see; Parameter<TTarget, TValue> does the storing,
// applying and animating; typed parameters fix the interpolation and the value library repository;
// concrete parameters read and write the property.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/List.h"
#include "core/base/SerializableDictionary.h"
#include "core/base/ValueFromRepository.h"
#include "core/base/ValueLibrary.h"
#include "core/base/ValueRepositoryRef.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "mvvm/stateswitch/AnimationLibrary.h"
#include "mvvm/stateswitch/TargetLibrary.h"

namespace ZEV::StateSwitch {

template <class... T>
class Parameter;

template <>
class Parameter<> {
public:
    virtual ~Parameter() = default;

    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
    virtual const std::string& Target() const = 0;
    virtual bool HasDefaultValue() const = 0;
    virtual void SetupLibrary(TargetLibrary<>* library) = 0;
    // A state none, or one without a value of its own, takes the fallback value.
    virtual void ChangeState(const std::optional<std::string>& state) = 0;
    virtual void ChangeToDefaultState() = 0;
    virtual void LoadDefaultValue() = 0;
    virtual void LoadValueForState(const std::string& state) = 0;
    virtual bool HasValue(const std::string& state) const = 0;
    virtual void AddValue(const std::string& state) = 0;
    virtual void RemoveValue(const std::string& state) = 0;
    virtual int GetParameterIndex(const std::string& state) const = 0;
    virtual void StartAnimation(const std::optional<std::string>& initialState,
                                const std::optional<std::string>& targetState, const Engine::AnimationCurve& curve) = 0;
    virtual void ProcessAnimation(float t) = 0;
    // The values bound to the library keep it weakly: once it is destroyed they read as unbound.
    virtual void SetupValueLibrary(const Engine::Ref<Base::ValueLibrary>& valueLibrary) = 0;
    // Rekeys values stored under state names by the states' positions in allStates.
    virtual void ConvertToNewVersion(const Base::List<std::string>& allStates) = 0;
    // Renumbers the values after the state at real state `name` was deleted.
    virtual void RemoveState(const std::string& name) = 0;

protected:
    Parameter() = default;
    Parameter(const Parameter&) = default;
    Parameter& operator=(const Parameter&) = default;
};

namespace detail {
// A whole decimal int ("12", "-3"), or none.
std::optional<int> ParseDecimal(const std::string& text);
} // namespace detail

template <class TTarget, class TValue>
class Parameter<TTarget, TValue> : public Parameter<> {
public:
    using Holder = Base::ValueFromRepository<TValue>;
    class Data : public Base::SerializableDictionary<std::string, Holder> {};

    int Id() const final { return id; }
    void SetId(int value) final { id = value; }
    const std::string& Target() const final { return targetName; }
    bool HasDefaultValue() const final { return true; }

    // The cached target stays.
    void SetupLibrary(TargetLibrary<>* library) override { targetLibrary = library; }

    void ChangeState(const std::optional<std::string>& state) final {
        if (target()) SetValue(ValueOf(state));
    }
    void ChangeToDefaultState() final {
        if (target()) SetValue(DefaultValue());
    }
    void LoadDefaultValue() final {
        if (target()) defaultValue.SetValue(GetValue());
    }
    void LoadValueForState(const std::string& state) final {
        if (!target()) return;
        int index = values.GetIndex(state);
        if (index < 0) return;
        Rewrite(index, [this](Holder& holder) { holder.SetValue(GetValue()); });
    }
    bool HasValue(const std::string& state) const final { return values.ContainsKey(state); }
    // The new holder has no repository until the next SetupValueLibrary.
    void AddValue(const std::string& state) final {
        Holder holder;
        holder.SetValue(GetCurrentValue());
        values.Set(state, std::move(holder));
    }
    void RemoveValue(const std::string& state) final { values.RemoveKey(state); }
    int GetParameterIndex(const std::string& state) const final { return values.GetIndex(state); }

    void StartAnimation(const std::optional<std::string>& initialState, const std::optional<std::string>& targetState,
                        const Engine::AnimationCurve& curve) final {
        if (!target()) return;
        initialAnimationValue = GetValue();
        targetAnimationValue = ValueOf(targetState);
        // Only the easing comes from this parameter's own entry; the duration is the switch's.
        const StateAnimation* entry = animationLibrary.GetAnimation(initialState, targetState);
        // Assignment reuses the buffer of the previous curve, so restarting allocates nothing.
        animationCurve = entry ? entry->Curve() : curve;
        hasAnimationCurve = true;
    }
    void ProcessAnimation(float t) final {
        if (!hasAnimationCurve || !target()) return;
        SetValue(Lerp(initialAnimationValue, targetAnimationValue, animationCurve.Evaluate(t)));
    }

    void SetupValueLibrary(const Engine::Ref<Base::ValueLibrary>& valueLibrary) final {
        const Base::ValueLibrary* live = valueLibrary.get();
        repository = Base::ValueRepositoryRef<TValue>(valueLibrary, live ? GetRepository(*live) : nullptr);
        defaultValue.SetRepository(repository);
        for (int i = 0; i < values.data.Count(); ++i)
            Rewrite(i, [this](Holder& holder) { holder.SetRepository(repository); });
        animationLibrary.Setup(valueLibrary);
    }

    void ConvertToNewVersion(const Base::List<std::string>& allStates) final {
        std::vector<std::string> keys;
        for (const auto& entry : values) keys.push_back(entry.key);
        for (const std::string& key : keys) {
            int position = allStates.IndexOf(key);
            if (position < 0) continue;
            int index = values.GetIndex(key);
            // A key stored twice was moved with its first entry; its value stays the one moved.
            if (index < 0) continue;
            Holder holder = values.data[index].value;
            values.RemoveKey(key);
            values.Set(std::to_string(position), std::move(holder));
        }
    }

    void RemoveState(const std::string& name) final {
        std::optional<int> removed = detail::ParseDecimal(name);
        if (!removed) return;
        values.RemoveKey(name);
        std::vector<std::pair<int, std::string>> later;
        for (const auto& entry : values)
            if (std::optional<int> number = detail::ParseDecimal(entry.key); number && *number > *removed)
                later.emplace_back(*number, entry.key);
        std::stable_sort(later.begin(), later.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [number, key] : later) {
            const int index = values.GetIndex(key);
            if (index < 0) continue; // a key stored twice moved with its first entry
            Holder holder = values.data[index].value;
            values.RemoveKey(key);
            values.Set(std::to_string(number - 1), std::move(holder));
        }
    }

    using Self = Parameter<TTarget, TValue>;
    ENGINE_FIELDS(Self, hasDefaultValue, targetName, defaultValue, values, id, animationLibrary)

    bool hasDefaultValue = false; // kept in stored data; nothing reads it
    std::string targetName;
    Holder defaultValue;
    Data values;
    int id = 0;
    AnimationLibrary animationLibrary;

protected:
    Parameter() = default;
    // Copies take the stored fields only; the run-time caches start empty.
    Parameter(const Parameter& other)
        : Parameter<>(other), hasDefaultValue(other.hasDefaultValue), targetName(other.targetName),
          defaultValue(other.defaultValue), values(other.values), id(other.id), animationLibrary(other.animationLibrary) {}
    Parameter& operator=(const Parameter& other) {
        if (this != &other) {
            hasDefaultValue = other.hasDefaultValue;
            targetName = other.targetName;
            defaultValue = other.defaultValue;
            values = other.values;
            id = other.id;
            animationLibrary = other.animationLibrary;
            // The caches belonged to the old target name and libraries; the next initialisation sets up anew.
            defaultValueLoaded = false;
            targetLibrary = nullptr;
            targetObject = nullptr;
            repository = nullptr;
            hasAnimationCurve = false;
        }
        return *this;
    }

    virtual void SetValue(TValue value) = 0;
    virtual TValue GetValue() = 0;
    // The step rule: the first value while t < 0.5, else the second (a NaN t is not below 0.5).
    virtual TValue Lerp(const TValue& value1, const TValue& value2, float t) { return t < 0.5f ? value1 : value2; }
    virtual const Base::ValueRepository<TValue>* GetRepository(const Base::ValueLibrary&) { return nullptr; }

    // The resolved target, cached while it exists; a failed lookup is repeated (and reported) at every use.
    const Engine::Ref<TTarget>& target() {
        if (targetObject) return targetObject;
        if (!targetLibrary) {
            targetObject = nullptr;
            return targetObject;
        }
        targetObject = targetLibrary->template Get<TTarget>(targetName);
        return targetObject;
    }

    // The target's own value as it was at the first read with a target present.
    const TValue& DefaultValue() {
        if (!defaultValueLoaded && target()) {
            _defaultValue = GetValue();
            defaultValueLoaded = true;
        }
        return _defaultValue;
    }

private:
    TValue GetCurrentValue() { return target() ? GetValue() : defaultValue.Value(); }

    // The value of a state: its own holder's, else the fallback's. Scans without building a predicate,
    // so applying a state allocates nothing.
    const TValue& ValueOf(const std::optional<std::string>& state) const {
        if (state)
            for (const auto& entry : values)
                if (entry.key == *state) return entry.value.Value();
        return defaultValue.Value();
    }

    // The stored list hands out entries by value; change one and put it back.
    template <class F>
    void Rewrite(int index, F&& change) {
        auto entry = values.data[index];
        change(entry.value);
        values.data.Set(index, std::move(entry));
    }

    bool defaultValueLoaded = false;
    TargetLibrary<>* targetLibrary = nullptr;
    Engine::Ref<TTarget> targetObject;
    Base::ValueRepositoryRef<TValue> repository;
    TValue _defaultValue{};
    TValue initialAnimationValue{};
    TValue targetAnimationValue{};
    Engine::AnimationCurve animationCurve;
    bool hasAnimationCurve = false;
};

} // namespace ZEV::StateSwitch
