/*
 * Tests the bindings that connect models to UI controls: button clicks to a command, flags to
 * button states, a colour to a graphic and a text to a label. The click test goes through a whole
 * view, where ShopView registers its binding and the view's enabled state decides whether clicks
 * count. The others create bindings directly, switch them on and read the control after each Setup
 * of the source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/ICommand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/TextLabel.h"
#include "engine/testing/EngineTest.h"
#include "mvvm/mvvm/LibraryConnector/TextBinding.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/mvvm/UnityUI/ActivatableButtonBinding.h"
#include "mvvm/mvvm/UnityUI/ButtonClickBinding.h"
#include "mvvm/mvvm/UnityUI/ButtonEnabledBinding.h"
#include "mvvm/mvvm/UnityUI/GraphicColorBinding.h"
#include "mvvm/mvvm/ViewElement.h"
#include "mvvm/mvvm/ViewModel.h"
#include "mvvm/tests/RecordingCommand.h"

using namespace ZEV::MVVM;
using namespace ZEV::MVVM::UnityUI;
using Engine::Ref;
using Engine::SceneObject;

namespace {

using ZEV::MVVM::Testing::RecordingCommand;

// RecordingCommand keeps the parameters it was fired with, and its runs stay unfinished until the
// test completes pending.
class ShopModel : public ViewModel {
public:
    std::shared_ptr<RecordingCommand> buy = std::make_shared<RecordingCommand>();
};

class ShopView : public ViewElement<std::shared_ptr<ShopModel>> {
public:
    Ref<Engine::Button> button;

protected:
    // button and viewModel are both read here, so they must be set by the time the bindings are
    // created; the test assigns the button before it calls Setup with the model. The boxed "sword"
    // is the parameter passed to the command at each click.
    void CreateBindings() override {
        ViewElement::CreateBindings();
        RegisterBinding(std::make_shared<ButtonClickBinding>(button, ZEV::Base::Boxed(std::string("sword")), viewModel->buy));
    }
};

class ControlBindingTest : public Engine::Testing::EngineTest {};

TEST_F(ControlBindingTest, AButtonFiresItsCommandWithoutWaitingOnlyWhileTheElementIsEnabled) {
    auto root = SceneObject::CreateUI("shop");
    auto view = root->AddComponent<ShopView>();
    view->button = SceneObject::CreateUI("buy", root->transform())->AddComponent<Engine::Button>();
    auto model = std::make_shared<ShopModel>();
    view->Setup(model);

    // Nothing has completed pending yet, so the first run is still open when the second click
    // comes.
    view->button->Click();
    view->button->Click();
    ASSERT_EQ(model->buy->fired.size(), 2u) << "the second click does not wait for the first run, nor asks CanFire";
    EXPECT_EQ(model->buy->fired[0].TypeName(), "string");

    // A disabled view must not fire, so the count stays at 2; enabling it again brings the same
    // binding back, and the next click makes 3.
    view->SetEnabled(false);
    view->button->Click();
    EXPECT_EQ(model->buy->fired.size(), 2u);
    view->SetEnabled(true);
    view->button->Click();
    EXPECT_EQ(model->buy->fired.size(), 3u);

    // The click handler does not keep the run's result, so a failing run ends up among the
    // engine's unobserved failures.
    model->buy->pending.SetException(std::make_exception_ptr(Engine::InvalidOperationException("purchase failed")));
    EXPECT_FALSE(Engine::UnobservedFailures::Take().empty()) << "the binding does not observe the command's failure";
}

TEST_F(ControlBindingTest, ButtonStateAndColourBindings) {
    auto button = SceneObject::CreateUI("button")->AddComponent<Engine::Button>();
    auto usable = std::make_shared<ModifiableValue<bool>>(false);
    // Two bindings share one source and one button but set different properties: interactable, and
    // the enabled state of the component.
    ActivatableButtonBinding interactable(button, usable);
    ButtonEnabledBinding enabled(button, usable);
    interactable.On();
    enabled.On();
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(button->enabled());
    usable->Setup(true);
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(button->enabled());

    auto image = SceneObject::CreateUI("image")->AddComponent<Engine::Image>();
    auto tint = std::make_shared<ModifiableValue<Engine::Color>>(Engine::Color::red());
    GraphicColorBinding colour(image, tint);
    colour.On();
    EXPECT_EQ(image->color(), Engine::Color::red());
    // The empty reference is refused when the binding is constructed, before any On.
    EXPECT_THROW(GraphicColorBinding(Ref<Engine::Graphic>(), tint), Engine::ArgumentException);
}

// The hidden label comes first among the children but is inactive. The branch has no label of its
// own, so the search goes down to deep before it tries later, although later is nearer to the
// root.
TEST_F(ControlBindingTest, TextGoesToTheFirstActiveLabelAtOrBelowTheObject) {
    auto root = SceneObject::CreateUI("root");
    auto hidden = SceneObject::CreateUI("hidden", root->transform());
    auto hiddenLabel = hidden->AddComponent<Engine::TextLabel>();
    hidden->SetActive(false);
    auto branch = SceneObject::CreateUI("branch", root->transform());
    auto deep = SceneObject::CreateUI("deep", branch->transform())->AddComponent<Engine::TextLabel>();
    auto later = SceneObject::CreateUI("later", root->transform())->AddComponent<Engine::TextLabel>();

    auto text = std::make_shared<ModifiableValue<std::string>>("hello");
    ZEV::LibraryConnector::TextBinding binding(root, text);
    binding.On();
    EXPECT_EQ(deep->text(), "hello") << "depth first, inactive objects skipped";
    EXPECT_EQ(hiddenLabel->text(), "");
    EXPECT_EQ(later->text(), "");

    // This label is added after the binding was switched on. It receives the next text because the
    // search runs again for each value and starts at root itself.
    auto own = root->AddComponent<Engine::TextLabel>();
    text->Setup("again");
    EXPECT_EQ(own->text(), "again") << "looked up at every value, the object itself first";
}

} // namespace
