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
    Engine::Task<> StopImpl() override;
};

// The metagame with a probe before its table and one after it, and its first screen traced.
class ProbedMetagame : public Systems::Metagame {
public:
    using Metagame::Metagame;

    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<StopProbe> first = std::make_shared<StopProbe>("first", trace);
    std::shared_ptr<StopProbe> last = std::make_shared<StopProbe>("last", trace);

    // The states the 41 rows are in, each once (the probes left out).
    std::set<SystemState> RowStates() const;
    // Every probe hook writes the rows' states beside the step it runs in.
    void TraceRowStates();

protected:
    void AddSystems() override;
    Engine::Task<> StartFlow() override;
};

class TestInitializer : public MetagameInitializer {
public:
    // Frames the first probe's set-up takes, for the next initializer to wake.
    static inline int firstInitFrames = 0;
    // Whether the next metagame's probes write the rows' states into the trace.
    static inline bool traceRowStates = false;
    std::shared_ptr<ProbedMetagame> Probed() const;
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
    StartupTest();
    ~StartupTest() override;

    void SetUp() override;
    void TearDown() override;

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

    std::shared_ptr<Systems::Metagame> Make(std::shared_ptr<Systems::IServerSimulator> simulator = {});

    // The initializer of a scene object woken once its values are set.
    Engine::Ref<TestInitializer> Initializer();

    template <class TWindow> static Engine::Ref<TWindow> Shown() { return Engine::Object::FindObjectOfType<TWindow>(); }

    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<Project::Settings::MinigameSettings> minigameSettings;
    Engine::Ref<Systems::ComplexServerSimulator> root;
    std::shared_ptr<Systems::Metagame> metagame;
};

} // namespace Tarsk::Testing
