/*
 * The fakes format an entry from their label or name and hand it to the one Script, either as a
 * plain trace line or through Script::Call, which also decides how the returned task ends. A test
 * sets up pending and failures under the same text before it triggers the call, then compares
 * Take() with the expected lines. FakeConductor supplies the windows and transitions to the
 * manager under test.
 */
#pragma once
// Scripted windows and services that write every call they get into one trace.
#include <array>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/windows/IWindowAnimation.h"
#include "ui/windows/IWindowManagerConductor.h"
#include "ui/windows/IntentDefinitionSource.h"

namespace WindowFakes {

using ZEV::WindowManager::WindowRef;
using Lines = std::vector<std::string>;

// The calls of one test, and the calls that should stay pending or fail, keyed like the trace
// ("A.OnPause", "anim").
struct Script {
    Lines trace;
    // Reading pending["A.OnPause"] is enough to hold that call back, because operator[] inserts a
    // fresh source.
    std::map<std::string, Engine::TaskCompletionSource<>> pending;
    std::map<std::string, std::exception_ptr> failures;

    // Traces first, so a call that fails or hangs is still seen. A failure wins over a pending
    // entry with the same key, and a call with neither completes at once.
    Engine::Task<> Call(const std::string& entry) {
        trace.push_back(entry);
        if (auto f = failures.find(entry); f != failures.end()) return Engine::Task<>::FromException(f->second);
        if (auto p = pending.find(entry); p != pending.end()) return p->second.Task();
        return {};
    }
    // Throws std::out_of_range if the entry was not made pending. The completed source stays in
    // the map, so later calls with this key finish at once.
    void Release(const std::string& entry) { pending.at(entry).TrySetResult(); }
    // Swaps the trace out, so the next Take() holds just what was written since.
    Lines Take() {
        Lines out;
        out.swap(trace);
        return out;
    }
};
Script& script();

std::string Label(const WindowRef& window);

// A window whose model is a string, which lets Setup show in the trace what it was given.
class FakeWindow : public Engine::Behaviour, public virtual ZEV::WindowManager::IWindow<std::string> {
public:
    std::string label;
    bool transparent = false;
    Engine::Event<> transparencyChanged;
    // Indexed by the number of the AnimationType, which therefore has to be 0 to 3. Empty slots
    // mean that the window has no animation of its own.
    std::array<std::shared_ptr<ZEV::WindowManager::ITransitionAnimation>, 4> ownTransitions{};
    std::array<std::shared_ptr<ZEV::WindowManager::IWindowAnimation>, 4> ownAnimations{};

    // Raises the event even if the value stays the same, so a test can check that listeners cope
    // with a repeat.
    void SetTransparent(bool value) {
        transparent = value;
        transparencyChanged.Invoke();
    }

    Engine::EventHandle AddTransparencyChangedListener(Engine::Delegate<> listener) override {
        return transparencyChanged.Add(std::move(listener));
    }
    bool RemoveTransparencyChangedListener(const Engine::Delegate<>& listener) override {
        return transparencyChanged.Remove(listener);
    }
    bool RemoveTransparencyChangedListener(Engine::EventHandle handle) override {
        return transparencyChanged.Remove(handle);
    }
    bool IsTransparent() const override { return transparent; }
    // Fixed, whatever the manager has done with the window.
    ZEV::WindowManager::WindowState CurrentState() const override { return ZEV::WindowManager::WindowState::Created; }
    void SetVisible(bool visible) override { script().trace.push_back(label + ".SetVisible(" + (visible ? "1)" : "0)")); }
    void SetInputEnabled(bool enabled) override { script().trace.push_back(label + ".Input(" + (enabled ? "1)" : "0)")); }
    std::shared_ptr<ZEV::WindowManager::ITransitionAnimation> GetTransitionAnimation(
        ZEV::WindowManager::AnimationType type) const override {
        // Not traced, unlike GetWindowAnimation below, so expected traces do not list this
        // question.
        return ownTransitions[static_cast<int>(type)];
    }
    std::shared_ptr<ZEV::WindowManager::IWindowAnimation> GetWindowAnimation(ZEV::WindowManager::AnimationType type) const override {
        script().trace.push_back(label + ".GetWindowAnimation(" + std::to_string(static_cast<int>(type)) + ")");
        return ownAnimations[static_cast<int>(type)];
    }
    Engine::Task<> WaitForClose() override { return {}; }
    void Setup(std::string model) override { script().trace.push_back(label + ".Setup(" + model + ")"); }

    Engine::Task<> OnSetup() override { return script().Call(label + ".OnSetup"); }
    Engine::Task<> OnEnter(Engine::CancellationToken token) override {
        // The token changes the key: a script for "B.OnEnter" matches only when the token cannot
        // be cancelled.
        return script().Call(label + (token.CanBeCanceled() ? ".OnEnter(cancellable)" : ".OnEnter"));
    }
    Engine::Task<> OnExit() override { return script().Call(label + ".OnExit"); }
    Engine::Task<> Flow() override { return script().Call(label + ".Flow"); }
    Engine::Task<> OnResume() override { return script().Call(label + ".OnResume"); }
    Engine::Task<> OnPause() override { return script().Call(label + ".OnPause"); }

protected:
    // Windows not made by FakeConductor go by their object's name.
    void Awake() override {
        // Fills in an empty label only. FakeConductor assigns its own after adding the component,
        // so its label stands in the end.
        if (label.empty()) label = name();
    }
};

// Adds nothing but a class of its own, for lookups and casts that depend on the window's type.
class OtherWindow : public FakeWindow {};
class TransparentWindow : public FakeWindow {
public:
    // Sets the flag directly, so no event is raised during construction.
    TransparentWindow() { transparent = true; }
};
class DerivedWindow : public FakeWindow {};

// Traces a run as "name Type source->target".
class FakeTransition : public ZEV::WindowManager::ITransitionAnimation {
public:
    explicit FakeTransition(std::string name_) : name(std::move(name_)) {}
    std::string name;
    Engine::Task<> Run(WindowRef source, WindowRef target, ZEV::WindowManager::TransitionType type) override {
        // For example "anim 0 none->A" for an Add into an empty stack. This whole line is the key
        // for pending and failures.
        return script().Call(name + " " + std::to_string(static_cast<int>(type)) + " " + Label(source) + "->" + Label(target));
    }
};

class FakeWindowAnimation : public ZEV::WindowManager::IWindowAnimation {
public:
    explicit FakeWindowAnimation(std::string name_) : name(std::move(name_)) {}
    std::string name;
    Engine::Task<> Run(WindowRef window) override { return script().Call(name + " " + Label(window)); }
};

// Creates windows named from `names` (then W1, W2 ...), destroys them at once, traces both; answers
// the animation `animation` (none when null) and the intents registered on `intents`.
class FakeConductor : public ZEV::WindowManager::IWindowManagerConductor {
public:
    std::deque<std::string> names;
    int created = 0;
    // When false, GetAnimation returns null and the transition has nothing to play.
    bool withAnimation = true;
    // When valid, every window is made of this class whatever was asked for.
    Engine::Type forcedType;
    ZEV::WindowManager::IntentDefinitionSource intents;

    using IWindowSource::Create;
    // Declaring this overload would hide the inherited ones of the same name, which is why the
    // using declaration above is needed.
    Engine::Task<WindowRef> Create(Engine::Type windowType) override;
    Engine::Task<> Destroy(WindowRef window) override;
    std::shared_ptr<ZEV::WindowManager::IntentDefinition<>> GetDefinitionForType(const std::string& id) const override {
        // Not traced, so intent lookups leave no line in the expected traces.
        return intents.GetDefinitionForType(id);
    }
    std::shared_ptr<ZEV::WindowManager::ITransitionAnimation> GetAnimation(
        const WindowRef& source, const WindowRef& target, ZEV::WindowManager::TransitionType type) const override;
};

} // namespace WindowFakes
