#pragma once
// Finds the graphics of its canvas under a screen point: raycast targets whose rectangle contains
// the point and that let the ray hit (active, enabled, canvas groups blocking raycasts), topmost
// first (later in scene order is drawn above). Graphics below a nested canvas with its own raycaster
// belong to that one.
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class GraphicRaycaster : public UIBehaviour {
public:
    GraphicRaycaster() = default;

    Ref<Canvas> canvas() const { return GetComponent<Canvas>(); }
    Ref<Camera> eventCamera() const;
    // Appends the hits, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    ENGINE_DECLARE_FIELDS(GraphicRaycaster)
};

} // namespace Engine
