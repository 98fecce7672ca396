#include "apps/run/StandardScene.h"

#include "engine/base/Debug.h"
#include "engine/scene/Object.h"
#include "game/input/KTVRVirtualDevice.h"
#include "minigame/ground/StandardHunt.h"
#include "minigame/tests/support/PreyFixture.h"

namespace Ktvr::Run {

namespace Ground = Tarsk::Minigame::Ground;

// The pieces the local game's tests build: the hunt ground's settings, templates and scene, with the
// tests' recording display on the prey and recording sounds (with no log, they play nothing).
class StandardScene::Pieces {
public:
    // The log is captured while the pieces live, as it was when they were a test fixture: the online
    // half's log lines stay out of the runner's output.
    Engine::ScopedLogCapture log;

    Pieces() {
        Tarsk::Utils::KTVRVirtualDevice::Initialize();
        auto built = Ground::BuildStandardHuntSettings([](const char* label) {
            auto sound = Engine::Object::Create<Tarsk::Minigame::Testing::RecordingSound>();
            sound->label = label;
            return Engine::Ref<Tarsk::Architecture::SO::AudioEvent>(sound);
        });
        settings = built.settings;
        gameSettings = built.gameSettings;
        Ground::StandardHuntTemplates templates;
        templates.hud = [](Engine::SceneObject& hud) -> Engine::Ref<Tarsk::Controllers::PreyHUDController> {
            return hud.AddComponent<Tarsk::Minigame::Testing::RecordingHud>();
        };
        Ground::RegisterStandardHuntTemplates(templates);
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
