// The table of systems, rows 20 to 41 and the development rows' switch.
#include "metagame/startup/Metagame.h"

#include <memory>

#include "game/audio/AudioFacade.h"
#include "game/audio/AudioSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/SecondPassed.h"
#include "game/context/TimeSystem.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/content/IContentSystem.h"
#include "game/debug/SupportDeskSystem.h"
#include "game/rewards/BoosterWindow.h"
#include "game/rewards/IRewardSystem.h"
#include "game/rewards/PriceSystem.h"
#include "game/ui/IWindowSystem.h"
#include "game/ui/NotchSystem.h"
#include "game/ui/ToastSystem.h"
#include "game/ui/TooltipSystem.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/simulators/EventSimulatorSystem.h"
#include "metagame/simulators/ServerSimulatorSystem.h"
#include "metagame/startup/MetagameRows.h"
#include "metagame/systems/AsynchronousMessageSystem.h"
#include "metagame/systems/LevelUpSystem.h"
#include "metagame/systems/LureSystem.h"
#include "metagame/systems/MetagamePlayerSystem.h"
#include "metagame/systems/ShopSystem.h"
#include "metagame/systems/TarskAnalytics.h"
#include "metagame/systems/TutorialSystem.h"
#include "metagame/systems/WeaponSystem.h"
#include "metagame/systems/WeaponTraitUnlockedSignal.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/EventSystemNavigation.h"
#include "metagame/systems/events/EventsLeaderboardSystem.h"
#include "metagame/systems/events/RankingSystem.h"

namespace Tarsk::Systems {

using Project::Settings::GameSettings;

// Continues the table from the objects the earlier rows made. A row with inputs goes through
// AddGiven, which records the identity of each argument under the row's key before constructing
// the system; a row without inputs uses plain Add and leaves no entry in Inputs. Order matters
// twice: a row may need an object made above it, and Inputs lists the rows in the order they ran.
void Metagame::AddLaterSystems(const Rows& earlier) {
    auto& signals = Signals();
    const std::shared_ptr<GameSettings>& gameSettings = earlier.gameSettings;
    // Used only for the record of row 25. Rows 28 and 29 and the isDev test dereference the
    // settings, so they must be present.
    const GameSettings* given = gameSettings.get();
    const auto& connection = earlier.connection;
    const auto& content = earlier.content;
    const auto& lockit = earlier.lockit;
    const auto& rewards = earlier.rewards;
    const auto& lures = earlier.lures;
    const auto& players = earlier.players;
    const auto& windows = earlier.windows;
    const auto& traitUnlocked = earlier.traitUnlocked;
    AddGiven<IPriceSystem, PriceSystem>(players);                                                 // 20
    AddGiven<LevelUpSystem, LevelUpSystem>(windows, connection, rewards);                         // 21
    AddGiven<ITooltipSystem, TooltipSystem>(windows, content, lockit);                            // 22
    Add<ITutorialSystem>(std::make_shared<TutorialSystem>());                                    // 23
    AddGiven<IBoosterSystem, BoosterSystem>(content, lockit);                                     // 24

    auto transparency = signals.Get<UxTransparencyChangedSignal>();                              // 25
    // This record is written by hand and has to list the same objects, in the same order, as the
    // constructor call below: settings, hunt settings, signal. Missing hunt settings are recorded
    // as null.
    Given<IMinigame>(given, minigameSettings.Lock().get(), transparency.get());
    minigame = std::make_shared<Minigame>(settings, minigameSettings, transparency);
    // The member keeps the concrete type, while the context knows the same object as IMinigame.
    Add<IMinigame>(minigame);
    auto traitRerolled = signals.Get<WeaponTraitRerolledSignal>();                               // 26
    AddGiven<IWeaponSystem, WeaponSystem>(content, players, rewards, traitUnlocked, traitRerolled);
    Add<IRankingSystem>(std::make_shared<RankingSystem>());                                      // 27
    // Passed by reference, the settings are recorded by their address, the same identity a pointer
    // or handle to them gives. AddGiven returns the concrete AudioSystem, which row 29 takes as
    // its first input.
    auto audio = AddGiven<IAudioSystem, AudioSystem>(*gameSettings);                              // 28
    AddGiven<IAudioFacade, AudioFacade>(audio, *gameSettings);                                    // 29
    Add<IShopSystem>(std::make_shared<ShopSystem>());                                            // 30
    Add<IAnalytics>(std::make_shared<TarskAnalytics>());                                         // 31
    // Fetched once and handed to rows 32 and 33, which so share one signal object.
    auto secondPassed = signals.Get<SecondPassed>();                                             // 32
    AddGiven<TimeSystem, TimeSystem>(lockit, secondPassed);
    auto eventsModel = std::make_shared<EventsModel>();                                          // 33
    auto updated = signals.Get<EventsUpdated>();
    auto changed = signals.Get<EventChanged>();
    auto started = signals.Get<EventStarted>();
    auto completed = signals.Get<EventCompleted>();
    auto ended = signals.Get<EventEnded>();
    auto tierAdded = signals.Get<EventTierAdded>();
    auto tierChanged = signals.Get<EventTierChanged>();
    auto tierClaimed = signals.Get<EventTierClaimed>();
    auto tierCompleted = signals.Get<EventTierCompleted>();
    auto taskProgress = signals.Get<EventTaskProgressChanged>();
    auto taskClaimed = signals.Get<EventTaskClaimed>();
    auto taskCompleted = signals.Get<EventTaskCompleted>();
    auto leaderboardClaimed = signals.Get<EventLeaderboardClaimed>();
    // Nineteen inputs: the model, four objects from earlier rows, the SecondPassed signal and the
    // thirteen event signals fetched above. The constructor takes them by position, and as
    // AddGiven records the very arguments it forwards, the entry in Inputs follows any change made
    // to this list.
    auto events = AddGiven<EventSystem, EventSystem>(
        eventsModel, content, connection, players, rewards, secondPassed, updated, changed, started, completed, ended,
        tierAdded, tierChanged, tierClaimed, tierCompleted, taskProgress, taskClaimed, taskCompleted,
        leaderboardClaimed);
    using Code::Metagame::Events::EventSystemNavigation;
    using Code::Metagame::Events::EventsLeaderboardSystem;
    // Rows 34, 35 and 37 take the event system made just above, so they have to stay below row 33.
    AddGiven<EventSystemNavigation, EventSystemNavigation>(events, players, lures);               // 34
    AddGiven<EventsLeaderboardSystem, EventsLeaderboardSystem>(events);                           // 35
    AddGiven<ServerSimulatorSystem, ServerSimulatorSystem>(serverSimulator);                      // 36
    // Null when the simulator is of another class; row 37 is added all the same, with its second
    // input recorded as null. With the complex simulator, rows 36 and 37 record the same address,
    // since an identity is that of the most derived object.
    auto complex = std::dynamic_pointer_cast<ComplexServerSimulator>(serverSimulator);          // 37
    AddGiven<EventSimulatorSystem, EventSimulatorSystem>(events, complex);
    Add<NotchSystem>(std::make_shared<NotchSystem>());                                           // 38
    Add<Tarsk::System::AsynchronousMessageSystem>(std::make_shared<Tarsk::System::AsynchronousMessageSystem>()); // 39
    Add<ToastSystem>(std::make_shared<ToastSystem>());                                           // 40
    // The region is a plain string, so its recorded identity is the address of this metagame's own
    // field. The event source is recorded as the instance its handle leads to, or null without
    // one.
    AddGiven<ICustomerSupport, SupportDeskSystem>(supportEventSource, userCultureInfo);           // 41

    // A release build never reaches the development commands.
    if (gameSettings->isDev) AddDebugSystems();
}

} // namespace Tarsk::Systems
