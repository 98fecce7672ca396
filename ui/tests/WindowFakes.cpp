/*
 * Implements the shared script, the labels used in traces, and the conductor that makes and
 * destroys real scene objects while tracing each step.
 */
#include "ui/tests/WindowFakes.h"

namespace WindowFakes {

// A function-local static, so the test files linked together share one instance, built on first
// use.
Script& script() {
    static Script s;
    return s;
}

std::string Label(const WindowRef& window) {
    if (!window) return "none";
    if (auto* fake = dynamic_cast<FakeWindow*>(window.object())) return fake->label;
    return window.object()->name();
}

Engine::Task<WindowRef> FakeConductor::Create(Engine::Type windowType) {
    // With names {"A"} two calls give "A" and then "W1": the counter moves only when the queue is
    // empty.
    std::string label = names.empty() ? "W" + std::to_string(++created) : names.front();
    if (!names.empty()) names.pop_front();
    script().trace.push_back("create " + label);
    auto object = Engine::SceneObject::Create(label);
    auto window = WindowRef::FromObject(object->AddComponent(forcedType.IsValid() ? forcedType : windowType).get());
    if (auto* fake = dynamic_cast<FakeWindow*>(window.object())) fake->label = label;
    return Engine::Task<WindowRef>::FromResult(window);
}

Engine::Task<> FakeConductor::Destroy(WindowRef window) {
    // The label is read first, since the window is gone after DestroyImmediate.
    script().trace.push_back("destroy " + Label(window));
    if (auto* component = dynamic_cast<Engine::Component*>(window.object()))
        Engine::Object::DestroyImmediate(component->sceneObject());
    return {};
}

std::shared_ptr<ZEV::WindowManager::ITransitionAnimation> FakeConductor::GetAnimation(
    const WindowRef& source, const WindowRef& target, ZEV::WindowManager::TransitionType type) const {
    script().trace.push_back("GetAnimation " + std::to_string(static_cast<int>(type)) + " " + Label(source) + "->" +
                             Label(target));
    // The request is already traced here, so a test without animations still sees it.
    if (!withAnimation) return nullptr;
    return std::make_shared<FakeTransition>("anim");
}

} // namespace WindowFakes
