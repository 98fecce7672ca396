/*
 * Holds the camera values of a location and raises `update` after each change, passing itself so
 * that listeners read the new state.
 */
#include "minigame/location/LocationCameraModel.h"

namespace Tarsk::Model {

using Systems::MinigamePhase;

LocationCameraModel::LocationCameraModel(int cullingMask, MinigamePhase phase, float defaultFov) {
    update += [](LocationCameraModel&) {};
    for (MinigamePhase p : {MinigamePhase::Preparation, MinigamePhase::Stealth, MinigamePhase::Rush,
                            MinigamePhase::Cutscene, MinigamePhase::End})
        cameraPhaseModels[p] = CameraPhaseModel{p, defaultFov};
    // Runs once the phase models are filled, so the first raise already sees a complete model.
    Update(cullingMask, phase);
}

const LocationCameraModel::CameraPhaseModel* LocationCameraModel::PhaseModel(MinigamePhase p) const {
    auto found = cameraPhaseModels.find(p);
    return found == cameraPhaseModels.end() ? nullptr : &found->second;
}

void LocationCameraModel::Update(int mask, MinigamePhase p) {
    cullingMask = mask;
    phase = p;
    update(*this);
}

void LocationCameraModel::Update(
    const std::vector<Content::Model::Weapons::CameraPhaseContentModel>& cameraPhaseContentModels) {
    for (const auto& entry : cameraPhaseContentModels) {
        // Indexing adds a model for a phase that has none. If a phase is listed twice, the later
        // field of view wins.
        auto& model = cameraPhaseModels[entry.phase];
        model.Phase = entry.phase;
        model.Fov = entry.fov;
    }
    // Raised once after the whole list, even when it is empty.
    update(*this);
}

} // namespace Tarsk::Model
