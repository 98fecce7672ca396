#pragma once
// The settings window of the metagame: sound and music, the hunt's controller and hand, the rendering
// quality, the aiming sensitivity, the build version and the support conversation. Each change goes
// into the player settings at once; they are written to the stored preferences once, after the
// window's exit.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/audio/IAudioFacade.h"
#include "game/context/ISettingsSystem.h"
#include "game/debug/ICustomerSupport.h"
#include "game/player/IPlayerSettingsModel.h"
#include "game/ui/SliderViewModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "game/ui/ToggleButtonViewModel.h"
#include "metagame/screens/profile/PlayerProfileMenuViewModel.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class SettingsViewModel : public TarskWindowViewModel<> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    // NullReferenceException when the context has no settings system (or its settings are not loaded)
    // or no lockit system. Without an audio facade or customer support the commands that need them
    // fail when fired.
    explicit SettingsViewModel(std::shared_ptr<IContext> context);

    // Each true while the player settings hold another value than the one its button picks.
    const Observable<bool>& TouchClickable() const { return touchClickable; }
    const Observable<bool>& JoypadClickable() const { return joypadClickable; }
    const Observable<bool>& LeftClickable() const { return leftClickable; }
    const Observable<bool>& RightClickable() const { return rightClickable; }
    const Observable<bool>& LowQualityClickable() const { return lowQualityClickable; }
    const Observable<bool>& MediumQualityClickable() const { return mediumQualityClickable; }
    const Observable<bool>& UltraQualityClickable() const { return ultraQualityClickable; }
    // "On" while the sound (the music) is muted.
    const Observable<std::shared_ptr<ToggleButtonViewModel>>& AudioToggleButtonViewModel() const { return audioToggle; }
    const Observable<std::shared_ptr<ToggleButtonViewModel>>& MusicToggleButtonViewModel() const { return musicToggle; }
    const Observable<std::shared_ptr<SliderViewModel>>& SensitivitySliderViewModel() const { return sensitivitySlider; }
    const Observable<std::shared_ptr<PlayerProfileMenuViewModel>>& MenuViewModel() const { return menu; }
    // Fired with a Model::ControllerType, a QualityLevel, a Model::HandMode; each plays the selection cue.
    const Command& ControllerChangeCommand() const { return controllerChangeCommand; }
    const Command& QualityChangeCommand() const { return qualityChangeCommand; }
    const Command& HandChangeCommand() const { return handChangeCommand; }
    const Command& ContactUsCommand() const { return contactUsCommand; }
    // The "version" text with every "{:version}" replaced by the build number; worked out once.
    const Observable<std::string>& BuildVersion() const { return buildVersion; }

    static float GetSensitivity(float modifier);
    static float GetSensitivityModifier(float sensitivity);
    // The slider moved: its position is kept and the modifier goes to the player settings.
    void OnSliderChanged(float value);
    // The base exit, then the settings are saved (whether or not anything changed).
    Engine::Task<> OnExit() override;

private:
    void OnControllerChange(Model::ControllerType type);
    void OnQualityChange(ZEV::Rendering::Quality::QualityLevel level);
    void OnHandChange(Model::HandMode mode);
    void OnContactUs(std::shared_ptr<const void>);
    void OnToggleAudio(std::shared_ptr<const void>);
    void OnToggleMusic(std::shared_ptr<const void>);
    void PlaySelection() const;
    static Engine::Task<> Exit(std::shared_ptr<TarskWindowViewModel<>> self, Engine::Task<> exiting,
                               std::shared_ptr<Systems::ISettingsSystem> settings);

    std::shared_ptr<Systems::ISettingsSystem> settingsSystem;
    std::shared_ptr<Model::IPlayerSettingsModel> playerSettings;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    std::shared_ptr<Systems::ICustomerSupport> customerSupport;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<float>> selectedSensitivity;
    Observable<bool> touchClickable;
    Observable<bool> joypadClickable;
    Observable<bool> leftClickable;
    Observable<bool> rightClickable;
    Observable<bool> lowQualityClickable;
    Observable<bool> mediumQualityClickable;
    Observable<bool> ultraQualityClickable;
    Observable<std::shared_ptr<ToggleButtonViewModel>> audioToggle;
    Observable<std::shared_ptr<ToggleButtonViewModel>> musicToggle;
    Observable<std::shared_ptr<SliderViewModel>> sensitivitySlider;
    Observable<std::shared_ptr<PlayerProfileMenuViewModel>> menu;
    Command controllerChangeCommand;
    Command qualityChangeCommand;
    Command handChangeCommand;
    Command contactUsCommand;
    Observable<std::string> buildVersion;
    ZEV::MVVM::ListenerLife life;
};

} // namespace Tarsk::ViewModels
