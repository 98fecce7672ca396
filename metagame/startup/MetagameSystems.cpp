// The table of systems, rows 1 to 19; the rest in MetagameLaterSystems.cpp (one source for the
// whole table is too heavy a compile).
#include "metagame/startup/Metagame.h"

#include <memory>

#include "game/context/ApplicationSystem.h"
#include "game/context/CrashReportSystem.h"
#include "game/context/LockitSystem.h"
#include "game/context/LogSystem.h"
#include "game/context/PlayerLoadedSignal.h"
#include "game/context/Pool.h"
#include "game/context/ResourceSystem.h"
#include "game/context/TemplateSystem.h"
#include "game/context/WebRequestSystem.h"
#include "game/content/ContentSystem.h"
#include "game/player/PlayerModel.h"
#include "game/ui/WindowSystem.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/startup/MetagameConductors.h"
#include "metagame/startup/MetagameRows.h"
#include "metagame/systems/BuffSystem.h"
#include "metagame/systems/LureSystem.h"
#include "metagame/systems/MetagameLocationSystem.h"
#include "metagame/systems/MetagamePlayerSystem.h"
#include "metagame/systems/MetagameRewardSystem.h"
#include "metagame/systems/MinigameLauncher.h"
#include "metagame/systems/WeaponTraitUnlockedSignal.h"
#include "minigame/location/SettingsSystem.h"

namespace Tarsk::Systems {

using Project::Settings::GameSettings;

// Every input a row takes is fetched once into a local; AddGiven records what it hands the constructor.
void Metagame::AddSystems() {
    // The rows run in dependency order: a system is added before a later row takes it as an input,
    // so moving a row means checking which locals it reads.
    auto& signals = Signals();
    // The conductors of row 16 take the context as a shared pointer. shared_from_this needs an
    // object already owned by one, so this method cannot be called from the constructor.
    auto self = std::dynamic_pointer_cast<IContext>(shared_from_this());
    // Locked once and checked before the first Add, so missing settings stop the method with no
    // row added. Rows 4 and 12 are handed the settings handle itself, while rows 1 and 7 use this
    // locked pointer.
    std::shared_ptr<GameSettings> gameSettings = settings.Lock();
    if (!gameSettings) throw Engine::NullReferenceException("Metagame: the game settings are none");

    Add<GameSettings>(gameSettings);                                                             // 1
    Add<Utils::Pool>(std::make_shared<Utils::Pool>());                                           // 2
    Add<CrashReportSystem>(std::make_shared<CrashReportSystem>());                               // 3
    // Registered by its interface, but the local is kept as the concrete ConnectionSystem, because
    // that is the type Rows carries to the later rows.
    auto connection = AddGiven<IConnectionSystem, ConnectionSystem>(settings, serverSimulator);   // 4
    auto content = Add<IContentSystem>(std::make_shared<ContentSystem>());                       // 5
    auto lockit = Add<ILockitSystem>(std::make_shared<LockitSystem>());                          // 6
    AddGiven<LogSystem, LogSystem>(gameSettings->log);                                            // 7
    // Has to come before row 9, whose LureSystem is constructed with this reward system.
    auto rewards = Add<IRewardSystem>(std::make_shared<MetagameRewardSystem>());                 // 8
    auto lures = AddGiven<ILureSystem, LureSystem>(rewards);                                      // 9
    Add<TemplateSystem>(std::make_shared<TemplateSystem>());                                     // 10
    // Row 11 begins with its inputs: the three amount signals and the player-loaded signal are
    // fetched here and passed on in the order currency, prey tokens, weapon tokens, loaded.
    auto currency = signals.Get<Model::PlayerCurrencyAmountChanged>();                           // 11
    auto preyTokens = signals.Get<Model::PlayerPreyTokenAmountChanged>();
    auto weaponTokens = signals.Get<Model::PlayerWeaponTokenAmountChanged>();
    auto playerLoaded = signals.Get<PlayerLoadedSignal>();
    auto players =
        AddGiven<IPlayerSystem, MetagamePlayerSystem>(currency, preyTokens, weaponTokens, playerLoaded);
    AddGiven<ISettingsSystem, SettingsSystem>(settings);                                          // 12
    Add<IResourceSystem>(std::make_shared<ResourceSystem>());                                    // 13
    Add<IWebRequestSystem>(std::make_shared<WebRequestSystem>());                                // 14
    Add<IApplicationSystem>(std::make_shared<ApplicationSystem>());                              // 15
    // One conductor per window layer, both given the same context and UI root. The map below is
    // how the window system gets them: Default leads to the metagame conductor, Critical to the
    // critical one.
    auto defaultLayer = std::make_shared<MetagameTarskConductor>(self, uiRoot);                  // 16
    auto criticalLayer = std::make_shared<CriticalTarskConductor>(self, uiRoot);
    WindowSystem::Conductors conductors;
    conductors.insert({ViewModels::WindowLayer::Default, defaultLayer});
    conductors.insert({ViewModels::WindowLayer::Critical, criticalLayer});
    // WindowSystem is built by hand from the map and added with plain Add, which is not handed the
    // conductors, so they are recorded as its inputs separately here.
    Given<IWindowSystem>(defaultLayer.get(), criticalLayer.get());
    auto windows = Add<IWindowSystem>(std::make_shared<WindowSystem>(conductors));
    // Fetched once and used twice: the location system takes it in row 17, and Rows passes the
    // same signal on to the later systems.
    auto traitUnlocked = signals.Get<WeaponTraitUnlockedSignal>();                               // 17
    AddGiven<ILocationSystem, MetagameLocationSystem>(traitUnlocked);
    Add<IBuffSystem>(std::make_shared<BuffSystem>());                                            // 18
    Add<Project::Code::MiniGame::IMinigameLauncher>(std::make_shared<Project::Code::Systems::MinigameLauncher>()); // 19
    // Filled by position, so the values must stand in the order in which Rows declares its
    // members. A member added in the middle of the struct needs its value at the same place here.
    Rows earlier{gameSettings, connection, content, lockit, rewards, lures, players, windows, traitUnlocked};
    // Stays last, since the later rows may use anything gathered in earlier.
    AddLaterSystems(earlier);
}

} // namespace Tarsk::Systems
