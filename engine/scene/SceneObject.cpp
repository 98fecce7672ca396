/*
 * Implements creation, activation, component access and searches for scene objects. Objects form a
 * tree through parent_ and children_, and changes to that tree, to the active state or to the
 * component list go through SceneRuntime. Component searches share VisitComponents, which walks an
 * object, its ancestors or its descendants and hands each live component to a callback. Static
 * searches run over the loaded scenes and return only objects that are active in hierarchy.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneRuntime.h"

namespace Engine {

using detail::SceneRuntime;

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

namespace {
Ref<SceneObject> CreateObject(std::string name, const Ref<Transform>& parentRef, bool ui) {
    auto& runtime = SceneRuntime::Get();
    auto object = SceneRuntime::NewObject(std::move(name), ui);
    // A parent handle that is none, or whose object was destroyed, makes the new object a root;
    // only a root is given the creation scene.
    SceneObject* parent = parentRef ? parentRef->owner() : nullptr;
    runtime.Attach(object, parent, parent ? nullptr : runtime.CreationScene());
    if (RectTransform* rect = object->rectTransform().get()) rect->ReapDimensionChanges();
    return Ref<SceneObject>(object.get());
}
} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    return CreateObject(std::move(name), parent, false);
}

Ref<SceneObject> SceneObject::CreateUI(std::string name, const Ref<Transform>& parent) {
    return CreateObject(std::move(name), parent, true);
}

Ref<Transform> SceneObject::transform() const { return Ref<Transform>(transform_); }

// Reads as none on an object with a plain Transform. transform_ is used without a test, so the
// object must already have its transform.
Ref<RectTransform> SceneObject::rectTransform() const { return Ref<RectTransform>(transform_->AsRectTransform()); }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException("A layer is in the range 0 to 31");
    layer_ = layer;
}

// Setting the flag to its present value does nothing, so no refresh or notice follows. The flag is
// stored before Refresh so that activeInHierarchy already gives the new answer there. parent_ is
// null for a root.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    auto& runtime = SceneRuntime::Get();
    runtime.Refresh(this);
    runtime.NotifyChildrenChanged(parent_);
}

// Computed by walking up on each call, not cached. With a root switched off and its child's own
// flag on, the child answers false, although its activeSelf stays true.
bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

Scene SceneObject::scene() const { return SceneRuntime::HandleOf(scene_); }

Ref<Component> SceneObject::AddComponent(const Type& type) {
    if (!type.CanCreate()) throw ArgumentException("Type '" + type.FullName() + "' cannot be added as a component");
    auto component = std::dynamic_pointer_cast<Component>(type.CreateInstance());
    // A type can be creatable without being a component; the instance just made is then dropped
    // and the object stays as it was.
    if (!component) throw ArgumentException("Type '" + type.FullName() + "' is not a component");
    return Ref<Component>(AddComponentInstance(std::move(component)));
}

// The result need not be the instance passed in: for a Transform it can be the one the object
// already has. Callers must go on with the returned pointer.
Component* SceneObject::AddComponentInstance(std::shared_ptr<Component> component) {
    return SceneRuntime::Get().AddComponent(this, std::move(component));
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (const auto& c : components_)
        if (type.IsInstance(c.get())) return Ref<Component>(c.get());
    return {};
}

Ref<Component> SceneObject::GetComponentAtIndex(int index) const {
    if (index < 0 || index >= componentCount()) throw ArgumentOutOfRangeException("index");
    return Ref<Component>(components_[static_cast<std::size_t>(index)].get());
}

// Returns true when the visitor stopped the walk and false when it ran to the end. A visitor that
// wants every match therefore keeps returning false, as AllComponents does.
bool SceneObject::VisitComponents(Reach reach, bool includeInactive, Visitor visit, void* context) const {
    auto visitOwn = [&](const SceneObject* o) {
        for (const auto& c : o->components_)
            if (!c->IsDestroyed() && visit(c.get(), context)) return true;
        return false;
    };
    switch (reach) {
    case Reach::Self: return visitOwn(this);
    case Reach::Parents:
        // Each level is tested by itself, so an inactive start does not end the walk: for a
        // switched-off child under an active parent, the child's components are skipped and the
        // parent's are visited.
        for (const SceneObject* o = this; o; o = o->parent_)
            if ((includeInactive || o->activeInHierarchy()) && visitOwn(o)) return true;
        return false;
    case Reach::Children: {
        // An inactive object's descendants are inactive too, so the active-only walk prunes there.
        if (!includeInactive && !activeInHierarchy()) return false;
        struct Walk {
            static bool Run(const SceneObject* o, bool includeInactive, Visitor visit, void* context) {
                for (const auto& c : o->components_)
                    if (!c->IsDestroyed() && visit(c.get(), context)) return true;
                for (const auto& child : o->children_) {
                    // The start is known to be active in hierarchy and each level above has passed
                    // this test, so the child's own flag is enough and no walk back up is needed.
                    if (!includeInactive && !child->activeSelf_) continue;
                    if (Run(child.get(), includeInactive, visit, context)) return true;
                }
                return false;
            }
        };
        return Walk::Run(this, includeInactive, visit, context);
    }
    }
    return false;
}

namespace {
// For "a/b/c" the root must be named "a", and "b/c" is then looked up below its transform. A path
// without a slash is all head, so it can match just the root itself.
SceneObject* FindByPath(const SceneObject* root, std::string_view path) {
    // The first segment is the root's own name.
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    if (root->name() != head || !root->activeInHierarchy()) return nullptr;
    if (slash == std::string_view::npos) return const_cast<SceneObject*>(root);
    Ref<Transform> found = root->transform()->Find(path.substr(slash + 1));
    // Covers the levels between root and target too, since one inactive ancestor makes the target
    // inactive.
    if (!found || !found->owner()->activeInHierarchy()) return nullptr;
    return found->owner();
}
} // namespace

Ref<SceneObject> SceneObject::Find(std::string_view nameOrPath) {
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    // isPath was worked out before the slash goes, so "/a" still counts as a path and matches only
    // a root named "a", while plain "a" matches at any depth.
    if (isPath && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    for (detail::SceneData* scene : SceneRuntime::Get().SearchOrder()) {
        for (const auto& root : scene->roots) {
            if (isPath) {
                if (SceneObject* o = FindByPath(root.get(), nameOrPath)) return Ref<SceneObject>(o);
                continue;
            }
            // Lists the root's whole subtree in scene order, so the first match is the topmost
            // along its branch.
            std::vector<SceneObject*> objects;
            SceneRuntime::PreOrder(root.get(), objects);
            for (SceneObject* o : objects)
                if (o->name() == nameOrPath && o->activeInHierarchy()) return Ref<SceneObject>(o);
        }
    }
    return {};
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    // The list holds active objects in scene order and is built in full before the first tag is
    // compared.
    for (const auto& o : detail::LoadedSceneObjects(false))
        if (o->CompareTag(tag)) return o;
    return {};
}

std::vector<Ref<SceneObject>> SceneObject::FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> out;
    for (const auto& o : detail::LoadedSceneObjects(false))
        if (o->CompareTag(tag)) out.push_back(o);
    return out;
}

// A counter and not a flag, so scopes can nest: when an inner one ends, 2 drops to 1 and the outer
// scope still holds.
TemplateScope::TemplateScope() { ++SceneRuntime::Get().templateDepth; }
TemplateScope::~TemplateScope() { --SceneRuntime::Get().templateDepth; }

} // namespace Engine

// The stored fields of SceneObject's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::SceneObject, Object)
