/*
 * Collects, once at construction, the values the window binds to. The sensitivity, controller type
 * and handedness are the player settings' own observables, so later changes reach the window
 * without code here. The base sensitivities are instead copied out of the content into a value
 * this view model creates.
 */
#include "game/input/InputSwitchViewModel.h"

#include "engine/base/Exceptions.h"
#include "game/content/IContentSystem.h"
#include "game/context/ISettingsSystem.h"

namespace Tarsk::ViewModels {

InputSwitchViewModel::InputSwitchViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(std::move(context)) {
    auto settingsSystem = Context()->Get<Systems::ISettingsSystem>();
    auto contentSystem = Context()->Get<Systems::IContentSystem>();
    std::shared_ptr<Model::IPlayerSettingsModel> playerSettings =
        settingsSystem ? settingsSystem->PlayerSettings() : nullptr;
    auto content = contentSystem ? contentSystem->Content() : nullptr;
    // A missing settings system also arrives here as null, so it ends in the same exception as
    // settings that are not loaded; content works the same way.
    if (!playerSettings)
        throw Engine::NullReferenceException("InputSwitchViewModel: the player settings are not loaded");
    if (!content) throw Engine::NullReferenceException("InputSwitchViewModel: the content is not loaded");

    inputSwitcherArguments = std::make_shared<ZEV::MVVM::ModifiableValue<BaseSensitivities>>(BaseSensitivities{0, 0});
    // Without a settings record the zeros stay, and since the look controls multiply by these
    // values, they then write zero.
    if (content->settings)
        inputSwitcherArguments->Setup(
            BaseSensitivities{content->settings->baseTouchSensitivity, content->settings->baseJoystickSensitivity});
    sensitivity = playerSettings->ControllerSensitivityModifier();
    controllerType = playerSettings->ControllerType();
    handedness = playerSettings->HandMode();
}

} // namespace Tarsk::ViewModels
