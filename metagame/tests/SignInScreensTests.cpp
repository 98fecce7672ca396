// The sign-in screens that need no signed-in game: the connection configuration model and the
// connection-issues window.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/Task.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/screens/loading/ConnectionIssuesView.h"
#include "metagame/screens/loading/LoadingTemplates.h"
#include "metagame/screens/server/ConnectionConfigModel.h"

namespace Tarsk::Testing {
namespace {

using Systems::ConnectionConfig;
using ViewModels::ConnectionConfigModel;
using ViewModels::ConnectionIssuesViewModel;
using ViewModels::WindowLayer;

// The id is woven into the host, both URLs and the authId, so records with different ids differ
// there, while port, path, flags and the sos fields come out equal. Record("alpha") gives host
// "backend.alpha" and authId "tester-alpha".
Engine::Ref<ConnectionConfig> Record(const std::string& id) {
    auto record = Engine::Object::Create<ConnectionConfig>();
    record->id = id;
    record->host = "backend." + id;
    record->port = 9301;
    record->path = "/ws";
    record->encrypted = true;
    record->httpUrl = "https://files." + id + "/";
    record->assetBundlesUrl = "https://bundles." + id + "/";
    record->useProductionPins = true;
    record->sosHost = "10.1.2.3";
    record->sosPort = 7001;
    record->overrideAuthId = true;
    record->authId = "tester-" + id;
    return record;
}

// Each field of the model beside the record's, as text.
std::map<std::string, std::pair<std::string, std::string>> Fields(const ConnectionConfigModel& m, const ConnectionConfig& r) {
    // Flags and numbers are turned into text so that every field fits one map of string pairs and
    // a mismatch can be reported by field name.
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    return {
        {"id", {m.Id()->Value(), r.id}},
        {"host", {m.Host()->Value(), r.host}},
        {"port", {std::to_string(m.Port()->Value()), std::to_string(r.port)}},
        {"path", {m.Path()->Value(), r.path}},
        {"encrypted", {flag(m.Encrypted()->Value()), flag(r.encrypted)}},
        {"httpUrl", {m.HttpUrl()->Value(), r.httpUrl}},
        {"assetBundlesUrl", {m.AssetBundlesUrl()->Value(), r.assetBundlesUrl}},
        {"useProductionPins", {flag(m.UseProductionPins()->Value()), flag(r.useProductionPins)}},
        {"sosHost", {m.SosHost()->Value(), r.sosHost}},
        {"sosPort", {std::to_string(m.SosPort()->Value()), std::to_string(r.sosPort)}},
        {"authId", {m.AuthId()->Value(), r.authId}},
        {"overrideAuthId", {flag(m.OverrideAuthId()->Value()), flag(r.overrideAuthId)}},
    };
}

class ConfigModelTest : public UiTest {};

// The stored text is taken before the model is built, so a change made by the constructor would
// show up as well as one made by Synchronize.
TEST_F(ConfigModelTest, AModelShowsEveryFieldAndSynchronisingWithoutEditsChangesNothing) {
    auto record = Record("alpha");
    const std::string before = record->ToStoredText();
    ConnectionConfigModel model(record);
    EXPECT_EQ(model.Data(), record) << "the record itself, not a copy";
    const auto fields = Fields(model, *record);
    // The loop below only compares what Fields lists, so the count makes sure a dropped or doubled
    // key does not pass unnoticed.
    EXPECT_EQ(fields.size(), 12u);
    for (const auto& [name, values] : fields)
        EXPECT_EQ(values.first, values.second) << name;
    model.Synchronize();
    EXPECT_EQ(record->ToStoredText(), before);
}

TEST_F(ConfigModelTest, SynchronisingWritesEditsBackAndNarrowsThePortTo16Bits) {
    auto record = Record("alpha");
    ConnectionConfigModel model(record);
    model.Host()->Setup("edited.host");
    model.AuthId()->Setup("someone-else");
    // The record keeps the typed port modulo 65536: 70000 - 65536 = 4464, 65536 wraps to 0 and -1
    // becomes 65535. 65535 is the largest value that survives unchanged.
    for (auto [typed, stored] : {std::pair{70000, 4464}, std::pair{65535, 65535}, std::pair{65536, 0}, std::pair{-1, 65535}}) {
        model.Port()->Setup(typed);
        // Setup is followed by Synchronize on each pass, because it is Synchronize that carries
        // the model's value into the record.
        model.Synchronize();
        EXPECT_EQ(record->port, stored) << typed;
    }
    EXPECT_EQ(record->host, "edited.host");
    EXPECT_EQ(record->authId, "someone-else");
    // The id was never edited, so four rounds of synchronising must leave it alone.
    EXPECT_EQ(record->id, "alpha");
}

TEST_F(ConfigModelTest, UpdateReplacesEveryObservableAndTellsOnlyTheWatchersOfChangedFields) {
    auto first = Record("alpha");
    auto second = Record("beta");
    // Without this line the hosts would differ, as they are built from the ids. Making them equal
    // gives Update a text field whose value does not change, next to encrypted, which Record sets
    // to true in both.
    second->host = first->host;
    second->port = 9400;
    ConnectionConfigModel model(first);
    std::map<std::string, int> told;
    std::vector<Engine::EventHandle> handles;
    // The value type is taken from the observable itself, stripped of const and reference, so the
    // same lambda can watch text, number and flag fields.
    auto watch = [&](const std::string& name, auto& value) {
        using T = std::remove_cvref_t<decltype(value->Value())>;
        // The listener holds told by reference but copies name, because name is only a parameter
        // of watch and is gone once watch returns.
        handles.push_back(value->AddUpdateListener(Engine::Delegate<const T&>([&told, name](const T&) { ++told[name]; })));
    };
    watch("id", model.Id());
    watch("host", model.Host());
    watch("port", model.Port());
    watch("authId", model.AuthId());
    watch("encrypted", model.Encrypted());
    model.Update(second);
    EXPECT_EQ(model.Data(), second);
    for (const auto& [name, values] : Fields(model, *second))
        EXPECT_EQ(values.first, values.second) << name;
    // A key appears in told only when its listener runs, so comparing the whole map proves both
    // that three fields were announced exactly once and that host and encrypted were not announced
    // at all.
    EXPECT_EQ(told, (std::map<std::string, int>{{"id", 1}, {"port", 1}, {"authId", 1}}))
        << "host and encrypted are the same in both records";
    // A null record is refused with an exception, and the model must still hold the record it had
    // before the call.
    EXPECT_THROW(model.Update(Engine::Ref<ConnectionConfig>()), Engine::NullReferenceException);
    EXPECT_EQ(model.Data(), second);
}

// Only the connection state matters to the issues window.
class SwitchedConnection : public Systems::System, public virtual Systems::IConnectionSystem {
public:
    // Tests flip this while the window is open; the next call of Connected sees the new value.
    bool connected = false;
    // Counts the calls of Connected. Its growth over one frame tells how many watches are polling.
    int checks = 0;

    ReplyTask SendRequestAsync(const google::protobuf::Message&, const google::protobuf::Descriptor*,
                               Engine::CancellationToken) override {
        // The reply is a task that has already failed, so a caller that sends by mistake gets an
        // error at once and does not wait for ever.
        return ReplyTask::FromException(Engine::InvalidOperationException("not connected"));
    }
    void SendRequest(const google::protobuf::Message&, const google::protobuf::Descriptor*, ReplyHandler, bool) override {}
    Engine::Task<::LoginReply> ConnectAsync(Engine::Ref<ConnectionConfig>) override {
        return Engine::Task<::LoginReply>::FromException(Engine::InvalidOperationException("not connected"));
    }
    Engine::Ref<ConnectionConfig> Current() const override { return {}; }
    void Register(const google::protobuf::Descriptor*, ReplyHandler, bool) override {}
    bool Connected() override {
        ++checks;
        return connected;
    }
    void StartConnectionCheck() override {}
    void StopConnectionCheck() override {}
};

// Runs the window on a real window system with two layers, over a connection the test can switch.
// A bare window lies beneath on the critical layer, so going back once too often becomes visible.
class ConnectionIssuesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Views::RegisterConnectionIssuesTemplate();
        // The first callback fills in one conductor per layer, the second puts the switched
        // connection into the context, where the view model can find it.
        Start(
            [this](Systems::WindowSystem::Conductors& given) {
                for (auto [layer, parent] : {std::pair{WindowLayer::Default, defaultLayer},
                                             std::pair{WindowLayer::Critical, criticalLayer}}) {
                    // Both layers get the same two registrations, so the layer a window lands on
                    // does not depend on which conductor knows it.
                    auto conductor = std::make_shared<ScriptedConductor>(parent->transform());
                    conductor->windows = [](ScriptedConductor& c) {
                        c.RegisterWindow<BareWindow>("ui/bare");
                        c.RegisterWindow<Views::ConnectionIssuesView>(Views::ConnectionIssuesAddress());
                    };
                    given.insert({layer, conductor});
                }
            },
            [this](TestContext& c) { c.Add<Systems::IConnectionSystem>(connection); });
        Engine::Task<> init = context->Init();
        // The toast host lies beneath on the critical layer: a second back would close it.
        Add<BareWindow>(Model("beneath", WindowLayer::Critical));
        Frame();
        windowScript().Take();
    }
    void TearDown() override {
        // Checked before the base class tears down. The tests forget some command tasks, and a
        // failure in one of those would otherwise leave no trace.
        EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
        WindowTest::TearDown();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(0.01f);
    }
    // The window as the connection system opens it; its template is instantiated at once.
    Engine::Ref<Views::ConnectionIssuesView> Open() {
        // The view model is built on the fixture's context, which holds the switched connection.
        auto opening = windows->OverlayWindow<Views::ConnectionIssuesView>(std::make_shared<ConnectionIssuesViewModel>(context));
        EXPECT_TRUE(opening.IsCompletedSuccessfully());
        // EXPECT does not stop the function, so a failed opening yields an empty reference here
        // and the caller decides whether to go on.
        return opening.IsCompletedSuccessfully() ? opening.Result() : Engine::Ref<Views::ConnectionIssuesView>();
    }
    // Looks under the critical layer only, and skips references that test as empty.
    int OpenIssues() const {
        int count = 0;
        for (const auto& view : criticalLayer->GetComponentsInChildren<Views::ConnectionIssuesView>(true)) count += view ? 1 : 0;
        return count;
    }
    // The exit of the window beneath leaves this entry in the trace. If it is absent after the
    // issues window has closed, the way back was taken no more than once.
    bool BeneathClosed() const {
        for (const auto& entry : windowScript().trace)
            if (entry == "beneath.OnExit") return true;
        return false;
    }

    // Created with the fixture, so it exists before SetUp hands it to the context. The tests and
    // the view model share this one object.
    std::shared_ptr<SwitchedConnection> connection = std::make_shared<SwitchedConnection>();
};

TEST_F(ConnectionIssuesTest, ShowsRetryingUntilTheConnectionIsBackThenGoesBackOnce) {
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->title->text(), "No connection") << "the asset's text stays";
    // The state is read before each step, so the first pass covers the window as it is straight
    // after opening.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(view->stateSwitch->CurrentState().value_or("<none>"), "retrying") << frame;
        Frame();
    }
    // Five frames have run but only four checks are demanded, which leaves room for one frame
    // without a check.
    EXPECT_GE(connection->checks, 4) << "checked once per update";
    connection->connected = true;
    // More frames than the closing needs, so that a second, late step back would also have time to
    // show.
    Frame(5);
    EXPECT_EQ(OpenIssues(), 0);
    EXPECT_FALSE(BeneathClosed());
}

TEST_F(ConnectionIssuesTest, AConnectionAlreadyBackClosesTheWindowAtTheNextUpdate) {
    connection->connected = true;
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(connection->checks, 0) << "the first check waits for the update step";
    // Opening alone does not close the window even though the connection is up; it is still there
    // until a frame runs.
    EXPECT_EQ(OpenIssues(), 1);
    Frame(3);
    EXPECT_EQ(OpenIssues(), 0);
    EXPECT_FALSE(BeneathClosed());
}

TEST_F(ConnectionIssuesTest, ThreeTapsOfOkWhileOfflineStillGoBackOnlyOnce) {
    auto view = Open();
    Frame();
    for (int tap = 0; tap < 3; ++tap) {
        // Each tap starts a further watch. While offline its task cannot finish, so it is
        // forgotten and not awaited.
        view->Model()->OkCommand()->Fire(ZEV::Base::Boxed()).Forget();
        EXPECT_EQ(view->Model()->State()->Value(), "retrying");
        Frame();
    }
    const int before = connection->checks;
    Frame();
    // One watch from the opening plus three from the taps makes four, and measuring over a single
    // frame turns the number of checks into the number of watches.
    EXPECT_EQ(connection->checks - before, 4) << "four watches wait, each checking once a frame";
    // All four watches are waiting for this change, yet only one of them may take the window back.
    connection->connected = true;
    Frame(5);
    EXPECT_EQ(OpenIssues(), 0);
    EXPECT_FALSE(BeneathClosed());
}

TEST_F(ConnectionIssuesTest, OkWhileTheWindowClosesStartsAWatchThatEndsQuietly) {
    auto view = Open();
    ASSERT_TRUE(view && view->Model());
    // The model is kept in its own variable because the command is fired after the connection is
    // back and the window has begun to close.
    auto model = view->Model();
    Frame();
    connection->connected = true;
    Frame();
    // Counted after the frame in which the first watch saw the connection, so any later increase
    // could only come from the late tap.
    const int before = connection->checks;
    Engine::Task<> tapped = model->OkCommand()->Fire(ZEV::Base::Boxed());
    Frame(5);
    // The late tap must finish normally, neither failing nor staying pending.
    EXPECT_TRUE(tapped.IsCompletedSuccessfully());
    EXPECT_EQ(connection->checks, before) << "the late watch never checks";
    EXPECT_EQ(OpenIssues(), 0);
    EXPECT_FALSE(BeneathClosed());
}

} // namespace
} // namespace Tarsk::Testing
