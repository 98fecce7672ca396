#pragma once
// One scene component of type T for the whole run, found in the loaded scenes or created on first
// request on an object of its own that survives scene loads. Once the application quits or the
// singleton's own instance is destroyed it is shut down for the rest of the run: Instance then warns
// and returns none. Destroying a stray duplicate does not shut it down.
#include <mutex>

#include "engine/scene/Behaviour.h"
#include "engine/base/Debug.h"
#include "engine/scene/SceneObject.h"

namespace Tarsk::Utils {

template <class T>
class Singleton : public Engine::Behaviour {
public:
    static Engine::Ref<T> Instance() {
        if (m_ShuttingDown) {
            Engine::Debug::LogWarning("[Singleton] Instance '" + Engine::Type::Of<T>().FullName() +
                                      "' already destroyed. Returning null.");
            return {};
        }
        // Recursive: creating the instance runs its Awake, which may ask for it.
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (!m_Instance) m_Instance = Engine::Object::FindObjectOfType<T>();
        if (!m_Instance) {
            auto object = Engine::SceneObject::Create(Engine::Type::Of<T>().FullName() + " (Singleton)");
            m_Instance = object->template AddComponent<T>();
            Engine::Object::DontDestroyOnLoad(object);
        }
        return m_Instance;
    }

    ENGINE_DERIVED_FIELDS(Singleton, Engine::Behaviour)

protected:
    Singleton() = default;

    void OnApplicationQuit() override { m_ShuttingDown = true; }
    void OnDestroy() override {
        if (m_Instance == Engine::Ref<T>(static_cast<T*>(this))) m_ShuttingDown = true;
    }

private:
    static inline bool m_ShuttingDown = false;
    static inline std::recursive_mutex m_Lock;
    static inline Engine::Ref<T> m_Instance;
};

} // namespace Tarsk::Utils
