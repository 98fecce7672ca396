/*
 * Forwards a component's lookups, name and tag to the scene object that owns it.
 */
#include "engine/scene/Component.h"

namespace Engine {

Ref<SceneObject> Component::sceneObject() const { return Ref<SceneObject>(owner_); }

Ref<Transform> Component::transform() const { return owner_ ? owner_->transform() : Ref<Transform>(); }

Ref<RectTransform> Component::rectTransform() const { return owner_ ? owner_->rectTransform() : Ref<RectTransform>(); }

// A component has no name of its own while owned: SetName renames the object, and so every
// component on it. The Object name serves only while there is no owner.
const std::string& Component::name() const { return owner_ ? owner_->name() : Object::name(); }

void Component::SetName(std::string name) {
    if (owner_)
        owner_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

// Needs an owner, as do CompareTag and GetComponent below.
const std::string& Component::tag() const { return owner_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

Ref<Component> Component::GetComponent(const Type& type) const { return owner_->GetComponent(type); }

} // namespace Engine

// The stored fields of Component's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Component, Object)
