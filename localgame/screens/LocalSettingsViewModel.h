#pragma once
// The local settings window, opened over the local main screen: the hunt controller (touch or
// joypad), the hand the controls are laid out for, the aiming sensitivity and the sound and music
// switches. Every change goes to the settings system's player settings at once; they are written to
// the stored preferences once, when the window is left.
#include <memory>

#include "core/base/ICommand.h"
#include "game/context/ISettingsSystem.h"
#include "game/player/IPlayerSettingsModel.h"
#include "game/ui/SliderViewModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "game/ui/ToggleButtonViewModel.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class LocalSettingsViewModel : public TarskWindowViewModel<> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    // The slider runs from -5 to 5, the stored modifier from 0.5 to 1.5; a modifier of 1 is the middle.
    static constexpr float SliderMin = -5.0f;
    static constexpr float SliderMax = 5.0f;

    // NullReferenceException when the context has no settings system or its settings are not loaded.
    explicit LocalSettingsViewModel(std::shared_ptr<IContext> context);

    // Each true while the player settings hold another value than the one its button picks.
    const Observable<bool>& TouchClickable() const { return touchClickable; }
    const Observable<bool>& JoypadClickable() const { return joypadClickable; }
    const Observable<bool>& LeftClickable() const { return leftClickable; }
    const Observable<bool>& RightClickable() const { return rightClickable; }
    const Observable<std::shared_ptr<SliderViewModel>>& SensitivitySliderViewModel() const { return sensitivitySlider; }
    // "On" while the sound effects (the music) are muted; a tap flips the setting.
    const Observable<std::shared_ptr<ToggleButtonViewModel>>& AudioToggleButtonViewModel() const { return audioToggle; }
    const Observable<std::shared_ptr<ToggleButtonViewModel>>& MusicToggleButtonViewModel() const { return musicToggle; }
    // Fired with a Model::ControllerType, a Model::HandMode.
    const Command& ControllerChangeCommand() const { return controllerChangeCommand; }
    const Command& HandChangeCommand() const { return handChangeCommand; }

    // The slider position of a stored modifier (a modifier outside 0.5 to 1.5 shows the nearest end),
    // and the modifier of a slider position.
    static float GetSensitivity(float modifier);
    static float GetSensitivityModifier(float value);

    // The slider moved: its position is kept and the modifier goes to the player settings.
    void OnSliderChanged(float value);
    // The base exit, then the settings are saved (whether or not anything changed).
    Engine::Task<> OnExit() override;

private:
    void OnControllerChange(Model::ControllerType type);
    void OnHandChange(Model::HandMode mode);
    void OnToggleAudio(std::shared_ptr<const void>);
    void OnToggleMusic(std::shared_ptr<const void>);

    std::shared_ptr<Systems::ISettingsSystem> settingsSystem;
    std::shared_ptr<Model::IPlayerSettingsModel> playerSettings;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<float>> selectedSensitivity;
    Observable<bool> touchClickable;
    Observable<bool> joypadClickable;
    Observable<bool> leftClickable;
    Observable<bool> rightClickable;
    Observable<std::shared_ptr<SliderViewModel>> sensitivitySlider;
    Observable<std::shared_ptr<ToggleButtonViewModel>> audioToggle;
    Observable<std::shared_ptr<ToggleButtonViewModel>> musicToggle;
    Command controllerChangeCommand;
    Command handChangeCommand;
    ZEV::MVVM::ListenerLife life;
};

} // namespace Tarsk::ViewModels
