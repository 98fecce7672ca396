#pragma once
// One process-wide instance of a scene component type T (T derives from SceneSingleton<T>), found in
// the loaded scenes or created on first use, and kept across scene loads.
//   get()   none once the application began to quit; otherwise the instance, adopting the first
//           active component of T in the loaded scenes (marked to survive loads, Init run) or, with
//           none, creating "Autocreated " + T's run-time type name with the component (kept across
//           loads; its creation step adopts it).
//   Awake   the first component of T made while no instance is adopted becomes the instance and runs
//           Init; a second one is neither adopted nor removed.
// The quit event sets isShuttingDown and forgets the instance; the test reset clears both.
#include "engine/app/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace ZevCommon {

template <class T>
class SceneSingleton : public Engine::Behaviour {
public:
    static Engine::Ref<T> get() {
        Hook();
        if (isShuttingDown_ || Engine::Application::isQuitting()) return {};
        if (!instance_) {
            if (auto found = Engine::Object::FindObjectOfType<T>()) {
                instance_ = found;
                Engine::Object::DontDestroyOnLoad(found);
                found->Init();
            } else {
                std::string name = "Autocreated ";
                name += Engine::Type::Of<T>().Name();
                auto object = Engine::SceneObject::Create(name);
                auto created = object->template AddComponent<T>();
                if (instance_ != created) { // created inactive: not awoken yet
                    instance_ = created;
                    created->Init();
                }
                Engine::Object::DontDestroyOnLoad(object);
            }
        }
        return instance_;
    }

    // The adopted instance, or none; never creates one.
    static Engine::Ref<T> instance() { return instance_; }
    static bool isShuttingDown() { return isShuttingDown_; }

    // Set-up when an instance is adopted; empty by default.
    virtual void Init() {}

    ENGINE_DERIVED_FIELDS(SceneSingleton, Engine::Behaviour)

protected:
    SceneSingleton() = default;

    void Awake() override {
        Hook();
        if (instance_ || isShuttingDown_) return;
        instance_ = Engine::Ref<T>(static_cast<T*>(this));
        Init();
    }

private:
    // The quit event is cleared by every test reset, so it is joined again after one.
    static void Hook() {
        static const bool resetHooked = [] {
            Engine::Application::AddResetHook([] {
                instance_ = {};
                isShuttingDown_ = false;
                quitHooked_ = false;
            });
            return true;
        }();
        (void)resetHooked;
        if (quitHooked_) return;
        quitHooked_ = true;
        Engine::Application::quitting().Add(&OnQuit);
    }
    static void OnQuit() {
        isShuttingDown_ = true;
        instance_ = {};
    }

    static inline Engine::Ref<T> instance_;
    static inline bool isShuttingDown_ = false;
    static inline bool quitHooked_ = false;
};

} // namespace ZevCommon
