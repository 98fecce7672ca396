#pragma once
// The root of a user interface. A root canvas (no enabled canvas above it) that renders in screen
// space covers the screen: its rectangle is the screen's size divided by scaleFactor and its scale is
// scaleFactor, so a screen pixel and a world unit of the canvas plane coincide. In camera space with
// a camera it stands planeDistance in front of that camera, scaled so that it fills the camera's
// view; without a camera it behaves as an overlay. A world-space canvas is placed like any object.
// The frame's layout phase keeps root canvases fitted to the screen before it rebuilds layouts.
#include "engine/scene/Behaviour.h"
#include "engine/render/Camera.h"

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    Canvas();

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Ref<Camera> worldCamera() const { return worldCamera_; }
    void SetWorldCamera(const Ref<Camera>& camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    // Values of 0 or below are refused (ArgumentOutOfRangeException).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // Canvases are hit in descending order of sortingOrder (see EventSystem).
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    bool isRootCanvas() const;
    Ref<Canvas> rootCanvas() const;
    // The camera events on this canvas are seen through: none for an overlay (or a camera canvas
    // without a camera).
    Ref<Camera> eventCamera() const;

    // Runs the pending layout and graphic rebuilds now.
    static void ForceUpdateCanvases();

    // Engine use: fits the enabled root canvases to the screen (layout phase).
    static void FitRootCanvases();

    ENGINE_DECLARE_FIELDS(Canvas)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { Fit(); }

private:
    void Fit();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    int sortingOrder_ = 0;
    DrivenRectTracker tracker_;
    // Its place in the list of enabled canvases.
    std::size_t enabledSlot_ = static_cast<std::size_t>(-1);
};

} // namespace Engine
