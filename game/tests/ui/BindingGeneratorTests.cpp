/*
 * Checks what a view's Bind() calls do to labels, images, buttons and lists of entry views. The
 * fixture puts a CardView with its own view model on an object under the test canvas, so a binding
 * made in a test starts out with the view on. A Modify call then travels from the ModifiableValue
 * through the binding to the widget, and switching the view's object off holds this back until it
 * is on again. The list tests build on the same fixture, with entries that remember the model they
 * were given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextLabel.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/MVVMExtensions.h"
#include "game/ui/TarskView.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

using Engine::Ref;
using Engine::SceneObject;
using Tarsk::Utils::MVVMExtensions::Modify;
using ZEV::MVVM::ModifiableValue;

namespace {

class CardViewModel : public Tarsk::ViewModels::TarskViewModel {
public:
    // The base gets a null argument, which is enough here because the tests hand their values
    // straight to the bindings and read nothing from this model.
    CardViewModel() : TarskViewModel(nullptr) {}
};

// A view element that counts what is registered with it.
class CardView : public Tarsk::ViewModels::TarskViewElement<CardViewModel> {
public:
    int registered = 0;
    void RegisterBinding(const std::shared_ptr<ZEV::Base::ISwitchable>& binding) override {
        // Counts first, then forwards: without the base call the element would not learn of the
        // binding, and the on and off tests would have nothing to switch.
        ++registered;
        TarskViewElement::RegisterBinding(binding);
    }
};

class CardWindow : public Tarsk::Views::TarskView<CardViewModel> {};

// An entry of a view list: remembers the model it was last set up with.
class EntryView : public Engine::Behaviour, public ZEV::Base::ISetupable<int> {
public:
    // No test uses -1 as a model, so it marks an entry that was not set up yet.
    int shown = -1;
    int setups = 0;
    void Setup(int value) override {
        shown = value;
        ++setups;
    }
    ENGINE_DERIVED_FIELDS(EntryView, Engine::Behaviour)
};

class BindingGeneratorTest : public Tarsk::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        viewObject = SceneObject::CreateUI("card", canvas->transform());
        view = viewObject->AddComponent<CardView>();
        view->Setup(std::make_shared<CardViewModel>());
        // The label is a child of the view's object and so goes off and on together with the view.
        label = SceneObject::CreateUI("label", viewObject->transform())->AddComponent<Engine::TextLabel>();
    }

    // Nothing changes between the two calls, so a second update seen after this comes from the
    // switch-on alone.
    void OffAndOn() {
        viewObject->SetActive(false);
        viewObject->SetActive(true);
    }

    Ref<SceneObject> viewObject;
    Ref<CardView> view;
    Ref<Engine::TextLabel> label;
};

TEST_F(BindingGeneratorTest, BindReadTwiceGivesOneGenerator) {
    // Compares addresses, not contents: a generator made anew for each call would fail here.
    EXPECT_EQ(&view->Bind(), &view->Bind());
    EXPECT_EQ(&view->Bind().Element(), static_cast<ZEV::MVVM::ViewElement<>*>(view.get()));
    auto window = SceneObject::CreateUI("window")->AddComponent<CardWindow>();
    EXPECT_EQ(&window->Bind(), &window->Bind());
}

TEST_F(BindingGeneratorTest, ATextBindingShowsAtOnceWhenOnAndAtTheNextSwitchOnWhenOff) {
    auto title = std::make_shared<ModifiableValue<std::string>>("Deer");
    view->Bind().Text(label, title);
    EXPECT_EQ(label->text(), "Deer") << "made while on";
    Modify(title, std::string("Elk"));
    EXPECT_EQ(label->text(), "Elk");

    // The view goes off before the binding is made, so the empty label below shows that making a
    // binding does not by itself apply its value.
    viewObject->SetActive(false);
    auto subtitle = SceneObject::CreateUI("subtitle", viewObject->transform())->AddComponent<Engine::TextLabel>();
    view->Bind().Text(subtitle, std::string("fixed"));
    EXPECT_EQ(subtitle->text(), "") << "made while off";
    viewObject->SetActive(true);
    EXPECT_EQ(subtitle->text(), "fixed");
    // Two Text calls, two registrations: a fixed string is registered like an observable one, and
    // so is a binding made while the view is off.
    EXPECT_EQ(view->registered, 2);

    // The title value is still alive and still changes; only its link to the label is gone, so
    // "Boar" never arrives.
    view->Setup(std::make_shared<CardViewModel>());
    Modify(title, std::string("Boar"));
    EXPECT_EQ(label->text(), "Elk") << "a new view model drops the bindings";
}

// Off and on without a change: comparable values are not applied again, the others are.
TEST_F(BindingGeneratorTest, OffAndOnReappliesOnlyValuesWithoutAnOrdering) {
    auto text = std::make_shared<ModifiableValue<std::string>>("a");
    auto number = std::make_shared<ModifiableValue<int>>(3);
    auto flag = std::make_shared<ModifiableValue<bool>>(true);
    auto colour = std::make_shared<ModifiableValue<Engine::Color>>(Engine::Color::red());
    auto model = std::make_shared<ModifiableValue<std::shared_ptr<CardViewModel>>>(std::make_shared<CardViewModel>());
    // The view is on while the actions are bound, so each counter reaches 1 straight away. After
    // off and on, 1 means the value was not applied again and 2 means it was.
    int texts = 0, numbers = 0, flags = 0, colours = 0, models = 0;
    view->Bind().Action(text, [&](const std::string&) { ++texts; });
    view->Bind().Action(number, [&](const int&) { ++numbers; });
    view->Bind().Action(flag, [&](const bool&) { ++flags; });
    view->Bind().Action(colour, [&](const Engine::Color&) { ++colours; });
    view->Bind().Action(model, [&](const std::shared_ptr<CardViewModel>&) { ++models; });
    auto image = view->sceneObject()->AddComponent<Engine::Image>();
    view->Bind().Color(image, colour);
    auto child = SceneObject::CreateUI("child", viewObject->transform())->AddComponent<CardView>();
    view->Bind().Setupable(Ref<CardView>(child), model);
    auto holder = Panel("list");
    auto entry = Panel("entry", holder->transform())->AddComponent<EntryView>();
    auto entries = std::make_shared<std::vector<Ref<EntryView>>>(std::vector<Ref<EntryView>>{entry});
    auto list = std::make_shared<ModifiableValue<std::vector<int>>>(std::vector<int>{7});
    view->Bind().ViewList(entries, list);
    // Paints the image behind the binding's back while the bound value stays red. If the binding
    // did nothing at the switch-on, the image would still be blue.
    image->SetColor(Engine::Color::blue());

    OffAndOn();
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(numbers, 1);
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(colours, 2);
    EXPECT_EQ(image->color(), Engine::Color::red()) << "the colour is shown again";
    EXPECT_EQ(models, 2);
    EXPECT_EQ(entry->setups, 2) << "the list is shown again";

    // Here the value does change while off, from 3 to 4, so the count goes from 1 to 2 even for a
    // type that is otherwise skipped.
    viewObject->SetActive(false);
    Modify(number, 4);
    viewObject->SetActive(true);
    EXPECT_EQ(numbers, 2) << "a change while off is applied at the switch-on";
}

class ViewListTest : public BindingGeneratorTest {
protected:
    Ref<EntryView> Entry(const std::string& name, const Ref<SceneObject>& parent) {
        return SceneObject::CreateUI(name, parent->transform())->AddComponent<EntryView>();
    }
    // Asks for the active state first, because a deactivated entry can still hold an old model.
    // After {1, 2, 3} shrinks to {9} the result is {9, -1, -1}, whatever the last two entries
    // remember.
    static std::vector<int> Shown(const std::vector<Ref<EntryView>>& views) {
        std::vector<int> out;
        for (const auto& v : views) out.push_back(v->sceneObject()->activeSelf() ? v->shown : -1);
        return out;
    }
};

TEST_F(ViewListTest, GrowsFromTheTemplateUnderTheFirstViewsParent) {
    auto content = Panel("content");
    auto elsewhere = Panel("templates");
    // The template gets another parent than the first view, so the parent of the added views tells
    // which of the two was followed.
    auto viewTemplate = Entry("template", elsewhere);
    auto views = std::make_shared<std::vector<Ref<EntryView>>>(std::vector<Ref<EntryView>>{Entry("first", content)});
    view->Bind().ViewList(views, std::vector<int>{1, 2, 3}, viewTemplate);
    // The binding grows the shared vector itself: one view for three models means two are added.
    // The assertion is fatal because the checks below rely on the size.
    ASSERT_EQ(views->size(), 3u);
    EXPECT_EQ(Shown(*views), (std::vector<int>{1, 2, 3}));
    for (const auto& v : *views) EXPECT_EQ(v->transform()->parent(), content->transform());
    // The template only serves as a source for copies and is not set up as an entry.
    EXPECT_EQ(viewTemplate->setups, 0);
}

TEST_F(ViewListTest, WithoutTemplateSetsUpOnlyItsViewsAndDeactivatesExtraOnes) {
    auto content = Panel("content");
    auto views = std::make_shared<std::vector<Ref<EntryView>>>(
        std::vector<Ref<EntryView>>{Entry("a", content), Entry("b", content), Entry("c", content)});
    // Four models for three views and no template: the fourth model is left out, and the vector
    // keeps its size.
    auto models = std::make_shared<ModifiableValue<std::vector<int>>>(std::vector<int>{1, 2, 3, 4});
    view->Bind().ViewList(views, models);
    EXPECT_EQ(views->size(), 3u);
    EXPECT_EQ(Shown(*views), (std::vector<int>{1, 2, 3}));
    Modify(models, std::vector<int>{9});
    EXPECT_EQ(Shown(*views), (std::vector<int>{9, -1, -1}));
    for (const auto& v : *views) EXPECT_TRUE(v) << "deactivated, not destroyed";
}

TEST_F(ViewListTest, AListThatStartedEmptyGetsViews) {
    auto content = Panel("content");
    auto viewTemplate = Entry("template", content);
    // An inactive template shows that the added views are switched on: a copy left inactive would
    // be reported as -1 by Shown.
    viewTemplate->sceneObject()->SetActive(false);
    auto views = std::make_shared<std::vector<Ref<EntryView>>>();
    auto models = std::make_shared<ModifiableValue<std::vector<int>>>(std::vector<int>{});
    view->Bind().ViewList(views, models, viewTemplate);
    EXPECT_TRUE(views->empty());
    Modify(models, std::vector<int>{5, 6});
    ASSERT_EQ(views->size(), 2u);
    EXPECT_EQ(Shown(*views), (std::vector<int>{5, 6}));
    // With no first view to take the parent from, the views go under the template's parent.
    EXPECT_EQ((*views)[0]->transform()->parent(), content->transform());
}

TEST_F(BindingGeneratorTest, LayoutAnchorOnNothingReturnsNothingAndRegistersNothing) {
    auto index = std::make_shared<ModifiableValue<int>>(0);
    // Tries a null object and a null component. Neither yields a binding, and the view's counter
    // stays at 0.
    EXPECT_EQ(view->Bind().LayoutAnchor(Ref<SceneObject>(), index), nullptr);
    EXPECT_EQ(view->Bind().LayoutAnchor(Ref<Engine::Component>(), index), nullptr);
    EXPECT_EQ(view->registered, 0);
}

TEST_F(BindingGeneratorTest, TarskButtonClickFiresWhileTheViewIsOnAndDoesNothingWithoutCommand) {
    auto button = Button();
    auto command = std::make_shared<Tarsk::Testing::RecordingCommand>();
    view->Bind().TarskButtonClick(button, command, ZEV::Base::Boxed(5));
    // A second binding on the same button, without a command: the press below has to pass through
    // it and still fire the first command exactly once.
    view->Bind().TarskButtonClick(button, nullptr);
    button->Press();
    ASSERT_EQ(command->fired.size(), 1u);
    EXPECT_EQ(*command->fired[0].TryGet<int>(), 5);
    // The count is read only after the view is on again, so a click that was merely postponed
    // would be noticed as well.
    viewObject->SetActive(false);
    button->Press();
    viewObject->SetActive(true);
    EXPECT_EQ(command->fired.size(), 1u) << "off with its view";
    // Unlike LayoutAnchor, a text binding does not accept a null target and throws.
    EXPECT_THROW(view->Bind().Text(Ref<Engine::TextLabel>(), std::string("x")), Engine::ArgumentException);
}

} // namespace
