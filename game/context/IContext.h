#pragma once
// What screens and systems see of a game context: look-up of systems by type, the signals, scene
// loading, the window layer and the command gate.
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

class IContext : public virtual ZEV::Base::ICommandExecutionContext {
public:
    // The object registered under exactly T (usually an interface), or none.
    template <class T> std::shared_ptr<T> Get() const;
    // The same by a run-time type.
    virtual std::shared_ptr<Systems::ISystem> Get(std::type_index type) const = 0;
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
    std::shared_ptr<Systems::ISystem> found = Get(std::type_index(typeid(T)));
    if (!found) return {};
    auto typed = std::dynamic_pointer_cast<T>(found);
    if (!typed) throw Engine::InvalidCastException();
    return typed;
}

} // namespace Tarsk
