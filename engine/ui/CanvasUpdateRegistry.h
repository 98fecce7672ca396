#pragma once
// The queues of the canvas rebuild, run once per frame in the layout phase (and at once by
// Canvas::ForceUpdateCanvases):
//   layout:   every queued layout element, shallowest transform first, gets Rebuild(PreLayout), then
//             all Rebuild(Layout), then all Rebuild(PostLayout); then LayoutComplete
//   graphics: every queued graphic gets Rebuild(PreRender), then all Rebuild(LatePreRender); then
//             GraphicUpdateComplete
// An element is queued once per queue. A registration made while its queue is being rebuilt waits for
// the next rebuild (ours: engines refuse it; waiting loses nothing). Elements whose object was
// destroyed are dropped. A Rebuild that throws is logged and the others go on.
#include "engine/scene/Ref.h"

namespace Engine {

class Transform;

enum class CanvasUpdate {
    PreLayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
    MaxUpdateValue = 5,
};

class ICanvasElement {
public:
    ICanvasElement() = default;
    // A copy is not queued where the original is.
    ICanvasElement(const ICanvasElement&) {}
    ICanvasElement& operator=(const ICanvasElement&) { return *this; }
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
    // The element's transform (its depth orders the layout queue); none when it is gone.
    virtual Ref<Transform> canvasElementTransform() const = 0;

private:
    friend class CanvasUpdateRegistry;
    // Where the registry holds it, per queue (layout, graphics) and list (this rebuild, the next), so
    // registering and removing need no search. -1: not there.
    int registrySlots_[2][2] = {{-1, -1}, {-1, -1}};
};

class CanvasUpdateRegistry {
public:
    // Both return false when the element was already waiting in that queue. An element that is an
    // engine object is held weakly; any other element must stay alive until it is unregistered or
    // rebuilt.
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
        return RegisterCanvasElementForLayoutRebuild(element);
    }
    static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
        return RegisterCanvasElementForGraphicRebuild(element);
    }
    // Removes it from both queues, also from what waits for the next rebuild.
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);

    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    // Runs both queues now; does nothing when called from inside a rebuild.
    static void PerformUpdate();

    // Engine use.
    static void ResetForTests();
    struct Queue;

private:
    static int& SlotOf(ICanvasElement* element, int queue, int list) { return element->registrySlots_[queue][list]; }
};

} // namespace Engine
