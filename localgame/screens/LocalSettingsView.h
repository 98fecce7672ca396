#pragma once
// The local settings window: the sound and music toggles and the sensitivity slider are child views
// set up with the view model's toggles and slider; each controller and hand button picks its value
// and is interactable only while that value is not the current one. Its template lives at
// "SettingsViewLocal" while the local scene runs.
#include "engine/scene/SceneObject.h"
#include "game/ui/SliderViewWrapper.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskWindow.h"
#include "game/ui/ToggleButtonViewWrapper.h"
#include "localgame/screens/LocalSettingsViewModel.h"

namespace Tarsk::Views {

class LocalSettingsView : public TarskWindow<ViewModels::LocalSettingsViewModel> {
public:
    // Serialised.
    Engine::Ref<ToggleButtonViewWrapper> audioToggleButtonViewWrapper;
    Engine::Ref<ToggleButtonViewWrapper> musicToggleButtonViewWrapper;
    Engine::Ref<SliderViewWrapper> sensitivitySliderViewWrapper;
    Engine::Ref<TarskButton> controllerTouchButton;
    Engine::Ref<TarskButton> controllerJoypadButton;
    Engine::Ref<TarskButton> leftHandButton;
    Engine::Ref<TarskButton> rightHandButton;

    // The view model it shows.
    const std::shared_ptr<ViewModels::LocalSettingsViewModel>& Model() const { return this->viewModel; }

    // The window as the local mode authors it: the four buttons, the two toggles (each a button with an
    // "Off"/"On" switch) and a slider from -5 to 5 with its label.
    static Engine::Ref<Engine::SceneObject> CreateTemplate();

    ENGINE_DECLARE_FIELDS(LocalSettingsView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
