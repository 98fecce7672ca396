#pragma once
// The standard hunt ground, the game's authored hunt pieces built by code:
//
// - the location scene "standard_hunt": the player rig at the origin facing +z (yaw ±90°, pitch ±30°)
//   with the camera on its head, a barrier across z 4 to 5 with four damage stages, three attack spots
//   at (−3, 0, 8), (0, 0, 8) and (3, 0, 8) taking every tag, the radar panel;
// - the templates: the weapon (a raycast weapon that counts its shots), the crosshair, the prey of the
//   three species "p1", "p2", "p3" (model-driven, an attack blow every second, canned deaths, one weak
//   point of radius 0.3 in front of the head), the global audio sources and mixer, the hunt window;
// - the hunt settings' engine objects: the input actions bound to the virtual device, the phases'
//   cameras, the scoring view, the sounds; the music clips of the game settings.
//
// The content records that point at these names come from the content model.
#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "minigame/shooting/RaycastWeaponController.h"

namespace Engine {
class AnimatorController;
class InputActionAsset;
class SceneObject;
} // namespace Engine

namespace Project::Settings {
class GameSettings;
class MinigameSettings;
struct ScoringViewSettings;
} // namespace Project::Settings

namespace Tarsk::Architecture::SO {
class AudioEvent;
} // namespace Tarsk::Architecture::SO

namespace Tarsk::Controllers {
class PreyHUDController;
} // namespace Tarsk::Controllers

namespace Tarsk::Model {
enum class LocomotionType;
} // namespace Tarsk::Model

namespace Tarsk::Minigame::Ground {

namespace StandardHuntNames {
inline constexpr const char* Scene = "standard_hunt";
inline constexpr const char* LocationId = "loc_standard";
inline constexpr const char* Weapon = "standard_weapon";
inline constexpr const char* Crosshair = "standard_crosshair";
inline constexpr const char* Species[3] = {"p1", "p2", "p3"};
std::string PreyAsset(const std::string& species);
} // namespace StandardHuntNames

// The standard weapon: a raycast weapon that counts the shots leaving it.
class CountingRaycastWeapon : public Controllers::RaycastWeaponController {
public:
    int shots = 0;
    // Makes the next shots throw, as a failure inside a phase's step would.
    bool failShots = false;
    void Shoot(const Engine::Vector3& position, const Engine::Quaternion& rotation,
               const Engine::Vector3& direction) override;
    ENGINE_DECLARE_FIELDS(CountingRaycastWeapon)
};

// The hunt settings' engine objects.
struct StandardHuntSettings {
    Engine::Ref<Engine::InputActionAsset> actions;
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    Engine::Ref<Project::Settings::GameSettings> gameSettings;
};

// Makes the sound event of one of the hunt's cues ("hunt", "weakpoint", "weakpointKill", "stealthKill").
using SoundFactory = std::function<Engine::Ref<Architecture::SO::AudioEvent>(const char* label)>;

// The cue as the game ships it: a one-shot of a tenth of a second of silence, its clip named for the
// cue.
Engine::Ref<Architecture::SO::AudioEvent> StandardSound(const char* label);

// The input actions ("Hunt/Look", "Hunt/AimOrShoot", "Hunt/Evacuate"), cameras, damage multipliers,
// scoring view and sounds of the hunt settings; the game settings' music clips.
StandardHuntSettings BuildStandardHuntSettings(const SoundFactory& sound);

// Weights each score category into one bucket with weight 1: primary kills, secondary kills, skills
// (stealth and weak points), barrier; three combo levels.
Project::Settings::ScoringViewSettings StandardScoringView();

// The prey's state machine: a looping locomotion state with root motion, an attack state whose blow
// calls `attackEvent` halfway through each 1 s loop, a death, a stun and a scream state.
Engine::Ref<Engine::AnimatorController> PreyAnimations(const std::string& attackEvent, float rootSpeed);

// Adds the display over a prey's head to the object that carries it.
using PreyHudFactory = std::function<Engine::Ref<Controllers::PreyHUDController>(Engine::SceneObject& hud)>;

// The standard prey: hit colliders on the layer "Prey" tagged "Prey" and "WeakPoint".
Engine::Ref<Engine::SceneObject> BuildStandardPrey(Model::LocomotionType locomotion, const PreyHudFactory& hud);

struct StandardHuntTemplates {
    // None: the game's own display (PreyHUDController).
    PreyHudFactory hud;
    // Whether the prey of a species stand still (static locomotion); asked at each instantiation.
    std::function<bool(const std::string& species)> standsStill;
};

// Registers the hunt window, weapon, crosshair, prey, global audio and mixer templates.
void RegisterStandardHuntTemplates(const StandardHuntTemplates& templates);

// Registers the location scene; `withBarrier` (optional, asked at each load) leaves the barrier out
// when false.
void RegisterStandardHuntScene(std::function<bool()> withBarrier = {});

} // namespace Tarsk::Minigame::Ground
