/*
 * Collects the graphics under a pointer for one canvas and appends them to a list shared with
 * other raycasters. Raycast walks the graphics below it, keeps those it owns that pass the hit
 * tests, and sorts them before appending; EventSystem::RaycastAll then merges the hits of several
 * raycasters.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

Ref<Camera> GraphicRaycaster::eventCamera() const {
    Ref<Canvas> c = canvas();
    return c ? c->eventCamera() : Ref<Camera>();
}

namespace {
// The raycaster that owns the graphic: the nearest one above it on a canvas.
const GraphicRaycaster* OwningRaycaster(const Graphic& graphic) {
    // The climb starts at the graphic itself and passes over raycasters that are disabled or have
    // no canvas, so graphics below such a one fall to the next raycaster further up.
    for (Ref<Transform> t = graphic.transform(); t; t = t->parent())
        for (const auto& raycaster : t->GetComponents<GraphicRaycaster>())
            if (raycaster->isActiveAndEnabled() && raycaster->canvas()) return raycaster.get();
    return nullptr;
}
} // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Ref<Canvas> c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    Ref<Camera> camera = eventCamera();
    Vector2 point = eventData.position();
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (const auto& graphic : GetComponentsInChildren<Graphic>()) {
        // Counted before the filters, so depth is the place in the whole walk: if the second and
        // fourth graphics are hit, their depths are 2 and 4, and 4 comes first.
        ++depth;
        if (!graphic || !graphic->raycastTarget() || OwningRaycaster(*graphic) != this) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), point, camera)) continue;
        if (!graphic->Raycast(point, camera)) continue;
        RaycastResult hit;
        hit.gameObject = graphic->sceneObject();
        hit.eventCamera = camera;
        hit.depth = depth;
        hit.sortingOrder = c->rootCanvas()->sortingOrder();
        hit.screenPosition = point;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(), point, camera,
                                                                 hit.worldPosition);
        // Without a camera the distance keeps its default of 0.
        if (camera) hit.distance = (hit.worldPosition - camera->transform()->position()).magnitude();
        hits.push_back(hit);
    }
    // Only the local hits are sorted; entries already in results stay where they are.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    results.insert(results.end(), hits.begin(), hits.end());
}

} // namespace Engine

// The stored fields of GraphicRaycaster's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::GraphicRaycaster, UIBehaviour)
