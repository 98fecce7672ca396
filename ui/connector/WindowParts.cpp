/*
 * Implements the shared window behaviour on top of the component it is mixed into, from which it
 * gets the scene object. A window's life runs from StartTransparency, which starts the delay, to
 * MarkExited, which sets the final state and releases those waiting in WaitForClose. The canvas
 * group and the close source are made on first use, so a window that needs neither does not create
 * them.
 */
#include "ui/connector/WindowParts.h"

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"

namespace ZEV::LibraryConnector {

namespace {
void DoNothing() {}
} // namespace

WindowParts::WindowParts() { transparencyChanged.Add(&DoNothing); }

Engine::EventHandle WindowParts::AddTransparencyChangedListener(Engine::Delegate<> listener) {
    return transparencyChanged.Add(std::move(listener));
}
bool WindowParts::RemoveTransparencyChangedListener(const Engine::Delegate<>& listener) {
    return transparencyChanged.Remove(listener);
}
bool WindowParts::RemoveTransparencyChangedListener(Engine::EventHandle handle) { return transparencyChanged.Remove(handle); }

// IWindow is not itself a component, so the cast goes sideways through the complete object and
// succeeds only if the concrete window also derives from Component.
Engine::Component& WindowParts::WindowComponent() const {
    auto* component = dynamic_cast<const Engine::Component*>(this);
    if (!component) throw Engine::InvalidOperationException("A window has to be a component");
    return const_cast<Engine::Component&>(*component);
}

void WindowParts::SetVisible(bool visible) { WindowComponent().sceneObject()->SetActive(visible); }

void WindowParts::SetInputEnabled(bool enabled) { CanvasGroup()->SetBlocksRaycasts(enabled); }

Engine::Ref<Engine::CanvasGroup> WindowParts::CanvasGroup() {
    if (canvasGroup) return canvasGroup;
    Engine::Component& component = WindowComponent();
    canvasGroup = component.GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = component.sceneObject()->AddComponent<Engine::CanvasGroup>();
    return canvasGroup;
}

std::shared_ptr<WindowManager::ITransitionAnimation> WindowParts::GetTransitionAnimation(
    WindowManager::AnimationType animationType) const {
    return animations.GetTransitionAnimation(animationType);
}

std::shared_ptr<WindowManager::IWindowAnimation> WindowParts::GetWindowAnimation(WindowManager::AnimationType animationType) const {
    return animations.GetWindowAnimation(animationType);
}

Engine::Task<> WindowParts::WaitForClose() {
    if (!finishTaskSource) {
        finishTaskSource.emplace();
        // The exit may have come before anyone waited, when MarkExited had no source to complete;
        // without this the late wait would never end.
        if (currentState == WindowManager::WindowState::Destroyed) finishTaskSource->TrySetResult();
    }
    return finishTaskSource->Task();
}

void WindowParts::StartTransparency(Engine::Delegate<> onChanged) {
    transparency.Run();
    transparency.transparencyChanged.Add(std::move(onChanged));
}

void WindowParts::MarkExited() {
    // The state is set before the waits are released, so code resumed by the completion already
    // reads Destroyed.
    currentState = WindowManager::WindowState::Destroyed;
    if (finishTaskSource) finishTaskSource->TrySetResult();
}

} // namespace ZEV::LibraryConnector
