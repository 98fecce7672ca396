/*
 * Turns presses and slider moves in the settings window into changes of the player settings, and
 * derives the window's display from those same settings. The constructor fetches the services,
 * then creates commands, derived observables and child view models in that order of need. Handlers
 * change the settings and mostly leave the display alone, since it watches the settings'
 * observables. Saving is left to the exit, which runs it after the base exit has finished.
 */
#include "metagame/screens/settings/SettingsViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Text.h"
#include "game/context/ILockitSystem.h"
#include "game/player/SensitivityScale.h"
#include "minigame/location/SettingsSystem.h"

namespace Tarsk::ViewModels {

namespace {

using Model::ControllerType;
using Model::HandMode;
using ZEV::Rendering::Quality::QualityLevel;

// These predicates answer whether a button's value differs from the current one: with Touch
// current, IsNotTouch gives false and IsNotJoypad true.
bool IsNotTouch(const ControllerType& type) { return type != ControllerType::Touch; }
bool IsNotJoypad(const ControllerType& type) { return type != ControllerType::Joypad; }
bool IsNotLeft(const HandMode& mode) { return mode != HandMode::Left; }
bool IsNotRight(const HandMode& mode) { return mode != HandMode::Right; }
bool IsNotLow(const QualityLevel& level) { return level != QualityLevel::Low; }
bool IsNotMedium(const QualityLevel& level) { return level != QualityLevel::Medium; }
bool IsNotUltra(const QualityLevel& level) { return level != QualityLevel::Ultra; }

// A null context ends in the same exception as a context without the service; the name serves only
// the message.
template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    auto found = context ? context->Get<T>() : nullptr;
    if (!found) throw Engine::NullReferenceException(std::string("SettingsViewModel: there is no ") + name);
    return found;
}

// The build number lives with the hunt's settings system, which reads it from the game settings; a
// settings system of another kind knows none.
std::int32_t BuildNumber(const std::shared_ptr<Systems::ISettingsSystem>& settings) {
    // The cast also yields null for a null pointer, so both that and another kind of settings
    // system give build number 0.
    auto system = std::dynamic_pointer_cast<Systems::SettingsSystem>(settings);
    return system ? system->GetBuildVersion() : 0;
}

template <class T> std::shared_ptr<ZEV::MVVM::ModifiableValue<T>> Holding(T value) {
    return std::make_shared<ZEV::MVVM::ModifiableValue<T>>(std::move(value));
}

} // namespace

SettingsViewModel::SettingsViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(context),
      settingsSystem(Require<Systems::ISettingsSystem>(context, "ISettingsSystem")),
      audioFacade(context ? context->Get<Systems::IAudioFacade>() : nullptr),
      customerSupport(context ? context->Get<Systems::ICustomerSupport>() : nullptr) {
    auto lockit = Require<Systems::ILockitSystem>(context, "ILockitSystem");
    playerSettings = settingsSystem->PlayerSettings();
    // This check has to precede the watches and child view models below, which all dereference the
    // player settings.
    if (!playerSettings) throw Engine::NullReferenceException("SettingsViewModel: the player settings are not loaded");

    // With the text "v{:version}" and build 512 the label reads "v512"; a settings system of
    // another kind would give "v0".
    buildVersion = Holding(Engine::Text::Replace(lockit->GetLockit(std::string("version")), "{:version}",
                                                 std::to_string(BuildNumber(settingsSystem))));

    // The window's own gate, as for every command of a window.
    std::weak_ptr<ZEV::Base::ICommandExecutionContext> gate =
        std::shared_ptr<ZEV::Base::ICommandExecutionContext>(Context());
    // The commands get the gate as a weak pointer, so they do not keep the window's context alive
    // through it. Handlers are bound through life, which is declared last and therefore destroyed
    // before the other members.
    controllerChangeCommand = std::make_shared<ZEV::Base::DelegateCommand<ControllerType>>(
        gate, life.Bind(this, &SettingsViewModel::OnControllerChange));
    qualityChangeCommand = std::make_shared<ZEV::Base::DelegateCommand<QualityLevel>>(
        gate, life.Bind(this, &SettingsViewModel::OnQualityChange));
    handChangeCommand =
        std::make_shared<ZEV::Base::DelegateCommand<HandMode>>(gate, life.Bind(this, &SettingsViewModel::OnHandChange));
    contactUsCommand = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, life.Bind(this, &SettingsViewModel::OnContactUs));

    // Each watch follows the settings' own observable, so a handler that changes the controller,
    // hand or quality needs no extra step to update the buttons.
    joypadClickable = Watch(&IsNotJoypad, playerSettings->ControllerType());
    touchClickable = Watch(&IsNotTouch, playerSettings->ControllerType());
    leftClickable = Watch(&IsNotLeft, playerSettings->HandMode());
    rightClickable = Watch(&IsNotRight, playerSettings->HandMode());
    lowQualityClickable = Watch(&IsNotLow, playerSettings->QualityLevel());
    mediumQualityClickable = Watch(&IsNotMedium, playerSettings->QualityLevel());
    ultraQualityClickable = Watch(&IsNotUltra, playerSettings->QualityLevel());

    // The stored modifier is converted once to give the starting position. This value must exist
    // before the slider's view model, which receives the same object and so shares what
    // OnSliderChanged later puts into it.
    selectedSensitivity = Holding(GetSensitivity(playerSettings->ControllerSensitivityModifier()->Value()));
    auto sliderChanged = std::make_shared<ZEV::Base::DelegateCommand<float>>(
        gate, life.Bind(this, &SettingsViewModel::OnSliderChanged));
    sensitivitySlider = Holding(std::make_shared<SliderViewModel>(Context(), selectedSensitivity, std::move(sliderChanged)));

    auto toggleAudio = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, life.Bind(this, &SettingsViewModel::OnToggleAudio));
    // The toggle is given the settings' muted observable itself rather than a copy, so its state
    // follows the settings and the handler has nothing to write back.
    audioToggle = Holding(std::make_shared<ToggleButtonViewModel>(Context(), playerSettings->IsAudioMuted(), std::move(toggleAudio)));
    auto toggleMusic = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, life.Bind(this, &SettingsViewModel::OnToggleMusic));
    musicToggle = Holding(std::make_shared<ToggleButtonViewModel>(Context(), playerSettings->IsMusicMuted(), std::move(toggleMusic)));

    menu = Holding(std::make_shared<PlayerProfileMenuViewModel>(Context()));
}

// The modifier is what the player settings keep, and the sensitivity is the slider's position. The
// constructor converts in this direction, OnSliderChanged in the other.
float SettingsViewModel::GetSensitivity(float modifier) { return Model::SensitivityScale::GetSensitivity(modifier); }

float SettingsViewModel::GetSensitivityModifier(float sensitivity) {
    return Model::SensitivityScale::GetSensitivityModifier(sensitivity);
}

void SettingsViewModel::OnSliderChanged(float value) {
    selectedSensitivity->Setup(value);
    // The settings are asked for again here instead of using the pointer kept by the constructor,
    // hence the separate null check.
    auto current = settingsSystem->PlayerSettings();
    if (!current) throw Engine::NullReferenceException("SettingsViewModel.OnSliderChanged: the player settings are not loaded");
    current->ChangeControllerSensitivity(GetSensitivityModifier(value));
}

// Handlers call this before changing anything, so without an audio facade the exception leaves the
// setting as it was.
void SettingsViewModel::PlaySelection() const {
    if (!audioFacade) throw Engine::NullReferenceException("SettingsViewModel: there is no IAudioFacade");
    audioFacade->UiElementSelected();
}

void SettingsViewModel::OnControllerChange(ControllerType type) {
    PlaySelection();
    playerSettings->ChangeControllerType(type);
}

void SettingsViewModel::OnQualityChange(QualityLevel level) {
    PlaySelection();
    playerSettings->ChangeQualityLevel(level);
}

void SettingsViewModel::OnHandChange(HandMode mode) {
    PlaySelection();
    playerSettings->ChangeHandMode(mode);
}

void SettingsViewModel::OnContactUs(std::shared_ptr<const void>) {
    // Support is optional at construction, so its absence shows up only when the button is
    // pressed; this handler plays no selection cue.
    if (!customerSupport) throw Engine::NullReferenceException("SettingsViewModel: there is no ICustomerSupport");
    customerSupport->SubmitFeedback();
}

void SettingsViewModel::OnToggleAudio(std::shared_ptr<const void>) {
    PlaySelection();
    settingsSystem->ToggleAudio();
}

void SettingsViewModel::OnToggleMusic(std::shared_ptr<const void>) {
    PlaySelection();
    settingsSystem->ToggleMusic();
}

// Exit is static and takes its needs by value, so the coroutine frame owns the settings system and
// the view model until it ends, whatever the window does meanwhile.
Engine::Task<> SettingsViewModel::OnExit() {
    return Exit(shared_from_this(), TarskWindowViewModel<>::OnExit(), settingsSystem);
}

// Holds the view model: the window may be destroyed while its exit runs.
Engine::Task<> SettingsViewModel::Exit(std::shared_ptr<TarskWindowViewModel<>> self, Engine::Task<> exiting,
                                       std::shared_ptr<Systems::ISettingsSystem> settings) {
    // Saving waits for the base exit, so settings changed during it are still included; if the
    // base exit throws, Save is not reached.
    co_await exiting;
    settings->Save();
    (void)self;
}

} // namespace Tarsk::ViewModels
