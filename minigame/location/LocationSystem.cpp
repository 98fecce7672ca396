/*
 * Opens a location in steps: load the scene, look up its controllers, pass them to the channel,
 * input and camera code, then warm up the prey and raise `loaded`. The camera model is made at
 * creation and reused for each location. Separately, a transparency signal enables or disables the
 * cameras and lights of the loaded scene.
 */
#include "minigame/location/LocationSystem.h"

#include "engine/base/Debug.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/context/IContext.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "minigame/location/ChannelSystem.h"
#include "minigame/shooting/InputSystem.h"

namespace Tarsk::Systems {

LocationSystem::LocationSystem(Engine::Ref<Project::Settings::MinigameSettings> settings)
    : settings(std::move(settings)) {
    loaded += [] {};
}

void LocationSystem::CreateImpl(const std::shared_ptr<IContext>& context) {
    System::CreateImpl(context);
    // Without settings the model starts with an empty culling mask and a field of view of 30.
    int mask = settings ? settings->preparation.camera.cullingMask : 0;
    float fov = settings ? settings->input.baseFocalLength : 30.0f;
    CameraModel = std::make_shared<Model::LocationCameraModel>(mask, MinigamePhase::Preparation, fov);
}

Engine::Task<> LocationSystem::InitImpl() {
    // The signal is shared with the parent context, which outlives this system: the subscription goes
    // with the system.
    if (auto context = Context())
        if (auto signal = context->Signals().Get<UxTransparencyChangedSignal>())
            uxTransparency = signal->Subscribe(Engine::Delegate<const bool&>(
                [this](const bool& isTransparent) { OnUxTransparencyChanged(isTransparent); }));
    co_return;
}

// The location is taken by value because it is read again after the scene load has suspended the
// coroutine.
Engine::Task<> LocationSystem::LoadLocation(LocationContentModel location) {
    std::shared_ptr<IContext> context = Context();
    if (!context) throw Engine::InvalidOperationException("LocationSystem is not created in a context");
    std::string key = location.assetBundle ? location.assetBundle->assetName : std::string();
    Engine::Scene loadedScene = co_await context->LoadScene(key, Engine::LoadSceneMode::Additive);
    scene = loadedScene;
    Engine::SceneManager::SetActiveScene(scene);

    // Wraps the raw pointer of a shared one in the engine's reference type, so these members take
    // no share in ownership.
    auto asRef = [](const auto& shared) {
        using T = typename std::decay_t<decltype(shared)>::element_type;
        return Engine::Ref<T>(shared.get());
    };
    PlayerController = asRef(context->Get<Controllers::PlayerController>());
    LightingData = asRef(context->Get<Controllers::LightingData>());
    PreySystem = context->Get<IMinigamePreySystem>();
    // The concrete type is asked for only when nothing is found under the interface.
    if (!PreySystem) PreySystem = context->Get<MinigamePreySystem>();
    CameraController = asRef(context->Get<Controllers::LocationCameraController>());

    // Reset first, so a scene without a barrier does not keep the previous location's. That case
    // is logged and loading goes on.
    BarrierController = nullptr;
    if (auto barrierObject = Engine::SceneObject::FindWithTag("Barrier"))
        BarrierController = barrierObject->GetComponent<Controllers::BarrierController>();
    if (!BarrierController) Engine::Debug::LogError(MissingBarrierError);

    if (auto channelSystem = context->Get<ChannelSystem>())
        channelSystem->Load(Engine::Object::FindObjectsOfType<Controllers::ChannelController>());

    if (auto input = context->Get<InputSystem>())
        input->Load(Engine::Object::FindObjectOfType<Engine::CameraBrain>());

    if (CameraController) CameraController->Setup(CameraModel);

    // Set before the pre-warming suspends, so Current can already name the new location while
    // `loaded` is still to come.
    Current = location;

    if (PreySystem) {
        // Cleared before warming up, so that the clearing cannot drop what the new location has
        // just prepared.
        PreySystem->Clear();
        std::string id = location.id.value_or(std::string());
        co_await PreySystem->PrewarmAllCurrentLocationPreys(std::move(id));
    }
    // Comes last: an exception from the scene load or the pre-warming skips it.
    loaded();
}

void LocationSystem::OnUxTransparencyChanged(bool isTransparent) {
    // A signal that arrives before a location is loaded has no effect and is not remembered for
    // later.
    if (!scene.IsValid() || !scene.isLoaded()) return;
    scene.GetRootObjects(roots);
    for (const auto& root : roots) {
        if (!root) continue;
        root->GetComponentsInChildren<Engine::Camera>(false, cameras);
        root->GetComponentsInChildren<Engine::Light>(false, lights);
        // Both lists are refilled for each root, so they are switched before the loop moves on.
        for (const auto& camera : cameras) camera->SetEnabled(isTransparent);
        for (const auto& light : lights) light->SetEnabled(isTransparent);
    }
}

} // namespace Tarsk::Systems
