// The loading screen's sign-in flow against the screen kit, each step's system a spy writing into one
// trace, so the order of the steps shows.
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/sdk/CrashReporting.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "game/context/CrashReportSystem.h"
#include "game/context/LogSystem.h"
#include "game/input/InputSwitchController.h"
#include "game/input/InputSwitchView.h"
#include "game/input/InputSwitchViewModel.h"
#include "game/rewards/RewardModel.h"
#include "game/ui/ToastView.h"
#include "game/ui/ToastViewModel.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/screens/server/ConnectionConfigModel.h"
#include "metagame/systems/BuffSystem.h"
#include "metagame/systems/IAnalytics.h"
#include "metagame/systems/LureSystem.h"
#include "metagame/tests/support/screens/ScreenTest.h"
#include "minigame/flow/IMinigame.h"
#include "minigame/location/SettingsSystem.h"
#include "metagame/screens/main/MainscreenViewModel.h"

namespace Tarsk::Testing {
namespace {

using Spies = std::shared_ptr<Trace>;

// Each load waits for its gate when one is set.
class SpyContent : public Systems::ContentSystem {
public:
    explicit SpyContent(Spies trace) : trace(std::move(trace)) {}
    // The gate is read once, when Load is called, so a test has to emplace it before the flow
    // starts. Left empty, the load goes straight to reading the content.
    std::optional<Engine::TaskCompletionSource<>> gate;
    // Runs when the local content has been read but before the task from Load completes, so
    // whatever it registers is in place by the time the awaiting flow goes on.
    std::function<void()> loaded;
    // The trace entry is written in the call itself, ahead of any wait. The trace therefore shows
    // the order in which loads were started, not the order in which they finished.
    Engine::Task<> Load(std::string url, std::string hash, std::string patch) override {
        trace->push_back("content.Load(" + url + "," + hash + "," + patch + ")");
        return Run(url, gate ? gate->Task() : Engine::Task<>());
    }

private:
    // A coroutine apart from Load, so that Load can write its entry first. A gate that fails
    // throws at the first co_await; the content is then not read and `loaded` is not called.
    Engine::Task<> Run(std::string, Engine::Task<> waiting) {
        co_await waiting;
        Engine::Task<> reading = LoadLocal(PlayerTest::PackedText());
        co_await reading;
        if (loaded) loaded();
    }
    Spies trace;
};

// Reads no texts at all: the call is traced with its arguments, and the task is either completed
// at once or finished by the test through the gate.
class SpyLockit : public RecordingLockit {
public:
    explicit SpyLockit(Spies trace) : trace(std::move(trace)) {}
    std::optional<Engine::TaskCompletionSource<>> gate;
    Engine::Task<> Load(std::string url, std::string hash) override {
        trace->push_back("lockit.Load(" + url + "," + hash + ")");
        return gate ? gate->Task() : Engine::Task<>();
    }

private:
    Spies trace;
};

class SpyConnection : public RecordingConnectionSystem {
public:
    using RecordingConnectionSystem::RecordingConnectionSystem;
    // Set by MakeConnection after construction, because the inherited constructors take neither
    // the trace nor the log system.
    Spies trace;
    std::shared_ptr<Systems::LogSystem> logs;
    // Samples SosMax at the moment of connecting, which is how a plain string can prove that the
    // remote log was set up before the sign-in. The id is read before the config is moved into the
    // base call; a null config is traced as "none".
    Engine::Task<::LoginReply> ConnectAsync(Engine::Ref<Systems::ConnectionConfig> config) override {
        trace->push_back("connect(" + (config ? config->id : std::string("none")) + ")" +
                         (logs && logs->SosMax() ? " after the remote log" : ""));
        return RecordingConnectionSystem::ConnectAsync(std::move(config));
    }
};

// Traces first and then runs the real Load, so that anything the real system sets off in turn
// would stand after "player.Load" in the trace. The lure and buff spies keep the same order.
class SpyPlayers : public Systems::MetagamePlayerSystem {
public:
    explicit SpyPlayers(Spies trace) : trace(std::move(trace)) {}
    void Load(std::shared_ptr<Model::IPlayerModel> model) override {
        trace->push_back("player.Load");
        MetagamePlayerSystem::Load(std::move(model));
    }

private:
    Spies trace;
};

// Equips nothing for real: the hunt's shooting system is not there.
class SpyLures : public Systems::LureSystem {
public:
    explicit SpyLures(Spies trace) : trace(std::move(trace)) {}
    void Load(std::shared_ptr<Model::IPlayerModel> model) override {
        trace->push_back("lure.Load");
        LureSystem::Load(std::move(model));
    }
    Engine::Task<> Equip(std::string preyId) override {
        trace->push_back("lure.Equip(" + preyId + ")");
        return {};
    }

private:
    Spies trace;
};

// Load is traced and the model dropped, since the location is fixed as "forest" by the constructor
// and does not follow the player.
class SpyLocations : public FakeLocationSystem {
public:
    explicit SpyLocations(Spies trace) : FakeLocationSystem("forest"), trace(std::move(trace)) {}
    void Load(std::shared_ptr<Model::IPlayerModel>) override { trace->push_back("location.Load"); }

private:
    Spies trace;
};

class SpyBuffs : public Systems::BuffSystem {
public:
    explicit SpyBuffs(Spies trace) : trace(std::move(trace)) {}
    void Load(std::shared_ptr<Model::IPlayerModel> player) override {
        trace->push_back("buff.Load");
        BuffSystem::Load(std::move(player));
    }

private:
    Spies trace;
};

// Only the two calls the flow is checked for are traced. The tutorial and purchase reports leave
// no entry, so the exact trace comparison says nothing about them.
class SpyAnalytics : public Systems::System, public virtual Systems::IAnalytics {
public:
    explicit SpyAnalytics(Spies trace) : trace(std::move(trace)) {}
    Engine::Task<> Initialize(std::int64_t playerId) override {
        trace->push_back("analytics.Initialize(" + std::to_string(playerId) + ")");
        return {};
    }
    void ReportLogin() override { trace->push_back("analytics.ReportLogin"); }
    void ReportTutorialStart() override {}
    void ReportTutorialFinish() override {}
    void ReportGameCurrencyPurchase(const std::string&, double, ::Currency) override {}

private:
    Spies trace;
};

// Initial rewards whose claims wait for the test when it holds them.
class SpyRewards : public RecordingRewards {
public:
    explicit SpyRewards(Spies trace) : trace(std::move(trace)) {}
    std::vector<std::shared_ptr<IRewardModel>> initial;
    // An id with an entry gives a claim that stays pending until the test sets its result or
    // exception; an id without one completes at once.
    std::map<std::int64_t, Engine::TaskCompletionSource<>> held;
    std::vector<std::shared_ptr<IRewardModel>> InitialRewards() const override { return initial; }
    Engine::Task<> Claim(std::int64_t id) override {
        trace->push_back("claim(" + std::to_string(id) + ")");
        // Looks up with find, not with the index operator, which would insert a pending source and
        // leave a claim hanging that the test never meant to hold.
        if (auto found = held.find(id); found != held.end()) return found->second.Task();
        return {};
    }
    using RecordingRewards::Claim;

private:
    Spies trace;
};

// The hunt's context as the flow reaches it: only its location system.
class HuntStub : public Context, public virtual Systems::IMinigame {
public:
    // Built on a null settings reference, like the one MinigameSettings hands out.
    std::shared_ptr<Systems::LocationSystem> location =
        std::make_shared<Systems::LocationSystem>(Engine::Ref<Project::Settings::MinigameSettings>());
    const Engine::Ref<Project::Settings::MinigameSettings>& MinigameSettings() const override { return settings; }

protected:
    void AddSignals() override {}
    void AddSystems() override { Add<Systems::LocationSystem>(location); }

private:
    Engine::Ref<Project::Settings::MinigameSettings> settings;
};

// A reward that carries nothing but its id, which is all that the claim entries in the trace show.
std::shared_ptr<IRewardModel> Reward(std::int64_t id) {
    ::GrantedItemPackInfo pack;
    pack.set_id(id);
    return RewardModel::FromGranted(&pack);
}

class LoadingFlowTest : public ScreenTest {
protected:
    // The order matters: windows, the content hook and the list of systems are all set before
    // StartScreens, and the trace is cleared after it, so a test's trace begins with the sign-in
    // and not with entries from start-up.
    void SetUp() override {
        ScreenTest::SetUp();
        ContentFixture{}.AddTo(*spyContent);
        RegisterWindow<Views::ToastView>("ui/toast", [] {
            auto object = Engine::SceneObject::CreateUI("Toast");
            auto view = object->AddComponent<Views::ToastView>();
            view->text = Engine::SceneObject::CreateUI("Text", object->transform())->AddComponent<Engine::TextLabel>();
            return object;
        });
        RegisterWindow<Views::InputSwitchView>("ui/input-switch", [] {
            auto object = Engine::SceneObject::CreateUI("InputSwitch");
            auto view = object->AddComponent<Views::InputSwitchView>();
            view->inputSwitchController =
                Engine::SceneObject::CreateUI("Controls", object->transform())->AddComponent<InputSwitchController>();
            return object;
        });
        RegisterWindow<Views::LoadingView>("ui/loading");
        game = Engine::Object::Create<Project::Settings::GameSettings>();
        // The scene's name comes out of the content, so it can only be registered once the content
        // is loaded and must be registered before the flow loads the location. The hook sits
        // exactly between the two.
        spyContent->loaded = [this] {
            // The starting location's scene, so its load shows in the trace.
            auto content = spyContent->Content();
            // Relies on the fixture's content naming a starting location that is in its list: an
            // unknown id would make at() throw inside the load.
            const auto& location = content->locations->at(*content->progress->startingLocation);
            const std::string scene = location.assetBundle ? location.assetBundle->assetName : std::string();
            // insert reports true only for a name not seen before, so a second content load in the
            // same test does not register the scene and its trace callback twice.
            if (scenes.insert(scene).second)
                Engine::SceneManager::AddBuildScene(scene, [this] {
                    // Reads the crash reporting user when the scene is built, not when it is
                    // registered. The entry ending in 42 therefore shows that the user was set
                    // before the location was loaded.
                    trace->push_back("location scene, crash reports for " + Engine::CrashReporting::currentUser().id);
                });
        };
        // The spies are registered under the interfaces, which is what lets them stand in for the
        // real systems.
        moreSystems = [this](TestContext& c) {
            c.Add<Systems::LogSystem>(logs);
            c.Add<Systems::CrashReportSystem>(std::make_shared<Systems::CrashReportSystem>());
            c.Add<Systems::IContentSystem>(spyContent);
            c.Add<Systems::ILockitSystem>(spyLockit);
            c.Add<Systems::IPlayerSystem>(spyPlayers);
            c.Add<Systems::ILureSystem>(spyLures);
            c.Add<Systems::ILocationSystem>(spyLocations);
            c.Add<Systems::IBuffSystem>(spyBuffs);
            c.Add<Systems::IAnalytics>(spyAnalytics);
            c.Add<IRewardSystem>(spyRewards);
            c.Add<Systems::ISettingsSystem>(std::make_shared<Systems::SettingsSystem>(game));
            c.Add<Systems::IMinigame>(hunt);
        };
        StartScreens();
        trace->clear();
        // The id turns up in the trace as "connect(loading)", and httpUrl as the first argument of
        // both the content and the text load.
        record = Engine::Object::Create<Systems::ConnectionConfig>();
        record->id = "loading";
        record->httpUrl = "http://files.test/";
        record->sosHost = "127.0.0.1";
        record->sosPort = 1;
    }

    // Keeps the one object twice: as the connection handed back, and as recordingConnection for
    // the later check of the current record.
    std::shared_ptr<Systems::ConnectionSystem> MakeConnection(Systems::ConnectionSystem::ClientFactory clients) override {
        auto made = std::make_shared<SpyConnection>(settings, root.Lock(), std::move(clients), overlays);
        made->trace = trace;
        made->logs = logs;
        recordingConnection = made;
        return made;
    }

    // The loading window on the record, then its sign-in answered with the fixture's reply.
    Engine::Task<> Enter(bool answer = true) {
        // Held in a member because the task returned by Enter may still be running on this model
        // after Enter itself has ended.
        model = std::make_shared<ViewModels::LoadingViewModel>(context, std::make_shared<ViewModels::ConnectionConfigModel>(record));
        Engine::Task<> entering = model->OnEnter(Engine::CancellationToken::None());
        Frame();
        if (answer) {
            ::LoginReply reply = PlayerTest::Reply("login_reply");
            // The two hashes and the patch id differ, so a mix-up would show: hash-m and patch-7
            // belong in the content load, hash-l in the text load.
            reply.set_model_hash("hash-m");
            reply.set_model_patch_id("patch-7");
            reply.set_lockit_hash("hash-l");
            // EXPECT and not ASSERT, since a fatal assertion returns void and cannot stand in a
            // function that returns a task.
            EXPECT_TRUE(client->AnswerNext<::LoginRequest>(reply));
            Frame();
        }
        return entering;
    }

    // The steps so far, for a flow that stopped on the way.
    std::string Where() const {
        std::string text = "steps:";
        for (const auto& step : *trace) text += " | " + step;
        return text;
    }

    // Has to stay above the spies: members are initialised in the order of declaration, and each
    // spy takes a copy of this pointer. Moved below them, it would be null when they are built.
    Spies trace = std::make_shared<Trace>();
    std::shared_ptr<Systems::LogSystem> logs =
        std::make_shared<Systems::LogSystem>(Project::Settings::LogSettings{Engine::LogLevel::On, true});
    std::shared_ptr<SpyContent> spyContent = std::make_shared<SpyContent>(trace);
    std::shared_ptr<SpyLockit> spyLockit = std::make_shared<SpyLockit>(trace);
    std::shared_ptr<SpyPlayers> spyPlayers = std::make_shared<SpyPlayers>(trace);
    std::shared_ptr<SpyLures> spyLures = std::make_shared<SpyLures>(trace);
    std::shared_ptr<SpyLocations> spyLocations = std::make_shared<SpyLocations>(trace);
    std::shared_ptr<SpyBuffs> spyBuffs = std::make_shared<SpyBuffs>(trace);
    std::shared_ptr<SpyAnalytics> spyAnalytics = std::make_shared<SpyAnalytics>(trace);
    std::shared_ptr<SpyRewards> spyRewards = std::make_shared<SpyRewards>(trace);
    std::shared_ptr<HuntStub> hunt = std::make_shared<HuntStub>();
    Engine::Ref<Project::Settings::GameSettings> game;
    Engine::Ref<Systems::ConnectionConfig> record;
    std::shared_ptr<ViewModels::LoadingViewModel> model;
    std::set<std::string> scenes;
};

TEST_F(LoadingFlowTest, SignsInLoadsAndOpensTheMainScreenStepByStep) {
    // The ids run downwards, so the expected claim(7), claim(3) shows that the given order is kept
    // and not a sorted one.
    spyRewards->initial = {Reward(7), Reward(3)};
    Engine::Task<> entering = Enter();
    // Steps until the task completes instead of a fixed number of frames, because the content is
    // read on another thread. If it never completes, the message lists the steps reached.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return entering.IsCompleted(); })) << Where();
    ASSERT_TRUE(entering.IsCompletedSuccessfully()) << FailureOf(entering);
    // The whole trace is compared, so an additional, missing or swapped step fails the test, not
    // just a wrong last one.
    EXPECT_EQ(*trace, (Trace{"connect(loading) after the remote log",
                             "content.Load(http://files.test/,hash-m,patch-7)",
                             "lockit.Load(http://files.test/,hash-l)",
                             "player.Load",
                             "lure.Load",
                             "location.Load",
                             "buff.Load",
                             "location scene, crash reports for 42",
                             "lure.Equip(stag)",
                             "analytics.Initialize(42)",
                             "analytics.ReportLogin",
                             "claim(7)",
                             "claim(3)"}));
    ASSERT_TRUE(spyPlayers->Player());
    EXPECT_EQ(spyPlayers->Player()->Id()->Value(), 42);
    EXPECT_EQ(recordingConnection->Current(), record) << "the model's Data is what is made current";
    // The toast host, then the input switch in the loading window's place, then the main screen over it.
    EXPECT_EQ(OpenedModels<ViewModels::ToastViewModel>().size(), 1u);
    EXPECT_EQ(OpenedModels<ViewModels::InputSwitchViewModel>().size(), 1u);
    EXPECT_EQ(OpenedModels<ViewModels::MainscreenViewModel>().size(), 1u);
    std::vector<std::string> order;
    // Picks the three kinds out of all opened models and ignores the rest, so only their order
    // among themselves is fixed.
    for (const auto& opened : this->opened) {
        if (std::dynamic_pointer_cast<ViewModels::ToastViewModel>(opened)) order.push_back("toast");
        if (std::dynamic_pointer_cast<ViewModels::InputSwitchViewModel>(opened)) order.push_back("input");
        if (std::dynamic_pointer_cast<ViewModels::MainscreenViewModel>(opened)) order.push_back("main");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"toast", "input", "main"}));
}

TEST_F(LoadingFlowTest, AFailedContentLoadFailsAtOnceWhileTheTextsStillLoad) {
    // Both loads are held, so neither can finish by itself; the content then fails while the texts
    // are still pending, which separates failing at once from failing after both are done.
    spyContent->gate.emplace();
    spyLockit->gate.emplace();
    Engine::Task<> entering = Enter();
    ASSERT_FALSE(entering.IsCompleted());
    spyContent->gate->TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("no model")));
    Frame();
    // A single frame is enough here: the held gate fails before the content reading begins, so no
    // other thread is involved.
    ASSERT_TRUE(entering.IsFaulted());
    EXPECT_NE(FailureOf(entering).find("no model"), std::string::npos);
    EXPECT_FALSE(spyLockit->gate->Task().IsCompleted()) << "the texts are still loading";
    EXPECT_EQ(trace->back(), "lockit.Load(http://files.test/,hash-l)") << "no player is built";
    EXPECT_TRUE(OpenedModels<ViewModels::MainscreenViewModel>().empty());
    // Lets the pending text load finish before the fixture is torn down.
    spyLockit->gate->TrySetResult();
    Frame();
}

TEST_F(LoadingFlowTest, WithoutInitialRewardsTheFlowEndsWithTheMainScreen) {
    Engine::Task<> entering = Enter();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return entering.IsCompleted(); })) << Where();
    ASSERT_TRUE(entering.IsCompletedSuccessfully()) << FailureOf(entering);
    // With no rewards to claim, the login report stays the last entry; a claim of any kind would
    // follow it.
    EXPECT_EQ(trace->back(), "analytics.ReportLogin");
    EXPECT_EQ(OpenedModels<ViewModels::MainscreenViewModel>().size(), 1u);
}

TEST_F(LoadingFlowTest, ClaimsRunOneAfterAnotherAndAFailedClaimEndsThem) {
    spyRewards->initial = {Reward(1), Reward(2), Reward(3)};
    // Indexing the map creates a source without a result, so claims 1 and 2 hang until the test
    // ends them. Claim 3 is left out: if it were sent, it would show in the trace at once.
    spyRewards->held[1];
    spyRewards->held[2];
    Engine::Task<> entering = Enter();
    // Waits on the trace, as the task itself cannot complete while claim 1 is held. back() is
    // valid here because Enter has already put the connect entry in.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return trace->back() == "claim(1)"; })) << Where();
    // Claiming may change the reward system's own list: the walk is over a copy. (The content is
    // read on a worker thread, so the waits above run in real time.)
    spyRewards->initial.clear();
    // Several frames, to give a second claim that did not wait its chance to appear.
    Frame(3);
    EXPECT_EQ(trace->back(), "claim(1)") << "the second waits for the first";
    spyRewards->held[1].TrySetResult();
    Frame();
    EXPECT_EQ(trace->back(), "claim(2)");
    // The failure has to do two things: stop the walk before claim 3 and come out of the task
    // returned by OnEnter, which the checks below look at separately.
    spyRewards->held[2].TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("claim refused")));
    Frame(3);
    EXPECT_EQ(trace->back(), "claim(2)") << "the third is not sent";
    ASSERT_TRUE(entering.IsFaulted());
    EXPECT_NE(FailureOf(entering).find("claim refused"), std::string::npos);
}

} // namespace
} // namespace Tarsk::Testing
