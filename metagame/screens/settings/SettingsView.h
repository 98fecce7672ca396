#pragma once
// The settings window: the sound and music toggles and the sensitivity slider are child views on the
// view model's; each controller, hand and quality button picks its value and is interactable only
// while that value is not the current one; the contact button opens support and the version text
// shows the build. The profile menu's holder comes with the menu's view.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/SliderViewWrapper.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskWindow.h"
#include "game/ui/ToggleButtonViewWrapper.h"
#include "metagame/screens/settings/SettingsViewModel.h"

namespace Tarsk::Views {

class SettingsView : public TarskWindow<ViewModels::SettingsViewModel> {
public:
    // Serialised.
    Engine::Ref<ToggleButtonViewWrapper> audioToggleButtonViewWrapper;
    Engine::Ref<ToggleButtonViewWrapper> musicToggleButtonViewWrapper;
    Engine::Ref<SliderViewWrapper> sensitivitySliderViewWrapper;
    Engine::Ref<TarskButton> controllerTouchButton;
    Engine::Ref<TarskButton> controllerJoypadButton;
    Engine::Ref<TarskButton> lowQualityButton;
    Engine::Ref<TarskButton> mediumQualityButton;
    Engine::Ref<TarskButton> ultraQualityButton;
    Engine::Ref<TarskButton> leftHandButton;
    Engine::Ref<TarskButton> rightHandButton;
    Engine::Ref<TarskButton> contactUsButton;
    Engine::Ref<Engine::TextLabel> versionText;

    // The view model it shows.
    const std::shared_ptr<ViewModels::SettingsViewModel>& Model() const { return this->viewModel; }

    // The window as built in code, with a back button.
    static Engine::Ref<Engine::SceneObject> CreateTemplate();
    // "SettingsView" followed by the template extension.
    static std::string Address();
    static void RegisterTemplate();

    ENGINE_DECLARE_FIELDS(SettingsView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
