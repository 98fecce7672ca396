#include "apps/run/StandardScene.h"

#include "engine/base/Debug.h"
#include "engine/scene/Object.h"
#include "game/input/KTVRVirtualDevice.h"
#include "minigame/ground/StandardHunt.h"

namespace Ktvr::Run {

namespace Ground = Tarsk::Minigame::Ground;

// The hunt ground's settings, templates and scene as the local game's scene 0 builds them: the game's
// own prey display and the ground's sounds.
class StandardScene::Pieces {
public:
    // The log is captured while the pieces live: the online half's log lines stay out of the runner's
    // output.
    Engine::ScopedLogCapture log;

    Pieces() {
        Tarsk::Utils::KTVRVirtualDevice::Initialize();
        auto built = Ground::BuildStandardHuntSettings(Ground::StandardSound);
        settings = built.settings;
        gameSettings = built.gameSettings;
        Ground::RegisterStandardHuntTemplates({});
        Ground::RegisterStandardHuntScene();
    }

    Engine::Ref<Project::Settings::MinigameSettings> settings;
    Engine::Ref<Project::Settings::GameSettings> gameSettings;
};

StandardScene::StandardScene() : pieces(std::make_unique<Pieces>()) {}

StandardScene::~StandardScene() = default;

const Engine::Ref<Project::Settings::MinigameSettings>& StandardScene::HuntSettings() const {
    return pieces->settings;
}

const Engine::Ref<Project::Settings::GameSettings>& StandardScene::Clips() const {
    return pieces->gameSettings;
}

} // namespace Ktvr::Run
