/*
 * Fills the hunt's context with the systems a hunt runs on. The constructor keeps both settings
 * and hands over the one signal the context needs, so AddSignals has nothing left to do.
 * AddSystems first borrows the shared systems from the parent and then creates the hunt's own,
 * passing the minigame settings to those that take them.
 */
#include "minigame/flow/Minigame.h"

#include <utility>

#include "game/audio/IAudioSystem.h"
#include "game/content/IContentSystem.h"
#include "game/context/ApplicationSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/ISettingsSystem.h"
#include "game/context/LogSystem.h"
#include "game/context/Pool.h"
#include "game/context/ResourceSystem.h"
#include "game/context/TemplateSystem.h"
#include "game/context/WebRequestSystem.h"
#include "game/hunt/MinigamePreySystem.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/ScoringSystem.h"
#include "minigame/location/ChannelSystem.h"
#include "minigame/location/LightingSystem.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/PathSystem.h"
#include "minigame/location/QualitySystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/shooting/ShootingSystem.h"

namespace Tarsk::Systems {

Minigame::Minigame(Engine::Ref<Project::Settings::GameSettings> settings,
                   Engine::Ref<Project::Settings::MinigameSettings> minigameSettings,
                   std::shared_ptr<UxTransparencyChangedSignal> uxTransparencyChangedSignal)
    : minigameSettings(std::move(minigameSettings)), settings(std::move(settings)) {
    // In this body the parameter names hide the members, and both settings parameters have already
    // been moved from; read the settings through the accessors.
    Signals().Add<UxTransparencyChangedSignal>(std::move(uxTransparencyChangedSignal));
}

void Minigame::AddSignals() {}

void Minigame::AddSystems() {
    // Each of these look-ups needs the parent context to provide the system.
    AddFromParent<IContentSystem>();
    AddFromParent<ILockitSystem>();
    AddFromParent<LogSystem>();
    AddFromParent<TemplateSystem>();
    AddFromParent<Utils::Pool>();
    AddFromParent<ISettingsSystem>();
    AddFromParent<IAudioSystem>();

    Add<IMinigamePreySystem>(std::make_shared<MinigamePreySystem>());
    // Input takes the settings part by value rather than the whole asset, so default input
    // settings stand in when the asset is null. The location and shooting systems receive the
    // reference itself, null or not.
    Add<InputSystem>(std::make_shared<InputSystem>(minigameSettings ? minigameSettings->input
                                                                    : Project::Settings::InputSettings{}));
    Add<LocationSystem>(std::make_shared<LocationSystem>(minigameSettings));
    Add<ScoringSystem>(std::make_shared<ScoringSystem>());
    Add<LightingSystem>(std::make_shared<LightingSystem>());
    Add<IShootingSystem>(std::make_shared<ShootingSystem>(minigameSettings));
    Add<PathSystem>(std::make_shared<PathSystem>());
    Add<QualitySystem>(std::make_shared<QualitySystem>());
    Add<IResourceSystem>(std::make_shared<ResourceSystem>());
    Add<IWebRequestSystem>(std::make_shared<WebRequestSystem>());
    Add<ApplicationSystem>(std::make_shared<ApplicationSystem>());
    Add<ChannelSystem>(std::make_shared<ChannelSystem>());
    // Starts from the default seed 0; a hunt that needs another sequence has to call Reseed before
    // the first draw.
    Add<HuntRandom>(std::make_shared<HuntRandom>());
}

} // namespace Tarsk::Systems
