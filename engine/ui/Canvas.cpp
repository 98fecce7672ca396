/*
 * Keeps screen-space root canvases matched to the screen and finds the root canvas and event
 * camera for nested ones. Enabling a canvas enters it in a shared list, the layout phase walks
 * that list through FitRootCanvases, and a setter that affects placement refits its canvas at
 * once. Placement goes through Fit, which leaves nested, disabled and world-space canvases alone,
 * so its callers need no checks of their own.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <vector>

#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/app/Screen.h"
#include "engine/base/SnapshotBuffer.h"
#include "engine/ui/UiRuntime.h"

namespace Engine {

namespace {
// The enabled canvases, so the layout phase fits root canvases without walking the scene. A disabled
// one leaves a hole (each canvas knows its slot), closed before the next fitting.
struct CanvasList {
    // The index of an entry is its canvas's enabledSlot_, so entries may move only where the slots
    // are renumbered too.
    std::vector<Ref<Canvas>> items;
    std::size_t holes = 0;
};
CanvasList& EnabledCanvases() {
    static CanvasList canvases;
    return canvases;
}
constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
} // namespace

Canvas::Canvas() {
    SetRunInEditMode(true);
    detail::UiRuntime::Get();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    Fit();
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    worldCamera_ = camera;
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    Fit();
}

void Canvas::SetScaleFactor(float factor) {
    // The negated comparison refuses NaN as well; Fit divides the screen size by this factor.
    if (!(factor > 0)) throw ArgumentOutOfRangeException("The canvas scale factor must be above 0.");
    scaleFactor_ = factor;
    Fit();
}

bool Canvas::isRootCanvas() const {
    for (Ref<Transform> p = transform()->parent(); p; p = p->parent())
        if (detail::HasActiveComponent<Canvas>(p->owner())) return false;
    return true;
}

Ref<Canvas> Canvas::rootCanvas() const {
    // Each active canvas met on the way up replaces the last, so the topmost one wins; with none
    // above, the canvas is its own root.
    Ref<Canvas> root(const_cast<Canvas*>(this));
    for (Ref<Transform> p = transform()->parent(); p; p = p->parent())
        detail::ForEachActiveComponent<Canvas>(p->owner(), [&root](Canvas& canvas) { root = Ref<Canvas>(&canvas); });
    return root;
}

Ref<Camera> Canvas::eventCamera() const {
    Ref<Canvas> root = rootCanvas();
    // The root's mode and camera decide; those set on a nested canvas are ignored.
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return {};
    return root->worldCamera_;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

void Canvas::FitRootCanvases() {
    // Fitting reports dimension changes, whose handlers may enable or disable canvases.
    CanvasList& list = EnabledCanvases();
    // With slots 0, 1, 2 and the middle canvas disabled, the third moves to slot 1. Renumbering
    // must come before any Fit, because a handler that disables a canvas finds its entry by slot.
    if (list.holes > 0) {
        std::erase_if(list.items, [](const Ref<Canvas>& c) { return !c; });
        for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i]->enabledSlot_ = i;
        list.holes = 0;
    }
    static std::vector<Ref<Canvas>> spare;
    // Walks a copy, since a canvas enabled by a handler is appended to the live list and could
    // move its storage.
    detail::SnapshotBuffer<Ref<Canvas>> canvases(spare, list.items);
    for (const auto& canvas : canvases.items)
        if (canvas) canvas->Fit();
}

void Canvas::OnEnable() {
    CanvasList& list = EnabledCanvases();
    if (enabledSlot_ == kNotListed) {
        enabledSlot_ = list.items.size();
        list.items.push_back(Ref<Canvas>(this));
    }
    Fit();
}

void Canvas::OnDisable() {
    CanvasList& list = EnabledCanvases();
    if (enabledSlot_ != kNotListed && enabledSlot_ < list.items.size() && list.items[enabledSlot_].identity() == this) {
        // Emptied rather than erased, so the slots of the canvases behind it stay right.
        list.items[enabledSlot_] = Ref<Canvas>();
        ++list.holes;
    }
    enabledSlot_ = kNotListed;
    tracker_.Clear();
}

void Canvas::Fit() {
    // Released before the checks, so a canvas that has become nested or world-space no longer
    // drives its rectangle.
    tracker_.Clear();
    if (!isActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    Ref<RectTransform> rect = rectTransform();
    if (!rect) return;
    tracker_.Add(this, rect, DrivenProperties::All);
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // A 1920 x 1080 screen with factor 2 gives a 960 x 540 rectangle drawn at scale 2.
    Vector2 size = screen / scaleFactor_;
    float scale = scaleFactor_;
    // Only what differs is written: each write of a size reports a dimension change.
    if (rect->anchorMin() != Vector2(0.5f, 0.5f)) rect->SetAnchorMin({0.5f, 0.5f});
    if (rect->anchorMax() != Vector2(0.5f, 0.5f)) rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
    if (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_) {
        const Camera& camera = *worldCamera_;
        Ref<Transform> eye = camera.transform();
        // The height of the camera's view at the plane: a 60 degree field of view at distance 100
        // gives 2 * 100 * tan(30°), about 115.5 units. Divided by the rectangle's height, it
        // becomes the scale, replacing scaleFactor.
        float viewHeight = camera.orthographic()
                               ? 2 * camera.orthographicSize()
                               : 2 * planeDistance_ * std::tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
        scale = viewHeight / size.y;
        rect->SetRotation(eye->rotation());
        rect->SetLocalScale({scale, scale, scale});
        rect->SetPosition(eye->position() + eye->forward() * planeDistance_);
        return;
    }
    rect->SetRotation(Quaternion::identity());
    rect->SetLocalScale({scale, scale, scale});
    // With the pivot in the middle, this puts the lower left corner at the world origin.
    rect->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
}

} // namespace Engine

// The stored fields of Canvas's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Canvas, Behaviour, renderMode_, worldCamera_, planeDistance_, scaleFactor_,
                             sortingOrder_)
