#pragma once
// Settings for the UI below an object: alpha multiplies the alphas of the groups above (up to and
// including a group that ignores its parent groups); interactable and blocksRaycasts hold only when
// every such group allows them. Only enabled groups on active objects count. A change tells the UI
// behaviours of the subtree (OnCanvasGroupChanged).
#include "engine/scene/Behaviour.h"

namespace Engine {

class CanvasGroup : public Behaviour {
public:
    CanvasGroup();

    // Clamped to 0..1.
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // What the groups above (and on) the object allow.
    static bool AllowsInteraction(const SceneObject* object);
    static bool AllowsRaycasts(const SceneObject* object);
    static float CombinedAlpha(const SceneObject* object);

    ENGINE_DECLARE_FIELDS(CanvasGroup)

protected:
    void OnEnable() override { NotifyChanged(); }
    void OnDisable() override { NotifyChanged(); }

private:
    void NotifyChanged();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace Engine
