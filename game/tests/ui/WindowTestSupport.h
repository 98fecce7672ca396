/*
 * Lets a test open windows through the window system and read back the order of what happened.
 * Start builds the window system over the conductors, puts it into the context with the audio and
 * notch systems, creates the context and then attaches the signal listeners; Add needs the system
 * that Start has made. View model steps and sounds go into one global script, so their relative
 * order can be compared. SetUp registers the templates under the keys that the conductors use, and
 * both SetUp and TearDown replace the script.
 */
#pragma once
// A game context with the landed window manager behind the window system: one scripted conductor per
// layer whose windows come from templates in the asset registry, window view models that write their
// steps into one trace (a step can be held pending or made to fail), a recording audio facade and the
// notch system.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/testing/WebRequestTestServer.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "game/audio/IAudioFacade.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/tests/ContextFixtures.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/NotchSystem.h"
#include "game/ui/TarskWindow.h"
#include "game/ui/WindowOpenedSignal.h"
#include "game/ui/WindowSystem.h"
#include "ui/connector/AddressableConductor.h"

namespace Tarsk::Testing {

// Every call, in order, across windows and services.
struct WindowScript {
    Trace trace;
    // The key is the whole entry, such as "A.OnSetup". An entry holds its step until the source is
    // completed, and merely indexing an absent key adds one.
    std::map<std::string, Engine::TaskCompletionSource<>> pending;
    std::map<std::string, std::exception_ptr> failures;

    // Records first, so a held or failing step is in the trace too. A failure wins over a pending
    // source of the same key. Neither is used up, so a repeated step has the same outcome again.
    // Without either, the task is already complete.
    Engine::Task<> Call(const std::string& entry) {
        trace.push_back(entry);
        if (auto f = failures.find(entry); f != failures.end()) return Engine::Task<>::FromException(f->second);
        if (auto p = pending.find(entry); p != pending.end()) return p->second.Task();
        return {};
    }
    // Swaps the entries out, leaving the trace empty for the next comparison; the pending and
    // failing steps stay.
    Trace Take() {
        Trace out;
        out.swap(trace);
        return out;
    }
};
// A single instance for the whole process, so view models and the audio facade reach it without
// being handed one. It outlives a test, which is why the fixture resets it.
inline WindowScript& windowScript() {
    static WindowScript script;
    return script;
}

class RecordingAudioFacade : public Systems::System, public virtual Systems::IAudioFacade {
public:
    void PlayUiEvent(int sfxId) override { Record("sound.PlayUiEvent(" + std::to_string(sfxId) + ")"); }
    void WindowInvoked() override { Record("sound.WindowInvoked"); }
    void UiElementSelected() override { Record("sound.UiElementSelected"); }
    void UiElementEquipped() override { Record("sound.UiElementEquipped"); }
    void UiElementUnequip() override { Record("sound.UiElementUnequip"); }
    void UiElementUpgraded() override { Record("sound.UiElementUpgraded"); }
    void UiElementClose() override { Record("sound.UiElementClose"); }
    void TraitRoll() override { Record("sound.TraitRoll"); }
    // The level is not recorded, so a trace cannot tell rolls of different levels apart.
    void TraitRolled(Model::WeaponTraitLevel) override { Record("sound.TraitRolled"); }
    void BadgeAchieved() override { Record("sound.BadgeAchieved"); }

private:
    // Writes to the trace directly and not through Call, so pending and failing entries have no
    // effect on sounds.
    static void Record(const std::string& entry) { windowScript().trace.push_back(entry); }
};

// Writes "{name}.{step}" for its steps (and still dispatches WindowOpenedSignal when it resumes).
template <class Base>
class Scripted : public Base {
public:
    Scripted(std::string name, std::shared_ptr<IContext> context,
             ViewModels::WindowLayer layer = ViewModels::WindowLayer::Default)
        : Base(std::move(context), layer), name(std::move(name)) {}

    // The prefix of each entry. Two view models with the same name share their scripted outcomes
    // and look alike in the trace.
    const std::string name;
    int topBarsMade = 0;

    // The base's step is not called here, nor in OnPause and OnExit: the script alone decides the
    // outcome.
    Engine::Task<> OnSetup() override { return windowScript().Call(name + ".OnSetup"); }
    Engine::Task<> OnResume() override {
        // Runs before the script is asked, so the window is announced even if its resume is held
        // or made to fail.
        Base::OnResume();
        return windowScript().Call(name + ".OnResume");
    }
    Engine::Task<> OnPause() override { return windowScript().Call(name + ".OnPause"); }
    Engine::Task<> OnExit() override { return windowScript().Call(name + ".OnExit"); }
    // Null is enough, because the tests look at how often a top bar is made and not at its
    // content.
    std::shared_ptr<ViewModels::TopBarViewModel> CreateTopBar() override {
        ++topBarsMade;
        return nullptr;
    }
    // The manager the navigation acts through.
    std::shared_ptr<ZEV::WindowManager::IWindowManager> Manager() const { return this->WindowManager(); }
};
using ScriptedViewModel = Scripted<ViewModels::TarskWindowViewModel<>>;
using ScriptedResultViewModel = Scripted<ViewModels::TarskWindowViewModel<int>>;

// Counts what its base registers with it.
template <class Base>
class CountingWindow : public Base {
public:
    // Counts calls, not distinct bindings. Each binding is still passed to the base, so the
    // buttons keep working.
    int registered = 0;
    void RegisterBinding(const std::shared_ptr<ZEV::Base::ISwitchable>& binding) override {
        ++registered;
        Base::RegisterBinding(binding);
    }
};

class BareWindow : public CountingWindow<Views::TarskWindow<ScriptedViewModel>> {
public:
    ENGINE_DERIVED_FIELDS(BareWindow, Views::TarskWindow<ScriptedViewModel>)
};
// The same body as BareWindow, but a type of its own, because windows are registered and opened by
// their type.
class FurnishedWindow : public CountingWindow<Views::TarskWindow<ScriptedViewModel>> {
public:
    ENGINE_DERIVED_FIELDS(FurnishedWindow, Views::TarskWindow<ScriptedViewModel>)
};
using ResultWindowBase = Views::TarskWindow<ScriptedResultViewModel, int>;
class ResultWindow : public ResultWindowBase {
public:
    ENGINE_DERIVED_FIELDS(ResultWindow, ResultWindowBase)
};

// Registers the windows the test lists.
class ScriptedConductor : public ZEV::LibraryConnector::AddressableConductor {
public:
    explicit ScriptedConductor(Engine::Ref<Engine::Transform> parent) : AddressableConductor(std::move(parent)) {}
    // Gets the conductor as its argument and must be set before the conductor registers its
    // windows.
    std::function<void(ScriptedConductor&)> windows;
    using AddressableConductor::RegisterWindow;

protected:
    void RegisterWindows() override {
        // Calling an empty std::function throws std::bad_function_call; with this check a
        // conductor without a list just registers nothing.
        if (windows) windows(*this);
    }
};

class WindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        windowScript() = WindowScript{};
        // Each layer has its own parent below the canvas, so a test can tell a window's layer by
        // its parent.
        defaultLayer = Engine::SceneObject::CreateUI("Default", canvas->transform());
        criticalLayer = Engine::SceneObject::CreateUI("Critical", canvas->transform());
        Engine::Assets::RegisterTemplate("ui/bare", [] {
            auto object = Engine::SceneObject::CreateUI("Bare");
            object->AddComponent<BareWindow>();
            return object;
        });
        // This factory captures the fixture, because Furnished is a member; it must not be called
        // after the test has ended.
        Engine::Assets::RegisterTemplate("ui/furnished", [this] { return Furnished(); });
        Engine::Assets::RegisterTemplate("ui/result", [] {
            auto object = Engine::SceneObject::CreateUI("Result");
            object->AddComponent<ResultWindow>();
            return object;
        });
    }
    void TearDown() override {
        UiTest::TearDown();
        // Follows the base's teardown, so steps written during it are wiped too, and the held
        // tasks and exceptions are released.
        windowScript() = WindowScript{};
    }

    // A window with a back button, a backdrop button and a notch adjuster.
    Engine::Ref<Engine::SceneObject> Furnished() {
        auto object = Engine::SceneObject::CreateUI("Furnished");
        auto window = object->AddComponent<FurnishedWindow>();
        auto wrap = [&](const std::string& name) {
            auto button = Button(true, object->transform());
            button->sceneObject()->SetName(name);
            auto wrapper = button->sceneObject()->AddComponent<Views::TarskButtonWrapper>();
            // Set by hand, since the validation that would find the button does nothing in play
            // mode.
            wrapper->view = button;
            return wrapper;
        };
        window->backButton = wrap("back");
        window->closeBlende = wrap("blende");
        window->notch = Engine::SceneObject::CreateUI("notch", object->transform())
                            ->AddComponent<Code::Notch::View::NotchAdjuster>();
        return object;
    }

    std::shared_ptr<ScriptedConductor> Conductor(const Engine::Ref<Engine::SceneObject>& parent) {
        auto conductor = std::make_shared<ScriptedConductor>(parent->transform());
        // The conductor comes in as a parameter; capturing the shared pointer here would make the
        // conductor own itself and never be freed.
        conductor->windows = [](ScriptedConductor& c) {
            c.RegisterWindow<BareWindow>("ui/bare");
            c.RegisterWindow<FurnishedWindow>("ui/furnished");
            c.RegisterWindow<ResultWindow>("ui/result");
        };
        return conductor;
    }

    // The context with the audio facade, the notch system and a window system over the conductors
    // (by default one per layer), created; `more` adds systems after them.
    void Start(std::function<void(Systems::WindowSystem::Conductors&)> conductors = {},
               std::function<void(TestContext&)> more = {}) {
        Systems::WindowSystem::Conductors given;
        // A given function replaces the default pair completely: if it inserts only Default,
        // Critical has no manager.
        if (conductors) {
            conductors(given);
        } else {
            given.insert({ViewModels::WindowLayer::Default, Conductor(defaultLayer)});
            given.insert({ViewModels::WindowLayer::Critical, Conductor(criticalLayer)});
        }
        windows = std::make_shared<Systems::WindowSystem>(given);
        // Must be set before Create. The lambda copies `more`, whose parameter ends with Start,
        // but reads the window system through the fixture when it runs.
        context->addSystems = [this, more](TestContext& c) {
            c.Add<Systems::IAudioFacade>(std::make_shared<RecordingAudioFacade>());
            c.Add<Systems::NotchSystem>(notch);
            c.Add<Systems::IWindowSystem>(windows);
            if (more) more(c);
        };
        context->Create(nullptr);
        // Added after Create, so the vectors hold only what is signalled from here on, such as the
        // first transparent state after Init.
        context->Signals().Get<Systems::UxTransparencyChangedSignal>()->AddListener(
            [this](const bool& transparent) { transparency.push_back(transparent); });
        context->Signals().Get<ViewModels::WindowOpenedSignal>()->AddListener(
            [this](const std::shared_ptr<ViewModels::TarskWindowViewModel<>>& vm) { opened.push_back(vm); });
    }

    std::shared_ptr<ScriptedViewModel> Model(const std::string& name,
                                             ViewModels::WindowLayer layer = ViewModels::WindowLayer::Default) {
        // Opens nothing. The layer travels inside the view model, which is why Add takes no layer.
        return std::make_shared<ScriptedViewModel>(name, context, layer);
    }

    // Opens the window and runs frames until it exists.
    template <class TWindow, class TModel>
    Engine::Ref<TWindow> Add(TModel model) {
        auto task = windows->AddWindow<TWindow>(std::move(model));
        // Completion means that the window exists, not that its set-up is done: a window whose
        // set-up is held is returned all the same. ASSERT_TRUE cannot be used, as it returns no
        // value.
        EXPECT_TRUE(Engine::Testing::StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    Engine::Ref<Engine::SceneObject> defaultLayer;
    Engine::Ref<Engine::SceneObject> criticalLayer;
    std::shared_ptr<TestContext> context = std::make_shared<TestContext>();
    std::shared_ptr<Systems::NotchSystem> notch = std::make_shared<Systems::NotchSystem>();
    // Null until Start, whereas the context and the notch system exist from the fixture's
    // construction.
    std::shared_ptr<Systems::WindowSystem> windows;
    std::vector<bool> transparency;
    // One entry per resume, so a window that is shown again appears twice, as in {first, second,
    // first}. The entries keep their view models alive.
    std::vector<std::shared_ptr<ViewModels::TarskWindowViewModel<>>> opened;
};

} // namespace Tarsk::Testing
