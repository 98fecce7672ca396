/*
 * Keeps one process-wide table from instance id to object, filled by the Object constructor and
 * emptied by its destructor; destruction requests and ownership go on to SceneRuntime. A destroyed
 * object stays in the table until its memory goes, so a look-up must also test IsDestroyed.
 * Neither the table nor the id counter has a lock, so callers must not make, drop or look up
 * objects concurrently.
 */
#include "engine/scene/Object.h"

#include <functional>
#include <unordered_map>

#include "engine/base/SmallBlocks.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneRuntime.h"

namespace Engine {

namespace detail {
namespace {
struct Registry {
    // Every object made has its node here; the nodes come back from the small-block lists, so making
    // and dropping scene objects does not go to the heap for them once warm.
    std::unordered_map<int, Object*, std::hash<int>, std::equal_to<int>,
                       SmallBlockAllocator<std::pair<const int, Object*>>>
        live;
    int nextId = 1;
};
// Built on the first call, which comes from inside an Object constructor at the latest, so the
// table outlives even objects with static storage.
Registry& Objects() {
    static Registry registry;
    return registry;
}
} // namespace

void RegisterObject(Object* object) { Objects().live[object->GetInstanceID()] = object; }

// An entry that is missing or points to another object is left alone.
void UnregisterObject(Object* object) {
    auto& live = Objects().live;
    auto it = live.find(object->GetInstanceID());
    if (it != live.end() && it->second == object) live.erase(it);
}

// Restarts only with an empty table: were id 1 still live, the next object would also get 1 and
// RegisterObject would overwrite its entry.
void ResetInstanceIds() {
    if (Objects().live.empty()) Objects().nextId = 1;
}

void AdoptObject(const std::shared_ptr<Object>& object) { SceneRuntime::Get().Adopt(object); }

// The type name is read from the object itself, so the detailed message needs its memory to be
// there still.
void ThrowDeadRef(const Object* object, bool memoryValid) {
    if (object && memoryValid)
        throw NullReferenceException("The object of type '" + object->GetType().Name() +
                                     "' has been destroyed but you are still trying to access it.");
    throw NullReferenceException();
}

} // namespace detail

// The id must be set first, as RegisterObject uses it as the key.
Object::Object() : instanceID_(detail::Objects().nextId++) { detail::RegisterObject(this); }

Object::~Object() { detail::UnregisterObject(this); }

std::string Object::ToString() const { return name() + " (" + GetType().Name() + ")"; }

const FieldTable& Object::GetFieldTable() const { return FieldTable::Of<Object>(); }

void Object::Destroy(const Ref<Object>& object, float delaySeconds) {
    if (!object) return;
    detail::SceneRuntime::Get().DestroyLater(object, delaySeconds);
}

void Object::DestroyImmediate(const Ref<Object>& object) {
    if (Object* o = object.object()) detail::SceneRuntime::Get().DestroyNow(o);
}

void Object::DontDestroyOnLoad(const Ref<Object>& object) {
    if (Object* o = object.object()) detail::SceneRuntime::Get().DontDestroyOnLoad(o);
}

Ref<Object> Object::FindByInstanceID(int instanceID) {
    auto& live = detail::Objects().live;
    auto it = live.find(instanceID);
    if (it == live.end() || it->second->IsDestroyed()) return {};
    return Ref<Object>(it->second);
}

Ref<SceneObject> Object::Instantiate(const Ref<SceneObject>& original) { return Instantiate(original, {}, false); }

Ref<SceneObject> Object::Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent,
                                     bool worldPositionStays) {
    return Ref<SceneObject>::FromObject(detail::InstantiateObject(original.object(), parent, worldPositionStays));
}

} // namespace Engine
