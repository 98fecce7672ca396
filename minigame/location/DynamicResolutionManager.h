#pragma once
// Sets the render pipeline's render scale every frame from the dynamic resolution state. Inside the
// authoring tool it runs only when enableInEditor is set. Settings that break the asset's limits are
// logged once when the manager starts; the manager then does nothing per frame.
#include <optional>

#include "engine/scene/Behaviour.h"
#include "minigame/location/DynamicResolutionSettings.h"

namespace ZEV::DynamicResolution {

class DynamicResolutionManager : public Engine::Behaviour {
public:
    DynamicResolutionManager() = default;

    Engine::Ref<DynamicResolutionSettings> settings;
    bool enableInEditor = false;

    // None before the start and when the settings were refused.
    const std::optional<DynamicResolutionState>& State() const { return state; }

    ENGINE_DECLARE_FIELDS(DynamicResolutionManager)

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<DynamicResolutionState> state;
};

} // namespace ZEV::DynamicResolution
