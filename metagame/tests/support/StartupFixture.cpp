/*
 * Builds a metagame for startup tests and traces the states of its systems as it starts and stops.
 * ProbedMetagame puts one probe before the real systems and one after them, and their hooks write
 * lines to `trace`. StartupTest makes the metagame directly with Make or through a component with
 * Initializer, and keeps it in `metagame` so that TearDown can stop it.
 */
#include "metagame/tests/support/StartupFixture.h"

namespace Tarsk::Testing {

StartupTest::StartupTest() = default;

StartupTest::~StartupTest() = default;

Engine::Task<> StopProbe::StopImpl() {
    // Runs ahead of the scripted stop, so the hook sees the other systems as they are before this
    // one has stopped.
    if (atStop) atStop();
    return ScriptedSystem::StopImpl();
}

std::set<SystemState> ProbedMetagame::RowStates() const {
    // A set, so equal states collapse: a single entry means that all the rows looked at are in the
    // same state.
    std::set<SystemState> states;
    for (auto key : Keys()) {
        // The two probes are left out, so the result speaks only of the systems added between
        // them.
        if (key == std::type_index(typeid(IService)) || key == std::type_index(typeid(IOtherService)))
            continue;
        // Rows that do not derive from System have no state, and the cast skips them.
        if (auto row = std::dynamic_pointer_cast<Systems::System>(Get(key))) states.insert(row->State());
    }
    return states;
}

void ProbedMetagame::TraceRowStates() {
    // Returns a hook that reads the states when it is called, not now. With rows in states 1 and 2
    // it writes "rows at first 1 2", in ascending order.
    auto note = [this](const char* step) {
        return [this, step] {
            std::string line = step;
            for (auto state : RowStates()) {
                line += ' ';
                line += std::to_string(static_cast<int>(state));
            }
            trace->push_back(line);
        };
    };
    first->during = note("rows at first");
    last->during = note("rows at last");
    first->atStop = note("rows at first stop");
    last->atStop = note("rows at last stop");
}

void ProbedMetagame::AddSystems() {
    // The order matters: the base class adds its systems between the two probes, which the names
    // `first` and `last` rely on.
    Add<IService>(first);
    Metagame::AddSystems();
    Add<IOtherService>(last);
}

Engine::Task<> ProbedMetagame::StartFlow() {
    trace->push_back("StartFlow");
    // The closing line is written only if the base flow completes; an exception leaves the trace
    // at "StartFlow".
    co_await Metagame::StartFlow();
    trace->push_back("StartFlow.done");
}

std::shared_ptr<ProbedMetagame> TestInitializer::Probed() const {
    // Null when the initializer's metagame is of another class or not there yet.
    return std::dynamic_pointer_cast<ProbedMetagame>(Metagame());
}

void StartupTest::SetUp() {
    UiTest::SetUp();
    // The failures and the counters below are static and outlive a test, so both are cleared
    // before this one begins.
    Engine::UnobservedFailures::Clear();
    Systems::BaseServerSimulator::ResetCountersForTests();
    settings = Engine::Object::Create<Project::Settings::GameSettings>();
    for (const char* id : {"alpha", "beta"}) {
        auto config = Engine::Object::Create<Systems::ConnectionConfig>();
        config->id = id;
        settings->connection.configs.push_back(config);
    }
    // The default is a separate object and is not in `configs`, which holds just "alpha" and
    // "beta".
    auto fallback = Engine::Object::Create<Systems::ConnectionConfig>();
    fallback->id = "production";
    fallback->port = 9400;
    settings->connection.defaultConfig = fallback;
    settings->debug.debugLogManager =
        Engine::SceneObject::Create("Console")->AddComponent<Engine::DebugConsole>();
    minigameSettings = Engine::Object::Create<Project::Settings::MinigameSettings>();
    root = Engine::SceneObject::Create("Simulators")->AddComponent<Systems::ComplexServerSimulator>();
    Window<Views::LoadingView>("LoadingView");
    Window<Views::ChooseServerView>("ChooseServerView");
}

void StartupTest::TearDown() {
    // A test may have stopped the metagame itself, in which case it is not stopped again.
    if (metagame && metagame->State() != SystemState::Stopped) {
        Engine::Task<> stopping = metagame->Stop();
        Frames(1);
    }
    // Released before the base teardown, since it was given the canvas transform.
    metagame.reset();
    // Static switches, which would otherwise carry over into the next test.
    TestInitializer::firstInitFrames = 0;
    TestInitializer::traceRowStates = false;
    Engine::UnobservedFailures::SetLogging(false);
    UiTest::TearDown();
}

std::shared_ptr<Systems::Metagame> StartupTest::Make(std::shared_ptr<Systems::IServerSimulator> simulator) {
    // Without a simulator from the test, the shared `root` is used.
    metagame = std::make_shared<Systems::Metagame>(settings, minigameSettings, canvas->transform(),
                                                   Engine::Ref<Systems::SupportDeskEventSource>(),
                                                   simulator ? simulator : root.Lock());
    return metagame;
}

Engine::Ref<TestInitializer> StartupTest::Initializer() {
    auto object = Engine::SceneObject::Create("Game");
    // Kept inactive while the fields are filled in, so the component does not wake up without its
    // settings. Its metagame is read only after activation.
    object->SetActive(false);
    auto initializer = object->AddComponent<TestInitializer>();
    initializer->settings = settings;
    initializer->minigameSettings = minigameSettings;
    initializer->uiRoot = canvas->transform();
    initializer->serverSimulator = root;
    object->SetActive(true);
    metagame = initializer->Metagame();
    return initializer;
}

} // namespace Tarsk::Testing
