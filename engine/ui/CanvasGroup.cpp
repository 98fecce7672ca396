#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

namespace {

// Calls visit(group) for each group that counts for the object, nearest first.
template <class F>
void ForEachGroup(const SceneObject* object, F&& visit) {
    if (!object) return;
    for (Ref<Transform> t = object->transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& group : t->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            visit(*group);
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

} // namespace

CanvasGroup::CanvasGroup() { SetRunInEditMode(true); }

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Mathf::Clamp01(alpha);
    if (alpha_ == alpha) return;
    alpha_ = alpha;
    NotifyChanged();
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (blocksRaycasts_ == value) return;
    blocksRaycasts_ = value;
    NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    NotifyChanged();
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts(); });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const SceneObject* object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

void CanvasGroup::NotifyChanged() {
    if (!owner() || !owner()->activeInHierarchy()) return;
    for (const auto& behaviour : GetComponentsInChildren<UIBehaviour>())
        if (behaviour) behaviour->OnCanvasGroupChanged();
}

} // namespace Engine

// The stored fields of CanvasGroup's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::CanvasGroup, Behaviour, alpha_, interactable_, blocksRaycasts_,
                             ignoreParentGroups_)
