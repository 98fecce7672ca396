/*
 * Tests three bindings between values and the UI: one fills a list of views from a list of models,
 * one rebuilds a layout when values it listens to change, and one moves a layout to an element.
 * They share the On and Off switch, and much of the testing is about what an update does when it
 * arrives while a binding is off. Results are read from the views, from a build counter and from a
 * recorded list of moves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/ISetupable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/DynamicLayoutAnchorBinding.h"
#include "ui/connector/DynamicLayoutBinding.h"
#include "ui/connector/ViewListBinding.h"
#include "ui/layouts/DynamicLayoutAnchor.h"
#include "ui/layouts/EmptyDynamicLayoutAnchorAlgorithm.h"
#include "ui/tests/layouts/FixedRectsLayout.h"

using namespace ZEV::LibraryConnector;
using Engine::Ref;
using Engine::SceneObject;
using Texts = std::vector<std::string>;

namespace {

// Counts its setups, so a test can tell a view that was left alone from one that was given a model
// again.
class ModelView : public Engine::Behaviour, public ZEV::Base::ISetupable<std::string> {
public:
    void Setup(std::string value) override {
        model = std::move(value);
        ++setups;
    }
    std::string model;
    int setups = 0;
    ENGINE_DERIVED_FIELDS(ModelView, Engine::Behaviour, model)
};

using Views = std::shared_ptr<std::vector<Ref<ModelView>>>;
using Binding = ViewListBinding<std::string, ModelView>;

class ViewListBindingTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        container = SceneObject::Create("container");
        views = std::make_shared<std::vector<Ref<ModelView>>>();
        for (int i = 0; i < 3; ++i)
            views->push_back(SceneObject::Create("view", container->transform())->AddComponent<ModelView>());
        // Opened after the three views, so they are ordinary scene objects and the prefab is
        // created as a template.
        Engine::TemplateScope scope;
        prefab = SceneObject::Create("template")->AddComponent<ModelView>();
    }
    // One text per position: "null" for an empty entry, "-" for an inactive view, otherwise the
    // model. Null is tested first because the other two look into the view.
    Texts Shown() const {
        Texts out;
        for (const auto& view : *views)
            out.push_back(!view ? "null" : (view->sceneObject()->activeSelf() ? view->model : "-"));
        return out;
    }

    Ref<SceneObject> container;
    Views views;
    Ref<ModelView> prefab;
};

TEST_F(ViewListBindingTest, ViewsAreMadeFromTheTemplateAndSurplusOnesDeactivatedButKept) {
    auto models = std::make_shared<ZEV::MVVM::ModifiableValue<Texts>>(Texts{"a", "b", "c", "d", "e"});
    Binding binding(views, models, prefab);
    binding.On();
    // Three views exist for five models, so two are made from the template. They go under the
    // parent of the views already there.
    EXPECT_EQ(Shown(), (Texts{"a", "b", "c", "d", "e"}));
    EXPECT_EQ((*views)[3]->transform()->parent(), container->transform());
    EXPECT_EQ((*views)[4]->transform()->parent(), container->transform());

    // Two models for five views: the first two are set up a second time, the other three are
    // switched off with their setup count still at 1. The list keeps its five entries for later
    // use.
    models->Setup({"x", "y"});
    EXPECT_EQ(Shown(), (Texts{"x", "y", "-", "-", "-"}));
    EXPECT_EQ((*views)[0]->setups, 2);
    EXPECT_EQ((*views)[2]->setups, 1) << "deactivated, not set up";
    EXPECT_EQ(views->size(), 5u);
}

TEST_F(ViewListBindingTest, WithoutATemplateModelsPastTheViewsAreSkipped) {
    Binding binding(views, Texts{"a", "b", "c", "d", "e"}, {});
    // With no template, "d" and "e" find no view and are dropped without growing the list.
    binding.On();
    EXPECT_EQ(Shown(), (Texts{"a", "b", "c"}));
    Binding fewer(views, Texts{"x", "y"}, {});
    // Works on the same views: the third still holds "c" but is inactive, so it shows as "-".
    fewer.On();
    EXPECT_EQ(Shown(), (Texts{"x", "y", "-"}));
}

TEST_F(ViewListBindingTest, ANullEntryCountsAsAPosition) {
    (*views)[1] = nullptr;
    Binding binding(views, Texts{"a", "b", "c"}, {});
    binding.On();
    // The empty entry uses up "b". If it were passed over instead, "b" would land on the third
    // view.
    EXPECT_EQ(Shown(), (Texts{"a", "null", "c"}));
}

TEST_F(ViewListBindingTest, AListThatStartsEmptyGetsViewsUnderTheTemplatesParent) {
    views->clear();
    auto inScene = SceneObject::Create("template in scene", container->transform());
    // The template is inactive, so a copy needs switching on to be seen; the check on
    // activeInHierarchy below covers that.
    inScene->SetActive(false);
    auto sceneTemplate = inScene->AddComponent<ModelView>();
    auto models = std::make_shared<ZEV::MVVM::ModifiableValue<Texts>>();
    Binding binding(views, models, sceneTemplate);
    binding.On();
    // Switching on with no models makes no views.
    EXPECT_TRUE(views->empty());
    models->Setup({"a", "b"});
    EXPECT_EQ(Shown(), (Texts{"a", "b"}));
    // There is no first view to take a parent from, so the template's own parent is used.
    EXPECT_EQ((*views)[0]->transform()->parent(), container->transform());
    EXPECT_TRUE((*views)[0]->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(inScene->activeSelf()) << "the template itself is left alone";

    // A template outside the scene and no first view: nowhere to put views, one warning per bind.
    auto empty = std::make_shared<std::vector<Ref<ModelView>>>();
    Binding nowhere(empty, Texts{"a", "b", "c"}, prefab);
    // Three models find no place, yet the bind warns once and not once per model. The list stays
    // empty.
    nowhere.On();
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (Texts{"ViewListBinding.DoBind: there is no place for views of template"}));
}

TEST(DynamicLayoutBindingTest, BuildsAtSwitchOnForUpdatesWhileOnAndOnceForUpdatesWhileOff) {
    // This test has no fixture, so it resets the application itself, here and at the end.
    Engine::Application::ResetForTests();
    auto layout = SceneObject::CreateUI("layout")->AddComponent<LayoutFakes::FixedRectsLayout>();
    int builds = 0;
    // The counter is what matters; the layout gets no adapter.
    DynamicLayoutBinding binding(layout, [&]() -> std::shared_ptr<ZEV::Layouts::Adapter> {
        ++builds;
        return nullptr;
    });
    auto value = std::make_shared<ZEV::MVVM::ModifiableValue<int>>(0);
    // Returns the binding itself, so calls can be chained.
    EXPECT_EQ(&binding.ListenForChange(value), &binding);
    value->Setup(1); // off: owed at the switch-on, once
    EXPECT_EQ(builds, 0);
    binding.On();
    EXPECT_EQ(builds, 1);
    // While on, each update builds at once: 1 becomes 3.
    value->Setup(2);
    value->Setup(3);
    EXPECT_EQ(builds, 3);
    binding.Off();
    // Three updates while off are owed as one build, made at the next switch-on: 3 becomes 4.
    value->Setup(4);
    value->Setup(5);
    value->Setup(6);
    EXPECT_EQ(builds, 3);
    binding.On();
    EXPECT_EQ(builds, 4);
    binding.Off();
    binding.On();
    EXPECT_EQ(builds, 4) << "no update, no build";

    // Destroy cuts the link to the value but leaves the switch as it is. Neither 7, sent while on,
    // nor 8, sent while off, leads to a build, so the count stays at 4.
    binding.Destroy();
    EXPECT_TRUE(binding.IsOn());
    value->Setup(7);
    binding.Off();
    value->Setup(8);
    binding.On();
    EXPECT_EQ(builds, 4);
    Engine::Application::ResetForTests();
}

// An anchor algorithm that records the moves, for layouts of its own class.
class RecordingLayout : public LayoutFakes::FixedRectsLayout {};

class RecordingAlgorithm : public ZEV::Layouts::EmptyDynamicLayoutAnchorAlgorithm {
public:
    using EmptyDynamicLayoutAnchorAlgorithm::EmptyDynamicLayoutAnchorAlgorithm;
    void MoveToElementImmediately(int p) override { moves.push_back("jump " + std::to_string(p)); }
    void MoveToElement(int p) override { moves.push_back("glide " + std::to_string(p)); }
    // Static because the anchor creates the algorithm through the definition and the test holds no
    // reference to it. It outlives a test, so SetUp has to clear it.
    static inline Texts moves;
};

class RecordingDefinition : public ZEV::Layouts::IDynamicLayoutAnchorAlgorithmDefinition {
public:
    // Accepts just RecordingLayout and classes derived from it, so layouts of other classes are
    // not given the recording algorithm. A null layout is refused before the cast.
    bool Accept(const Ref<ZEV::Layouts::DynamicLayout>& layout) override {
        return layout && dynamic_cast<RecordingLayout*>(layout.get());
    }
    std::shared_ptr<ZEV::Layouts::DynamicLayoutAnchorAlgorithm>
    Create(const Ref<ZEV::Layouts::DynamicLayoutAnchor>& anchor) override {
        return std::make_shared<RecordingAlgorithm>(anchor);
    }
};

class DynamicLayoutAnchorBindingTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A function-local static runs its initializer once per process. The registration is made
        // on the class and not on an object, so repeating it in each SetUp would add the
        // definition again.
        static const bool registered = [] {
            ZEV::Layouts::DynamicLayoutAnchor::RegisterAlgorithm(std::make_shared<RecordingDefinition>());
            return true;
        }();
        (void)registered;
        RecordingAlgorithm::moves.clear();
        layout = SceneObject::CreateUI("layout")->AddComponent<RecordingLayout>();
        view = SceneObject::CreateUI("view");
        value = std::make_shared<ZEV::MVVM::ModifiableValue<int>>(0);
    }
    // A separate step, so a test can switch a binding on before there is an anchor. The anchor
    // sits on a child of the view, not on the view itself.
    void AddAnchor() {
        auto object = SceneObject::CreateUI("anchor", view->transform());
        object->AddComponent<ZEV::Layouts::DynamicLayoutAnchor>()->SetLayout(layout);
    }

    Ref<RecordingLayout> layout;
    Ref<SceneObject> view;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<int>> value;
};

TEST_F(DynamicLayoutAnchorBindingTest, JumpsOnTheFirstValueAndGlidesOnLaterOnesAlsoAfterASwitch) {
    AddAnchor();
    DynamicLayoutAnchorBinding binding(view, value);
    binding.On();
    value->Setup(2);
    binding.Off();
    value->Setup(3);
    binding.On();
    value->Setup(4);
    // The value 0 at the first switch-on is the jump. Switching off and on does not bring the jump
    // back: the 3 set while off appears once, as a glide.
    EXPECT_EQ(RecordingAlgorithm::moves, (Texts{"jump 0", "glide 2", "glide 3", "glide 4"}));
}

TEST_F(DynamicLayoutAnchorBindingTest, WithoutAnAnchorTheValueIsSkippedWithAWarningAndTheFirstJumpWaits) {
    DynamicLayoutAnchorBinding binding(view, value);
    // The value 0 finds no anchor and is lost, but it does not use up the jump. The first value
    // after AddAnchor, 1, therefore jumps, and 2 glides.
    binding.On();
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (Texts{"DynamicLayoutAnchorBinding.DoBind: there is no active DynamicLayoutAnchor on view"}));
    AddAnchor();
    value->Setup(1);
    value->Setup(2);
    EXPECT_EQ(RecordingAlgorithm::moves, (Texts{"jump 1", "glide 2"}));
}

} // namespace
