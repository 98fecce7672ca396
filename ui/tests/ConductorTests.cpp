/*
 * Checks the addressable conductor from registration to window creation, first alone and then
 * under a window manager. The conductors derived here write each hook to a trace shared with the
 * fake windows, and the layer conductor then runs a function chosen by the test. Those functions
 * must be set before Initialize, which calls the hooks. Templates are put into the asset registry
 * under an address, and window classes are registered to such addresses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/connector/AddressableConductor.h"
#include "ui/tests/WindowFakes.h"
#include "ui/windows/WindowManager.h"

using namespace ZEV::WindowManager;
using namespace ZEV::LibraryConnector;
using namespace WindowFakes;
using Engine::Ref;
using Engine::SceneObject;

namespace {

// Registers what the test put in its lists, tracing the hooks.
class LayerConductor : public AddressableConductor {
public:
    explicit LayerConductor(Ref<Engine::Transform> parent) : AddressableConductor(std::move(parent)) {}
    // Called from the hooks during Initialize. One left unset is skipped, so a test sets only what
    // it needs.
    std::function<void(LayerConductor&)> windows, intents, animations;

    using AddressableConductor::RegisterAnimation;
    using AddressableConductor::RegisterIntent;
    using AddressableConductor::RegisterWindow;

protected:
    void RegisterWindows() override {
        script().trace.push_back("RegisterWindows");
        if (windows) windows(*this);
    }
    void RegisterIntents() override {
        script().trace.push_back("RegisterIntents");
        if (intents) intents(*this);
    }
    void RegisterAnimations() override {
        script().trace.push_back("RegisterAnimations");
        if (animations) animations(*this);
    }
};

// Only intents.
class IntentsOnlyConductor : public AddressableConductor {
public:
    // An empty parent is enough, because this conductor registers no window and so never places
    // one.
    IntentsOnlyConductor() : AddressableConductor({}) {}

protected:
    void RegisterIntents() override { script().trace.push_back("RegisterIntents"); }
};

// Registers a factory that builds a named object with the given component. With void it adds no
// component, which gives a template that lacks its window. The name is captured by value, as the
// factory can run after this call has returned.
template <class TComponent>
void RegisterTemplate(const std::string& address, const std::string& name) {
    Engine::Assets::RegisterTemplate(address, [name] {
        auto object = SceneObject::Create(name);
        if constexpr (!std::is_same_v<TComponent, void>) object->AddComponent<TComponent>();
        return object;
    });
}

// Rethrows the stored exception to read its text. The pointer must not be null, and an exception
// that does not derive from std::exception passes on to the caller.
std::string MessageOf(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    }
}

class ConductorTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script() = Script{};
        layer = SceneObject::Create("Layer");
    }
    // The script is cleared after the base tear-down, so that anything traced during it does not
    // reach the next test.
    void TearDown() override {
        EngineTest::TearDown();
        script() = Script{};
    }
    Ref<SceneObject> layer;
};

TEST_F(ConductorTest, InitializeRunsTheHooksInOrder) {
    auto conductor = std::make_shared<LayerConductor>(layer->transform());
    conductor->Initialize();
    EXPECT_EQ(script().Take(), (Lines{"RegisterWindows", "RegisterIntents", "RegisterAnimations"}));

    auto intentsOnly = std::make_shared<IntentsOnlyConductor>();
    intentsOnly->Initialize();
    // Take also empties the trace: the three lines of the first conductor do not appear again.
    EXPECT_EQ(script().Take(), (Lines{"RegisterIntents"}));
    auto unknown = intentsOnly->Create<FakeWindow>();
    ASSERT_TRUE(unknown.IsFaulted());
    EXPECT_EQ(MessageOf(unknown.Exception()), "Unknown window FakeWindow");
}

TEST_F(ConductorTest, WindowsComeFromTheLatestAddressOfTheirExactClass) {
    RegisterTemplate<FakeWindow>("ui/first", "First");
    RegisterTemplate<FakeWindow>("ui/second", "Second");
    RegisterTemplate<void>("ui/bare", "Bare");
    auto conductor = std::make_shared<LayerConductor>(layer->transform());
    // FakeWindow is registered twice on purpose. The templates differ in name, so the window made
    // below tells which address was used.
    conductor->windows = [](LayerConductor& c) {
        c.RegisterWindow<FakeWindow>("ui/first");
        c.RegisterWindow<FakeWindow>("ui/second");
        c.RegisterWindow<OtherWindow>("ui/bare");
        c.RegisterWindow<DerivedWindow>("ui/first");
    };
    conductor->Initialize();

    auto created = conductor->Create<FakeWindow>();
    ASSERT_TRUE(created.IsCompletedSuccessfully());
    Ref<FakeWindow> window = created.Result();
    // The name is searched, not compared whole, so an addition to the instance's name does no
    // harm.
    EXPECT_NE(window->name().find("Second"), std::string::npos);
    EXPECT_EQ(window->transform()->parent(), layer->transform());

    // A template without the window component gets one.
    auto bare = conductor->Create<OtherWindow>();
    ASSERT_TRUE(bare.IsCompletedSuccessfully());
    EXPECT_EQ(bare.Result()->GetType(), Engine::Type::Of<OtherWindow>());

    ASSERT_TRUE(conductor->Destroy(WindowRef(window)).IsCompletedSuccessfully());
    // The test's own reference was not reset, yet it reads as empty once the window is destroyed.
    EXPECT_FALSE(window);

    // Unregistered (a registered subclass does not count): fails before anything is loaded.
    int instances = Engine::Assets::Stats("ui/first").instances;
    auto unknown = conductor->Create(Engine::Type::Of<TransparentWindow>());
    ASSERT_TRUE(unknown.IsFaulted());
    EXPECT_EQ(MessageOf(unknown.Exception()), "Unknown window TransparentWindow");
    EXPECT_EQ(Engine::Assets::Stats("ui/first").instances, instances);

    // This address has already produced a window above, so the failure is seen only if Create asks
    // the assets again. The error then comes back through the task with its text unchanged.
    Engine::Assets::SetFailure("ui/second", std::make_exception_ptr(std::runtime_error("no template")));
    EXPECT_EQ(MessageOf(conductor->Create<FakeWindow>().Exception()), "no template");
}

TEST_F(ConductorTest, AManagerOverTheConductorOpensWindowsOnceTheirTemplatesArrive) {
    RegisterTemplate<FakeWindow>("ui/shop", "Shop");
    // The delay leaves a span in which the window has been asked for but is not open yet.
    Engine::Assets::SetDelayFrames("ui/shop", 2);
    auto conductor = std::make_shared<LayerConductor>(layer->transform());
    conductor->windows = [](LayerConductor& c) { c.RegisterWindow<FakeWindow>("ui/shop"); };
    conductor->intents = [](LayerConductor& c) {
        // The converter makes the window's string model from the intent's number: 7 becomes "7",
        // seen as Setup(7) in the trace.
        c.RegisterIntent<int, FakeWindow, std::string>("shop", [](const int& n) { return std::to_string(n); });
    };
    auto enter = std::make_shared<FakeWindowAnimation>("fade");
    conductor->animations = [enter](LayerConductor& c) { c.RegisterAnimation<FakeWindow>(AnimationType::Enter, enter); };
    conductor->Initialize();
    // Drops the three hook lines, so that the trace compared below holds just the window's calls.
    script().Take();
    auto manager = std::make_shared<WindowManager>(conductor);

    auto opened = manager->AddWindow(std::make_shared<Intent<int>>("shop", 7));
    EXPECT_FALSE(opened.IsCompleted());
    // Two frames equal the template's delay, so the steps from set-up to resume must follow its
    // arrival without a further frame.
    Frames(2);
    ASSERT_TRUE(opened.IsCompletedSuccessfully());
    const std::string label = Label(opened.Result());
    // No compound animation for the first window of a layer (the source is none).
    EXPECT_EQ(script().Take(), (Lines{label + ".SetVisible(1)", label + ".Setup(7)", label + ".OnSetup",
                                      label + ".Input(0)", label + ".Input(1)", label + ".OnEnter", label + ".OnResume",
                                      label + ".Flow"}));
}

} // namespace
