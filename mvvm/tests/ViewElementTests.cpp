/*
 * Checks how a view element drives a view model and its bindings through setup, enable, disable
 * and destruction. Models and bindings write to one shared journal, so a test can compare the
 * exact order of calls. The fixture clears that journal and builds a scene object with an element
 * that has no model yet; Setup then supplies one and leads to CreateBindings. The last two tests
 * use bindings on their own, without the element's lifecycle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/BaseSwitchable.h"
#include "core/base/IDestroyable.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/mvvm/ViewElement.h"
#include "mvvm/mvvm/ViewModel.h"
#include "mvvm/mvvm/UnityUI/ActionBinding.h"
#include "mvvm/mvvm/UnityUI/AsyncBinding.h"
#include "mvvm/mvvm/UnityUI/GameObjectActiveBinding.h"
#include "mvvm/mvvm/UnityUI/SetupableBinding.h"

using namespace ZEV::MVVM;
using namespace ZEV::MVVM::UnityUI;
using Engine::Ref;
using Engine::SceneObject;
using Lines = std::vector<std::string>;

namespace {

Lines journal;

class ScreenModel : public ViewModel {
public:
    explicit ScreenModel(std::string name) : name(std::move(name)) {}
    std::string name;
    // Starting at 1 explains the "level 1" line at a model's first switch-on.
    std::shared_ptr<ModifiableValue<int>> level = std::make_shared<ModifiableValue<int>>(1);
    std::shared_ptr<ModifiableValue<Engine::Color>> tint = std::make_shared<ModifiableValue<Engine::Color>>();

protected:
    void OnSwitchOn() override {
        // The line is written before the base method runs, so whatever the base switches logs
        // after its model.
        journal.push_back(name + " on");
        ViewModel::OnSwitchOn();
    }
    void OnSwitchOff() override {
        journal.push_back(name + " off");
        ViewModel::OnSwitchOff();
    }
};

// A binding that needs an explicit teardown.
struct Teardown : ZEV::Base::BaseSwitchable, ZEV::Base::IDestroyable {
    explicit Teardown(std::string name) : name(std::move(name)) {}
    void OnSwitchOn() override { journal.push_back(name + " on"); }
    void OnSwitchOff() override { journal.push_back(name + " off"); }
    // Destroy logs apart from switching off, so the tests can tell the two steps and their order
    // from one another.
    void Destroy() override { journal.push_back(name + " destroyed"); }
    std::string name;
};

class Screen : public ViewElement<std::shared_ptr<ScreenModel>> {
public:
    bool failInCreate = false;

protected:
    // Needs a non-null viewModel, since it is dereferenced at once. The order of registration here
    // is the order in which the lines appear: level, tint, teardown.
    void CreateBindings() override {
        ViewElement::CreateBindings();
        // The lambdas capture this copy of the name, so they depend on neither the element nor the
        // model.
        const std::string name = viewModel->name;
        RegisterBinding(std::make_shared<ActionBinding<int>>(
            [name](const int& v) { journal.push_back(name + " level " + std::to_string(v)); }, viewModel->level));
        // Throwing here leaves exactly one of this method's bindings registered, which the failure
        // test relies on.
        if (failInCreate) throw std::runtime_error("broken screen");
        RegisterBinding(std::make_shared<ActionBinding<Engine::Color>>(
            [name](const Engine::Color&) { journal.push_back(name + " tint"); }, viewModel->tint));
        RegisterBinding(std::make_shared<Teardown>(name + " teardown"));
    }
};

class ViewElementTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        object = SceneObject::Create("screen");
        screen = object->AddComponent<Screen>();
        first = std::make_shared<ScreenModel>("first");
        second = std::make_shared<ScreenModel>("second");
    }
    // Hands over the lines and leaves the journal empty, so the next comparison covers just what
    // happened since.
    static Lines Take() { return std::exchange(journal, {}); }

    Ref<SceneObject> object;
    Ref<Screen> screen;
    std::shared_ptr<ScreenModel> first, second;
};

TEST_F(ViewElementTest, SwitchesTheViewModelFirstThenTheBindingsWithItsEnableAndDisable) {
    screen->Setup(first);
    EXPECT_EQ(Take(), (Lines{"first on", "first level 1", "first tint", "first teardown on"}));
    screen->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"first off", "first teardown off"}));
    screen->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"first on", "first tint", "first teardown on"}))
        << "an unchanged number is not applied again, a colour is";
    screen->SetEnabled(false);
    // The binding is off and misses this change. At the next switch-on it finds 2 where it last
    // applied 1, so the level line appears again.
    first->level->Setup(2);
    // The object is already active and the element is still disabled, so this call must add no
    // line.
    object->SetActive(true);
    screen->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"first off", "first teardown off", "first on", "first level 2", "first tint", "first teardown on"}));
}

TEST_F(ViewElementTest, SetupTwiceTearsDownTheFirstSetAndSwitchesTheSecondOn) {
    auto holder = std::make_shared<ScreenModel>("held");
    screen->Setup(first);
    // This makes a second holder. When the screen lets go of the model one remains, which is why
    // no "first off" line is expected below.
    first->On(); // another element holds it too
    Take();
    screen->Setup(second);
    EXPECT_EQ(Take(), (Lines{"first teardown off", "first teardown destroyed", "second on", "second level 1",
                             "second tint", "second teardown on"}));
    EXPECT_TRUE(first->IsOn()) << "still held by the other element";
    // The model is still on, so silence here shows that the binding itself was detached, not that
    // its model was switched off.
    first->level->Setup(5);
    EXPECT_TRUE(Take().empty()) << "the first set of bindings is gone";

    // A null model tears the old set down and builds no new one, so disabling and enabling the
    // element afterwards stays silent.
    screen->Setup(nullptr);
    EXPECT_EQ(Take(), (Lines{"second off", "second teardown off", "second teardown destroyed"}));
    screen->SetEnabled(false);
    screen->SetEnabled(true);
    EXPECT_TRUE(Take().empty()) << "an empty composite";
}

TEST_F(ViewElementTest, SetupOnAnInactiveElementWaitsForItsEnable) {
    object->SetActive(false);
    screen->Setup(first);
    EXPECT_TRUE(Take().empty());
    object->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"first on", "first level 1", "first tint", "first teardown on"}));

    screen->RegisterBinding(std::make_shared<Teardown>("late"));
    EXPECT_EQ(Take(), Lines{"late on"}) << "registered while on";

    // Destruction first switches everything off in registration order and then destroys, so "late
    // off" comes before "first teardown destroyed".
    SceneObject::DestroyImmediate(object);
    EXPECT_EQ(Take(), (Lines{"first off", "first teardown off", "late off", "first teardown destroyed",
                             "late destroyed"}));
}

TEST_F(ViewElementTest, AFailingCreateBindingsKeepsWhatItRegistered) {
    screen->failInCreate = true;
    EXPECT_THROW(screen->Setup(first), std::runtime_error);
    EXPECT_TRUE(Take().empty()) << "the failure came before the switch-on";
    // Toggling reaches the switch-on that the exception prevented. Tint and teardown are missing
    // from the lines because the throw came before their registration.
    screen->SetEnabled(false);
    screen->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"first on", "first level 1"})) << "the binding made before the failure stays";
}

TEST_F(ViewElementTest, SceneObjectAndSetupableBindings) {
    auto shown = std::make_shared<ModifiableValue<bool>>(false);
    GameObjectActiveBinding active(object, shown);
    // The object starts out active; switching on applies the current false at once, without
    // waiting for a change.
    active.On();
    EXPECT_FALSE(object->activeSelf());
    shown->Setup(true);
    EXPECT_TRUE(object->activeSelf());
    // A null object is refused by the constructor, not at the first switch.
    EXPECT_THROW(GameObjectActiveBinding(Ref<SceneObject>(), shown), Engine::ArgumentException);

    auto target = std::make_shared<ModifiableValue<int>>(0);
    // A plain value instead of an observable is written to the target at switch-on.
    SetupableBinding<int> fixed(target, 7);
    fixed.On();
    EXPECT_EQ(target->Value(), 7);
    auto level = std::make_shared<ModifiableValue<int>>(3);
    SetupableBinding<int> following(target, level);
    // The fixed binding is still on, but it does not push its 7 over the 4 that arrives here.
    following.On();
    level->Setup(4);
    EXPECT_EQ(target->Value(), 4);
}

// Records the token each started task got and keeps the task running until released.
struct Loader : AsyncBinding<std::shared_ptr<int>, int> {
    using AsyncBinding::AsyncBinding;
    std::vector<Engine::CancellationToken> tokens;
    // Runs once for the value found at switch-on and again for a change while on, so On followed
    // by Setup(2) records two tokens.
    Engine::Task<> DoBindAsync(const int&) override {
        tokens.push_back(CancellationToken());
        return Engine::Task<>();
    }
};

TEST_F(ViewElementTest, AsyncBindingsCancelTheirTokenWhileOff) {
    auto source = std::make_shared<ModifiableValue<int>>(1);
    Loader loader(std::make_shared<int>(), source);
    EXPECT_TRUE(loader.CancellationToken().IsCancellationRequested()) << "cancelled before the first switch-on";
    loader.On();
    ASSERT_EQ(loader.tokens.size(), 1u);
    EXPECT_FALSE(loader.tokens[0].IsCancellationRequested());
    source->Setup(2);
    ASSERT_EQ(loader.tokens.size(), 2u);
    EXPECT_EQ(loader.tokens[1], loader.tokens[0]) << "a new value does not replace the source";
    // Off cancels the token that both started tasks share, so the one check on tokens[0] covers
    // the two.
    loader.Off();
    EXPECT_TRUE(loader.tokens[0].IsCancellationRequested());
    // Switching on again brings a fresh token; the old one stays cancelled, so work from the
    // earlier period cannot come back to life.
    loader.On();
    EXPECT_FALSE(loader.CancellationToken().IsCancellationRequested());
    EXPECT_FALSE(loader.CancellationToken() == loader.tokens[0]);
}

} // namespace
