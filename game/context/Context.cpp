/*
 * Keeps a member list, which the life-cycle passes walk, beside a type table, which look-ups read.
 * Add feeds both, LoadScene and AddFromParent only the table, and Remove takes from both. Each
 * table change raises generation, which makes the slots cached by FindEntry stale. Synchronous
 * passes go through ForEachMember and count their depth; Init and Stop can suspend between
 * members, so they hold shared pointers instead.
 */
#include "game/context/Context.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/context/ExtensionMethods.h"

namespace Tarsk {

using Systems::ISystem;
using Systems::ISystemLifecycle;

namespace {

// The member as a context, when it is one (asked when it joins or leaves, not per look-up).
const IContext* AsNestedContext(const ISystemLifecycle* member) {
    return member ? dynamic_cast<const IContext*>(member) : nullptr;
}

} // namespace

Context::Entry Context::MakeEntry(std::shared_ptr<ISystem> object) {
    Entry entry;
    // A null object fails this cast and becomes an owned entry holding nothing, which is how
    // AddFromParent records a type its parent lacks.
    if (auto* engineObject = dynamic_cast<Engine::Object*>(object.get())) {
        entry.component = Engine::Ref<ISystem>::FromObject(engineObject);
        entry.isComponent = true;
    } else {
        entry.object = std::move(object);
    }
    return entry;
}

void Context::Store(std::type_index type, std::shared_ptr<ISystem> object) {
    // An existing key keeps its place in the order.
    instances[type] = MakeEntry(std::move(object));
    // Slots remember misses as well as hits, so even the first entry for a type has to make them
    // stale.
    ++generation;
}

// An instance without a life cycle goes into the table only. Joining does not call Create: a
// member added after the pass in CreateImpl has not been created by this context.
void Context::AddMember(const std::shared_ptr<ISystem>& instance) {
    if (auto member = std::dynamic_pointer_cast<ISystemLifecycle>(instance)) {
        if (const IContext* nested = AsNestedContext(member.get())) nestedContexts.push_back(nested);
        systems.Add(std::move(member));
    }
}

void Context::Remove(std::type_index type) {
    // Has to come before the erase, while the entry still leads to the object. The answer may come
    // from a nested context; systems.Remove then finds nothing here and that context keeps its
    // member.
    if (auto member = std::dynamic_pointer_cast<ISystemLifecycle>(Get(type))) {
        if (systems.Remove(member)) {
            if (const IContext* nested = AsNestedContext(member.get()))
                nestedContexts.erase(std::find(nestedContexts.begin(), nestedContexts.end(), nested));
            // A pass holds its members by pointer: one removed under it lives until the pass ends.
            if (passDepth > 0) retired.push_back(std::move(member));
        }
    }
    instances.erase(type);
    ++generation;
}

std::shared_ptr<ISystem> Context::Get(std::type_index type) const {
    auto found = instances.find(type);
    // An entry that reads as none, such as a destroyed scene component, still ends the search;
    // nested contexts are asked only when the key is absent.
    if (found != instances.end()) return found->second.Read();
    for (const IContext* nested : nestedContexts)
        if (auto answer = nested->Get(type)) return answer;
    return {};
}

const Context::Entry* Context::FindEntry(const ContextKey& key) const {
    // Entries live in the map's list nodes, which stay put until erased (a new generation).
    if (key.slot < slots.size() && slots[key.slot].generation == generation) return slots[key.slot].entry;
    auto found = instances.find(key.type);
    const Entry* entry = found != instances.end() ? &found->second : nullptr;
    // Added slots start at generation 0 while the context starts at 1, so they cannot pass for
    // valid before they are filled. A key with slot 7 grows a table of 3 to 8.
    if (key.slot >= slots.size()) slots.resize(key.slot + 1);
    slots[key.slot] = Slot{generation, entry};
    return entry;
}

void* Context::Entry::As(const ContextKey& key, ISystem* read) const {
    if (castFrom != read) {
        // The typed address can differ from the ISystem address when a class has several bases, so
        // the cast result is stored rather than the object's own pointer.
        void* typed = key.cast(read);
        if (!typed) throw Engine::InvalidCastException();
        castFrom = read;
        cast = typed;
    }
    return cast;
}

std::shared_ptr<void> Context::Find(const ContextKey& key) const {
    if (const Entry* entry = FindEntry(key)) {
        std::shared_ptr<ISystem> object = entry->Read();
        if (!object) return {};
        void* typed = entry->As(key, object.get());
        // Shares ownership of the object while pointing at its typed address, so the caller's
        // pointer keeps the whole object alive.
        return std::shared_ptr<void>(std::move(object), typed);
    }
    for (const IContext* nested : nestedContexts)
        if (auto answer = nested->Find(key)) return answer;
    return {};
}

void* Context::Peek(const ContextKey& key) const {
    if (const Entry* entry = FindEntry(key)) {
        // A scene component's Ref is read as Find reads it; an owned object needs no count.
        if (entry->isComponent) return Find(key).get();
        // The pointer carries no ownership: it is good only while something else, such as this
        // entry, holds the object.
        return entry->object ? entry->As(key, entry->object.get()) : nullptr;
    }
    for (const IContext* nested : nestedContexts)
        if (void* answer = nested->Peek(key)) return answer;
    return nullptr;
}

std::vector<std::type_index> Context::Keys() const {
    std::vector<std::type_index> keys;
    keys.reserve(instances.size());
    for (const auto& [type, entry] : instances)
        keys.push_back(type);
    return keys;
}

std::shared_ptr<Context> Context::Self() {
    // Empty unless a shared_ptr already owns the context, so this throws in a constructor or for a
    // context on the stack.
    std::shared_ptr<System> self = weak_from_this().lock();
    if (!self) throw Engine::InvalidOperationException("A context must be held by a std::shared_ptr");
    return std::static_pointer_cast<Context>(self);
}

void Context::CreateImpl(const std::shared_ptr<IContext>& parent) {
    if (parent.get() == static_cast<IContext*>(this))
        throw Engine::InvalidOperationException("Detected cycle in Context hierarchy");
    std::shared_ptr<IContext> self = Self();
    // Set before AddSystems, because AddFromParent, when called there, reads it. It is a weak
    // reference and does not keep the parent alive.
    parentContext = parent;
    AddSignals();
    AddSystems();
    // Runs after all systems are registered, so a member can look up the others in its Create,
    // though later ones are not created yet.
    ForEachMember([&](ISystemLifecycle& member) { member.Create(self); });
}

Engine::Task<> Context::InitImpl() {
    std::shared_ptr<Context> self = Self();
    for (auto it = systems.begin(); it != systems.end(); ++it) {
        // Copied because the member may be removed while Init is suspended; retired protects only
        // the passes of ForEachMember.
        std::shared_ptr<ISystemLifecycle> member = *it;
        co_await member->Init();
    }
}

Engine::Task<> Context::StopImpl() {
    std::shared_ptr<Context> self = Self();
    for (auto it = systems.begin(); it != systems.end(); ++it) {
        // This copy keeps the member alive across the await, as in InitImpl.
        std::shared_ptr<ISystemLifecycle> member = *it;
        co_await member->Stop();
    }
}

// A pass runs every frame: its members are not counted one by one (atomic counts), Remove keeps the
// ones removed under it alive until the outermost pass ends, so one that removes itself is not
// destroyed under it. The list's iterator raises the collection error once the list changed.
template <class Pass> void Context::ForEachMember(Pass pass) {
    struct Depth {
        Context& context;
        explicit Depth(Context& c) : context(c) { ++context.passDepth; }
        // Being a destructor, it lowers the depth even when a member throws. If OnUpdate triggers
        // Reload the depth is 2; the inner pass ends at 1 and releases nothing, the outer one ends
        // at 0 and lets the retired members go.
        ~Depth() {
            if (--context.passDepth == 0 && !context.retired.empty()) {
                // Moved to a local first, so a member's destructor that calls back into the
                // context does not meet a list being cleared.
                auto released = std::move(context.retired);
                context.retired.clear();
            }
        }
    } depth(*this);
    for (auto it = systems.begin(); it != systems.end(); ++it) pass(**it);
}

void Context::ResumeImpl() {
    ForEachMember([](ISystemLifecycle& member) { member.Resume(); });
}

void Context::PauseImpl() {
    ForEachMember([](ISystemLifecycle& member) { member.Pause(); });
}

void Context::ReloadImpl() {
    ForEachMember([](ISystemLifecycle& member) { member.Reload(); });
}

void Context::OnUpdateImpl() {
    ForEachMember([](ISystemLifecycle& member) { member.OnUpdate(); });
}

void Context::OnDrawGizmosImpl() {
    ForEachMember([](ISystemLifecycle& member) { member.OnDrawGizmos(); });
}

Engine::Task<Engine::Scene> Context::LoadScene(std::string name, Engine::LoadSceneMode mode) {
    std::shared_ptr<Context> self = Self();
    Engine::Scene scene = co_await Engine::SceneManager::LoadSceneAsync(name, mode);
    for (const auto& root : scene.GetRootObjects()) {
        if (!root) continue;
        for (const Engine::Ref<ISystem>& component :
             Utils::ExtensionMethods::GetComponentsInChildrenAll<ISystem>(root)) {
            components.push_back(component);
            // Dereferencing gives the concrete class, not ISystem. Of two components of the same
            // class the later one takes the table entry, while components keeps a reference to
            // both.
            Store(std::type_index(typeid(*component)), component.Lock());
        }
    }
    co_return scene;
}

} // namespace Tarsk
