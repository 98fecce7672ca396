/*
 * Keeps the enabled virtual cameras in one shared registry and picks the live one by scanning it
 * on each request. Nothing is cached, so a changed priority counts from the next call to Live().
 */
#include "engine/cameras/VirtualCamera.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace Engine {

namespace {
struct Registry {
    std::vector<VirtualCamera*> enabled;
    long long activations = 0;
};
Registry& Cameras() {
    static Registry* registry = [] {
        auto* r = new Registry(); // lives for the process: the reset hook points at it
        // Assigns in place, so the captured pointer stays valid while the list empties and the
        // counter restarts.
        Application::AddResetHook([r] { *r = Registry(); });
        return r;
    }();
    return *registry;
}
} // namespace

void VirtualCamera::OnEnable() {
    auto& r = Cameras();
    activation_ = ++r.activations;
    r.enabled.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Cameras().enabled, this); }

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : Cameras().enabled) {
        // Activation numbers are handed out once each, so ties always resolve: at equal priority
        // 10, activation 2 beats 1.
        if (!best || c->priority_ > best->priority_ || (c->priority_ == best->priority_ && c->activation_ > best->activation_))
            best = c;
    }
    return best ? Ref<VirtualCamera>::FromObject(best) : Ref<VirtualCamera>();
}

} // namespace Engine

// The stored fields of VirtualCamera's types.
ENGINE_DEFINE_FIELDS(::Engine::LensSettings, FieldOfView, NearClipPlane, FarClipPlane, OrthographicSize)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::VirtualCamera, Behaviour, priority_, lens_)
