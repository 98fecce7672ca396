#pragma once
// Scene objects: a name, layer, tag, active flag, a transform and components, in a scene's hierarchy.
// An object is active in hierarchy when it and all its ancestors are active; its behaviours get their
// hooks while it is, in a loaded scene. Lookups run in scene order: depth first, the object itself
// first, its components in the order they were added; the active-only forms skip objects that are not
// active in hierarchy (also on the object itself).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/KnownCast.h"
#include "engine/scene/Scene.h"

namespace Engine {

class SceneObject;
namespace detail {
// A scene's roots and an object's children.
using ObjectChildren = std::vector<std::shared_ptr<SceneObject>, SmallBlockAllocator<std::shared_ptr<SceneObject>>>;
} // namespace detail

class SceneObject final : public Object {
public:
    // Engine use; objects are made with Create.
    SceneObject();
    ~SceneObject() override;

    // A new object with a Transform, under `parent` or at the top of the scene being built, else the
    // active scene.
    static Ref<SceneObject> Create(std::string name = "New Object", const Ref<Transform>& parent = {});
    // The same with a RectTransform (a UI object).
    static Ref<SceneObject> CreateUI(std::string name = "New Object", const Ref<Transform>& parent = {});

    Ref<Transform> transform() const;
    Ref<RectTransform> rectTransform() const;
    // Engine use: the transform without making a handle (hot per-frame paths); valid within the call.
    Transform* transformPointer() const noexcept { return transform_; }

    int layer() const { return layer_; }
    // 0 to 31; ArgumentOutOfRangeException otherwise.
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    Scene scene() const;

    // Awake (and OnEnable) run at once when the object is active in a loaded scene. Adding a Transform
    // or a second RectTransform answers the one the object has; adding a RectTransform to a plain
    // object replaces its Transform (handles to the old one read as none).
    template <class T>
    Ref<T> AddComponent();
    Ref<Component> AddComponent(const Type& type);

    template <class T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(const Type& type) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    void GetComponents(std::vector<Ref<T>>& out) const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // The same walk into a kept list (emptied first), so refilling it allocates nothing once warm.
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<Ref<T>>& out) const {
        out.clear();
        All(Reach::Children, includeInactive, out);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;
    int componentCount() const { return static_cast<int>(components_.size()); }
    Ref<Component> GetComponentAtIndex(int index) const;

    // The first active object in the loaded scenes with that name, or at that path ("a/b/c" from a
    // root object).
    static Ref<SceneObject> Find(std::string_view nameOrPath);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

    // Engine use: visits components of this object (Self), it and its descendants (Children) or it and
    // its ancestors (Parents) until the visitor returns true.
    enum class Reach { Self, Children, Parents };
    using Visitor = bool (*)(Component*, void*);
    bool VisitComponents(Reach reach, bool includeInactive, Visitor visit, void* context) const;
    // Engine use: advances whenever a component joins or leaves this object, so callers can keep what
    // they found among its components until it moves.
    std::uint32_t componentListVersion() const noexcept { return componentListVersion_; }

    ENGINE_DECLARE_FIELDS(SceneObject)

private:
    friend class detail::SceneRuntime;
    friend class Transform;
    friend class RectTransform;
    Component* AddComponentInstance(std::shared_ptr<Component> component);
    template <class T>
    Ref<T> First(Reach reach, bool includeInactive) const;
    template <class T>
    void All(Reach reach, bool includeInactive, std::vector<Ref<T>>& out) const;

    // Both lists grow from the small-block lists: copies of windows, lines and prey fill them per hunt.
    std::vector<std::shared_ptr<Component>, detail::SmallBlockAllocator<std::shared_ptr<Component>>> components_;
    Transform* transform_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::uint32_t componentListVersion_ = 0;
    detail::ObjectChildren children_;
    detail::SceneData* scene_ = nullptr;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroying_ = false;
};

// While one is alive, new root objects go to the template area: in no loaded scene, so they get no
// hooks and no Find function sees them. Templates are copied with Instantiate.
class TemplateScope {
public:
    TemplateScope();
    ~TemplateScope();
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;
};

namespace detail {

template <class T>
struct FirstComponent {
    Ref<T> result;
    static bool Visit(Component* c, void* context) {
        if (T* t = KnownCast<T>(c)) {
            static_cast<FirstComponent*>(context)->result = RefAccess::Make<T>(t, static_cast<Object*>(c));
            return true;
        }
        return false;
    }
};

template <class T>
struct AllComponents {
    std::vector<Ref<T>>* out;
    static bool Visit(Component* c, void* context) {
        if (T* t = KnownCast<T>(c))
            static_cast<AllComponents*>(context)->out->push_back(RefAccess::Make<T>(t, static_cast<Object*>(c)));
        return false;
    }
};

// Components of the objects of the loaded scenes, in scene order.
void VisitLoadedComponents(bool includeInactive, SceneObject::Visitor visit, void* context);
std::vector<Ref<SceneObject>> LoadedSceneObjects(bool includeInactive);
Object* InstantiateObject(Object* original, const Ref<Transform>& parent, bool worldPositionStays);

} // namespace detail

template <class T>
Ref<T> SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    Type::Of<T>(); // registers the factory that Instantiate copies with
    auto component = detail::MakeObject<T>();
    return Ref<T>::FromObject(AddComponentInstance(std::move(component)));
}

template <class T>
Ref<T> SceneObject::First(Reach reach, bool includeInactive) const {
    detail::FirstComponent<T> v;
    VisitComponents(reach, includeInactive, &detail::FirstComponent<T>::Visit, &v);
    return v.result;
}

template <class T>
void SceneObject::All(Reach reach, bool includeInactive, std::vector<Ref<T>>& out) const {
    detail::AllComponents<T> v{&out};
    VisitComponents(reach, includeInactive, &detail::AllComponents<T>::Visit, &v);
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    return First<T>(Reach::Self, true);
}

template <class T>
void SceneObject::GetComponents(std::vector<Ref<T>>& out) const {
    out.clear();
    All(Reach::Self, true, out);
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> out;
    All(Reach::Self, true, out);
    return out;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    return First<T>(Reach::Children, includeInactive);
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    All(Reach::Children, includeInactive, out);
    return out;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
    return First<T>(Reach::Parents, includeInactive);
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<Ref<T>> out;
    All(Reach::Parents, includeInactive, out);
    return out;
}

template <class T>
Ref<T> Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInParent(bool includeInactive) const {
    return owner_->GetComponentsInParent<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return detail::LoadedSceneObjects(includeInactive);
    } else {
        std::vector<Ref<T>> out;
        detail::AllComponents<T> v{&out};
        detail::VisitLoadedComponents(includeInactive, &detail::AllComponents<T>::Visit, &v);
        return out;
    }
}

template <class T>
Ref<T> Object::FindObjectOfType(bool includeInactive) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        auto all = detail::LoadedSceneObjects(includeInactive);
        return all.empty() ? Ref<T>() : all.front();
    } else {
        detail::FirstComponent<T> v;
        detail::VisitLoadedComponents(includeInactive, &detail::FirstComponent<T>::Visit, &v);
        return v.result;
    }
}

template <class T>
Ref<Transform> detail::NoParent() {
    return {};
}

template <class T>
    requires(!std::is_same_v<T, SceneObject>)
Ref<T> Object::Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool worldPositionStays) {
    return Ref<T>::FromObject(detail::InstantiateObject(original.object(), parent, worldPositionStays));
}

} // namespace Engine

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
