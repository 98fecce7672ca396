#pragma once
// The location's camera rig: the scene camera and one virtual camera per hunt phase, driven by the
// location camera model. The prey turn towards it.
#include <memory>
#include <vector>

#include "engine/cameras/VirtualCamera.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/context/ISystem.h"
#include "minigame/location/LocationCameraModel.h"

namespace Tarsk::Controllers {

class LocationCameraController : public Engine::Behaviour, public virtual Systems::ISystem {
public:
    struct PhaseCamera {
        Systems::MinigamePhase phase{};
        Engine::Ref<Engine::VirtualCamera> camera;
        ENGINE_DECLARE_FIELDS(PhaseCamera)
    };

    Engine::Ref<Engine::Transform> cachedPlacement;
    Engine::Ref<Engine::Camera> camera;
    std::vector<PhaseCamera> cameras;

    const Engine::Ref<Engine::Camera>& Camera() const { return camera; }
    // Zero once the placement is gone.
    Engine::Vector3 Position() const;
    Engine::Vector3 Forward() const;

    // Keeps the model (which must outlive this controller or be replaced), follows its update and
    // applies it at once.
    void Setup(std::shared_ptr<Model::LocationCameraModel> model);
    void SetPhaseCamera(const Model::LocationCameraModel& model);
    // Switches the active phase camera only: no field of view is set.
    void SetPhaseCamera(Systems::MinigamePhase phase);

    ENGINE_DECLARE_FIELDS(LocationCameraController)

protected:
    void OnDestroy() override;

private:
    void OnModelUpdate(Model::LocationCameraModel& model);
    void StopListening();

    std::shared_ptr<Model::LocationCameraModel> model;
    Engine::EventHandle updateHandle = 0;
};

} // namespace Tarsk::Controllers
