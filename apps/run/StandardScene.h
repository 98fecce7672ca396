#pragma once
// The standard hunt's pieces for the online scene, built as the local game's scene 0 builds them: its
// settings (the hunt's input actions, cameras, scoring view, sounds), the location scene
// "standard_hunt" (player rig, barrier, attack spots, radar), the weapon, crosshair and prey
// templates. The hunt table's content diff points the packed content's starting location, its paths,
// the carbine and the prey at these names.
#include <memory>

#include "engine/scene/Ref.h"

namespace Project::Settings {
class GameSettings;
class MinigameSettings;
} // namespace Project::Settings

namespace Ktvr::Run {

class StandardScene {
public:
    // Registers the scene and the templates and builds the settings.
    StandardScene();
    ~StandardScene();
    StandardScene(const StandardScene&) = delete;
    StandardScene& operator=(const StandardScene&) = delete;

    const Engine::Ref<Project::Settings::MinigameSettings>& HuntSettings() const;
    // The music clips of the main screen, the hunt and the reward screen.
    const Engine::Ref<Project::Settings::GameSettings>& Clips() const;

private:
    class Pieces;
    std::unique_ptr<Pieces> pieces;
};

} // namespace Ktvr::Run
