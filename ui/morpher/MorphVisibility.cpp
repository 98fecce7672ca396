/*
 * Gives the morpher one visibility switch that can be called repeatedly, since later calls find
 * the group that the first one added.
 */
#include "ui/morpher/MorphVisibility.h"

#include "engine/ui/CanvasGroup.h"

namespace ZEV::ObjectMorpher::detail {

void SetMorphVisible(const Engine::Ref<Engine::SceneObject>& object, bool visible) {
    if (!object) return;
    Engine::Ref<Engine::CanvasGroup> group = object->GetComponent<Engine::CanvasGroup>();
    if (!group) group = object->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(visible ? 1.0f : 0.0f);
}

} // namespace ZEV::ObjectMorpher::detail
