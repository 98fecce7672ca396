#pragma once
// The names by which state parameters refer to their targets, mapped onto scene objects of the switch.
// A lookup finds on the named object the component of the kind the parameter needs; what fails is
// logged as an error and answered with none, every time (nothing is cached here, callers cache).
#include <string>
#include <vector>

#include "core/base/SerializableDictionary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace ZEV::StateSwitch {

template <class... T>
class TargetLibrary;

template <>
class TargetLibrary<> {
public:
    virtual ~TargetLibrary() = default;

    // The names of all targets; the same list object each time, refilled by every read.
    virtual const std::vector<std::string>& AllTargets() = 0;
    // The component of `type` on the object registered under `name`, or none.
    virtual Engine::Ref<Engine::Component> Get(const std::string& name, const Engine::Type& type) = 0;
    // The scene object that owns the switch; only its name is used, in messages.
    virtual void SetupParent(const Engine::Ref<Engine::SceneObject>& parent) = 0;

    template <class TTarget>
    Engine::Ref<TTarget> Get(const std::string& name) {
        return Get(name, Engine::Type::Of<TTarget>()).template Cast<TTarget>();
    }

protected:
    TargetLibrary() = default;
    TargetLibrary(const TargetLibrary&) = default;
    TargetLibrary& operator=(const TargetLibrary&) = default;
};

namespace detail {
// The three lookup failures, logged as errors.
void LogMissingTarget(const Engine::Ref<Engine::SceneObject>& parent, const std::string& name, const Engine::Type& type);
void LogMissingGameObject(const Engine::Ref<Engine::SceneObject>& parent, const std::string& source,
                          const std::string& name, const Engine::Type& type);
void LogMissingComponent(const Engine::Ref<Engine::SceneObject>& parent, const Engine::SceneObject& object,
                         const std::string& name, const Engine::Type& type);
// The text form of a stored source: an engine object by its ToString, a destroyed or empty one as "null".
std::string SourceText(const Engine::Object* source);
} // namespace detail

// T is the kind of source stored per name; GetGameObject turns a source into its scene object.
template <class T>
class TargetLibrary<T> : public TargetLibrary<> {
public:
    class Data : public Base::SerializableDictionary<std::string, T> {};

    const std::vector<std::string>& AllTargets() override {
        allTargets.clear();
        for (const auto& entry : data) allTargets.push_back(entry.key);
        return allTargets;
    }

    using TargetLibrary<>::Get;
    Engine::Ref<Engine::Component> Get(const std::string& name, const Engine::Type& type) override {
        const T* source = nullptr;
        for (const auto& entry : data) {
            if (entry.key == name) {
                source = &entry.value;
                break;
            }
        }
        if (!source) {
            detail::LogMissingTarget(parent, name, type);
            return {};
        }
        Engine::Ref<Engine::SceneObject> object = GetGameObject(*source);
        if (!object) {
            detail::LogMissingGameObject(parent, SourceText(*source), name, type);
            return {};
        }
        Engine::Ref<Engine::Component> component = object->GetComponent(type);
        if (!component) {
            detail::LogMissingComponent(parent, *object, name, type);
            return {};
        }
        return component;
    }

    void SetupParent(const Engine::Ref<Engine::SceneObject>& owner) override { parent = owner; }

    using Self = TargetLibrary<T>;
    ENGINE_FIELDS(Self, data)

    // Target name to source object, in authored order.
    Data data;

protected:
    TargetLibrary() = default;
    // Run-time members are not copied: a copy has its own buffer and no owner until set up.
    TargetLibrary(const TargetLibrary& other) : TargetLibrary<>(other), data(other.data) {}
    TargetLibrary& operator=(const TargetLibrary& other) {
        data = other.data;
        return *this;
    }

    virtual Engine::Ref<Engine::SceneObject> GetGameObject(const T& source) const = 0;
    virtual std::string SourceText(const T& source) const {
        if constexpr (requires { source.object(); })
            return detail::SourceText(source.object());
        else
            return "null";
    }

private:
    std::vector<std::string> allTargets;
    Engine::Ref<Engine::SceneObject> parent;
};

} // namespace ZEV::StateSwitch
