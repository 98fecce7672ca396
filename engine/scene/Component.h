#pragma once
// A component: a part of a scene object (its transform, renderers, behaviours ...). Made only with
// SceneObject::AddComponent; the scene object owns it. Component lookups forward to the object.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {

class Behaviour;
class RectTransform;

class Component : public Object {
public:
    Ref<SceneObject> sceneObject() const;
    Ref<Transform> transform() const;
    // None when the object has a plain Transform.
    Ref<RectTransform> rectTransform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(const Type& type) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

    // The raw owner; valid within the current call.
    SceneObject* owner() const { return owner_; }
    virtual Behaviour* AsBehaviour() { return nullptr; }

    ENGINE_DECLARE_FIELDS(Component)

protected:
    Component() = default;
    // Called by AddComponent before the component joins `object`; throws to refuse it.
    virtual void CheckCanAddTo(const SceneObject& object) const { (void)object; }

private:
    friend class SceneObject;
    friend class detail::SceneRuntime;
    SceneObject* owner_ = nullptr;
};

} // namespace Engine

#include "engine/scene/SceneObject.h"
