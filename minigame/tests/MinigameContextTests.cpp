/*
 * Checks how the hunt's context is put together and how the base conductor creates the hunt
 * windows. A bare game context receives the shared systems and the hunt, and then only the hunt is
 * created with the game as its parent. From there the tests compare registration order, instance
 * identity, look-ups between parent and child, and life cycle states. The conductor tests register
 * window templates first, then ask the conductor for each view by type and step the application
 * until the view is there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/testing/EngineTest.h"
#include "game/content/ContentSystem.h"
#include "game/context/ApplicationSystem.h"
#include "game/context/Context.h"
#include "game/context/IResourceSystem.h"
#include "game/context/IWebRequestSystem.h"
#include "game/context/LogSystem.h"
#include "game/context/Pool.h"
#include "game/context/TemplateSystem.h"
#include "game/hunt/IMinigamePreySystem.h"
#include "minigame/flow/BaseTarskConductor.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/Minigame.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/flow/MinigameWindowContent.h"
#include "minigame/flow/ScoringSystem.h"
#include "minigame/location/ChannelSystem.h"
#include "minigame/location/LightingSystem.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/PathSystem.h"
#include "minigame/location/QualitySystem.h"
#include "minigame/location/SettingsSystem.h"
#include "minigame/shooting/IShootingSystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/tests/support/ViewFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Systems::IAudioSystem;
using Systems::IContentSystem;
using Systems::ILockitSystem;
using Systems::ISettingsSystem;

// The game's context as far as the hunt needs it; tests add its members directly.
class GameContext : public Context {
protected:
    void AddSignals() override {}
    void AddSystems() override {}
};

// Steps the application until the task completes or the frames run out; 120 frames are 2 s of
// engine time. A task that is already complete costs no frame. A failed task also counts as
// completed, so the caller still has to read Result() to learn of a failure.
template <class Task> bool Pump(const Task& task, int frames = 120) {
    for (int i = 0; i < frames && !task.IsCompleted(); ++i) Engine::Application::Step(1.0f / 60);
    return task.IsCompleted();
}

// Keeps its own pointer to each shared system, so that a test can compare what the hunt returns
// with the very instance that was put into the parent.
class MinigameContextTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<GameContext> game = std::make_shared<GameContext>();
    std::shared_ptr<IContentSystem> content = std::make_shared<Systems::ContentSystem>();
    std::shared_ptr<ILockitSystem> lockit = std::make_shared<FixedLockit>();
    // Stays null until SetUp(), because constructing the log system changes a program-wide
    // setting, which TearDown() puts back.
    std::shared_ptr<Systems::LogSystem> log;
    std::shared_ptr<Systems::TemplateSystem> templates = std::make_shared<Systems::TemplateSystem>();
    std::shared_ptr<Utils::Pool> pool = std::make_shared<Utils::Pool>();
    // Built over an empty settings reference. These tests register it and compare its identity,
    // and never start it.
    std::shared_ptr<ISettingsSystem> settingsSystem =
        std::make_shared<Systems::SettingsSystem>(Engine::Ref<Project::Settings::GameSettings>{});
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<Systems::UxTransparencyChangedSignal> transparency =
        std::make_shared<Systems::UxTransparencyChangedSignal>();
    Engine::Ref<Project::Settings::GameSettings> gameSettings;
    Engine::Ref<Project::Settings::MinigameSettings> huntSettings;
    std::shared_ptr<Systems::Minigame> hunt;

    // The base set-up runs first, before the settings objects are created. The hunt is only
    // constructed here; its systems come into being in Create().
    void SetUp() override {
        EngineTest::SetUp();
        log = std::make_shared<Systems::LogSystem>(Project::Settings::LogSettings{});
        gameSettings = Engine::Object::Create<Project::Settings::GameSettings>();
        huntSettings = Engine::Object::Create<Project::Settings::MinigameSettings>();
        hunt = std::make_shared<Systems::Minigame>(gameSettings, huntSettings, transparency);
    }
    // The game context holds the hunt as well, so both pointers have to be dropped to let the hunt
    // go. All this happens before the base class tears the engine down.
    void TearDown() override {
        game.reset();
        hunt.reset();
        log.reset();
        // The log system turns the logging of unobserved failures on for the program.
        Engine::UnobservedFailures::SetLogging(false);
        EngineTest::TearDown();
    }

    // The game context holds the shared systems and the hunt context; only the hunt is created, so
    // the shared systems keep the state they had and what the hunt starts shows.
    void Create() {
        // Each system is registered under the type it will be looked up by, which for several is
        // an interface and not the concrete class. The key is part of what the order test
        // compares.
        game->Add<IContentSystem>(content);
        game->Add<ILockitSystem>(lockit);
        game->Add<Systems::LogSystem>(log);
        game->Add<Systems::TemplateSystem>(templates);
        game->Add<Utils::Pool>(pool);
        game->Add<ISettingsSystem>(settingsSystem);
        game->Add<IAudioSystem>(audio);
        game->Add<Systems::Minigame>(hunt);
        // Comes last, because the hunt takes its borrowed systems from the parent while it is
        // created; a system added to the game afterwards would be too late for that.
        hunt->Create(game);
    }
};

TEST_F(MinigameContextTest, RegistersTheBorrowedSystemsThenItsOwnInOrder) {
    Create();
    // Entries 0 to 6 are the borrowed systems and 7 to 19 the hunt's own. The comparison is
    // sensitive to order, so a newly registered system has to be entered here at its place, and
    // the 7 in the loop below has to move if another system is borrowed.
    const std::vector<std::type_index> expected = {
        typeid(IContentSystem),           typeid(ILockitSystem),          typeid(Systems::LogSystem),
        typeid(Systems::TemplateSystem),  typeid(Utils::Pool),            typeid(ISettingsSystem),
        typeid(IAudioSystem),             typeid(Systems::IMinigamePreySystem), typeid(Systems::InputSystem),
        typeid(Systems::LocationSystem),  typeid(Systems::ScoringSystem), typeid(Systems::LightingSystem),
        typeid(Systems::IShootingSystem), typeid(Systems::PathSystem),    typeid(Systems::QualitySystem),
        typeid(Systems::IResourceSystem), typeid(Systems::IWebRequestSystem), typeid(Systems::ApplicationSystem),
        typeid(Systems::ChannelSystem),   typeid(Systems::HuntRandom)};
    EXPECT_EQ(hunt->Keys(), expected);

    // Borrowed: the parent's own instances.
    EXPECT_EQ(hunt->Get<IContentSystem>(), content);
    EXPECT_EQ(hunt->Get<ILockitSystem>(), lockit);
    EXPECT_EQ(hunt->Get<Systems::LogSystem>(), log);
    EXPECT_EQ(hunt->Get<Systems::TemplateSystem>(), templates);
    EXPECT_EQ(hunt->Get<Utils::Pool>(), pool);
    EXPECT_EQ(hunt->Get<ISettingsSystem>(), settingsSystem);
    EXPECT_EQ(hunt->Get<IAudioSystem>(), std::static_pointer_cast<IAudioSystem>(audio));
    // Owned ones are made here, and every one of them is there.
    for (std::size_t i = 7; i < expected.size(); ++i) EXPECT_NE(hunt->Get(expected[i]), nullptr) << i;
    EXPECT_EQ(hunt->MinigameSettings(), huntSettings);
    EXPECT_EQ(hunt->Settings(), gameSettings);
}

TEST_F(MinigameContextTest, TheParentFindsTheHuntSystemsThroughItsChild) {
    Create();
    auto scoring = hunt->Get<Systems::ScoringSystem>();
    // Without this check the next comparison would also pass if both contexts returned null.
    ASSERT_NE(scoring, nullptr);
    // Nobody added a ScoringSystem to the game itself, so the game can only have found it through
    // the hunt.
    EXPECT_EQ(game->Get<Systems::ScoringSystem>(), scoring);
    EXPECT_EQ(game->Get<Systems::IShootingSystem>(), hunt->Get<Systems::IShootingSystem>());
}

TEST_F(MinigameContextTest, KeepsTheTransparencySignalItWasGiven) {
    Create();
    // Creation ran AddSignals, which adds nothing: the signal given at construction is still the one.
    EXPECT_EQ(hunt->Signals().Get<Systems::UxTransparencyChangedSignal>(), transparency);
    bool heard = false;
    hunt->Signals().Get<Systems::UxTransparencyChangedSignal>()->AddListener([&](const bool& v) { heard = v; });
    // Sent through the fixture's pointer and heard by a listener added through the hunt, which
    // shows that the two are one signal.
    transparency->Dispatch(true);
    EXPECT_TRUE(heard);
}

TEST_F(MinigameContextTest, StartsOnlyItsOwnSystems) {
    Create();
    // Resuming the hunt must reach the systems it made but pass over those it borrowed. The game
    // context itself is never created or resumed here, so any change in a borrowed system's state
    // could only have come from the hunt.
    hunt->Resume();
    EXPECT_EQ(hunt->Get<Systems::ScoringSystem>()->State(), Systems::System::SystemState::Resumed);
    EXPECT_EQ(hunt->Get<Systems::HuntRandom>()->State(), Systems::System::SystemState::Resumed);
    // The borrowed ones follow their parent's life cycle only.
    EXPECT_EQ(audio->State(), Systems::System::SystemState::Created);
    EXPECT_EQ(templates->State(), Systems::System::SystemState::Created);
}

// ---- the base conductor

class ConductorTest : public Engine::Testing::EngineTest {};

// Adds nothing beyond the inherited constructors, so everything it registers and creates comes
// from BaseTarskConductor.
class OpenConductor : public BaseTarskConductor {
public:
    using BaseTarskConductor::BaseTarskConductor;
};

TEST_F(ConductorTest, RegistersTheHuntWindowsAtTheirTemplateAddresses) {
    // A template's address is the view's name followed by the template extension. The summary is
    // registered under this address by the test and the window by its own registration function,
    // and the conductor has to arrive at the same addresses from the types alone.
    const std::string summaryAddress = std::string("MinigameSummaryView") + std::string(Engine::Assets::templateExtension);
    const std::string windowAddress = std::string("MinigameWindow") + std::string(Engine::Assets::templateExtension);
    EXPECT_EQ(Project::Code::States::MinigameWindowAddress(), windowAddress);
    Engine::Assets::RegisterTemplate(summaryAddress, [] {
        auto object = Engine::SceneObject::CreateUI("Summary");
        object->AddComponent<Views::MinigameSummaryView>();
        return object;
    });
    Project::Code::States::RegisterMinigameWindowTemplate();

    auto context = std::make_shared<GameContext>();
    auto layer = Engine::SceneObject::CreateUI("Layer");
    auto conductor = std::make_shared<OpenConductor>(context, layer->transform());
    // The conductor holds its context weakly, so the local pointer above has to stay alive for as
    // long as the conductor is used.
    EXPECT_EQ(conductor->Context.lock(), context);
    conductor->Initialize();

    auto summary = conductor->Create(Engine::Type::Of<Views::MinigameSummaryView>());
    // Creation is asynchronous. The fatal assertion stops the test before Result() is read from a
    // task that has not finished.
    ASSERT_TRUE(Pump(summary));
    EXPECT_TRUE(summary.Result().Cast<Views::MinigameSummaryView>());
    // One live instance at the address shows that the view came from the registered template and
    // was not built in some other way.
    EXPECT_EQ(Engine::Assets::Stats(summaryAddress).instances, 1);

    auto window = conductor->Create(Engine::Type::Of<Project::Code::States::MinigameWindow>());
    ASSERT_TRUE(Pump(window));
    auto made = window.Result().Cast<Project::Code::States::MinigameWindow>();
    ASSERT_TRUE(made);
    EXPECT_EQ(Engine::Assets::Stats(windowAddress).instances, 1);
    // The window is placed under the layer given to the conductor's constructor.
    EXPECT_EQ(made->sceneObject()->transform()->parent(), layer->transform());
}

} // namespace
} // namespace Tarsk::Minigame::Testing
