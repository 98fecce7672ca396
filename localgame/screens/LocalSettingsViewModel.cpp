/*
 * Exposes the player settings as observables and commands for the settings window. Controls read
 * from the settings model's own values, and commands write back to it or to the settings system,
 * so a change travels through the model before it shows. The slider is the exception: it has its
 * own position value, converted to and from the stored modifier. Nothing is saved until the window
 * exits.
 */
#include "localgame/screens/LocalSettingsViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/player/SensitivityScale.h"

namespace Tarsk::ViewModels {

namespace {

using Model::ControllerType;
using Model::HandMode;

// The flags' rules, one converter each for every window.
bool IsNotTouch(const ControllerType& type) { return type != ControllerType::Touch; }
bool IsNotJoypad(const ControllerType& type) { return type != ControllerType::Joypad; }
bool IsNotLeft(const HandMode& mode) { return mode != HandMode::Left; }
bool IsNotRight(const HandMode& mode) { return mode != HandMode::Right; }

// Runs in the constructor's initialiser list, so the body and all later handlers can use the
// settings system without a null check.
std::shared_ptr<Systems::ISettingsSystem> SettingsOf(const std::shared_ptr<IContext>& context) {
    auto settings = context ? context->Get<Systems::ISettingsSystem>() : nullptr;
    if (!settings) throw Engine::NullReferenceException("LocalSettingsViewModel: there is no settings system");
    return settings;
}

} // namespace

LocalSettingsViewModel::LocalSettingsViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(context), settingsSystem(SettingsOf(context)) {
    playerSettings = settingsSystem->PlayerSettings();
    if (!playerSettings)
        throw Engine::NullReferenceException("LocalSettingsViewModel: the player settings are not loaded");

    // The window's own gate, as for every command of a window.
    std::weak_ptr<ZEV::Base::ICommandExecutionContext> gate =
        std::shared_ptr<ZEV::Base::ICommandExecutionContext>(Context());
    // The command refers to the gate weakly and so does not keep the context alive.
    controllerChangeCommand = std::make_shared<ZEV::Base::DelegateCommand<ControllerType>>(
        gate, life.Bind(this, &LocalSettingsViewModel::OnControllerChange));
    handChangeCommand = std::make_shared<ZEV::Base::DelegateCommand<HandMode>>(
        gate, life.Bind(this, &LocalSettingsViewModel::OnHandChange));

    // Each flag is derived from the current setting. While the controller type is Touch,
    // touchClickable is false and joypadClickable is true; choosing Joypad swaps them.
    touchClickable = Watch(&IsNotTouch, playerSettings->ControllerType());
    joypadClickable = Watch(&IsNotJoypad, playerSettings->ControllerType());
    leftClickable = Watch(&IsNotLeft, playerSettings->HandMode());
    rightClickable = Watch(&IsNotRight, playerSettings->HandMode());

    // Must exist before the slider's view model, which is given this same value. A stored modifier
    // of 1 starts the slider at 0.
    selectedSensitivity = std::make_shared<ZEV::MVVM::ModifiableValue<float>>(
        GetSensitivity(playerSettings->ControllerSensitivityModifier()->Value()));
    auto sliderChanged = std::make_shared<ZEV::Base::DelegateCommand<float>>(
        gate, life.Bind(this, &LocalSettingsViewModel::OnSliderChanged));
    sensitivitySlider = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<SliderViewModel>>>(
        std::make_shared<SliderViewModel>(Context(), selectedSensitivity, std::move(sliderChanged)));

    auto toggleAudio = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, life.Bind(this, &LocalSettingsViewModel::OnToggleAudio));
    // The toggle gets the model's muted value itself rather than a copy, so it shows the stored
    // state, not the tap.
    audioToggle = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<ToggleButtonViewModel>>>(
        std::make_shared<ToggleButtonViewModel>(Context(), playerSettings->IsAudioMuted(), std::move(toggleAudio)));
    auto toggleMusic = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, life.Bind(this, &LocalSettingsViewModel::OnToggleMusic));
    musicToggle = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<ToggleButtonViewModel>>>(
        std::make_shared<ToggleButtonViewModel>(Context(), playerSettings->IsMusicMuted(), std::move(toggleMusic)));
}

float LocalSettingsViewModel::GetSensitivity(float modifier) { return Model::SensitivityScale::GetSensitivity(modifier); }

float LocalSettingsViewModel::GetSensitivityModifier(float value) {
    return Model::SensitivityScale::GetSensitivityModifier(value);
}

void LocalSettingsViewModel::OnSliderChanged(float value) {
    // The position is set here because this class does not watch the modifier: without this line
    // the value would stay at its old position. Moving the slider to 5 keeps 5 here and sends 1.5
    // to the settings.
    selectedSensitivity->Setup(value);
    playerSettings->ChangeControllerSensitivity(GetSensitivityModifier(value));
}

void LocalSettingsViewModel::OnControllerChange(ControllerType type) { playerSettings->ChangeControllerType(type); }

void LocalSettingsViewModel::OnHandChange(HandMode mode) { playerSettings->ChangeHandMode(mode); }

// Both switches go through the settings system, unlike the controller, hand and sensitivity
// changes, which go straight to the player settings. The command's argument is ignored.
void LocalSettingsViewModel::OnToggleAudio(std::shared_ptr<const void>) { settingsSystem->ToggleAudio(); }

void LocalSettingsViewModel::OnToggleMusic(std::shared_ptr<const void>) { settingsSystem->ToggleMusic(); }

Engine::Task<> LocalSettingsViewModel::OnExit() {
    // Holds the view model through the wait, because the settings system is still needed
    // afterwards.
    auto self = shared_from_this();
    {
        Engine::Task<> exiting = TarskWindowViewModel<>::OnExit();
        co_await exiting;
    }
    // Comes after the base exit has finished; if that throws, the settings are not saved here.
    settingsSystem->Save();
}

} // namespace Tarsk::ViewModels
