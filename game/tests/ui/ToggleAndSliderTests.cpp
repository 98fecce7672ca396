/*
 * Checks the two-way link between a shared ModifiableValue and the toggle and slider views. Input
 * on a view fires a command, while the picture on screen follows the value, so a command has to
 * change the value before a toggle looks different. The fixture builds each view on an inactive
 * object, assigns its parts, activates it and only then calls Setup with a view model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/Boxed.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/SliderViewWrapper.h"
#include "game/ui/ToggleButtonViewWrapper.h"
#include "mvvm/mvvm/ModifiableValue.h"

using Engine::Ref;
using Engine::SceneObject;
using Tarsk::Testing::RecordingCommand;
using ZEV::MVVM::ModifiableValue;

namespace {

class ToggleAndSliderTest : public Tarsk::Testing::UiTest {
protected:
    // A toggle view whose button also carries the "On"/"Off" switch.
    Ref<Tarsk::Views::ToggleButtonView> Toggle() {
        auto button = Button(false);
        auto object = button->sceneObject();
        // Button returns a finished button, so its object is switched off again while the second
        // switch and the view are added and wired.
        object->SetActive(false);
        auto toggled = object->AddComponent<Tarsk::Views::StateSwitch::TarskStateSwitch>();
        // This switch is separate from the button's own one, which shows states such as "normal"
        // and "disabled". Its state names are what the tests compare against.
        toggled->data.states = ZEV::Base::SerializableList<std::string>({"Off", "On"});
        toggled->data.isNewVersion = true;
        auto view = object->AddComponent<Tarsk::Views::ToggleButtonView>();
        view->button = button;
        view->toggledStateSwitch = toggled;
        object->SetActive(true);
        return view;
    }
    static std::string Shown(const Ref<Tarsk::Views::ToggleButtonView>& view) {
        return view->toggledStateSwitch->CurrentState().value_or("<none>");
    }
};

// Sets the value it was given to the negation of the value, or leaves it.
struct FlipCommand : RecordingCommand {
    // Must be the same object the view model holds, since the view learns of a flip only through
    // it.
    std::shared_ptr<ModifiableValue<bool>> value;
    bool flip = false;
    Engine::Task<> Fire(const ZEV::Base::Boxed& data) override {
        // The flip comes before the recording, so the value has already changed when the call
        // shows up in fired.
        if (flip) value->Setup(!value->Value());
        return RecordingCommand::Fire(data);
    }
};

TEST_F(ToggleAndSliderTest, TheToggleFiresItsCommandAndShowsOnlyWhatTheValueSays) {
    auto value = std::make_shared<ModifiableValue<bool>>(true);
    auto command = std::make_shared<FlipCommand>();
    command->value = value;
    auto view = Toggle();
    // The null first argument is the argument model, so the command later receives a box without a
    // value.
    view->Setup(std::make_shared<Tarsk::ViewModels::ToggleButtonViewModel>(nullptr, value, command));
    EXPECT_EQ(Shown(view), "On");

    events->InjectClick(centre);
    Frames(1);
    EXPECT_EQ(command->fired.size(), 1u);
    EXPECT_FALSE(command->fired[0].HasValue()) << "no argument model";
    // With flip still false the command leaves the value at true. A view that toggled itself on a
    // click would show "Off" here.
    EXPECT_EQ(Shown(view), "On") << "a command that keeps the value keeps the state";

    command->flip = true;
    events->InjectClick(centre);
    Frames(1);
    EXPECT_EQ(command->fired.size(), 2u);
    EXPECT_EQ(Shown(view), "Off");
    // The value changes without a click this time, and the view follows in the same call, with no
    // frame in between.
    value->Setup(true);
    EXPECT_EQ(Shown(view), "On");
}

TEST_F(ToggleAndSliderTest, TheSliderShowsTheValueAndFiresItsCommandWithEachMove) {
    auto object = Panel("slider");
    object->SetActive(false);
    auto slider = object->AddComponent<Engine::Slider>();
    auto label = SceneObject::CreateUI("label", object->transform())->AddComponent<Engine::TextLabel>();
    auto view = object->AddComponent<Tarsk::Views::SliderView>();
    view->slider = slider;
    view->text = label;
    auto wrapper = object->AddComponent<Tarsk::Views::SliderViewWrapper>();
    wrapper->view = view;
    object->SetActive(true);

    auto value = std::make_shared<ModifiableValue<float>>(0.5f);
    auto command = std::make_shared<RecordingCommand>();
    // Setup reaches the slider view through the wrapper, so the wrapper's link to its view is
    // covered too.
    wrapper->View()->Setup(std::make_shared<Tarsk::ViewModels::SliderViewModel>(nullptr, value, command));
    EXPECT_EQ(label->text(), "0.5");
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // Setup moves the slider to 0.5 in code. If that counted as a move, each change of the value
    // would fire the command back at its source.
    EXPECT_TRUE(command->fired.empty()) << "showing the value is no move";

    slider->SetValue(0.8f);
    ASSERT_EQ(command->fired.size(), 1u);
    // TryGet gives null when the box holds another type, so this must stop the test before the
    // next line dereferences it.
    ASSERT_NE(command->fired[0].TryGet<float>(), nullptr);
    EXPECT_FLOAT_EQ(*command->fired[0].TryGet<float>(), 0.8f);

    value->Setup(0.25f);
    EXPECT_EQ(label->text(), "0.25");
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

} // namespace
