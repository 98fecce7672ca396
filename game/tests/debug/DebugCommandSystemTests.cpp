/*
 * Checks how debug commands reach an on-screen console and what running them does. Commands come
 * from a process-wide registry; a started context puts some on the console at once and holds
 * others back until content has loaded. Names, value lists and results are read from the console
 * itself. The frame rate monitor outlives a context, so its tests follow one instance through a
 * reload and a second context.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/DebugConsole.h"
#include "engine/sdk/FrameRateMonitor.h"
#include "game/debug/DebugCommandSystem.h"
#include "game/tests/player/PlayerTestSupport.h"

using namespace Engine;
using Tarsk::Systems::CommandAttribute;
using Tarsk::Systems::DebugCommandParameter;
using Tarsk::Systems::DebugCommandRegistry;
using Tarsk::Systems::DebugCommandSystem;
using Tarsk::Systems::DebugParameterType;

namespace {

// Supplies an enum parameter, whose choices on the console are the names declared here.
enum class Speed { Slow, Fast };
ENGINE_ENUM_NAMES(Speed, Slow, Fast)

// A system with a command method of three parameters.
class Probe : public Tarsk::Systems::System {
public:
    std::vector<std::string> calls;
    void Spawn(Speed, std::string prey, std::string tag) { calls.push_back(prey + "/" + tag); }
    ENGINE_DECLARE_FIELDS(Probe)
};
// Command rows refer to the method by this string, so it must match the name they are registered
// with.
void Probe::DeclareFields(FieldList<Probe>& f) { f.Method("Spawn", &Probe::Spawn); }

// Serves as a lookup key under which no system is added to the context.
class IMissing : public virtual Tarsk::Systems::ISystem {};

class DebugCommandSystemTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        settings = Object::Create<Project::Settings::GameSettings>();
        {
            // Both objects are made inside the scope so that they count as templates. The later
            // search for monitors finds one, the system's copy, and not this original.
            TemplateScope scope;
            settings->debug.debugLogManager = SceneObject::Create("Console")->AddComponent<DebugConsole>();
            settings->debug.frameRateMonitor = SceneObject::Create("Stats")->AddComponent<FrameRateMonitor>();
        }
    }
    void TearDown() override {
        // The registry outlives the test, so rows left in it would show up as commands in later
        // ones.
        for (int handle : rows) DebugCommandRegistry::Unregister(handle);
        EngineTest::TearDown();
    }

    // Runs a context from creation to resume. Registry rows a test needs must be added before this
    // call, since commands are put on the console during start-up. The content system is added
    // under its interface, and the caller must keep the returned pointer for as long as it needs
    // the context.
    std::shared_ptr<Tarsk::Testing::TestContext> Started() {
        auto context = std::make_shared<Tarsk::Testing::TestContext>();
        context->addSignals = [](Tarsk::Testing::TestContext& c) { c.Signals().Add<Tarsk::Systems::ContentLoadedSignal>(); };
        context->addSystems = [this](Tarsk::Testing::TestContext& c) {
            c.Add<Tarsk::Systems::IContentSystem>(content);
            c.Add(probe);
            debug = c.Add(std::make_shared<DebugCommandSystem>(settings));
        };
        context->Create(nullptr);
        context->Init().Result();
        context->Resume();
        return context;
    }
    void LoadContent() {
        // The load is stepped frame by frame until done, and reading the result then rethrows a
        // failure.
        auto loading = content->LoadLocal(PlayerTest::PackedText());
        ASSERT_TRUE(Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& command : debug->Console()->commands()) names.push_back(command.command);
        return names;
    }
    // Gives null for an unknown name, which lets tests assert that a command is not there yet.
    const DebugConsole::Command* Find(const std::string& name) const {
        for (const auto& command : debug->Console()->commands())
            if (command.command == name) return &command;
        return nullptr;
    }

    Ref<Project::Settings::GameSettings> settings;
    std::shared_ptr<Tarsk::Systems::ContentSystem> content = std::make_shared<Tarsk::Systems::ContentSystem>();
    std::shared_ptr<Probe> probe = std::make_shared<Probe>();
    std::shared_ptr<DebugCommandSystem> debug;
    std::vector<int> rows;
};

TEST_F(DebugCommandSystemTest, ContentCommandsComeOnceAtTheFirstContentLoad) {
    auto context = Started();
    // Just the commands that need no content are present, in the order in which they were added.
    EXPECT_EQ(Names(), (std::vector<std::string>{"stats", "reload"}));
    const DebugConsole::Command* stats = Find("stats");
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->description, "set active stats overlay");
    EXPECT_EQ(stats->methodName, "SetStats");
    EXPECT_FALSE(stats->isStatic);

    LoadContent();
    EXPECT_EQ(Names(), (std::vector<std::string>{"stats", "reload", "client_error", "crash"}));
    // A second load signals again but must not add the content commands twice, so the count stays
    // at 4.
    LoadContent();
    EXPECT_EQ(Names().size(), 4u);
}

TEST_F(DebugCommandSystemTest, ParameterValueLists) {
    // The true flag holds the command back until content has loaded. Three parameters meet two
    // catalogue types here: the enum's own names win over the first prey type, the second
    // parameter gets the prey ids, and the third has no type left and gets an empty list.
    rows.push_back(DebugCommandRegistry::Register(DebugCommandRegistry::Instance<Probe>(
        "spawn", "spawns", "Spawn", std::nullopt, true, {DebugParameterType::PreyId, DebugParameterType::PreyId},
        {DebugCommandParameter::Enum<Speed>(), DebugCommandParameter::Plain(), DebugCommandParameter::Plain()})));
    // With the flag false the command appears at start-up, even though its key finds no system.
    rows.push_back(DebugCommandRegistry::Register(DebugCommandRegistry::Instance<Probe>(
        "spawn_none", "", "Spawn", typeid(IMissing), false, {DebugParameterType::None, DebugParameterType::EventId},
        {DebugCommandParameter::Plain(), DebugCommandParameter::Plain(), DebugCommandParameter::Plain()})));
    auto context = Started();
    EXPECT_FALSE(Find("spawn"));

    // A key the context lacks registers the command without an instance.
    const DebugConsole::Command* orphan = Find("spawn_none");
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->typeName, "");
    // With no instance to call the method on, running the command reports failure.
    EXPECT_FALSE(debug->Console()->Execute("spawn_none"));
    // Before the content loads a catalogue has no ids.
    EXPECT_EQ(orphan->parameterValueLists, (std::vector<std::vector<std::string>>{{}, {}, {}}));

    LoadContent();
    const DebugConsole::Command* spawn = Find("spawn");
    ASSERT_TRUE(spawn);
    const std::vector<std::string> preyIds = content->Content()->prey.keys();
    ASSERT_FALSE(preyIds.empty());
    EXPECT_EQ(spawn->parameterValueLists,
              (std::vector<std::vector<std::string>>{{"Slow", "Fast"}, preyIds, {}}));
    // The arguments travel as untyped values, so each must hold exactly the type the method takes.
    EXPECT_TRUE(debug->Console()->Execute("spawn", {{std::any(Speed::Fast), std::any(std::string("p")),
                                                     std::any(std::string("t"))}}));
    EXPECT_EQ(probe->calls, std::vector<std::string>{"p/t"});

    // Asks for the lists directly, without registering a command, to cover the event and location
    // catalogues.
    const CommandAttribute events = DebugCommandRegistry::Instance<Probe>(
        "e", "", "Spawn", std::nullopt, true, {DebugParameterType::EventId, DebugParameterType::LocationId},
        {DebugCommandParameter::Plain(), DebugCommandParameter::Plain()});
    auto lists = DebugCommandSystem::GetValueListsForParameters(events, content->Content());
    EXPECT_EQ(lists[0], content->Content()->events.value().keys());
    EXPECT_EQ(lists[1], content->Content()->locations.value().keys());
}

TEST_F(DebugCommandSystemTest, TheMonitorIsMadeOncePerProcessAndSwitchedByStats) {
    auto first = Started();
    Ref<FrameRateMonitor> monitor = DebugCommandSystem::FrameRateMonitor();
    ASSERT_TRUE(monitor);
    EXPECT_TRUE(monitor->isShown());
    // The command flips the current state: shown becomes hidden here, and a later run shows the
    // monitor again.
    EXPECT_TRUE(debug->Console()->Execute("stats"));
    EXPECT_FALSE(monitor->isShown());

    debug->Console()->ShowLogWindow();
    // A reload closes the log window but keeps the same monitor.
    first->Reload();
    EXPECT_FALSE(debug->Console()->logWindowShown());
    EXPECT_EQ(DebugCommandSystem::FrameRateMonitor(), monitor);

    first->Stop().Result();
    auto second = Started();
    Frames(1);
    EXPECT_EQ(DebugCommandSystem::FrameRateMonitor(), monitor);
    EXPECT_EQ(static_cast<int>(Object::FindObjectsOfType<FrameRateMonitor>(true).size()), 1);
    // The monitor was hidden under the first context and kept that state, so one run under the
    // second shows it.
    EXPECT_TRUE(debug->Console()->Execute("stats"));
    EXPECT_TRUE(monitor->isShown());
}

TEST_F(DebugCommandSystemTest, ClientErrorAndCrash) {
    using namespace std::chrono;
    const WallClock::Instant utc = sys_days{year{2026} / 12 / 30} + hours{9} + minutes{24} + seconds{5};
    WallClock::SetStart(utc, minutes{120});
    // A source that returns a constant stops the clock, so the logged second cannot drift. With
    // the offset of 120 minutes, 09:24:05 UTC is printed as 11:24:05.
    WallClock::SetSource([utc] { return utc; });
    std::vector<std::string> crashes;
    // Catches the test crash instead of letting it end the process. The previous handler is put
    // back at the end because this one refers to a local vector.
    auto previous = Application::SetUncaughtExceptionHandler([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            crashes.push_back(e.what());
        }
    });
    auto context = Started();
    LoadContent();
    EXPECT_TRUE(debug->Console()->Execute("client_error"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Simulated client error! Ignore. Date 12/30/2026 11:24:05"));
    EXPECT_TRUE(debug->Console()->Execute("crash"));
    EXPECT_EQ(crashes, std::vector<std::string>{"This is a test crash, ignore."});
    Application::SetUncaughtExceptionHandler(previous);
}

} // namespace
