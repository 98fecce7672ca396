/*
 * Builds the ambient clip map on demand and declares the stored fields of the settings types. The
 * cached map is not among those fields, so it is rebuilt from the clips for each settings object.
 */
#include "game/context/GameSettings.h"

namespace Project::Settings {

const GameSettings::AmbientMap& GameSettings::GetAmbientAudio() {
    using Tarsk::Code::Audio::AmbientAudio;
    // The optional tells "not built yet" apart from a built map. A clip that is not set still gets
    // its entry, holding an empty reference, so finding a key does not prove there is a clip.
    if (!ambientAudios)
        ambientAudios = AmbientMap{{AmbientAudio::MainScreen, mainScreenClip},
                                   {AmbientAudio::MiniGame, miniGameClip},
                                   {AmbientAudio::RewardScreen, rewardScreenClip}};
    // The reference points into this object and must not outlive it.
    return *ambientAudios;
}

} // namespace Project::Settings

// The stored fields of GameSettings's types.
ENGINE_DEFINE_FIELDS(::Project::Settings::LogSettings, logLevel, useRemoteConsole)
ENGINE_DEFINE_FIELDS(::Project::Settings::DebugSettings, debugLogManager, frameRateMonitor)
ENGINE_DEFINE_FIELDS(::Project::Settings::ConnectionSettings, configs, defaultConfig, maxMessagesInBuffer,
                     connectionCheckInterval, timeout)
ENGINE_DEFINE_FIELDS(::Project::Settings::BuildSettings, isPlayground, appBundleId)
ENGINE_DEFINE_FIELDS(::Project::Settings::QualitySettings, renderScale)
ENGINE_DEFINE_FIELDS(::Project::Settings::PathSettings, pathCreator)
ENGINE_DEFINE_DERIVED_FIELDS(::Project::Settings::GameSettings, Engine::DataAsset, isDev, log, debug, connection, build,
                             eventSystem, quality, mainScreenClip, miniGameClip, rewardScreenClip, musicBlendTimeSec,
                             openWindowEvent, selectionEvent, equippedEvent, upgradingEvent, backEvent, unequipEvent,
                             weaponTraitRollEvent, weaponTraitBronze, weaponTraitSilver, weaponTraitGold,
                             badgeAchievedEvent, rewardGainEvent, levelUpEvent, lootBoxOpenEvent)
