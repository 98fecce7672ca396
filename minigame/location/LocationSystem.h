#pragma once
// Owns the open hunting location: loads its scene beside the open ones, hands the scene's controllers
// to the hunt's systems, pre-warms its prey and announces it; switches the location's cameras and
// lights off while an opaque window covers the screen.
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "game/content/LocationContentModel.h"
#include "game/context/System.h"
#include "game/hunt/MinigamePreySystem.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/location/LightingData.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationCameraModel.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/shooting/PlayerController.h"

namespace Tarsk::Systems {

class LocationSystem : public System {
public:
    using LocationContentModel = Content::Model::Locations::LocationContentModel;
    static constexpr const char* MissingBarrierError =
        "Oh my, looks like you're loading a scene without a Barrier in it! That's unexpected!";

    explicit LocationSystem(Engine::Ref<Project::Settings::MinigameSettings> settings);

    // Raised when a location has finished loading; holds one listener that does nothing.
    Engine::Event<> loaded;

    std::shared_ptr<Model::LocationCameraModel> CameraModel;
    Engine::Ref<Controllers::LocationCameraController> CameraController;
    Engine::Ref<Controllers::BarrierController> BarrierController;
    Engine::Ref<Controllers::PlayerController> PlayerController;
    std::optional<LocationContentModel> Current;
    Engine::Ref<Controllers::LightingData> LightingData;
    std::shared_ptr<IMinigamePreySystem> PreySystem;

    const Engine::Scene& LoadedScene() const { return scene; }

    Engine::Task<> LoadLocation(LocationContentModel location);
    void OnUxTransparencyChanged(bool isTransparent);

protected:
    void CreateImpl(const std::shared_ptr<IContext>& context) override;
    Engine::Task<> InitImpl() override;

private:
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    Engine::Subscription uxTransparency;
    Engine::Scene scene;
    // Scratch lists of the transparency switch, refilled in place.
    std::vector<Engine::Ref<Engine::SceneObject>> roots;
    std::vector<Engine::Ref<Engine::Camera>> cameras;
    std::vector<Engine::Ref<Engine::Light>> lights;
};

} // namespace Tarsk::Systems
