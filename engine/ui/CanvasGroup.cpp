#include "engine/ui/CanvasGroup.h"

#include <memory>
#include <vector>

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
    // An alpha tween notifies every frame: the lists are kept and refilled. A behaviour told of the
    // change may change another group, so each nesting level has a list of its own, and the lists
    // live apart so that a new level does not move the ones being walked.
    static std::vector<std::unique_ptr<std::vector<Ref<UIBehaviour>>>> lists;
    static std::size_t depth = 0;
    if (lists.size() == depth) lists.push_back(std::make_unique<std::vector<Ref<UIBehaviour>>>());
    std::vector<Ref<UIBehaviour>>& behaviours = *lists[depth];
    owner()->GetComponentsInChildren<UIBehaviour>(false, behaviours);
    struct Level {
        std::vector<Ref<UIBehaviour>>& list;
        ~Level() {
            list.clear();
            --depth;
        }
    } level{behaviours};
    ++depth;
    for (const auto& behaviour : behaviours)
        if (behaviour) behaviour->OnCanvasGroupChanged();
}

} // namespace Engine

// The stored fields of CanvasGroup's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::CanvasGroup, Behaviour, alpha_, interactable_, blocksRaycasts_,
                             ignoreParentGroups_)
