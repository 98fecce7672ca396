#pragma once
// The designer-tuned values of one game mode that are not in the backend's content model. The
// game-mode contexts register it for look-up only.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/log/LogLevel.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/sdk/DebugConsole.h"
#include "engine/sdk/FrameRateMonitor.h"
#include "engine/ui/events/EventSystem.h"
#include "game/audio/AmbientAudio.h"
#include "game/audio/AudioEvent.h"
#include "game/context/ConnectionConfig.h"
#include "game/context/ISystem.h"

namespace Project::Settings {

struct LogSettings {
    Engine::LogLevel logLevel = Engine::LogLevel::On;
    bool useRemoteConsole = false;
    ENGINE_DECLARE_FIELDS(LogSettings)
};

struct DebugSettings {
    Engine::Ref<Engine::DebugConsole> debugLogManager;
    Engine::Ref<Engine::FrameRateMonitor> frameRateMonitor;
    ENGINE_DECLARE_FIELDS(DebugSettings)
};

struct ConnectionSettings {
    std::vector<Engine::Ref<Tarsk::Systems::ConnectionConfig>> configs;
    Engine::Ref<Tarsk::Systems::ConnectionConfig> defaultConfig;
    std::int32_t maxMessagesInBuffer = 0;
    float connectionCheckInterval = 5;
    float timeout = 5;
    ENGINE_DECLARE_FIELDS(ConnectionSettings)
};

struct BuildSettings {
    bool isPlayground = false;
    std::int32_t appBundleId = 0;
    ENGINE_DECLARE_FIELDS(BuildSettings)
};

struct QualitySettings {
    float renderScale = 1;
    ENGINE_DECLARE_FIELDS(QualitySettings)
};

// Held by the hunt's settings; the path component is the hunt's own type.
struct PathSettings {
    Engine::Ref<Engine::Component> pathCreator;
    ENGINE_DECLARE_FIELDS(PathSettings)
};

class GameSettings : public Engine::DataAsset, public virtual Tarsk::Systems::ISystem {
public:
    using AudioEventRef = Engine::Ref<Tarsk::Architecture::SO::AudioEvent>;
    using AmbientMap = std::map<Tarsk::Code::Audio::AmbientAudio, Engine::Ref<Engine::AudioClip>>;

    bool isDev = false;
    LogSettings log;
    DebugSettings debug;
    ConnectionSettings connection;
    BuildSettings build;
    Engine::Ref<Engine::EventSystem> eventSystem;
    QualitySettings quality;
    Engine::Ref<Engine::AudioClip> mainScreenClip;
    Engine::Ref<Engine::AudioClip> miniGameClip;
    Engine::Ref<Engine::AudioClip> rewardScreenClip;
    float musicBlendTimeSec = 1;
    AudioEventRef openWindowEvent;
    AudioEventRef selectionEvent;
    AudioEventRef equippedEvent;
    AudioEventRef upgradingEvent;
    AudioEventRef backEvent;
    AudioEventRef unequipEvent;
    AudioEventRef weaponTraitRollEvent;
    AudioEventRef weaponTraitBronze;
    AudioEventRef weaponTraitSilver;
    AudioEventRef weaponTraitGold;
    AudioEventRef badgeAchievedEvent;
    AudioEventRef rewardGainEvent;
    AudioEventRef levelUpEvent;
    AudioEventRef lootBoxOpenEvent;

    // Built on the first call from the three clips (MainScreen, MiniGame, RewardScreen; nothing for
    // None); later edits of the clips are not seen.
    const AmbientMap& GetAmbientAudio();

    ENGINE_DECLARE_FIELDS(GameSettings)

private:
    std::optional<AmbientMap> ambientAudios;
};

} // namespace Project::Settings
