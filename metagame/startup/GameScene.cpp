/*
 * Builds the scene that hosts the online game and lists it under the name the metagame's reload
 * loads. One builder loads the packed settings and passes them to the other, which creates the
 * objects and fills the initializer's fields. Since the objects wake only after the builder
 * returns, those fields can be set once the component is already added.
 */
#include "metagame/startup/GameScene.h"

#include <utility>

#include "core/timer/TimerManager.h"
#include "engine/scene/DataAsset.h"
#include "game/audio/GlobalAudioContent.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "metagame/simulators/BuyShopItemServerSimulator.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/simulators/EventSimulator.h"
#include "metagame/simulators/ModifyPreyNamesServerSimulator.h"
#include "metagame/simulators/ShowLevelUpServerSimulator.h"
#include "metagame/startup/MetagameInitializer.h"
#include "metagame/startup/WindowTemplates.h"

namespace Tarsk {

namespace {

// Adding and disabling happen in one statement, before the scene's objects wake, so the component
// is already off by then; the object itself is left as created.
template <class T> void DisabledMember(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<T>()->SetEnabled(false);
}

} // namespace

void BuildGameScene(Engine::Ref<Project::Settings::GameSettings> settings,
                    Engine::Ref<Project::Settings::MinigameSettings> minigameSettings) {
    Views::RegisterGameWindowTemplates();
    auto game = Engine::SceneObject::Create("Game");
    auto initializer = game->AddComponent<MetagameInitializer>();
    initializer->settings = std::move(settings);
    initializer->minigameSettings = std::move(minigameSettings);
    auto uiRoot = Engine::SceneObject::CreateUI("UIRoot", game->transform());
    uiRoot->AddComponent<Engine::Canvas>();
    uiRoot->AddComponent<Engine::GraphicRaycaster>();
    initializer->uiRoot = uiRoot->transform();

    auto simulators = Engine::SceneObject::Create("ServerSimulator", game->transform());
    // The field holds a plain component. RootContext casts it to IServerSimulator and throws when
    // that fails, so whatever is added here must implement that interface.
    initializer->serverSimulator = simulators->AddComponent<Systems::ComplexServerSimulator>();
    DisabledMember<Simulator::BuyShopItemServerSimulator>("BuyShopItem", simulators->transform());
    DisabledMember<Code::Simulator::ModifyPreyNamesServerSimulator>("ModifyPreyNames", simulators->transform());
    DisabledMember<Code::Simulator::ShowLevelUpServerSimulator>("ShowLevelUp", simulators->transform());
    DisabledMember<Code::Metagame::EventSimulator>("Events", simulators->transform());

    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::SceneObject::Create("TimerManager")->AddComponent<ZEV::Timer::TimerManager>();
}

void BuildGameScene() {
    BuildGameScene(Code::Audio::LoadGameSettings(),
                   Engine::DataAsset::Load<Project::Settings::MinigameSettings>("settings/MinigameSettings"));
}

// The lambda picks the overload without arguments, so the packed settings are loaded again at each
// build of the scene.
int AddGameScene() {
    return Engine::SceneManager::AddBuildScene(Systems::Metagame::ReloadScene, [] { BuildGameScene(); });
}

int AddGameScene(Engine::Ref<Project::Settings::GameSettings> settings,
                 Engine::Ref<Project::Settings::MinigameSettings> minigameSettings) {
    // Captured by copy, so the handles outlive this call and each build, a reload's included,
    // receives the same settings.
    return Engine::SceneManager::AddBuildScene(Systems::Metagame::ReloadScene, [settings, minigameSettings] {
        BuildGameScene(settings, minigameSettings);
    });
}

} // namespace Tarsk
