/*
 * Builds the settings window's object tree in code and connects its controls to the view model.
 * CreateTemplate makes the objects and stores each control in the view's fields; CreateBindings
 * later hands the view and its view model to the shared settings binder, which works from those
 * fields. A control that is created but not stored in its field would therefore stay out of the
 * binder's reach.
 */
#include "localgame/screens/LocalSettingsView.h"

#include <string>
#include <vector>

#include "core/base/Boxed.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/PlayerSettingsBindings.h"
#include "game/ui/TarskStateSwitch.h"

namespace Tarsk::Views {

void LocalSettingsView::CreateBindings() {
    TarskWindow<ViewModels::LocalSettingsViewModel>::CreateBindings();
    const auto& vm = this->viewModel;
    BindPlayerSettingsControls(Bind(), *this, *vm);
}

namespace {

Engine::Ref<TarskButton> Button(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto object = Engine::SceneObject::CreateUI(name, parent);
    object->AddComponent<Engine::Image>();
    return object->AddComponent<TarskButton>();
}

// Builds two levels: an outer object with the wrapper, which the window stores, and an inner
// "Toggle" object that carries the view, its switch, image and button. The wrapper reaches the
// inner view through its view field, so that link has to be set before the wrapper is of use.
Engine::Ref<ToggleButtonViewWrapper> Toggle(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto object = Engine::SceneObject::CreateUI(name, parent);
    auto wrapper = object->AddComponent<ToggleButtonViewWrapper>();
    auto toggle = Engine::SceneObject::CreateUI("Toggle", object->transform());
    auto stateSwitch = toggle->AddComponent<StateSwitch::TarskStateSwitch>();
    // The state names are plain strings, so they must match exactly what the toggle's binding
    // selects.
    stateSwitch->data.states = ZEV::Base::SerializableList<std::string>(std::vector<std::string>{"Off", "On"});
    auto view = toggle->AddComponent<ToggleButtonView>();
    toggle->AddComponent<Engine::Image>();
    view->button = toggle->AddComponent<TarskButton>();
    view->toggledStateSwitch = stateSwitch;
    wrapper->view = view;
    return wrapper;
}

} // namespace

Engine::Ref<Engine::SceneObject> LocalSettingsView::CreateTemplate() {
    auto window = Engine::SceneObject::CreateUI("SettingsViewLocal");
    // The window stays inactive while it is put together, so that its components do not become
    // active with their references still unset.
    window->SetActive(false);
    auto view = window->AddComponent<LocalSettingsView>();
    const auto root = window->transform();
    // Leaving goes through the window base's back button.
    auto back = Engine::SceneObject::CreateUI("Back", root)->AddComponent<TarskButtonWrapper>();
    // The back button has the same two levels: the wrapper goes into the base window's field and
    // the real button hangs below it.
    back->view = Button("Button", back->transform());
    view->backButton = back;
    view->controllerTouchButton = Button("ControllerTouch", root);
    view->controllerJoypadButton = Button("ControllerJoypad", root);
    view->leftHandButton = Button("LeftHand", root);
    view->rightHandButton = Button("RightHand", root);
    view->audioToggleButtonViewWrapper = Toggle("Audio", root);
    view->musicToggleButtonViewWrapper = Toggle("Music", root);

    auto sliderObject = Engine::SceneObject::CreateUI("Sensitivity", root);
    auto wrapper = sliderObject->AddComponent<SliderViewWrapper>();
    auto sliderView = Engine::SceneObject::CreateUI("Slider", sliderObject->transform());
    auto slider = sliderView->AddComponent<Engine::Slider>();
    // Both ends come from the view model's constants, which keeps the slider's range in step with
    // the position the view model computes from the stored modifier.
    slider->SetMinValue(ViewModels::LocalSettingsViewModel::SliderMin);
    slider->SetMaxValue(ViewModels::LocalSettingsViewModel::SliderMax);
    auto sensitivity = sliderView->AddComponent<SliderView>();
    sensitivity->slider = slider;
    sensitivity->text = Engine::SceneObject::CreateUI("Value", sliderView->transform())->AddComponent<Engine::TextLabel>();
    wrapper->view = sensitivity;
    view->sensitivitySliderViewWrapper = wrapper;
    // Activated only now that every control is linked; keep any new control above this line.
    window->SetActive(true);
    return window;
}

} // namespace Tarsk::Views

// The stored fields of LocalSettingsView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LocalSettingsView, TarskWindow<ViewModels::LocalSettingsViewModel>,
                             audioToggleButtonViewWrapper, musicToggleButtonViewWrapper, sensitivitySliderViewWrapper,
                             controllerTouchButton, controllerJoypadButton, leftHandButton, rightHandButton)
