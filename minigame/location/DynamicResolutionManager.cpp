/*
 * Creates the scaling state once in Start, then lets the settings update it each frame and copies
 * the resulting scale to the render pipeline. An empty state turns the per-frame work off.
 */
#include "minigame/location/DynamicResolutionManager.h"

#include <exception>
#include <string>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/render/GraphicsSettings.h"

namespace ZEV::DynamicResolution {

void DynamicResolutionManager::Start() {
    try {
        // Thrown inside the try so that missing settings end in the same log line as refused ones.
        if (!settings) throw Engine::ArgumentNullException("settings");
        state.emplace(settings->NewState());
    } catch (const std::exception& e) {
        std::string line = "DynamicResolutionManager.Start: ";
        line += e.what();
        Engine::Debug::LogError(line);
    }
}

void DynamicResolutionManager::Update() {
    if (Engine::Application::isEditor() && !enableInEditor) return;
    if (!state || !settings) return;
    settings->UpdatePerformanceLevel(*state);
    // With another pipeline type the state still advances, but no scale is applied.
    if (auto pipeline = Engine::GraphicsSettings::currentRenderPipeline().Cast<Engine::ForwardPipelineAsset>())
        pipeline->SetRenderScale(state->renderScale);
}

} // namespace ZEV::DynamicResolution

// The stored fields of DynamicResolutionManager's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::DynamicResolution::DynamicResolutionManager, Engine::Behaviour, settings,
                             enableInEditor)
