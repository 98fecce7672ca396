// The metagame's start-up: its table of systems, the first screen, the frame gate,
// reload and shut-down, and the shipped scene (the conductors' windows: StartupConductorTests.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <locale>
#include <set>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/timer/TimerManager.h"
#include "engine/app/Resources.h"
#include "engine/app/SystemInfo.h"
#include "engine/assets/Assets.h"
#include "engine/time/Time.h"
#include "game/audio/IAudioFacade.h"
#include "game/audio/IAudioSystem.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/IContentSystem.h"
#include "game/context/PlayerLoadedSignal.h"
#include "game/context/SecondPassed.h"
#include "game/player/PlayerModel.h"
#include "game/ui/ToastSignals.h"
#include "game/ui/WindowOpenedSignal.h"
#include "game/context/CrashReportSystem.h"
#include "game/context/IApplicationSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/IResourceSystem.h"
#include "game/context/ISettingsSystem.h"
#include "game/context/IWebRequestSystem.h"
#include "game/context/LogSystem.h"
#include "game/context/Pool.h"
#include "game/context/TemplateSystem.h"
#include "game/context/TimeSystem.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/debug/DebugCommandSystem.h"
#include "game/debug/ICustomerSupport.h"
#include "game/player/IBuffSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/rewards/BoosterWindow.h"
#include "game/rewards/IPriceSystem.h"
#include "game/rewards/IRewardSystem.h"
#include "game/tests/ContextFixtures.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/ITooltipSystem.h"
#include "game/ui/IWindowSystem.h"
#include "game/ui/NotchSystem.h"
#include "game/ui/ToastSystem.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/screens/server/ChooseServerView.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/simulators/BaseServerSimulator.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/simulators/EventSimulatorSystem.h"
#include "metagame/simulators/ServerSimulatorSystem.h"
#include "metagame/startup/GameScene.h"
#include "metagame/startup/Metagame.h"
#include "metagame/startup/MetagameInitializer.h"
#include "metagame/tests/support/StartupFixture.h"
#include "metagame/systems/AsynchronousMessageSystem.h"
#include "metagame/systems/IAnalytics.h"
#include "metagame/systems/ILocationSystem.h"
#include "metagame/systems/ILureSystem.h"
#include "metagame/systems/IShopSystem.h"
#include "metagame/systems/ITutorialSystem.h"
#include "metagame/systems/IWeaponSystem.h"
#include "metagame/systems/LevelUpSignal.h"
#include "metagame/systems/LevelUpSystem.h"
#include "metagame/systems/WeaponTraitUnlockedSignal.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventsModel.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/EventSystemNavigation.h"
#include "metagame/systems/events/EventsLeaderboardSystem.h"
#include "metagame/systems/events/IRankingSystem.h"
#include "minigame/flow/IMinigame.h"
#include "minigame/flow/IMinigameLauncher.h"

using namespace Tarsk;
using namespace Tarsk::Testing;

namespace {

// Expands the type list in the order it is written, so KeysOf<A, B>() yields the index of A, then
// that of B. The tables built with it are compared as whole vectors, which makes a moved entry
// fail just like a missing one.
template <class... T> std::vector<std::type_index> KeysOf() { return {std::type_index(typeid(T))...}; }

// The expected signals in order of registration. The table test compares this list with
// SignalOrder() in full, so adding, dropping or moving a signal in the context needs the same
// change here.
std::vector<std::type_index> SignalTable() {
    using namespace Tarsk::Systems;
    return KeysOf<WeaponTraitUnlockedSignal, WeaponTraitRerolledSignal, Model::PlayerCurrencyAmountChanged,
                  Model::PlayerPreyTokenAmountChanged, Model::PlayerWeaponTokenAmountChanged, SecondPassed,
                  PlayerLoadedSignal, ContentLoadedSignal, EventTierAnchorUpdated, UxTransparencyChangedSignal,
                  LevelUpSignal, ViewModels::WindowOpenedSignal, ToastHiddenSignal, Model::XpGainedSignal,
                  ShowToastSignal>();
}

// Reduces a pointer to the address of the complete object. One object seen through two interfaces
// can have two different addresses, and dynamic_cast to const void* brings both back to the same
// one. That cast needs a polymorphic type, so the branch is chosen at compile time and other types
// give their plain address. A null pointer stays null.
template <class T> const void* IdentityOf(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(object);
    else return object;
}
// Yields an address and no ownership: the result is good for comparing while the context still
// holds the object, and must not be used to reach it afterwards.
template <class T> const void* IdentityOf(const std::shared_ptr<T>& object) { return IdentityOf(object.get()); }

template <class T> const void* SignalIn(Systems::Metagame& made) { return IdentityOf(made.Signals().Get<T>()); }
// Looks a system up by the key type and reduces it with IdentityOf, so it can be compared with the
// untyped pointers in Inputs() whatever interface the row received it through.
template <class T> const void* SystemIn(Systems::Metagame& made) { return IdentityOf(made.Get<T>()); }

// What each row that takes inputs was given, against the objects the context and its locator hold.
void ExpectInputs(Systems::Metagame& made, bool isDev) {
    using namespace Tarsk::Systems;
    using Code::Metagame::Events::EventSystemNavigation;
    using Code::Metagame::Events::EventsLeaderboardSystem;
    const void* settings = IdentityOf(made.settings.Lock());
    const void* simulator = IdentityOf(made.serverSimulator);
    const void* content = SystemIn<IContentSystem>(made);
    const void* lockit = SystemIn<ILockitSystem>(made);
    const void* rewards = SystemIn<IRewardSystem>(made);
    const void* players = SystemIn<IPlayerSystem>(made);
    const void* connection = SystemIn<IConnectionSystem>(made);
    const void* events = SystemIn<EventSystem>(made);
    const void* secondPassed = SignalIn<SecondPassed>(made);
    const void* traitUnlocked = SignalIn<WeaponTraitUnlockedSignal>(made);

    const auto& given = made.Inputs();
    // Returns a pointer into the context's own list of inputs, or null when no row has that key.
    // The callers assert on the result before they read from it.
    auto find = [&](std::type_index key) -> const Metagame::RowInputs* {
        for (const auto& row : given)
            if (row.key == key) return &row;
        return nullptr;
    };
    // Row 16's conductors and row 33's events model are new objects, checked apart.
    const auto* windows = find(typeid(IWindowSystem));
    // A failed ASSERT here returns from this helper only. The calling test goes on with its own
    // next statement, so nothing after the call may rely on these checks having passed.
    ASSERT_TRUE(windows);
    ASSERT_EQ(windows->inputs.size(), 2u);
    // The two inputs have no counterpart that the context could be asked for, so they are checked
    // for being there and being distinct. The table below then repeats the row's own inputs, where
    // just its position and key are really tested.
    EXPECT_TRUE(windows->inputs[0] && windows->inputs[1] && windows->inputs[0] != windows->inputs[1]);
    const auto* eventRow = find(typeid(EventSystem));
    ASSERT_TRUE(eventRow);
    ASSERT_FALSE(eventRow->inputs.empty());
    // Taken from the row itself, so its entry in the table matches by construction. The check that
    // it is the model the event system works on comes at the end, through the address of its
    // Events.
    const void* eventsModel = eventRow->inputs[0];
    EXPECT_TRUE(eventsModel);

    struct Row {
        std::type_index key;
        std::vector<const void*> inputs;
    };
    // The expected inputs, in row order and, within a row, in the order they were passed. Rows
    // without inputs, such as IContentSystem, do not appear. Entries are compared by address, so
    // an equal copy would fail: LogSystem has to get the log inside these very settings, and
    // ICustomerSupport the context's own userCultureInfo.
    std::vector<Row> table{
        {typeid(IConnectionSystem), {settings, simulator}},
        {typeid(LogSystem), {&made.settings->log}},
        {typeid(ILureSystem), {rewards}},
        {typeid(IPlayerSystem),
         {SignalIn<Model::PlayerCurrencyAmountChanged>(made), SignalIn<Model::PlayerPreyTokenAmountChanged>(made),
          SignalIn<Model::PlayerWeaponTokenAmountChanged>(made), SignalIn<PlayerLoadedSignal>(made)}},
        {typeid(ISettingsSystem), {settings}},
        {typeid(IWindowSystem), windows->inputs},
        {typeid(ILocationSystem), {traitUnlocked}},
        {typeid(IPriceSystem), {players}},
        {typeid(LevelUpSystem), {SystemIn<IWindowSystem>(made), connection, rewards}},
        {typeid(ITooltipSystem), {SystemIn<IWindowSystem>(made), content, lockit}},
        {typeid(IBoosterSystem), {content, lockit}},
        {typeid(IMinigame), {settings, IdentityOf(made.minigameSettings.Lock()),
                             SignalIn<UxTransparencyChangedSignal>(made)}},
        {typeid(IWeaponSystem), {content, players, rewards, traitUnlocked, SignalIn<WeaponTraitRerolledSignal>(made)}},
        {typeid(IAudioSystem), {settings}},
        {typeid(IAudioFacade), {SystemIn<IAudioSystem>(made), settings}},
        {typeid(TimeSystem), {lockit, secondPassed}},
        {typeid(EventSystem),
         {eventsModel, content, connection, players, rewards, secondPassed, SignalIn<EventsUpdated>(made),
          SignalIn<EventChanged>(made), SignalIn<EventStarted>(made), SignalIn<EventCompleted>(made),
          SignalIn<EventEnded>(made), SignalIn<EventTierAdded>(made), SignalIn<EventTierChanged>(made),
          SignalIn<EventTierClaimed>(made), SignalIn<EventTierCompleted>(made),
          SignalIn<EventTaskProgressChanged>(made), SignalIn<EventTaskClaimed>(made),
          SignalIn<EventTaskCompleted>(made), SignalIn<EventLeaderboardClaimed>(made)}},
        {typeid(EventSystemNavigation), {events, players, SystemIn<ILureSystem>(made)}},
        {typeid(EventsLeaderboardSystem), {events}},
        {typeid(ServerSimulatorSystem), {simulator}},
        {typeid(EventSimulatorSystem), {events, IdentityOf(made.Get<EventSimulatorSystem>()->ServerSimulatorRoot())}},
        {typeid(ICustomerSupport), {IdentityOf(made.supportEventSource.Lock()), &made.userCultureInfo}},
    };
    // The debug system is appended last, as it is in the expected keys of the table test.
    if (isDev) table.push_back({typeid(DebugCommandSystem), {settings}});
    // Fatal, because the loop below indexes given by the size of table and would read past its end
    // if rows were missing.
    ASSERT_EQ(given.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Names the row in a failure message, since the compared values are bare addresses that
        // would not tell which system is affected.
        SCOPED_TRACE(table[i].key.name());
        EXPECT_EQ(given[i].key, table[i].key) << "row order";
        EXPECT_EQ(given[i].inputs, table[i].inputs);
    }
    // The signals the rows got are the ones AddSignals registered: none was made on a later request.
    EXPECT_EQ(made.Get<EventSimulatorSystem>()->ServerSimulatorRoot(), made.serverSimulator);
    EXPECT_EQ(made.Get<EventSystem>()->Events().size(), 0u);
    // The cast is valid because inputs[0] of this row is the events model stored as an untyped
    // pointer. Comparing the addresses of the two Events shows that the system reads the model it
    // was given in place; equal contents would prove little, as both are empty at this point.
    EXPECT_EQ(&made.Get<EventSystem>()->Events(),
              &static_cast<const EventsModel*>(eventsModel)->Events) << "the new events model";
}

// Builds the metagame twice, first as release and then as development, and checks keys, signals
// and inputs in both. The debug system must be the one difference in the table.
TEST_F(StartupTest, TheContextHoldsTheTableInOrderAndTheDebugSystemOnlyInDevelopment) {
    using namespace Tarsk::Systems;
    using Code::Metagame::Events::EventSystemNavigation;
    using Code::Metagame::Events::EventsLeaderboardSystem;
    // The keys in table order. The row numbers in the comments count from one in this list:
    // IWindowSystem is the 16th entry, IMinigame the 25th, EventSystem the 33rd, and the two
    // simulator systems the 36th and 37th.
    const std::vector<std::type_index> table =
        KeysOf<Project::Settings::GameSettings, Utils::Pool, CrashReportSystem, IConnectionSystem, IContentSystem,
               ILockitSystem, LogSystem, IRewardSystem, ILureSystem, TemplateSystem, IPlayerSystem, ISettingsSystem,
               IResourceSystem, IWebRequestSystem, IApplicationSystem, IWindowSystem, ILocationSystem, IBuffSystem,
               Project::Code::MiniGame::IMinigameLauncher, IPriceSystem, LevelUpSystem, ITooltipSystem,
               ITutorialSystem, IBoosterSystem, IMinigame, IWeaponSystem, IRankingSystem, IAudioSystem,
               IAudioFacade, IShopSystem, IAnalytics, TimeSystem, EventSystem, EventSystemNavigation,
               EventsLeaderboardSystem, ServerSimulatorSystem, EventSimulatorSystem, NotchSystem,
               Tarsk::System::AsynchronousMessageSystem, ToastSystem, ICustomerSupport>();
    // Guards the expected list itself, so that an entry lost while editing it is reported here and
    // not as a fault of the context.
    ASSERT_EQ(table.size(), 41u);
    for (bool isDev : {false, true}) {
        SCOPED_TRACE(isDev ? "isDev" : "release");
        settings->isDev = isDev;
        Engine::SystemInfo::SetRegionCode("DE");
        // Starts from 30 so that the 60 expected after Make() can only come from the metagame's
        // construction. The region code is likewise set beforehand, and both effects are checked
        // before Create() runs.
        Engine::Time::SetTargetFrameRate(30);
        auto made = Make();
        EXPECT_EQ(made->userCultureInfo, "DE");
        EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
        // The region is kept in userCultureInfo while the C++ global locale stays classic; a
        // global change would alter how numbers are formatted and parsed by streams throughout the
        // process.
        EXPECT_EQ(std::locale().name(), "C");
        made->Create(nullptr);

        // A fresh copy for each pass, so the debug system's key added for development does not
        // stay in the shared table.
        std::vector<std::type_index> expected = table;
        if (isDev) expected.push_back(std::type_index(typeid(DebugCommandSystem)));
        EXPECT_EQ(made->Keys(), expected);
        EXPECT_EQ(made->Get<DebugCommandSystem>() != nullptr, isDev);

        // Row 25 is kept, and lends the hunt the metagame's transparency signal.
        ASSERT_TRUE(made->minigame);
        // The minigame is reachable both as a member and as a table row, and both have to lead to
        // one object. The next check compares signal objects as well: a dispatch on the metagame's
        // transparency signal reaches the hunt because the two share it.
        EXPECT_EQ(made->Get<IMinigame>(), made->minigame);
        EXPECT_EQ(made->minigame->Signals().Get<UxTransparencyChangedSignal>(),
                  made->Signals().Get<UxTransparencyChangedSignal>());
        // Rows 36 and 37 get the initializer's simulator; the event system starts from a new model.
        EXPECT_EQ(made->Get<EventSimulatorSystem>()->ServerSimulatorRoot(), root.Lock());
        EXPECT_TRUE(made->Get<EventSystem>()->Events().empty());
        EXPECT_EQ(made->Get<Project::Settings::GameSettings>(), settings.Lock());
        // Compared before ExpectInputs, which asks the context for signals that SignalTable() does
        // not list, EventsUpdated among them. In this order those requests cannot influence the
        // result.
        EXPECT_EQ(made->SignalOrder(), SignalTable());
        ExpectInputs(*made, isDev);
        // The task is held in a variable while a frame runs, and the fixture lets go of its
        // metagame afterwards, so the development pass starts with a new one.
        Engine::Task<> stopping = made->Stop();
        Frames(1);
        metagame.reset();
    }
}

// An inert simulator is a valid root for the context, but not the complex kind that the event
// simulator works with. Create() must still go through, and the event simulator reports null where
// the table test finds the root.
TEST_F(StartupTest, ARootThatIsNotAComplexSimulatorLeavesTheEventSimulatorWithoutOne) {
    auto made = Make(std::make_shared<Systems::InertServerSimulator>());
    made->Create(nullptr);
    EXPECT_EQ(made->Get<Systems::EventSimulatorSystem>()->ServerSimulatorRoot(), nullptr);
}

TEST_F(StartupTest, TheLoadingScreenComesFirstAndFramesReachTheSystemsOnlyOnceResumed) {
    // Both delays have to be set before Initializer(), which creates the metagame and starts the
    // set-ups at once. The two frames hold back the first probe, and the three frames hold back
    // the first window.
    Engine::Assets::SetDelayFrames(WithExtension("LoadingView"), 3);
    TestInitializer::firstInitFrames = 2;
    auto initializer = Initializer();
    auto probed = initializer->Probed();
    ASSERT_TRUE(probed);
    // Awake created it and started the set-ups, one after the other.
    EXPECT_EQ(probed->State(), SystemState::Created);
    EXPECT_EQ(*probed->trace, (Trace{"first.Init"}));
    Frames(1);
    EXPECT_EQ(*probed->trace, (Trace{"first.Init"})) << "the next set-up waits for this one";
    // Stops at StartFlow, and gives up after 20 frames so that a stuck start-up fails in the
    // comparison below and does not hang the test.
    for (int frame = 0; frame < 20 && probed->trace->back() != "StartFlow"; ++frame)
        Frames(1);
    EXPECT_EQ(*probed->trace, (Trace{"first.Init", "first.Initialized", "last.Init", "last.Initialized", "StartFlow"}));

    int waited = 0;
    // Covers the gap between StartFlow and Resumed, in which frames already run but must not reach
    // the systems. The counter serves twice: it bounds the loop at 10 frames, and it shows that
    // the window's delay of 3 was really waited for.
    while (probed->State() != SystemState::Resumed && waited < 10) {
        EXPECT_EQ(probed->first->updates, 0);
        EXPECT_EQ(probed->last->updates, 0);
        Frames(1);
        ++waited;
    }
    ASSERT_EQ(probed->State(), SystemState::Resumed);
    EXPECT_GE(waited, 3) << "the first window came 3 frames late";
    EXPECT_EQ(probed->trace->back(), "last.Resume");
    // Taken from the last probe but used for both. The first probe must therefore have the same
    // count, which shows that the gate opened for both in the same frame; after 4 more frames each
    // stands at updates + 4.
    const int updates = probed->last->updates;
    Frames(4);
    EXPECT_EQ(probed->first->updates, updates + 4);
    EXPECT_EQ(probed->last->updates, updates + 4);

    auto loading = Shown<Views::LoadingView>();
    ASSERT_TRUE(loading);
    ASSERT_TRUE(loading->Model());
    EXPECT_EQ(loading->Model()->Config()->Data()->id, "production");
    EXPECT_EQ(loading->Model()->Config()->Data()->port, 9400);
    EXPECT_EQ(loading->Model()->Config()->Data(), settings->connection.defaultConfig) << "the settings' own record";
    // Zero loads is stricter than not being shown: the server choice must not even have been
    // fetched outside development.
    EXPECT_EQ(Engine::Assets::Stats(WithExtension("ChooseServerView")).loads, 0);
    EXPECT_FALSE(Shown<Views::ChooseServerView>());
}

// Each row's set-up is awaited before the next one starts (the first probe's takes two frames), the first
// screen opens after the last, and destroying the initializer stops the rows one after the other.
TEST_F(StartupTest, SetUpsRunOneAfterAnotherBeforeTheFirstScreenAndStopsFollowTheTable) {
    TestInitializer::firstInitFrames = 2;
    // Adds the "rows at" entries to the trace, which record the rows' states from inside the
    // probes' own steps. Like the frame count it is static and has to be set before the
    // initializer exists.
    TestInitializer::traceRowStates = true;
    auto initializer = Initializer();
    auto probed = initializer->Probed();
    ASSERT_TRUE(probed);
    for (int frame = 0; frame < 20 && probed->State() != SystemState::Resumed; ++frame)
        Frames(1);
    ASSERT_EQ(probed->State(), SystemState::Resumed);
    // Keeps the seven entries up to StartFlow and leaves out the resume steps that follow. The min
    // protects the copy when start-up stopped early and the trace is shorter: it then fails the
    // comparison and does not run past the end.
    const Trace started(probed->trace->begin(), probed->trace->begin() + std::min<std::size_t>(probed->trace->size(), 7));
    EXPECT_EQ(started, (Trace{"first.Init", "rows at first 0", "first.Initialized", "last.Init", "rows at last 1",
                              "last.Initialized", "StartFlow"}));
    // Equal states collapse in a set, so a single element means that no row reported a state other
    // than Resumed.
    EXPECT_EQ(probed->RowStates(), (std::set<SystemState>{SystemState::Resumed}));

    // Drops the start-up entries, so the comparison below can demand the exact stop sequence, from
    // the first probe to the last.
    probed->trace->clear();
    Engine::Object::Destroy(initializer->sceneObject());
    Frames(2);
    EXPECT_EQ(*probed->trace, (Trace{"rows at first stop 3", "first.Stop", "rows at last stop 5", "last.Stop"}));
    EXPECT_EQ(probed->State(), SystemState::Stopped);
}

TEST_F(StartupTest, DevelopmentBuildsOpenTheServerChoiceWithTheConfigurationsInOrder) {
    // Has to precede Initializer(), because the first screen is chosen during the start-up that it
    // sets off.
    settings->isDev = true;
    auto probed = Initializer()->Probed();
    for (int frame = 0; frame < 20 && probed->State() != SystemState::Resumed; ++frame)
        Frames(1);
    ASSERT_EQ(probed->State(), SystemState::Resumed);
    auto choice = Shown<Views::ChooseServerView>();
    ASSERT_TRUE(choice);
    ASSERT_TRUE(choice->Model());
    // Collected into a vector and not a set, because the order in which the configurations are
    // offered is part of what is tested.
    std::vector<std::string> ids;
    for (const auto& model : choice->Model()->Configs())
        ids.push_back(model->Data()->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_FALSE(Shown<Views::LoadingView>());
}

TEST_F(StartupTest, AFailingFirstWindowChangeLeavesTheMetagameUnresumedAndLogged) {
    // Makes loading the window's asset fail, so the error arises inside the first window change,
    // after both set-ups have finished.
    Engine::Assets::SetFailure(WithExtension("LoadingView"),
                               std::make_exception_ptr(Engine::InvalidOperationException("no loading window")));
    auto probed = Initializer()->Probed();
    // Runs a fixed number of frames, since the Resumed state that the other tests wait for must
    // not come here.
    Frames(20);
    EXPECT_EQ(probed->State(), SystemState::Created) << "Init ends with StartFlow, so it never completed";
    EXPECT_EQ(probed->first->updates, 0);
    EXPECT_EQ(probed->trace->back(), "StartFlow");
    // Searches four log types for the exception's own text. The test asks that the cause reaches
    // the log, and leaves open under which type and with which words around it.
    bool logged = false;
    for (auto type : {Engine::LogType::Error, Engine::LogType::Warning, Engine::LogType::Log, Engine::LogType::Exception})
        for (const auto& line : log.Messages(type)) {
            logged = logged || line.find("no loading window") != std::string::npos;
        }
    EXPECT_TRUE(logged);
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 1u);
}

TEST_F(StartupTest, ReloadRunsEveryReloadStepThenLoadsGameOnceAndDestroyingStopsInOrder) {
    auto initializer = Initializer();
    auto probed = initializer->Probed();
    for (int frame = 0; frame < 20 && probed->State() != SystemState::Resumed; ++frame)
        Frames(1);
    ASSERT_EQ(probed->State(), SystemState::Resumed);
    auto trace = probed->trace;
    int loads = 0;
    // The callback writes into the same trace as the probes, which puts the load in order with the
    // reload and stop steps. It captures locals by reference, so the scene has to be loaded before
    // this test returns.
    Engine::SceneManager::AddBuildScene("Game", [&] {
        ++loads;
        trace->push_back("load Game");
    });
    trace->clear();
    initializer->Reload();
    Frames(2);
    // Fatal because the next line reads the first two entries by index.
    ASSERT_GE(trace->size(), 2u);
    EXPECT_EQ((Trace{(*trace)[0], (*trace)[1]}), (Trace{"first.Reload", "last.Reload"}));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "load Game"), 1);
    // A missing "last.Reload" would give the end iterator, which is not less than the position of
    // the load, so its absence fails here too.
    EXPECT_LT(std::find(trace->begin(), trace->end(), "last.Reload"), std::find(trace->begin(), trace->end(), "load Game"))
        << "the scene loads after every reload step";
    // The load destroys the initializer, which stops every system in table order.
    auto firstStop = std::find(trace->begin(), trace->end(), "first.Stop");
    auto lastStop = std::find(trace->begin(), trace->end(), "last.Stop");
    // Rules out the end iterator for the last stop. A missing "first.Stop" would then be the end
    // itself and fail the next comparison, so both stops must be present and in order.
    ASSERT_NE(lastStop, trace->end());
    EXPECT_LT(firstStop, lastStop);
    EXPECT_EQ(probed->State(), SystemState::Stopped);
}

TEST_F(StartupTest, TheShippedSceneHoldsTheInitializerItsSimulatorsAndATimerManager) {
    Engine::Resources::SetRoot(std::string(KTVR_SOURCE_DIR) + "/assets");
    const int index = AddGameScene();
    // The index returned is that of the last scene in the build settings, so the count is one
    // more: index 0 means a single scene.
    EXPECT_EQ(Engine::SceneManager::sceneCountInBuildSettings(), index + 1);
    Engine::SceneManager::LoadScene("Game");
    auto initializer = Engine::Object::FindObjectOfType<MetagameInitializer>();
    ASSERT_TRUE(initializer);
    EXPECT_TRUE(initializer->settings);
    EXPECT_TRUE(initializer->uiRoot);
    ASSERT_TRUE(initializer->Metagame()) << "started on waking";
    // Handed to the fixture's member, the one Make() based tests use, because here the scene and
    // not the fixture created the metagame.
    metagame = initializer->Metagame();
    auto simulators = initializer->serverSimulator->sceneObject()->GetComponent<Systems::ComplexServerSimulator>();
    ASSERT_TRUE(simulators);
    // The four simulators exist as children of the root, yet none is listed, because a disabled
    // one does not count as a member. Enabling one in the scene would change this number but not
    // the child count.
    EXPECT_EQ(simulators->Simulators().size(), 0u) << "every member disabled";
    EXPECT_EQ(simulators->transform()->childCount(), 4);
    EXPECT_TRUE(Engine::Object::FindObjectOfType<ZEV::Timer::TimerManager>());
    Engine::Resources::SetRoot("");
}

} // namespace
