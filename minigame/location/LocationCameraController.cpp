/*
 * Keeps the scene camera and the phase cameras in step with a location camera model. Setup
 * subscribes to the model's update event, and each raise sets the culling mask, the fields of view
 * and the active phase camera. Replacing the model or destroying the controller ends the
 * subscription.
 */
#include "minigame/location/LocationCameraController.h"

#include "engine/scene/SceneObject.h"

namespace Tarsk::Controllers {

Engine::Vector3 LocationCameraController::Position() const {
    return cachedPlacement ? cachedPlacement->position() : Engine::Vector3();
}

Engine::Vector3 LocationCameraController::Forward() const {
    return cachedPlacement ? cachedPlacement->forward() : Engine::Vector3();
}

void LocationCameraController::Setup(std::shared_ptr<Model::LocationCameraModel> value) {
    // Must run before `model` is replaced, since the handle belongs to the old model's event.
    StopListening();
    model = std::move(value);
    if (!model) return;
    updateHandle = model->update.Add([this](Model::LocationCameraModel& m) { OnModelUpdate(m); });
    OnModelUpdate(*model);
}

void LocationCameraController::OnModelUpdate(Model::LocationCameraModel& m) {
    if (camera) camera->SetCullingMask(m.CullingMask());
    SetPhaseCamera(m);
}

void LocationCameraController::SetPhaseCamera(const Model::LocationCameraModel& m) {
    for (const auto& entry : cameras) {
        if (!entry.camera) continue;
        entry.camera->SetPriority(0);
        // Set for inactive cameras too; a phase without a model leaves its camera's field of view
        // unchanged.
        if (const auto* phaseModel = m.PhaseModel(entry.phase)) entry.camera->Lens().FieldOfView = phaseModel->Fov;
        // With cameras for Stealth and Rush and the phase at Rush, the first is deactivated and
        // the second activated.
        entry.camera->sceneObject()->SetActive(entry.phase == m.Phase());
    }
}

void LocationCameraController::SetPhaseCamera(Systems::MinigamePhase phase) {
    for (const auto& entry : cameras) {
        if (!entry.camera) continue;
        entry.camera->SetPriority(0);
        entry.camera->sceneObject()->SetActive(entry.phase == phase);
    }
}

void LocationCameraController::StopListening() {
    if (model && updateHandle) model->update.Remove(updateHandle);
    // Zero means not subscribed, so a repeated call removes nothing.
    updateHandle = 0;
}

void LocationCameraController::OnDestroy() { StopListening(); }

} // namespace Tarsk::Controllers

// The stored fields of LocationCameraController's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Controllers::LocationCameraController::PhaseCamera, phase, camera)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::LocationCameraController, Engine::Behaviour, cachedPlacement, camera,
                             cameras)
