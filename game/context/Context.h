#pragma once
// A game context: a system that owns an ordered list of member systems, a table from a type to the
// object registered under it, the signals and a command gate. Every pass of the life cycle walks the
// members front to back (Stop too, not reversed); Init and Stop await one member after the other and
// end at the first failure. A member added or removed while a pass walks the list ends that pass with
// InvalidOperationException "Collection was modified; enumeration operation may not execute.".
//
// Look-up is by the exact key type. A miss asks the nested contexts among the members, in order, for
// any type; the parent is never asked (a child sees a parent's system only through AddFromParent).
// The table keeps registration order, which is the order of Keys.
//
// Contexts, like their members, are held by std::shared_ptr (std::make_shared): Create hands the
// members the context, and a running Init, Stop or LoadScene keeps it alive until it ends. Engine
// objects (the scene components LoadScene registers) are held through Engine::Ref, so they read as
// none once destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/base/BaseExecutionContext.h"
#include "core/base/List.h"
#include "engine/base/Exceptions.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "game/context/IContext.h"
#include "game/context/System.h"

namespace Tarsk {

class Context : public Systems::System, public virtual IContext {
public:
    // If the instance has a life cycle it joins the members; then it is stored under T, replacing an
    // earlier entry (which stays a member). Returns the instance.
    template <class T> std::shared_ptr<T> Add(std::shared_ptr<T> instance);
    template <class T>
    requires std::is_default_constructible_v<T> std::shared_ptr<T> Add() {
        return Add<T>(std::make_shared<T>());
    }
    // Stores the parent's answer for T under T (none when the parent has none, which then hides the
    // nested contexts for T) without making it a member. InvalidOperationException without a parent.
    template <class T> std::shared_ptr<T> AddFromParent();
    // Takes the object found for the type out of the members (when it is one of this context's) and
    // the type out of the table.
    void Remove(std::type_index type);

    using IContext::Get;
    using IContext::Peek;
    std::shared_ptr<Systems::ISystem> Get(std::type_index type) const override;
    // As Get, remembering per key where its entry is and the entry's object as the key's type.
    std::shared_ptr<void> Find(const ContextKey& key) const override;
    void* Peek(const ContextKey& key) const override;
    std::vector<std::type_index> Keys() const override;
    void Reload() override { System::Reload(); }
    // Loads the scene and registers every ISystem component of its root objects and their descendants,
    // inactive ones included, in scene order, under its concrete class. They get no life-cycle calls.
    Engine::Task<Engine::Scene> LoadScene(std::string name, Engine::LoadSceneMode mode) override;
    Code::Signals::SignalLocator& Signals() override { return signals; }
    ViewModels::WindowLayer Layer() const override { return layer; }
    void SetLayer(ViewModels::WindowLayer value) override { layer = value; }

    bool CanExecuteCommand() const override { return executionContext.CanExecuteCommand(); }
    void BeginCommandExecution(const ZEV::Base::ICommand<>& command) override {
        executionContext.BeginCommandExecution(command);
    }
    void EndCommandExecution(const ZEV::Base::ICommand<>& command) override {
        executionContext.EndCommandExecution(command);
    }

    // The parent given to Create; none for a root context.
    std::shared_ptr<IContext> ParentContext() const { return parentContext.lock(); }

protected:
    Context() = default;

    // "Detected cycle in Context hierarchy" when the parent is this context; otherwise keeps the
    // parent, adds the signals, then the systems, then creates every member.
    void CreateImpl(const std::shared_ptr<IContext>& parent) override;
    Engine::Task<> InitImpl() override;
    Engine::Task<> StopImpl() override;
    void ResumeImpl() override;
    void PauseImpl() override;
    void ReloadImpl() override;
    void OnUpdateImpl() override;
    void OnDrawGizmosImpl() override;

    virtual void AddSignals() = 0;
    virtual void AddSystems() = 0;
    // Not part of the creation sequence; a build that wants debug systems calls it.
    virtual void AddDebugSystems() {}

private:
    // An engine object is held through its Ref, anything else by ownership.
    struct Entry {
        std::shared_ptr<Systems::ISystem> object;
        Engine::Ref<Systems::ISystem> component;
        bool isComponent = false;
        // The last object read cast to the key's type (an entry is only ever asked as its key).
        mutable const Systems::ISystem* castFrom = nullptr;
        mutable void* cast = nullptr;
        std::shared_ptr<Systems::ISystem> Read() const { return isComponent ? component.Lock() : object; }
        // The object as the key's type, cast once per object read.
        void* As(const ContextKey& key, Systems::ISystem* read) const;
    };
    // Where a key's entry is in this context's own table (null: not there), valid for one generation.
    struct Slot {
        std::uint64_t generation = 0;
        const Entry* entry = nullptr;
    };
    const Entry* FindEntry(const ContextKey& key) const;
    static Entry MakeEntry(std::shared_ptr<Systems::ISystem> object);
    void Store(std::type_index type, std::shared_ptr<Systems::ISystem> object);
    void AddMember(const std::shared_ptr<Systems::ISystem>& instance);
    std::shared_ptr<Context> Self();
    template <class Pass> void ForEachMember(Pass pass);

    ZEV::Base::List<std::shared_ptr<Systems::ISystemLifecycle>> systems;
    // The members that are contexts, in member order: a look-up that misses here asks them.
    std::vector<const IContext*> nestedContexts;
    // Passes running now, and the members removed while one runs (kept until the outermost ends).
    int passDepth = 0;
    std::vector<std::shared_ptr<Systems::ISystemLifecycle>> retired;
    Code::Signals::SignalLocator signals;
    std::vector<Engine::Ref<Systems::ISystem>> components;
    Engine::OrderedMap<std::type_index, Entry> instances;
    // Bumped whenever the table changes; the slots of older generations are stale.
    std::uint64_t generation = 1;
    mutable std::vector<Slot> slots;
    ZEV::Base::BaseExecutionContext executionContext;
    std::weak_ptr<IContext> parentContext;
    ViewModels::WindowLayer layer = ViewModels::WindowLayer::Default;
};

template <class T> std::shared_ptr<T> Context::Add(std::shared_ptr<T> instance) {
    static_assert(std::is_convertible_v<T*, Systems::ISystem*>, "a context holds systems (ISystem)");
    std::shared_ptr<Systems::ISystem> system = instance;
    AddMember(system);
    Store(std::type_index(typeid(T)), std::move(system));
    return instance;
}

template <class T> std::shared_ptr<T> Context::AddFromParent() {
    std::shared_ptr<IContext> parent = ParentContext();
    if (!parent) throw Engine::InvalidOperationException("AddFromParent needs a parent context");
    std::shared_ptr<T> found = parent->Get<T>();
    Store(std::type_index(typeid(T)), found);
    return found;
}

} // namespace Tarsk
