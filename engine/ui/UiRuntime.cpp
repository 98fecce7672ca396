#include "engine/ui/UiRuntime.h"

#include "engine/app/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::detail {

RectTransform* ActiveChildRectAt(const Transform& transform, int index) {
    const Transform* child = transform.ChildForWalk(index);
    const RectTransform* rect = child ? child->AsRectTransform() : nullptr;
    // The children are the caller's to change: only the walk that found them is const.
    return rect && !rect->IsDestroyed() && rect->owner()->activeInHierarchy() ? const_cast<RectTransform*>(rect) : nullptr;
}

UiRuntime& UiRuntime::Get() {
    static UiRuntime* runtime = new UiRuntime(); // lives for the process: hooks point at it
    return *runtime;
}

UiRuntime::UiRuntime() {
    Application::AddFrameHook(FramePhase::Input, 0, [] { EventSystem::ProcessInjectedInput(); });
    Application::AddFrameHook(FramePhase::Layout, 0, [] { RunLayoutPhase(); });
    Application::AddResetHook([] { Reset(); });
}

void UiRuntime::RunLayoutPhase() {
    Canvas::FitRootCanvases();
    LayoutGroup::DetectChildrenChanges();
    CanvasUpdateRegistry::PerformUpdate();
}

void UiRuntime::Reset() {
    // The registry first: it holds raw pointers to the rebuilders.
    CanvasUpdateRegistry::ResetForTests();
    LayoutRebuilder::ResetForTests();
    LayoutGroup::ResetForTests();
}

} // namespace Engine::detail
