/*
 * Builds the settings window in code and connects its controls to the view model. CreateTemplate
 * assembles the object tree and fills the view's fields, and RegisterTemplate makes that builder
 * available under the window's address. CreateBindings then relies on those fields being set,
 * tying buttons to commands and texts to observables.
 */
#include "metagame/screens/settings/SettingsView.h"

#include <utility>
#include <vector>

#include "core/base/Boxed.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ui/PlayerSettingsBindings.h"
#include "game/ui/SliderView.h"
#include "game/ui/ToggleButtonView.h"
#include "game/player/SensitivityScale.h"
#include "metagame/screens/ScreenTemplateParts.h"

namespace Tarsk::Views {

void SettingsView::CreateBindings() {
    TarskWindow<ViewModels::SettingsViewModel>::CreateBindings();
    const auto& vm = this->viewModel;
    using ZEV::Base::Boxed;
    using ZEV::Rendering::Quality::QualityLevel;
    // The lines below cover only the quality buttons, the contact button and the version text; the
    // controls shared with other settings screens are left to this helper.
    BindPlayerSettingsControls(Bind(), *this, *vm);
    // The boxed level travels as the command's argument. Its type has to stay QualityLevel,
    // because the view model builds this command for that type.
    Bind().TarskButtonClick(lowQualityButton, vm->QualityChangeCommand(), Boxed(QualityLevel::Low));
    // With Medium current, the low and ultra buttons can be pressed and the medium one cannot; a
    // press moves that state through the player settings, not through this view.
    Bind().ActivatableTarskButton(lowQualityButton, vm->LowQualityClickable());
    Bind().TarskButtonClick(mediumQualityButton, vm->QualityChangeCommand(), Boxed(QualityLevel::Medium));
    Bind().ActivatableTarskButton(mediumQualityButton, vm->MediumQualityClickable());
    Bind().TarskButtonClick(ultraQualityButton, vm->QualityChangeCommand(), Boxed(QualityLevel::Ultra));
    Bind().ActivatableTarskButton(ultraQualityButton, vm->UltraQualityClickable());
    Bind().TarskButtonClick(contactUsButton, vm->ContactUsCommand());
    Bind().Text(versionText, vm->BuildVersion());
}

std::string SettingsView::Address() { return Templates::Address("SettingsView"); }

Engine::Ref<Engine::SceneObject> SettingsView::CreateTemplate() {
    using namespace Templates;
    auto window = Engine::SceneObject::CreateUI("SettingsView");
    // The window stays inactive until its last field is filled, so that nothing started by
    // activation meets a half-built view.
    window->SetActive(false);
    auto view = window->AddComponent<SettingsView>();
    const auto root = window->transform();
    // Leaving goes through the window base's back button, whose exit saves.
    view->backButton = ButtonHolder("Back", root);

    // Each name is paired with the address of the view field it belongs to, so one loop body
    // builds both toggles and fills the right wrapper.
    for (auto [name, wrapper] : {std::pair{"Audio", &view->audioToggleButtonViewWrapper},
                                 std::pair{"Music", &view->musicToggleButtonViewWrapper}}) {
        auto toggle = Held<ToggleButtonViewWrapper, ToggleButtonView>(name, root, *wrapper);
        toggle->toggledStateSwitch = Switch("State", {"Off", "On"}, toggle->transform());
        toggle->sceneObject()->AddComponent<Engine::Image>();
        toggle->button = toggle->sceneObject()->AddComponent<TarskButton>();
    }
    auto sensitivity = Held<SliderViewWrapper, SliderView>("Sensitivity", root, view->sensitivitySliderViewWrapper);
    auto slider = sensitivity->sceneObject()->AddComponent<Engine::Slider>();
    // The limits come from the same scale the view model converts with, so a slider position can
    // go straight into GetSensitivityModifier without rescaling.
    slider->SetMinValue(Model::SensitivityScale::SliderMin);
    slider->SetMaxValue(Model::SensitivityScale::SliderMax);
    sensitivity->slider = slider;
    sensitivity->text = Text("Value", sensitivity->transform());

    view->controllerTouchButton = GameButton("ControllerTouch", root);
    view->controllerJoypadButton = GameButton("ControllerJoypad", root);
    view->lowQualityButton = GameButton("LowQuality", root);
    view->mediumQualityButton = GameButton("MediumQuality", root);
    view->ultraQualityButton = GameButton("UltraQuality", root);
    view->leftHandButton = GameButton("LeftHand", root);
    view->rightHandButton = GameButton("RightHand", root);
    view->contactUsButton = GameButton("ContactUs", root);
    view->versionText = Text("Version", root);
    window->SetActive(true);
    return window;
}

void SettingsView::RegisterTemplate() {
    // The lambda captures nothing and calls CreateTemplate anew on each invocation, so windows do
    // not share one object tree.
    Engine::Assets::RegisterTemplate(Address(), [] { return CreateTemplate(); });
}

} // namespace Tarsk::Views

// The stored fields of SettingsView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::SettingsView, TarskWindow<ViewModels::SettingsViewModel>, audioToggleButtonViewWrapper, musicToggleButtonViewWrapper, sensitivitySliderViewWrapper, controllerTouchButton, controllerJoypadButton, lowQualityButton, mediumQualityButton, ultraQualityButton, leftHandButton, rightHandButton, contactUsButton, versionText)
