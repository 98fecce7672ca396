#pragma once
// What screens and systems see of a game context: look-up of systems by type, the signals, scene
// loading, the window layer and the command gate.
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/base/ICommandExecutionContext.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "game/context/SignalLocator.h"
#include "game/context/WindowLayer.h"

namespace Tarsk {

// A type looked up through IContext::Get<T>: made once per type, so that a look-up neither hashes the
// type's name nor repeats the cast where the context keeps its answer.
struct ContextKey {
    std::type_index type;
    // Dense over the program's keys, from 0: a context may keep a slot per key.
    std::size_t slot;
    // The object as a T (the address of its T part), or null when it is not one.
    void* (*cast)(Systems::ISystem* object);

    template <class T> static const ContextKey& Of() {
        static const ContextKey key{std::type_index(typeid(T)), NextSlot(),
                                    [](Systems::ISystem* object) -> void* { return dynamic_cast<T*>(object); }};
        return key;
    }

private:
    static std::size_t NextSlot();
};

class IContext : public virtual ZEV::Base::ICommandExecutionContext {
public:
    // The object registered under exactly T (usually an interface), or none.
    template <class T> std::shared_ptr<T> Get() const;
    // The same by a run-time type.
    virtual std::shared_ptr<Systems::ISystem> Get(std::type_index type) const = 0;
    // The object registered under the key's type, as that type (sharing the object's ownership), or
    // none; InvalidCastException when the object is not of that type. By default Get(key.type), then
    // the key's cast.
    virtual std::shared_ptr<void> Find(const ContextKey& key) const;
    // The same object without sharing its ownership, for look-ups on hot paths: good while the context
    // keeps the object, so not to be held across anything that may change the context. By default Find's.
    virtual void* Peek(const ContextKey& key) const;
    template <class T> T* Peek() const { return static_cast<T*>(Peek(ContextKey::Of<T>())); }
    virtual void Reload() = 0;
    // Completes with the loaded scene.
    virtual Engine::Task<Engine::Scene> LoadScene(std::string name, Engine::LoadSceneMode mode) = 0;
    virtual Code::Signals::SignalLocator& Signals() = 0;
    // The types registered in this context's own table, in registration order.
    virtual std::vector<std::type_index> Keys() const = 0;
    virtual ViewModels::WindowLayer Layer() const = 0;
    virtual void SetLayer(ViewModels::WindowLayer layer) = 0;
};

template <class T> std::shared_ptr<T> IContext::Get() const {
    return std::static_pointer_cast<T>(Find(ContextKey::Of<T>()));
}

} // namespace Tarsk
