#pragma once
// What the location camera shows: the layers it draws, the hunt's phase and a field of view per phase.
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "game/content/MinigamePhase.h"
#include "game/content/WeaponContentModel.h"

namespace Tarsk::Model {

class LocationCameraModel {
public:
    struct CameraPhaseModel {
        Systems::MinigamePhase Phase{};
        float Fov = 0;
    };

    // One phase model per phase at the default field of view, then Update(cullingMask, phase).
    LocationCameraModel(int cullingMask, Systems::MinigamePhase phase, float defaultFov);
    LocationCameraModel(const LocationCameraModel&) = delete;
    LocationCameraModel& operator=(const LocationCameraModel&) = delete;

    Engine::Event<LocationCameraModel&> update;

    int CullingMask() const { return cullingMask; }
    Systems::MinigamePhase Phase() const { return phase; }
    // None for a phase without a model.
    const CameraPhaseModel* PhaseModel(Systems::MinigamePhase phase) const;
    const std::map<Systems::MinigamePhase, CameraPhaseModel>& CameraPhaseModels() const { return cameraPhaseModels; }

    void Update(int cullingMask, Systems::MinigamePhase phase);
    // The weapon's fields of view, in list order; phases it does not name keep theirs.
    void Update(const std::vector<Content::Model::Weapons::CameraPhaseContentModel>& cameraPhaseContentModels);

private:
    int cullingMask = 0;
    Systems::MinigamePhase phase{};
    std::map<Systems::MinigamePhase, CameraPhaseModel> cameraPhaseModels;
};

} // namespace Tarsk::Model
