#include "apps/run/StandardScene.h"

#include "game/input/KTVRVirtualDevice.h"
#include "minigame/tests/support/StandardHunt.h"

namespace Ktvr::Run {

class StandardScene::Pieces : public Tarsk::Minigame::Testing::StandardHuntTest {
public:
    void TestBody() override {}

    void Build() {
        Tarsk::Utils::KTVRVirtualDevice::Initialize();
        BuildSettings();
        RegisterTemplates();
        RegisterScene();
    }

    using StandardHuntTest::gameSettings;
    using StandardHuntTest::settings;
};

StandardScene::StandardScene() : pieces(std::make_unique<Pieces>()) { pieces->Build(); }

StandardScene::~StandardScene() = default;

const Engine::Ref<Project::Settings::MinigameSettings>& StandardScene::HuntSettings() const { return pieces->settings; }

const Engine::Ref<Project::Settings::GameSettings>& StandardScene::Clips() const { return pieces->gameSettings; }

} // namespace Ktvr::Run
