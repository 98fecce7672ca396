/*
 * Walks the transforms below this component in edit mode and has gridSettings snap the rectangles
 * it reaches.
 */
#include "ui/forms/GridSnap.h"

#include "engine/app/Application.h"

namespace ZEV::Forms {

void GridSnap::Update() {
    if (!Engine::Application::isPlaying()) SnapChildren();
}

void GridSnap::SnapChildren() {
    if (!gridSettings) return;
    Traverse(transform(), transform());
}

void GridSnap::Traverse(const Engine::Ref<Engine::Transform>& node,
                        const Engine::Ref<Engine::Transform>& root) {
    // A node that is not a rectangle is passed over, but its children are still visited.
    if (node != root)
        if (Engine::RectTransform* rect = node->AsRectTransform()) gridSettings->SnapRectTransform(*rect);
    const int count = node->childCount();
    for (int i = 0; i < count; ++i) {
        Engine::Ref<Engine::Transform> child = node->GetChild(i);
        // The test is made on children, so the root's own GridSnap does not stop the walk.
        if (child->GetComponent<GridSnap>()) continue;
        Traverse(child, root);
    }
}

} // namespace ZEV::Forms

// The stored fields of GridSnap's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::GridSnap, Engine::Behaviour, gridSettings)
