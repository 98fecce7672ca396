#pragma once
// The hunt's settings asset and its per-phase part. Authored values load from JSON through the stored
// fields; members absent from the JSON keep the defaults below.
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/context/GameSettings.h"
#include "minigame/flow/ScoringViewSettings.h"
#include "minigame/location/AudioSettings.h"
#include "minigame/location/CameraSettings.h"
#include "minigame/shooting/InputSettings.h"
#include "minigame/shooting/WeaponSettings.h"

namespace Project::Settings {

struct PhaseSettings {
    CameraSettings camera;
    // Applied by the weapon model in that phase.
    float damageMultiplier = 0;
    ENGINE_DECLARE_FIELDS(PhaseSettings)
};

class MinigameSettings : public Engine::DataAsset {
public:
    // Greatest squared distance of a weak point from the view line for it to be shown.
    float distanceToShowWeakPoint = 1;
    InputSettings input;
    WeaponSettings weapon;
    PhaseSettings preparation;
    PhaseSettings stealth;
    PhaseSettings rush;
    PathSettings path;
    ScoringViewSettings scoringViewSettings;
    AudioSettings audio;
    Engine::Ref<Engine::SceneObject> dangerCamera;
    float aimAssistDistance = 5;
    // The barrier of the local game mode's hunts.
    int barrierHp = 1000;
    std::vector<Engine::Ref<Engine::SceneObject>> preyBloodVfx;
    std::vector<Engine::Ref<Engine::SceneObject>> preyBloodSplatVfx;
    float slomoDuration = 0;
    float idleSpeed = 0;

    ENGINE_DECLARE_FIELDS(MinigameSettings)
};

} // namespace Project::Settings
