/*
 * Keeps one process-wide record that the static getters and setters all reach through S(), which
 * creates it on first use.
 */
#include "engine/render/LightmapSettings.h"

#include "engine/app/Application.h"

namespace Engine {

namespace {
struct State {
    std::vector<LightmapData> lightmaps;
    LightmapsMode mode = LightmapsMode::NonDirectional;
    Ref<LightProbes> probes;
};

State& S() {
    static State* state = [] {
        auto* s = new State(); // lives for the process: the reset hook points at it
        // Registered once, with the record's creation. Assigning a fresh State in place keeps the
        // address valid for S() and the hook while restoring NonDirectional and dropping the
        // lightmaps and probes.
        Application::AddResetHook([s] { *s = State(); });
        return s;
    }();
    return *state;
}
} // namespace

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return S().lightmaps;
}
void LightmapSettings::SetLightmaps(std::vector<LightmapData> lightmaps) {
    S().lightmaps = std::move(lightmaps);
}
LightmapsMode LightmapSettings::lightmapsMode() {
    return S().mode;
}
void LightmapSettings::SetLightmapsMode(LightmapsMode mode) {
    S().mode = mode;
}
Ref<LightProbes> LightmapSettings::lightProbes() {
    return S().probes;
}
void LightmapSettings::SetLightProbes(const Ref<LightProbes>& probes) {
    S().probes = probes;
}

} // namespace Engine
