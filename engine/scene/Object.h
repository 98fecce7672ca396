#pragma once
// Engine objects: identity (instance id, name, run-time type), destruction and hide flags.
//
// Ownership: the engine owns every object. Scene objects belong to their scene (a root) or to their
// parent, components to their scene object, other objects (sprites, materials, data assets ...) to the
// engine's asset table. Code holds them through Ref<T>, a weak handle that reads as none once its
// object is destroyed. A destroyed object's memory is kept until the end of the frame (or the next
// test reset), so a raw pointer or `this` stays valid for the rest of the current call.
//
// Destroy(obj) takes effect in the frame's deferred-destruction phase (FramePhase::DeferredDestroy);
// Destroy(obj, seconds) in the first such phase after that much scaled time; DestroyImmediate at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/SmallBlocks.h"
#include "engine/scene/Type.h"

namespace Engine {

template <class T>
class Ref;
class FieldTable;
template <class Owner>
class FieldList;
class SceneObject;
class Transform;
class Component;
namespace detail {
class SceneRuntime;
// The default parent of Instantiate below. A call, dependent on T, so that the incomplete Ref<Transform>
// is needed only where a copy is made (clang checks a plain "= {}" here, where Ref is not yet defined).
template <class T>
Ref<Transform> NoParent();
}

// Bookkeeping flags of editor tools (nothing here hides or skips an object because of them).
enum class HideFlags : std::uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlags(HideFlags value, HideFlags flags) { return (value & flags) == flags; }

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceID_; }
    // A component's name is its scene object's.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

    // The exact run-time type; compare with Type::Of<T>() for exact-type lookups.
    Type GetType() const { return Type::Of(*this); }
    // "name (SimpleTypeName)".
    std::string ToString() const;
    bool IsDestroyed() const { return destroyed_; }

    // The stored fields of the run-time type (see engine/scene/Fields.h); none here.
    virtual const FieldTable& GetFieldTable() const;

    template <class T>
    static bool IsAlive(const Ref<T>& ref);

    static void Destroy(const Ref<Object>& object, float delaySeconds = 0);
    static void DestroyImmediate(const Ref<Object>& object);
    // Moves a root scene object (or a component's root object) into the scene that survives loads.
    static void DontDestroyOnLoad(const Ref<Object>& object);
    static Ref<Object> FindByInstanceID(int instanceID);

    // A new object that is not part of a scene (sprite, material, data asset ...), owned by the engine
    // until destroyed. Scene objects are made with SceneObject::Create, components with AddComponent.
    template <class T, class... Args>
    static Ref<T> Create(Args&&... args);

    // Copies of templates (defined with the scene in engine/scene/SceneObject.h and SceneRuntime.cpp).
    static Ref<SceneObject> Instantiate(const Ref<SceneObject>& original);
    static Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent,
                                        bool worldPositionStays = false);
    // The copy's component that corresponds to `original` (its whole object tree is copied).
    template <class T>
        requires(!std::is_same_v<T, SceneObject>)
    static Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = detail::NoParent<T>(),
                              bool worldPositionStays = false);

    // Objects of a type in the loaded scenes, in scene order (defined in engine/scene/SceneObject.h).
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static Ref<T> FindObjectOfType(bool includeInactive = false);

protected:
    Object();

private:
    friend class detail::SceneRuntime;
    friend class FieldTable;
    static void DeclareFields(FieldList<Object>&) {}

    int instanceID_;
    std::string name_;
    HideFlags hideFlags_ = HideFlags::None;
    bool destroyed_ = false;
};

namespace detail {
// Takes ownership of a new non-scene object.
void AdoptObject(const std::shared_ptr<Object>& object);
[[noreturn]] void ThrowDeadRef(const Object* object, bool memoryValid);
Object* CloneObject(const Object* original);

// A new engine object, from the small-block lists when its alignment allows: windows, their lines
// and the prey make and drop components by the hundred per hunt.
template <class T, class... Args>
std::shared_ptr<T> MakeObject(Args&&... args) {
    if constexpr (alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        return std::allocate_shared<T>(SmallBlockAllocator<T>{}, std::forward<Args>(args)...);
    else
        return std::make_shared<T>(std::forward<Args>(args)...);
}
} // namespace detail

template <class T>
Type Type::Of() {
    static const Type type = [] {
        bool (*isInstance)(const Object*) = nullptr;
        std::shared_ptr<Object> (*create)() = nullptr;
        if constexpr (std::is_polymorphic_v<T>)
            isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
        if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            create = []() -> std::shared_ptr<Object> { return detail::MakeObject<T>(); };
        return Type(&detail::RegisterType(typeid(T), isInstance, create));
    }();
    return type;
}

} // namespace Engine

// Ref<T> and the templates above that need it.
#include "engine/scene/Ref.h"
