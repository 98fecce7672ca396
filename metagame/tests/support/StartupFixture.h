#pragma once
// The metagame's start-up under test: a metagame with a scripted probe before its table and one after
// it, an initializer that builds that metagame, and a fixture with the game settings (two
// configurations and a default one on port 9400), the hunt settings, a complex simulator root and the
// two first windows' templates (the metagame conductor puts its own in their place once it registers).
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/DebugConsole.h"
#include "game/tests/ContextFixtures.h"
#include "game/tests/ui/UiTestSupport.h"
#include "metagame/screens/server/ChooseServerView.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/simulators/BaseServerSimulator.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/startup/Metagame.h"
#include "metagame/startup/MetagameInitializer.h"

namespace Tarsk::Testing {

using SystemState = Systems::System::SystemState;


// A scripted system that also runs a hook when its stop begins.
class StopProbe : public ScriptedSystem {
public:
    using ScriptedSystem::ScriptedSystem;
    std::function<void()> atStop;

protected:
    Engine::Task<> StopImpl() override {
        if (atStop) atStop();
        return ScriptedSystem::StopImpl();
    }
};

// The metagame with a probe before its table and one after it, and its first screen traced.
class ProbedMetagame : public Systems::Metagame {
public:
    using Metagame::Metagame;

    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<StopProbe> first = std::make_shared<StopProbe>("first", trace);
    std::shared_ptr<StopProbe> last = std::make_shared<StopProbe>("last", trace);

    // The states the 41 rows are in, each once (the probes left out).
    std::set<SystemState> RowStates() const {
        std::set<SystemState> states;
        for (auto key : Keys()) {
            if (key == std::type_index(typeid(IService)) || key == std::type_index(typeid(IOtherService))) continue;
            if (auto row = std::dynamic_pointer_cast<Systems::System>(Get(key))) states.insert(row->State());
        }
        return states;
    }
    // Every probe hook writes the rows' states beside the step it runs in.
    void TraceRowStates() {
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

protected:
    void AddSystems() override {
        Add<IService>(first);
        Metagame::AddSystems();
        Add<IOtherService>(last);
    }
    Engine::Task<> StartFlow() override {
        trace->push_back("StartFlow");
        co_await Metagame::StartFlow();
        trace->push_back("StartFlow.done");
    }
};

class TestInitializer : public MetagameInitializer {
public:
    // Frames the first probe's set-up takes, for the next initializer to wake.
    static inline int firstInitFrames = 0;
    // Whether the next metagame's probes write the rows' states into the trace.
    static inline bool traceRowStates = false;
    std::shared_ptr<ProbedMetagame> Probed() const { return std::dynamic_pointer_cast<ProbedMetagame>(Metagame()); }
    ENGINE_DERIVED_FIELDS(TestInitializer, MetagameInitializer)

protected:
    std::shared_ptr<Systems::Metagame> MakeMetagame(std::shared_ptr<Systems::IServerSimulator> simulator) override {
        auto made = std::make_shared<ProbedMetagame>(settings, minigameSettings, uiRoot, supportEventSource,
                                                     std::move(simulator));
        made->first->initFrames = firstInitFrames;
        if (traceRowStates) made->TraceRowStates();
        return made;
    }
};

inline std::string WithExtension(const std::string& base) {
    std::string address = base;
    address += Engine::Assets::templateExtension;
    return address;
}

class StartupTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::UnobservedFailures::Clear();
        Systems::BaseServerSimulator::ResetCountersForTests();
        settings = Engine::Object::Create<Project::Settings::GameSettings>();
        for (const char* id : {"alpha", "beta"}) {
            auto config = Engine::Object::Create<Systems::ConnectionConfig>();
            config->id = id;
            settings->connection.configs.push_back(config);
        }
        auto fallback = Engine::Object::Create<Systems::ConnectionConfig>();
        fallback->id = "production";
        fallback->port = 9400;
        settings->connection.defaultConfig = fallback;
        settings->debug.debugLogManager = Engine::SceneObject::Create("Console")->AddComponent<Engine::DebugConsole>();
        minigameSettings = Engine::Object::Create<Project::Settings::MinigameSettings>();
        root = Engine::SceneObject::Create("Simulators")->AddComponent<Systems::ComplexServerSimulator>();
        Window<Views::LoadingView>("LoadingView");
        Window<Views::ChooseServerView>("ChooseServerView");
    }
    void TearDown() override {
        if (metagame && metagame->State() != SystemState::Stopped) {
            Engine::Task<> stopping = metagame->Stop();
            Frames(1);
        }
        metagame.reset();
        TestInitializer::firstInitFrames = 0;
        TestInitializer::traceRowStates = false;
        Engine::UnobservedFailures::SetLogging(false);
        UiTest::TearDown();
    }

    // A bare window of the class under the base name; `furnish` fills in the fields its view needs.
    template <class TWindow>
    void Window(const std::string& base,
                std::function<void(Engine::Ref<Engine::SceneObject>, Engine::Ref<TWindow>)> furnish = {}) {
        Engine::Assets::RegisterTemplate(WithExtension(base), [furnish] {
            auto object = Engine::SceneObject::CreateUI("Window");
            auto window = object->AddComponent<TWindow>();
            if (furnish) furnish(object, window);
            return object;
        });
    }

    std::shared_ptr<Systems::Metagame> Make(std::shared_ptr<Systems::IServerSimulator> simulator = {}) {
        metagame = std::make_shared<Systems::Metagame>(settings, minigameSettings, canvas->transform(),
                                                       Engine::Ref<Systems::SupportDeskEventSource>(),
                                                       simulator ? simulator : root.Lock());
        return metagame;
    }

    // The initializer of a scene object woken once its values are set.
    Engine::Ref<TestInitializer> Initializer() {
        auto object = Engine::SceneObject::Create("Game");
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

    template <class TWindow> static Engine::Ref<TWindow> Shown() { return Engine::Object::FindObjectOfType<TWindow>(); }

    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<Project::Settings::MinigameSettings> minigameSettings;
    Engine::Ref<Systems::ComplexServerSimulator> root;
    std::shared_ptr<Systems::Metagame> metagame;
};

} // namespace Tarsk::Testing
