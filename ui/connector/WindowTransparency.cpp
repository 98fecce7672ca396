/*
 * Runs a detached delay that reports back only if its setting still exists: the coroutine holds a
 * weak pointer to a shared slot, which the destructor clears and releases.
 */
#include "ui/connector/WindowTransparency.h"

#include "engine/tasks/Waits.h"

namespace ZEV::LibraryConnector {

namespace {
Engine::Task<> SignalAfter(float seconds, std::weak_ptr<WindowTransparency*> life, void (*signal)(WindowTransparency&)) {
    co_await Engine::Delay(seconds, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update);
    if (auto alive = life.lock(); alive && *alive) signal(**alive);
}
} // namespace

WindowTransparency::WindowTransparency() : life(std::make_shared<WindowTransparency*>(this)) {}

// Delegating first gives the copy a life slot that points at itself; sharing the original's would
// send its signal to the wrong object.
WindowTransparency::WindowTransparency(const WindowTransparency& other) : WindowTransparency() { *this = other; }

WindowTransparency& WindowTransparency::operator=(const WindowTransparency& other) {
    isTransparent = other.isTransparent;
    transparencyTime = other.transparencyTime;
    return *this;
}

WindowTransparency::~WindowTransparency() { *life = nullptr; }

void WindowTransparency::Run() {
    if (isTransparent || transparencyTime <= 0) return;
    SignalAfter(transparencyTime, life, [](WindowTransparency& self) {
        // Set before the event is raised, so listeners that read IsAfterTransparencyTime during
        // the call see true.
        self.isAfterTransparencyTime = true;
        self.transparencyChanged.Invoke();
    }).Forget();
}

} // namespace ZEV::LibraryConnector

// The stored fields of WindowTransparency's types.
ENGINE_DEFINE_FIELDS(::ZEV::LibraryConnector::WindowTransparency, isTransparent, transparencyTime)
