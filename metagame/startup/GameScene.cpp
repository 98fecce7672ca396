#include "metagame/startup/GameScene.h"

#include "core/timer/TimerManager.h"
#include "engine/scene/DataAsset.h"
#include "game/audio/GlobalAudioContent.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "metagame/simulators/BuyShopItemServerSimulator.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/simulators/EventSimulator.h"
#include "metagame/simulators/ModifyPreyNamesServerSimulator.h"
#include "metagame/simulators/ShowLevelUpServerSimulator.h"
#include "metagame/startup/MetagameInitializer.h"

namespace Tarsk {

namespace {

template <class T> void DisabledMember(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<T>()->SetEnabled(false);
}

} // namespace

void BuildGameScene() {
    auto game = Engine::SceneObject::Create("Game");
    auto initializer = game->AddComponent<MetagameInitializer>();
    initializer->settings = Code::Audio::LoadGameSettings();
    initializer->minigameSettings =
        Engine::DataAsset::Load<Project::Settings::MinigameSettings>("settings/MinigameSettings");
    initializer->uiRoot = Engine::SceneObject::CreateUI("UIRoot", game->transform())->transform();

    auto simulators = Engine::SceneObject::Create("ServerSimulator", game->transform());
    initializer->serverSimulator = simulators->AddComponent<Systems::ComplexServerSimulator>();
    DisabledMember<Simulator::BuyShopItemServerSimulator>("BuyShopItem", simulators->transform());
    DisabledMember<Code::Simulator::ModifyPreyNamesServerSimulator>("ModifyPreyNames", simulators->transform());
    DisabledMember<Code::Simulator::ShowLevelUpServerSimulator>("ShowLevelUp", simulators->transform());
    DisabledMember<Code::Metagame::EventSimulator>("Events", simulators->transform());

    Engine::SceneObject::Create("TimerManager")->AddComponent<ZEV::Timer::TimerManager>();
}

int AddGameScene() {
    return Engine::SceneManager::AddBuildScene(Systems::Metagame::ReloadScene, BuildGameScene);
}

} // namespace Tarsk
