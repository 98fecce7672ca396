/*
 * Checks how windows are made and prepared: creation from registered templates, typed creation on
 * a conductor, and lookup of intent definitions. Failures arrive as faulted tasks, so a test looks
 * at the task first and then rethrows its error through Result(). The fakes write their calls to
 * one shared script, which the fixture replaces with a fresh one before and after each test;
 * Take() hands out the lines so far and empties it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/tests/WindowFakes.h"
#include "ui/windows/IntentDefinitionSource.h"
#include "ui/windows/PrefabWindowSource.h"

using namespace ZEV::WindowManager;
using namespace WindowFakes;
using Engine::Ref;
using Engine::SceneObject;

namespace {

// A window that is an engine object but no component.
class PlainWindow : public Engine::Object, public virtual IWindow<> {
public:
    // Nothing is stored, so adding yields handle 0 and removing finds nothing.
    Engine::EventHandle AddTransparencyChangedListener(Engine::Delegate<>) override { return 0; }
    bool RemoveTransparencyChangedListener(const Engine::Delegate<>&) override { return false; }
    bool RemoveTransparencyChangedListener(Engine::EventHandle) override { return false; }
    bool IsTransparent() const override { return false; }
    WindowState CurrentState() const override { return WindowState::Created; }
    void SetVisible(bool) override {}
    void SetInputEnabled(bool) override {}
    std::shared_ptr<ITransitionAnimation> GetTransitionAnimation(AnimationType) const override { return nullptr; }
    std::shared_ptr<IWindowAnimation> GetWindowAnimation(AnimationType) const override { return nullptr; }
    Engine::Task<> WaitForClose() override { return {}; }
    Engine::Task<> OnSetup() override { return {}; }
    Engine::Task<> OnEnter(Engine::CancellationToken) override { return {}; }
    Engine::Task<> OnExit() override { return {}; }
    Engine::Task<> Flow() override { return {}; }
    Engine::Task<> OnResume() override { return {}; }
    Engine::Task<> OnPause() override { return {}; }
};

class WindowSourceTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script() = Script{};
    }
    // The base goes first, so that lines written to the script while it tears down are dropped as
    // well.
    void TearDown() override {
        EngineTest::TearDown();
        script() = Script{};
    }

    // The scope is still open while the return expression runs, so both the object and its
    // component are created as a template; it closes before the caller gets the reference.
    static Ref<FakeWindow> Template(const std::string& name) {
        Engine::TemplateScope scope;
        return SceneObject::Create(name)->AddComponent<FakeWindow>();
    }
};

TEST_F(WindowSourceTest, PrefabSourceCopiesTheLatestTemplateUnderItsParent) {
    auto layer = SceneObject::Create("Layer");
    PrefabWindowSource source(layer->transform());
    // Both templates have the class FakeWindow. The second registration takes the place of the
    // first, so the copy made below carries "Second" in its name.
    source.Register(Template("First"));
    source.Register(Template("Second"));

    auto created = source.Create<FakeWindow>();
    ASSERT_TRUE(created.IsCompletedSuccessfully());
    Ref<FakeWindow> window = created.Result();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->transform()->parent(), layer->transform());
    EXPECT_NE(window->name().find("Second"), std::string::npos);

    // No frame runs in between: once Destroy has completed, the reference already tests false.
    ASSERT_TRUE(source.Destroy(WindowRef(window)).IsCompletedSuccessfully());
    EXPECT_FALSE(window);
}

TEST_F(WindowSourceTest, PrefabSourceFailures) {
    PrefabWindowSource source({});
    source.Register(Template("Fake"));
    // Exact classes: a template of FakeWindow does not serve its subclass.
    auto unknown = source.Create<OtherWindow>();
    ASSERT_TRUE(unknown.IsFaulted());
    // EXPECT_THROW compares just the type, so the inner block checks the message and rethrows for
    // the outer check.
    EXPECT_THROW(
        try { unknown.Result(); } catch (const Engine::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Unknown window OtherWindow");
            throw;
        },
        Engine::ArgumentException);

    // A window that is no component cannot be destroyed by this source: the task faults and the
    // object stays alive.
    auto plain = Engine::Object::Create<PlainWindow>();
    auto destroyed = source.Destroy(WindowRef(plain));
    ASSERT_TRUE(destroyed.IsFaulted());
    EXPECT_THROW(destroyed.Result(), Engine::ArgumentException);
    EXPECT_TRUE(plain);
}

TEST_F(WindowSourceTest, TypedCreateCastsAndRefusesAnotherClass) {
    FakeConductor source;
    // The conductor now produces a FakeWindow whatever class is asked for, so the request for
    // OtherWindow fails at the cast. The error sits in the task and is not thrown by Create
    // itself.
    source.forcedType = Engine::Type::Of<FakeWindow>();
    EXPECT_TRUE(source.Create<FakeWindow>().IsCompletedSuccessfully());
    auto other = source.Create<OtherWindow>();
    ASSERT_TRUE(other.IsFaulted());
    EXPECT_THROW(other.Result(), Engine::InvalidCastException);
}

TEST_F(WindowSourceTest, IntentDefinitionsByExactIdAndWindowClass) {
    IntentDefinitionSource intents;
    int conversions = 0;
    intents.Register<int, FakeWindow, std::string>("shop", [&](const int& n) {
        ++conversions;
        return "old " + std::to_string(n);
    });
    // Same id again: the later converter wins. Both count into the same variable, so a run of the
    // replaced one would show up too.
    intents.Register<int, FakeWindow, std::string>("shop", [&](const int& n) {
        ++conversions;
        return "new " + std::to_string(n);
    });
    // Ids are case-sensitive, and an unknown one gives null instead of an error.
    EXPECT_EQ(intents.GetDefinitionForType("Shop"), nullptr);
    auto definition = intents.GetDefinitionForType("shop");
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->WindowType(), Engine::Type::Of<FakeWindow>());
    // Looking a definition up converts nothing; the converter waits for Setup.
    EXPECT_EQ(conversions, 0);

    auto window = SceneObject::Create("W")->AddComponent<FakeWindow>();
    window->label = "W";
    // The intent's 4 goes through the second converter, becomes "new 4" and reaches the window as
    // its model; the label supplies the "W" in the recorded line.
    definition->Setup(WindowRef(window), Intent<int>("shop", 4));
    EXPECT_EQ(script().Take(), (Lines{"W.Setup(new 4)"}));
    EXPECT_EQ(conversions, 1);

    // A definition for another class leaves the window alone, even when the intent fits.
    IntentDefinition<OtherWindow, int, std::string> other("other", [](const int&) { return std::string("x"); });
    other.Setup(WindowRef(window), Intent<int>("other", 1));
    // This definition has the right window class but no converter, so its Setup has no model to
    // pass on and the script stays empty.
    IntentDefinition<> plain("plain", Engine::Type::Of<FakeWindow>());
    plain.Setup(WindowRef(window), Intent<int>("plain", 1));
    EXPECT_TRUE(script().Take().empty());
}

} // namespace
